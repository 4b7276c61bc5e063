/*
 * Measures the height of the band on the emblem of a 5000 note, as a fraction of a rectangle
 * fitted to three landmarks. The two entry points differ in how they get the note and in the
 * Position they fill; Measure does the rest. It finds the emblem, then looks for the crown and
 * both bottom corners, each from the emblem alone, so one miss does not stop the other searches.
 * MeasuringRect turns the three centres into the rectangle, and SparkUtils::GetGreenSparkValue
 * reads the band inside it.
 */
#include "signcheck/spark/front_5000_spark.h"

#include "imaging/opencv_utils.h"
#include "platform/base/numbers.h"
#include "signcheck/spark/spark_utils.h"

namespace valmora::SignCheckVq {
namespace {

std::string File(const std::string& name) {
  return "SignCheck/Spark/Front5000/hog_5000_front_" + name + ".vect";
}

// The window is 64 wide for both crowns; the height has to match the one in the file name, 36 or
// 32.
HogFinder CrownFinder(const std::string& name, const std::string& file, int height) {
  return {"spark " + name, File(file), 64, height, 0.2f, 1.02f};
}

// The four corner files share one window of 60 by 60 and one set of search settings.
HogFinder CornerFinder(const std::string& name, const std::string& file) {
  return {"spark " + name, File(file), 60, 60, 0.15f};
}

}  // namespace

struct Front5000Spark::Position {
  const HogFinder& emblem_finder;
  Working emblem_working;
  // The failure message for the emblem step, which has its own wording at each position.
  const char* no_emblem;
  PartSearch crown;
  PartSearch bottom_left;
  PartSearch bottom_right;
  Margins margins;
};

// Finders with Top in their name serve FindSparkPos1 and those with Angle serve FindSparkPos2.
// GerbTopHogFinder2 is used by both.
Front5000Spark::Front5000Spark(BnkAnalyser& cropper)
    : _bnkAnalyser(cropper),
      bnkAngleHogFinder{"bnkAngleHogFinder", File("angle_fullbnk_64_64"), 64, 64},
      GerbTopHogFinder2{"spark GerbTopHogFinder2", File("gerb_64_60_withborder"), 64, 60},
      GerbAngleHogFinder{"spark GerbAngleHogFinder", File("angle_spark_68_52_blure2"), 68, 52},
      KoronaTopHogFinder(CrownFinder("KoronaTopHogFinder", "gerb_corona_64_36_800", 36)),
      KoronaAngleHogFinder(CrownFinder("KoronaAngleHogFinder", "angle_korona_64_32_blure", 32)),
      CornerBotLeftAngleHogFinder(CornerFinder("CornerBotLeftAngleHogFinder", "angle_bottomleft_60_60_800")),
      CornerBotRightAngleHogFinder(
          CornerFinder("CornerBotRightAngleHogFinder", "angle_bottomright_60_60_800")),
      CornerBotLeftTopHogFinder(CornerFinder("CornerBotLeftTopHogFinder", "bottomleft_60_60_800")),
      CornerBotRightTopHogFinder(CornerFinder("CornerBotRightTopHogFinder", "bottomright_60_60_800_1")) {}

SparkResult Front5000Spark::FindSparkPos1(const cv::Mat& photo, const HogFinder& note_finder,
                                          const cv::Rect& note) {
  const HogFinder& units = GerbTopHogFinder2;
  return Measure(
      Area{photo}.Cut(Padded(note, note_finder, {-28, 17, 0, -27})),
      {.emblem_finder = GerbTopHogFinder2,
       .emblem_working = {.height = 250, .blur = 7, .interpolation = cv::INTER_CUBIC},
       .no_emblem = "GerbTopHogFinder null",
       // FindKoronaRectInTopPos, FindBotoomLeftCornerInTopPos, FindBotoomRightCornerInTopPos.
       .crown = {units, {-16, -20, -5, -36}, {.width = 315, .blur = 21}, KoronaTopHogFinder},
       .bottom_left = {units, {13, -45, -38, 8}, {.width = 240, .blur = 7}, CornerBotLeftTopHogFinder},
       .bottom_right = {units, {-41, 6, -34, 9}, {.width = 200, .blur = 7}, CornerBotRightTopHogFinder},
       .margins = kStraightMargins});
}

SparkResult Front5000Spark::FindSparkPos2(const cv::Mat& photo) {
  const auto note = _bnkAnalyser.FindBest(bnkAngleHogFinder, {photo}, {.width = 250});
  // The search object is created later, in Measure, so this failure returns the photo as it came
  // in.
  if (!note) return {"bnkAngleHogFinder null", photo};

  // The part searches refer to GerbTopHogFinder2 here too, although GerbAngleHogFinder finds the
  // emblem. The paddings below go with that choice, so a change of one calls for new values in the
  // other.
  const HogFinder& units = GerbTopHogFinder2;
  return Measure(
      Area{photo}.Cut(note->Around({-34, 7, 0, -33})),
      {.emblem_finder = GerbAngleHogFinder,
       .emblem_working = {.height = 160, .blur = 5},
       .no_emblem = "sparkResult null",
       // FindKoronaRectInAnglePos, FindBotoomLeftCornerInAnglePos, FindBotoomRightCornerInAnglePos.
       .crown = {units, {-18, -27, 5, -35}, {.width = 200, .blur = 21}, KoronaAngleHogFinder},
       .bottom_left = {units, {8, -45, -38, 7}, {.width = 200, .blur = 7}, CornerBotLeftAngleHogFinder},
       .bottom_right = {units, {-47, 6, -34, 9}, {.width = 200, .blur = 5}, CornerBotRightAngleHogFinder},
       .margins = kTiltedMargins});
}

SparkResult Front5000Spark::Measure(const Area& crop, const Position& position) {
  EmblemSearch search(_bnkAnalyser, crop);
  const auto emblem = search.FindEmblem(position.emblem_finder, position.emblem_working);
  if (!emblem) return search.Failure(position.no_emblem);

  const auto crown = search.FindPart(*emblem, position.crown);
  const auto bottom_left = search.FindPart(*emblem, position.bottom_left);
  const auto bottom_right = search.FindPart(*emblem, position.bottom_right);
  // Tested only after all three searches, so that the message lists every missing landmark:
  // without crown and right corner it reads "koronaRect null, botRightCornerRect null, ", with the
  // separator left at the end.
  std::string missing;
  if (!crown) missing += "koronaRect null, ";
  if (!bottom_left) missing += "botLeftCornerRect null, ";
  if (!bottom_right) missing += "botRightCornerRect null, ";
  if (!missing.empty()) return search.Failure(missing);

  const cv::Rect measured =
      MeasuringRect(VqOpenCvUtils::GetCenterOfRect(*crown), VqOpenCvUtils::GetCenterOfRect(*bottom_left),
                    VqOpenCvUtils::GetCenterOfRect(*bottom_right), position.margins);
  const std::optional<float> value = SparkUtils::GetGreenSparkValue(crop.Cut(measured).image);
  // Drawn before the outcome is checked, since DrawBand accepts a missing value and then marks the
  // rectangle alone.
  SparkUtils::DrawBand(measured, value, search.debug_image);
  return value ? SparkResult(*value, search.debug_image) : search.Failure("sparkValue null");
}

// For a crown at (100, 40) and corners at (60, 160) and (140, 160) the height is 120. The sides
// lie 46.01 from the middle, at 54 and 146, the top is 40 - 27.92, rounded to 12, and the bottom
// is 160 + 15.17, rounded to 175. The result is 92 wide and 163 high.
cv::Rect Front5000Spark::MeasuringRect(cv::Point2d crown, cv::Point2d bottom_left, cv::Point2d bottom_right,
                                       const Margins& margins) {
  // Averaging the corners evens out a slight slope: heights of 158 and 162 give a foot at 160.
  const cv::Point2d foot = VqOpenCvUtils::GetCenterOfLine(bottom_left, bottom_right);
  const double middle = VqOpenCvUtils::GetCenterOfLine(crown, foot).x;
  const double height = foot.y - crown.y;
  // The half width is the same share of the height at both positions; only the top and bottom
  // margins differ.
  const int left = RoundToEven(middle - 0.38343 * height);
  const int right = RoundToEven(middle + 0.38343 * height);
  const int top = RoundToEven(crown.y - height * margins.top);
  const int bottom = RoundToEven(height * margins.bottom + foot.y);
  return {left, top, right - left, bottom - top};
}

}  // namespace valmora::SignCheckVq
