/*
 * Checks the band readers and the landmark formulas on small made-up numbers, without running a
 * detector or loading a photo. Painted emblems go through both readers of SparkUtils, and fixed
 * landmark points go through the rectangle formulas of the three notes.
 */
#include <gtest/gtest.h>

#include "signcheck/spark/spark_solver.h"
#include "signcheck/spark/spark_utils.h"

namespace valmora::SignCheckVq {
namespace {

struct Band {
  int first;
  int last;
  cv::Vec3b rgb{180, 230, 150};
};

// Band rows are inclusive, hence the + 1 for rowRange, which leaves out its end. Rows 55 to 85 of
// 200 have their middle near 0.35.
cv::Mat Emblem(std::initializer_list<Band> bands) {
  cv::Mat3b emblem(200, 80, cv::Vec3b(30, 100, 80));
  for (const Band& band : bands) emblem.rowRange(band.first, band.last + 1) = band.rgb;
  return emblem;
}

TEST(SparkUtils, FindsOneClearBandAndNothingElse) {
  struct Case {
    const char* name;
    cv::Mat emblem;
    float with_mask;  // -1 for no value.
    float without_mask;
  };
  // The faint band is only 25 brighter in green, which passes the limit of 18 but not the 35 used
  // with the mask. The mostly bright emblem leaves about a third of the rows dark, under the
  // required 0.45.
  const Case cases[] = {
      {"one band", Emblem({{55, 85}}), 0.35f, 0.35f},
      {"plain", Emblem({}), -1, -1},
      {"two bands", Emblem({{30, 55}, {130, 155}}), -1, -1},
      {"faint", Emblem({{55, 85, {180, 125, 80}}}), -1, 0.35f},
      {"no brighter in red", Emblem({{55, 85, {30, 230, 80}}}), -1, 0.35f},
      {"mostly bright", Emblem({{40, 160}}), -1, 0.5f},
  };
  for (const Case& test : cases) {
    EXPECT_NEAR(SparkUtils::GetGreenSparkValueUseMask(test.emblem).value_or(-1), test.with_mask, 0.003)
        << test.name;
    EXPECT_NEAR(SparkUtils::GetGreenSparkValue(test.emblem).value_or(-1), test.without_mask, 0.003)
        << test.name;
  }

  // A run that is too short does not count as a second band.
  EXPECT_EQ(SparkUtils::CentreOfOnlyBand({0, 50, 50, 0, 50, 50, 50, 0},
                                         {.level = 0.75, .min_range = 18, .min_length = 2}),
            5);
}

TEST(EmblemMeasurers, FitTheirRectanglesToTheLandmarks) {
  const auto on_1000 = [](cv::Point2d upper, int crop_width) {
    return Front1000Spark::MeasuringRect(upper, {56, 130}, Front1000Spark::kStraightMargins,
                                         {crop_width, 200});
  };
  // The right edge falls at 29 + 54 = 83, so a crop 84 wide holds the rectangle and one of 83 is
  // refused.
  EXPECT_EQ(on_1000({60, 40}, 84), cv::Rect(29, 17, 54, 111));
  EXPECT_FALSE(on_1000({60, 40}, 83));
  EXPECT_FALSE(on_1000({55, 40}, 200));

  EXPECT_EQ(Front2000Spark::IdealRect({100, 50}, {104, 150}, Front2000Spark::kStraightMargins),
            cv::Rect(26, 39, 152, 130));
  EXPECT_EQ(Front5000Spark::MeasuringRect({100, 40}, {60, 160}, {140, 160}, Front5000Spark::kStraightMargins),
            cv::Rect(54, 12, 92, 163));
}

}  // namespace
}  // namespace valmora::SignCheckVq
