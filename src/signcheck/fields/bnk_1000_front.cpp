/*
 * Crops three fields from a photo of the 1000 note by walking from landmark to landmark. The note
 * leads to the window and the chapel, the window to the bottom and right windows, and the chapel
 * to its lower part. Search areas are measured from earlier hits, so the order matters, and the
 * first miss ends the run with a single error. Once all six are found, the micro-numbers are
 * counted near the right window and the fields are cut from the photo.
 */
#include "signcheck/fields/bnk_1000_front.h"

#include "imaging/opencv_utils.h"
#include "imaging/pixel_statistics.h"

namespace valmora::SignCheckVq {
namespace {

const cv::Scalar kFoundColour(0, 255, 0, 255);
const cv::Scalar kFieldColour(0, 0, 255, 255);
const cv::Scalar kMicroAreaColour(255, 255, 0, 255);

std::string File(const std::string& name) {
  return "SignCheck/Cascades/1000Front/hog_1000_front_" + name + ".vect";
}

}  // namespace

// The two numbers after each path repeat those in the file name. Paddings around a hit count in
// its detector's units, so a detector of another size needs its paddings measured anew.
Bnk1000Front::Bnk1000Front()
    : bnkHogFinder{"bnkHogFinder", File("fullbnk_64_52_500"), 64, 52},
      windowHogFinder{"windowHogFinder", File("window_68_52_500_bl"), 68, 52},
      bottomWindowHogFinder{"bottomWindowHogFinder", File("bottomwindow_60_64_500"), 60, 64},
      rightWindowHogFinder{"rightWindowHogFinder", File("rightwindow_60_60_500"), 60, 60},
      chapelHogFinder{"chapelHogFinder", File("chapel_40_52_500_bl"), 40, 52},
      bottomChapelHogFinder{"bottomChapelHogFinder", File("bottomchappel_60_60_500_bl"), 60, 60},
      microNumsHogFinder{"microNumsHogFinder", File("micronums_64_28_800_1"), 64, 28, 0.5f} {}

FindResult Bnk1000Front::FindFieldsForFile(const cv::Mat& input, BnkRunTimeProfiler& profiler) {
  DisposeMats();
  DebugDetectorResults->clear();
  profiler.TickTime("fields start");
  FindResult result = FindFields({input}, profiler);
  DisposeMats();
  return result;
}

FindResult Bnk1000Front::FindFields(const Area& photo, BnkRunTimeProfiler& profiler) {
  // A deep copy: a plain cv::Mat copy would share its pixels, and the frames drawn below would
  // then show up in the later search areas and in the cropped fields.
  cv::Mat debug_image = photo.image.clone();
  // A miss leaves neither a frame nor a tick for its step. The hit's Rect() is in photo pixels, so
  // it fits the debug image whatever size the search worked at.
  const auto find = [&](const char* step, const HogFinder& finder, const Area& area, const Working& working) {
    std::optional<Hit> hit = FindBest(finder, area, working);
    if (hit) {
      VqOpenCvUtils::DrawRectOnMat(hit->Rect(), debug_image, kFoundColour);
      profiler.TickTime(step);
    }
    return hit;
  };

  const auto note = find("fields find bnk", bnkHogFinder, photo, {.width = 200});
  if (!note) return FindResult("bnkRect null");

  // Scaled to a width of 100 first, so the measure does not depend on how large the note is in the
  // photo.
  const double colourfulness = VqOpenCvUtils::GetBlackWhiteCf(
      VqOpenCvUtils::GetResizeMatByWidth(photo.Cut(note->Around({-43, 8, 0, 0})).image, 100));
  profiler.TickTime("fields find b&w");

  const auto window = find("fields find window", windowHogFinder, photo.Cut(note->Around({7, -26, -26, 11})),
                           {.width = 200, .blur = 5});
  if (!window) return FindResult("windowRect null");

  const auto bottom_window = find("fields find bot window", bottomWindowHogFinder,
                                  photo.Cut(window->Around({-20, -20, -35, 10})), {.width = 250, .blur = 11});
  if (!bottom_window) return FindResult("bottomWindowRect null");

  const auto right_window = find("fields find right window", rightWindowHogFinder,
                                 photo.Cut(window->Around({-43, 17, -9, -9})), {.width = 150, .blur = 5});
  if (!right_window) return FindResult("rightWindowRectSmall null");

  // Measured from the note again, so the place of the windows does not shift this area, though a
  // missing window has already ended the run.
  const auto chapel = find("fields find chapel", chapelHogFinder,
                           photo.Cut(note->Around({-28, -11, -12, -12})), {.width = 100, .blur = 5});
  if (!chapel) return FindResult("chapelRect null");

  // This one area is measured in the window detector's units, not in the chapel's own.
  const Area chapel_foot = photo.Cut(Padded(chapel->Rect(), windowHogFinder, {-7, -7, -37, 10}));
  const auto bottom_chapel =
      find("fields find bottom chapel", bottomChapelHogFinder, chapel_foot, {.width = 150, .blur = 11});
  if (!bottom_chapel) return FindResult("bottomChapelRectSmall null");

  const int micro_numbers = CountMicroNumbers(photo, *right_window, debug_image);
  profiler.TickTime("fields find micro nums");

  // The crops are made in this order, so fields[i] is the picture inside field_rects[i]; the
  // result takes both lists and relies on their matching.
  const std::vector<cv::Rect> field_rects{bottom_window->Around({-10, -10, -23, -26}),
                                          right_window->Around({-45, 14, -21, -10}),
                                          bottom_chapel->Around({-25.8f, -23.2f, 18.2f, -27.6f})};
  std::vector<cv::Mat> fields;
  for (const cv::Rect& rect : field_rects) {
    fields.push_back(photo.Cut(rect).image);
    VqOpenCvUtils::DrawRectOnMat(rect, debug_image, kFieldColour);
  }
  profiler.TickTime("fields crop mats");

  FindResult result(std::move(fields));
  profiler.TickTime("fields take find result");
  result.FieldRects = field_rects;
  result.OnlyAtomCalc = false;
  result.BnkRect = note->Rect();
  result.DebugDetectorResults = DebugDetectorResults;
  result.MicroelementsCount = micro_numbers;
  result.MicroelementsAvailableCount = 3;
  result.BlackWhiteCf = colourfulness;
  result.BlackWhiteMinValue = 5;
  result.DebugMat = debug_image;
  return result;
}

int Bnk1000Front::CountMicroNumbers(const Area& photo, const Hit& right_window, cv::Mat& debug_image) {
  int count = 0;
  // The two strips share their first two paddings and differ in the last two. Both are measured
  // from the right window, and their counts are added together.
  for (const Padding& strip : {Padding{-38, 51, -6, -42}, Padding{-38, 51, -49, 3}}) {
    const cv::Rect area = right_window.Around(strip);
    VqOpenCvUtils::DrawRectOnMat(area, debug_image, kMicroAreaColour);
    for (const Hit& number :
         FindAll(microNumsHogFinder, photo.Cut(area), {.width = 1000, .interpolation = cv::INTER_CUBIC})) {
      // Judged in pixels of the working image, which is 1000 wide, so the limits mean 6 to 9
      // percent of the strip's width at any photo size. Widths of 60 and 90 still count; 59 and 91
      // do not.
      if (number.item.Rect.width < 60 || number.item.Rect.width > 90) continue;
      VqOpenCvUtils::DrawRectOnMat(number.Rect(), debug_image, kFoundColour);
      ++count;
    }
  }
  return count;
}

}  // namespace valmora::SignCheckVq
