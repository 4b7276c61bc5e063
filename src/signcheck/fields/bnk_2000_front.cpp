/*
 * Crops three fields from a photo of the 2000 note and counts its micro-elements. The note, its
 * digits and its inscription must all be found, or the run ends with one error. Fields 1 and 2
 * then hang on the digits and field 3 on the inscription, each failing on its own, and
 * MergedResult joins them.
 */
#include "signcheck/fields/bnk_2000_front.h"

#include "signcheck/fields/field_results.h"

namespace valmora::SignCheckVq {
namespace {

std::string File(const std::string& name) {
  return "SignCheck/Cascades/2000Front/hog_2000_front_" + name + ".vect";
}

}  // namespace

// A change here also reaches the pre-check's Bnk2000Finder. The cropper's own bnkHogFinder takes
// it through its member initializer, so the constructor's list does not name it.
HogFinder Bnk2000Front::NoteFinder() { return {"bnkHogFinder", File("fullbnk_64_44_800"), 64, 44}; }

Bnk2000Front::Bnk2000Front()
    : numFinder{"numFinder", File("num_64_32"), 64, 32},
      num0HogFinder{"num0HogFinder", File("num0_first_36_52"), 36, 52},
      num2HogFinder{"num2HogFinder", File("num2_first_36_52"), 36, 52},
      rvnHogFinder{"rvnHogFinder", File("rvn_68_28"), 68, 28},
      tvrHogFinder{"tvrHogFinder", File("tvr_68_28"), 68, 28},
      microEls2HogFinder{"microEls2HogFinder", File("microels_v2_56_36_10000"), 56, 36, 1} {}

FindResult Bnk2000Front::FindFieldsForFile(const cv::Mat& input) {
  DisposeMats();
  DebugDetectorResults->clear();
  FindResult result = FindFields({input});
  DisposeMats();
  return result;
}

FindResult Bnk2000Front::FindFields(const Area& photo) {
  const auto note = FindBest(bnkHogFinder, photo, kNoteSearch);
  if (!note) return FindResult("bnk finder null");

  // FindNum2000Rect, then FindRvnRect.
  const auto digits = FindBest(numFinder, note->Cut({8, -24, -28, 5}), {.width = 300});
  if (!digits) return FindResult("num finder null");

  const auto inscription =
      FindBest(rvnHogFinder, note->Cut({-15, -20, 8, -36}), {.width = 400, .blur = 5}, Listed::No);
  if (!inscription) return FindResult("rvnRect null");

  // A braced list is evaluated from left to right, so the searches run in field order, and a field
  // that fails does not keep the next from being tried.
  FindResult result =
      MergedResult({FindField1(photo, *digits), FindField2(photo, *digits), FindField3(photo, *inscription)},
                   *note, *this);
  // Needs only the digits and the inscription, so the count is made even when fields are missing.
  result.MicroelementsCount = FindMicroEls2(photo, *digits, *inscription);
  result.MicroelementsAvailableCount = 3;
  return result;
}

FindResult Bnk2000Front::FindField1(const Area& photo, const Hit& digits) {
  const auto zero = FindBest(num0HogFinder, photo.Cut(digits.Around({-16, -16, 4, 4})), {.width = 80});
  return zero ? FieldResult(zero->Cut({-10, -10, -13, -13})) : FindResult("num0Rect null");
}

FindResult Bnk2000Front::FindField2(const Area& photo, const Hit& digits) {
  const auto two = FindBest(num2HogFinder, photo.Cut(digits.Around({36, -36, 12, 4})), {.width = 160});
  return two ? FieldResult(two->Cut({35, -42, 8, -31})) : FindResult("num2Rect null");
}

FindResult Bnk2000Front::FindField3(const Area& photo, const Hit& inscription) {
  // The hit only proves that this part is present; its place is dropped, and the field is cut
  // relative to the inscription.
  if (!FindBest(tvrHogFinder, photo.Cut(inscription.Around({-68, 100, 8, 8})), {.width = 130, .blur = 5})) {
    return FindResult("tvrRez null");
  }
  return FieldResult(photo.Cut(inscription.Around({-16, -16, 37, -46})));
}

int Bnk2000Front::FindMicroEls2(const Area& photo, const Hit& digits, const Hit& inscription) {
  std::size_t count = 0;
  // Matches from both areas are summed: two in the first and one in the second give 3, and none at
  // all gives 0.
  for (const cv::Rect& area :
       {inscription.Around({120, -136, 50, -30}), digits.Around({-24, -19, -40, 29})}) {
    count +=
        FindAll(microEls2HogFinder, photo.Cut(area), {.width = 500, .interpolation = cv::INTER_CUBIC}).size();
  }
  return static_cast<int>(count);
}

}  // namespace valmora::SignCheckVq
