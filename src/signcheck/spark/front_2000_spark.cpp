/*
 * Finds the emblem of a 2000 note step by step and returns the height of its band as a fraction of
 * the rectangle the emblem should fill. FindSparkPos1 starts from a note its caller has found,
 * while FindSparkPos2 finds the note first; both then pass Measure a cut of the photo and a
 * Position. Measure runs its searches in a fixed order, because later search areas are built from
 * earlier hits, and stops at the first miss with a message that names the step. FindBandRow then
 * reads the band's row from a strip around the half ring.
 */
#include "signcheck/spark/front_2000_spark.h"

#include <chrono>
#include <iostream>

#include "imaging/filter_colors.h"
#include "imaging/opencv_utils.h"
#include "imaging/pixel_statistics.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "signcheck/spark/spark_utils.h"

namespace valmora::SignCheckVq {
namespace {

std::string File(int position, const char* name) {
  return Format("SignCheck/Spark/Front2000/Pos{0}/hog_2000_front_{1}.vect", position, name);
}

cv::Mat LabB(const cv::Mat& image) { return VqFilterColors::GetFilterMat(image, VqFilter::LAB_B); }

}  // namespace

// Holds what differs between the two positions, so that Measure can run the same steps for both.
// The two finder members are references to members of Front2000Spark, so a Position must not
// outlive that object.
struct Front2000Spark::Position {
  const HogFinder& emblem_finder;
  Working emblem_working;
  PartSearch top_part;
  PartSearch centre_part;
  PartSearch small_line;
  Margins margins;
  const HogFinder& ring_finder;
  // The third padding of the strip around the ring; the other three are the same at both
  // positions.
  float strip_top_padding;
  // Goes to GetMinFromArray, which picks the saturation threshold of the mask.
  double mask_share;
  // Both limits count rows of the strip after scaling to SparkUtils::kRows, not pixels of the
  // photo.
  double min_band_rows;
  double max_band_rows;
};

// The two numbers after each file name repeat the window size in that name, as in 68 and 48 for
// top_spark_68_48_700. They have to change together, because the length of a HOG vector depends on
// its window. spark_SmallLine serves both positions.
Front2000Spark::Front2000Spark(BnkAnalyser& cropper)
    : _bnkAnalyser(cropper),
      sparkPos1_SparkFinder{"sparkPos1_SparkFinder", File(1, "top_spark_68_48_700"), 68, 48},
      sparkPos1_TopPartFinder{
          "sparkPos1_TopPartFinder", File(1, "top_sparktoppart_60_60_800"), 60, 60, 0.4f, 1.03f},
      sparkPos1_CenterPartFinder{"sparkPos1_CenterPartFinder", File(1, "top_sparkcenter_36_68_200"), 36, 68},
      sparkPos1_HalfRing{"sparkPos1_HalfRing", File(1, "sparktop_halfring_68_36_800"), 68, 36},
      spark_SmallLine{"spark_SmallLine", File(1, "smallline_68_20_800"), 68, 20, 0.2f, 1.01f},
      sparkPos2_BnkFinder{"sparkPos2_BnkFinder", File(2, "ang_fullbnk_60_68_800_1"), 60, 68},
      sparkPos2_SparkFinder{"sparkPos2_SparkFinder", File(2, "ang_spark_64_44_800"), 64, 44},
      sparkPos2_TopPartFinder{
          "sparkPos2_TopPartFinder", File(2, "ang_toppart_60_60_800_1"), 60, 60, 0.4f, 1.03f},
      sparkPos2_CenterPartFinder{"sparkPos2_CenterPartFinder", File(2, "ang_centerpart_56_64_800_bl"), 56,
                                 64},
      sparkPos2_HalfRing{"sparkPos2_HalfRing", File(2, "ang_ring_76_36_800"), 76, 36} {}

// The note finder is not run here; it only goes to Padded together with the rectangle.
SparkResult Front2000Spark::FindSparkPos1(const cv::Mat& photo, const HogFinder& note_finder,
                                          const cv::Rect& note) {
  const HogFinder& emblem = sparkPos1_SparkFinder;
  const HogFinder& centre = sparkPos1_CenterPartFinder;
  return Measure(
      Area{photo}.Cut(Padded(note, note_finder, {-45, 10, -7, -15})),
      {.emblem_finder = emblem,
       .emblem_working = {.height = 130},
       // Pos1FindTopRect, Pos1FindCenterRect, Pos1FindSmallLine, Pos1FindMargins, Pos1FindRing and
       // Pos1FindSparkValue, in this order.
       .top_part = {emblem, {-23, -19, 10, -36}, {.width = 200, .blur = 15}, sparkPos1_TopPartFinder},
       .centre_part = {emblem, {-24, -20, -16, 0}, {.width = 130, .blur = 11}, centre},
       .small_line = {centre, {20, 10, -50, 17}, {.width = 240, .blur = 15}, spark_SmallLine},
       .margins = kStraightMargins,
       .ring_finder = sparkPos1_HalfRing,
       .strip_top_padding = 3,
       .mask_share = 0.45,
       .min_band_rows = 30,
       .max_band_rows = 125});
}

SparkResult Front2000Spark::FindSparkPos2(const cv::Mat& photo) {
  // Pos2FindBnkRect.
  const auto note = _bnkAnalyser.FindBest(sparkPos2_BnkFinder, {photo}, {.width = 300});
  // No EmblemSearch exists yet, so the failure carries the plain photo instead of a debug image.
  if (!note) return {"bnkRect null", photo};

  const HogFinder& emblem = sparkPos2_SparkFinder;
  const HogFinder& centre = sparkPos2_CenterPartFinder;
  return Measure(
      Area{photo}.Cut(note->Around({-9, -10, -12, -22})),
      {.emblem_finder = emblem,
       .emblem_working = {.height = 150},
       // Pos2FindTopRect, Pos2FindCenterRect, Pos2FindSmallLine, Pos2FindMargins, Pos2FindRing and
       // Pos2FindSparkValue, in this order.
       .top_part = {emblem, {-21, -15, 13, -34}, {.width = 200, .blur = 11}, sparkPos2_TopPartFinder},
       .centre_part = {emblem, {-11, -16, -7, 0}, {.width = 160, .blur = 7}, centre},
       .small_line = {centre, {-15, 8, -47, 6}, {.width = 170, .blur = 11}, spark_SmallLine},
       .margins = kTiltedMargins,
       .ring_finder = sparkPos2_HalfRing,
       .strip_top_padding = 5,
       .mask_share = 0.75,
       .min_band_rows = 15,
       .max_band_rows = 170});
}

SparkResult Front2000Spark::Measure(const Area& crop, const Position& position) {
  EmblemSearch search(_bnkAnalyser, crop);
  // Every later step still reads the crop as RGB, and the detectors are trained on the exchanged planes.
  search.crop.image = VqFilterColors::ConvertRgbToBrg(crop.image);

  const auto emblem = search.FindEmblem(position.emblem_finder, position.emblem_working);
  if (!emblem) return search.Failure("sparkRectSmall null");
  const auto top_part = search.FindPart(*emblem, position.top_part);
  if (!top_part) return search.Failure("topRectCenter null");
  const auto centre_part = search.FindPart(*emblem, position.centre_part);
  if (!centre_part) return search.Failure("centerRect null");
  // Sought around the centre part, not the emblem. That is the centre part's only use: its
  // rectangle does not enter the measurement.
  const auto small_line = search.FindPart(*centre_part, position.small_line);
  if (!small_line) return search.Failure("smallLineRectCenter null");

  // This rectangle, in the crop's coordinates, serves twice: it bounds the search for the ring,
  // and its top and height are the scale of the final value.
  cv::Rect ideal = IdealRect(VqOpenCvUtils::GetCenterOfRect(*top_part),
                             VqOpenCvUtils::GetCenterOfRect(*small_line), position.margins);
  VqOpenCvUtils::GetCropRect(crop.image, ideal);

  // This is the one search here that names a plane of its own, so its detector works on the output
  // of LabB.
  const auto ring =
      search.FindIn(VqOpenCvUtils::GetCropRectForMatWithPercentPadding(ideal, -0.25, 0, 0, -0.25),
                    position.ring_finder, {.width = 130, .blur = 9, .plane = LabB});
  if (!ring) return search.Failure("ringRectGlobal null");
  // Takes search.crop and not crop, so the filters in FindBandRow work on the exchanged planes.
  const std::optional<int> row = FindBandRow(search.crop, *ring, position);
  if (!row) return search.Failure("topPosition null");

  // With the rectangle's top at 39 and a height of 130, a band at row 104 gives (104 - 39) / 130 =
  // 0.5.
  const float value = static_cast<float>(*row - ideal.y) / static_cast<float>(ideal.height);
  SparkUtils::DrawBand(ideal, value, search.debug_image);
  return {value, search.debug_image};
}

// Reduces the strip to one brightness per row and takes the middle of its only bright run, so no
// run or several runs give nothing.
std::optional<int> Front2000Spark::FindBandRow(const Area& crop, const cv::Rect& ring,
                                               const Position& position) const {
  const Area strip = crop.Cut(Padded(ring, sparkPos1_HalfRing, {-26, -26, position.strip_top_padding, -11}));
  // Scaling to a fixed height lets the row limits and the blur mean the same for a strip of any
  // size.
  const cv::Mat resized = VqOpenCvUtils::GetResizeMatByHeight(strip.image, SparkUtils::kRows);
  const cv::Mat saturation = VqFilterColors::GetFilterMat(resized, VqFilter::HSV_S);
  const cv::Mat red = VqOpenCvUtils::GetBlureMat(VqFilterColors::GetFilterMat(resized, VqFilter::RGB_B), 21);
  // The threshold comes from the strip's own saturation values, so it follows the photo instead of
  // being a fixed level.
  const double low_saturation =
      VqOpenCvUtils::GetMinFromArray(VqOpenCvUtils::GetAllBytePixelsFromMat(saturation), position.mask_share);
  const cv::Mat mask = VqOpenCvUtils::GetThresholdMat(saturation, low_saturation);

  // The timing covers the row profile only and is just printed; the result does not depend on it.
  const auto start = std::chrono::steady_clock::now();
  const std::vector<double> profile = VqOpenCvUtils::GetHistogramByRowsForMat(red, mask);
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::cout << Format("dtDiff={0}\n", elapsed.count());

  // At the first position a run of 30 to 125 of the 400 rows is accepted, which is 7.5 to about 31
  // percent of the strip's height.
  const std::optional<double> centre =
      SparkUtils::CentreOfOnlyBand(profile, {.level = 0.75,
                                             .min_range = 18,
                                             .min_length = position.min_band_rows,
                                             .max_length = position.max_band_rows});
  if (!centre) return std::nullopt;
  // Scales the row back and moves it from the strip into the crop: for a strip 120 rows high that
  // starts at row 60, a centre of 150 gives 0.3 * 150 + 60 = 105. The leading 1.0 prevents an
  // integer division, which would give 0 here.
  return RoundToEven(1.0 * strip.image.rows / SparkUtils::kRows * *centre) + strip.in_parent.y;
}

// Scales all four sides by the vertical distance between the landmarks, so the small line must lie
// below the top part. For (100, 50) and (104, 150) the height is 100 and the middle 102; the sides
// fall at 26.47 and 177.5, the top at 39.48 and the bottom at 169.21.
cv::Rect Front2000Spark::IdealRect(cv::Point2d top_part, cv::Point2d small_line, const Margins& margins) {
  const double height = small_line.y - top_part.y;
  const double middle = VqOpenCvUtils::GetCenterOfLine(top_part, small_line).x;
  const int left = RoundToEven(middle - height * margins.left);
  const int right = RoundToEven(height * margins.right + middle);
  const int top = RoundToEven(top_part.y - height * 0.1052);
  const int bottom = RoundToEven(height * 0.1921 + small_line.y);
  // The size is taken from the rounded edges, so the rectangle ends exactly on them: 178 - 26 =
  // 152, where rounding the width of 151.03 would give 151.
  return {left, top, right - left, bottom - top};
}

}  // namespace valmora::SignCheckVq
