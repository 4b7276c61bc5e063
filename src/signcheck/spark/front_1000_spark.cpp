/*
 * Measures the green band of the 1000's emblem on the straight and on the tilted photo. Each
 * public method cuts an area around the emblem, relative to the note, and describes its searches
 * in a Position; Measure then does the same steps for both. The straight photo's note is handed
 * in, while the tilted one's is searched for here. Searches go through the shared analyser.
 */
#include "signcheck/spark/front_1000_spark.h"

#include "imaging/opencv_utils.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "signcheck/spark/spark_utils.h"

namespace valmora::SignCheckVq {
namespace {

// The position goes into both the folder and the file name: 1 with "serp_56_60_blured_500" gives
// "Pos1/hog_1000_front_spark_pos1_serp_56_60_blured_500.vect" in the note's folder.
std::string File(int position, const char* name) {
  return Format("SignCheck/Spark/Front1000/Pos{0}/hog_1000_front_spark_pos{0}_{1}.vect", position, name);
}

}  // namespace

struct Front1000Spark::Position {
  int first_step;  // Errors are numbered downwards from it.
  const HogFinder& emblem_finder;
  Working emblem_working;
  PartSearch upper;
  PartSearch bottom;
  Margins margins;
};

Front1000Spark::Front1000Spark(BnkAnalyser& cropper)
    : _bnkAnalyser(cropper),
      pos1_FullSpark{"pos1_FullSpark", File(1, "fullspark_56_68_blured_500"), 56, 68},
      pos1_Serp{"pos1_Serp", File(1, "serp_56_60_blured_500"), 56, 60},
      pos1_Bottom_v2{"pos1_Bottom_v2", File(1, "bottom_64_32_blured_500"), 64, 32},
      pos2_FullBnk{"pos2_FullBnk", File(2, "fullbnk_68_52_800"), 68, 52},
      pos2_FullSpark{"pos2_FullSpark", File(2, "fullspark_56_60_800"), 56, 60},
      pos2_Bottom{"pos2_Bottom", File(2, "bottom_64_32_800_bl2"), 64, 32} {}

SparkResult Front1000Spark::FindSparkPos1(const cv::Mat& photo, const HogFinder& note_finder,
                                          const cv::Rect& note, BnkRunTimeProfiler& profiler) {
  // In the 56 by 68 window of the emblem's detector, the upper part is searched from 26 to 53
  // across and 3 to 31 down, and the bottom part from 12 to 44 across and 53 to 74 down, which is
  // 6 below the emblem.
  const Position straight{
      .first_step = -1,
      .emblem_finder = pos1_FullSpark,
      .emblem_working = {.height = 200, .blur = 5},
      .upper = {pos1_FullSpark, {-26, -3, -3, -37}, {.width = 200, .blur = 11}, pos1_Serp},
      .bottom = {pos1_FullSpark, {-12, -12, -53, 6}, {.width = 200, .blur = 21}, pos1_Bottom_v2},
      .margins = kStraightMargins};
  return Measure(Area{photo}.Cut(Padded(note, note_finder, {-47, 17, 4, -23})), straight, profiler);
}

SparkResult Front1000Spark::FindSparkPos2(cv::Mat& photo) {
  const auto note = _bnkAnalyser.FindBest(pos2_FullBnk, {photo}, {.width = 250});
  // There is no crop yet, so the photo itself serves as the debug image.
  if (!note) return {"find bnk error", photo};

  // The paddings are in units of pos1_FullSpark's window, although pos2_FullSpark finds the emblem
  // here. The amounts belong to those units and have to change with them.
  const Position tilted{
      .first_step = -2,
      .emblem_finder = pos2_FullSpark,
      .emblem_working = {.height = 180, .blur = 7},
      .upper = {pos1_FullSpark, {-25, -2, -2, -35}, {.width = 220, .blur = 11}, pos1_Serp},
      .bottom = {pos1_FullSpark, {-12, -9, -49, 11}, {.width = 200, .blur = 21}, pos2_Bottom},
      .margins = kTiltedMargins};
  const cv::Rect emblem_area = note->Around({-49, 12, 5, -27});
  BnkRunTimeProfiler unreported;
  SparkResult result = Measure(Area{photo}.Cut(emblem_area), tilted, unreported);
  // Drawn after the measurement, since the lines would otherwise be among the pixels that are
  // searched and measured.
  if (result.SparkValue) {
    VqOpenCvUtils::DrawRectOnMat(note->Rect(), photo);
    VqOpenCvUtils::DrawRectOnMat(emblem_area, photo);
  }
  return result;
}

SparkResult Front1000Spark::Measure(const Area& crop, const Position& position,
                                    BnkRunTimeProfiler& profiler) {
  EmblemSearch search(_bnkAnalyser, crop);
  profiler.TickTime("spark1 start");
  // The straight photo gives errors -1 to -5 and the tilted one -2 to -6, so the same number means
  // a different step on each.
  const auto failure = [&](int step) {
    return search.Failure(Format("Error {0}", position.first_step - step));
  };

  const auto emblem = search.FindEmblem(position.emblem_finder, position.emblem_working);
  if (!emblem) return failure(0);
  profiler.TickTime("spark1 sparkRect");

  const auto upper = search.FindPart(*emblem, position.upper);
  if (!upper) return failure(1);
  profiler.TickTime("spark1 Serp");

  const auto bottom = search.FindPart(*emblem, position.bottom);
  if (!bottom) return failure(2);
  profiler.TickTime("spark1 Bottom part");

  const auto measured =
      MeasuringRect(VqOpenCvUtils::GetCenterOfRect(*upper), VqOpenCvUtils::GetCenterOfRect(*bottom),
                    position.margins, crop.image.size());
  if (!measured) return failure(3);
  profiler.TickTime("spark1 Find spark rect");

  // Read from the crop, as the debug image already has rectangles drawn on it. The band is drawn
  // before the value is checked, so a failure also shows where it was measured.
  const std::optional<float> value = SparkUtils::GetGreenSparkValueUseMask(crop.Cut(*measured).image);
  SparkUtils::DrawBand(*measured, value, search.debug_image);
  if (!value) return failure(4);
  profiler.TickTime("spark1 Find spark value");

  SparkResult result(*value, search.debug_image);
  profiler.TickTime("spark1 return");
  return result;
}

// Spans the band from the centres of the two parts. With upper (216, 100) and bottom (100, 316),
// the height is 216, the middle 100 + 116 * 0.0862 = 110 and the half width 65, so it runs from x
// 45 to 175. Positive margins move both the top and the bottom edge up.
std::optional<cv::Rect> Front1000Spark::MeasuringRect(cv::Point2d upper, cv::Point2d bottom,
                                                      const Margins& margins, cv::Size crop) {
  if (upper.y > bottom.y || upper.x < bottom.x) return std::nullopt;
  const double height = bottom.y - upper.y;
  const double middle = bottom.x + (upper.x - bottom.x) * 0.08620689655172414;
  const double half_width = height * 0.30092592592592593;
  const cv::Point from(RoundToEven(middle - half_width),
                       RoundToEven(upper.y) - RoundToEven(height * margins.top));
  const cv::Point to(RoundToEven(middle + half_width),
                     RoundToEven(bottom.y) - RoundToEven(height * margins.bottom));
  // Rejected rather than clipped: Area::Cut would silently shorten the rectangle, and a part of
  // the band would be measured as if it were the whole.
  if (from.x < 0 || from.y < 0 || to.x > crop.width - 1 || to.y > crop.height - 1) return std::nullopt;
  return cv::Rect(from, to);
}

}  // namespace valmora::SignCheckVq
