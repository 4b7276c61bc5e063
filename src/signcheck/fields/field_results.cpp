/*
 * Wraps one cropped field as a result, and joins such results with what belongs to the whole note.
 */
#include "signcheck/fields/field_results.h"

#include "imaging/pixel_statistics.h"

namespace valmora::SignCheckVq {

FindResult FieldResult(const Area& field) {
  FindResult result(field.image);
  result.FieldRects = {{field.in_photo, field.image.size()}};
  return result;
}

FindResult MergedResult(const std::vector<FindResult>& fields, const Hit& note, const BnkAnalyser& cropper) {
  FindResult result(fields);
  result.OnlyAtomCalc = false;
  // item.Rect is in pixels of the working image, so it must be cut from that image, not from the
  // photo.
  result.BlackWhiteCf = VqOpenCvUtils::GetBlackWhiteCf(Area{note.working}.Cut(note.item.Rect).image);
  result.BnkRect = note.Rect();
  result.DebugDetectorResults = cropper.DebugDetectorResults;
  return result;
}

}  // namespace valmora::SignCheckVq
