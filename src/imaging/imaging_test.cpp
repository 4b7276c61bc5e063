/*
 * Pins down the exact numbers that the imaging helpers return: clipped and scaled rectangles,
 * trimmed means, row profiles, runs, colour planes and parsed decimals. The cases sit mostly on
 * edges, such as halves that must go to the even neighbour, rectangles that leave the image and
 * shares that select no value. The inputs are tiny, so each expected value can be worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include "imaging/filter_colors.h"
#include "imaging/opencv_utils.h"
#include "imaging/pixel_statistics.h"
#include "imaging/string_utils.h"

namespace valmora::OpenCvUtils {
namespace {

using testing::ElementsAre;
using IndexRun = Pair<int, int>;

TEST(Geometry, ClippingDropsTheLastRowAndColumnAndKeepsAPixel) {
  const cv::Mat image(30, 30, CV_8U);
  // In the first case x = -10 takes 10 off the width of 50, and the remaining 40 are cut to 30 - 0
  // - 1 = 29. In the third, 5 - 9 = -4 is raised to 1.
  const std::pair<cv::Rect, cv::Rect> cases[] = {{{-10, 5, 50, 20}, {0, 5, 29, 20}},
                                                 {{0, 0, 30, 30}, {0, 0, 29, 29}},
                                                 {{-9, -9, 5, 12}, {0, 0, 1, 3}},
                                                 {{29, 29, 5, 5}, {29, 29, 1, 1}}};
  // The rectangle is taken by value because GetCropMat changes it in place.
  for (auto [rect, clipped] : cases) {
    EXPECT_EQ(GetCropMat(image, rect).size(), clipped.size());
    EXPECT_EQ(rect, clipped);
  }
  // Clipping does not move a start of 40 back into the image, so taking the region throws.
  EXPECT_ANY_THROW(GetCropMat(image, {40, 0, 5, 5}));
}

TEST(Geometry, RectanglesAndSizesRoundHalvesToEven) {
  const struct {
    int Width = 56;
    int Height = 68;
  } finder;
  // The hit is twice the finder's window, so the paddings double: x = 100 + 52, and width = 112 -
  // 52 - 6 = 54.
  EXPECT_EQ(AddPaddingToRect({100, 50, 112, 136}, finder, -26, -3, -3, -37), cv::Rect(152, 56, 54, 56));
  // x = 2.5 goes to 2 and width = 7.5 goes to 8.
  EXPECT_EQ(GetCropRectForMatWithPercentPadding({0, 0, 10, 20}, 0.25, 0, -0.5, 0.25),
            cv::Rect(2, -10, 8, 25));
  EXPECT_EQ(GetCenterOfRect({0, 1, 5, 5}), cv::Point2d(2, 4));

  const cv::Mat image = cv::Mat::zeros(10, 40, CV_8U);
  // 10 / (40 / 10) = 2.5 rows become 2; at width 1 the 0.25 rows would become 0 and are raised to
  // 1.
  EXPECT_EQ(GetResizeMatByWidth(image, 10).size(), cv::Size(10, 2));
  EXPECT_EQ(GetResizeMatByWidth(image, 1).size(), cv::Size(1, 1));
  EXPECT_EQ(GetResizeMatByHeight(image, 5).size(), cv::Size(20, 5));
  EXPECT_EQ(ResizeRectByMat({1, 1, 3, 2}, image, cv::Mat(5, 16, CV_8U)), cv::Rect(2, 2, 8, 4));
}

TEST(Statistics, TrimmedMeans) {
  const std::vector values{9, 1, 8, 3, 7, 4, 6, 5, 10, 20};
  // A share of 0.15 of ten values is 1.5, rounded to 2, and so is 2.5 below: both average 1 and 3.
  EXPECT_EQ(GetMinFromArray(values, 0.15), 2);
  EXPECT_EQ(GetMinFromArray(values, 0.25), 2);
  EXPECT_EQ(GetMaxFromArray(values, 0.3), 13);
  // 0.4 of a value rounds to none, which gives 0.
  EXPECT_EQ(GetMaxFromArray(values, 0.04), 0);
}

TEST(Statistics, RowProfilesFillTheRowsThatTheMaskHides) {
  const cv::Mat image = (cv::Mat_<uchar>(4, 2) << 100, 101, 10, 99, 100, 100, 20, 40);
  EXPECT_THAT(GetHistogramByRowsForMat(image), ElementsAre(100.5, 54.5, 100, 30));
  // Against a mask of 100 only 10, 20 and 40 differ by 2 or more. Rows 0 and 2 have no such pixel:
  // the first repeats 10, the other lies midway between 10 and 30.
  EXPECT_THAT(GetHistogramByRowsForMat(image, cv::Mat(4, 2, CV_8U, 100)), ElementsAre(10, 10, 20, 30));
  EXPECT_THAT(GetContiniousArray({{}, 2, {}, {}, 8, {}}), ElementsAre(2, 2, 4, 6, 8, 8));
  EXPECT_THAT(GetContiniousArray({std::nullopt, std::nullopt}), ElementsAre(0, 0));
  // A single column of a wider image is not contiguous in memory, so this covers the packing step.
  EXPECT_THAT(GetAllPixelsFromMat(image.col(1)), ElementsAre(101, 99, 100, 40));
}

TEST(Statistics, RunsIncludeTheirLimits) {
  const auto runs = GetDiapasonsIndexesBetween({1, 5, 6, 2, 7, 8, 7, 7, 7}, 5, 7);
  EXPECT_THAT(runs, ElementsAre(IndexRun{1, 2}, IndexRun{4, 4}, IndexRun{6, 8}));
  // The lengths are 1, 0 and 2, last index less first, so the lone value at 4 is dropped.
  EXPECT_THAT(GetDiapasonsLengthsBetween(runs, 1, 2), ElementsAre(IndexRun{1, 2}, IndexRun{6, 8}));
}

TEST(Colours, OnlyAColourImageCountsAsColourful) {
  EXPECT_EQ(GetBlackWhiteCf(cv::Mat(3, 3, CV_8UC3, {255, 0, 0})), 255);
  // The fourth channel, 255 here, must not count, or grey would pass for colour.
  EXPECT_EQ(GetBlackWhiteCf(cv::Mat(3, 3, CV_8UC4, {90, 90, 90, 255})), 0);
  EXPECT_EQ(GetBlackWhiteCf(cv::Mat(3, 3, CV_8U, 90)), 0);
  EXPECT_EQ(GetBlackWhiteCf(cv::Mat()), 0);
}

TEST(Colours, EveryFilterTakesItsPlaneOfAnRgbImage) {
  // Three unequal channels make a swapped plane show up.
  const cv::Mat orange(1, 1, CV_8UC3, {200, 100, 50});
  std::vector<int> planes;
  for (const Filter filter : FilterColors::AllFilters) {
    planes.push_back(FilterColors::GetFilterMat(orange, filter).at<uchar>(0));
  }
  // The values follow the order of AllFilters, so reordering the filters reorders this list.
  EXPECT_THAT(planes, ElementsAre(124, 200, 100, 50, 10, 191, 200, 137, 164, 173, 127, 118, 63, 124, 92, 195,
                                  124, 182, 86));
  // Equal data pointers show that no pixels were copied.
  EXPECT_EQ(FilterColors::GetFilterMat(orange, Filter::None).data, orange.data);
}

TEST(Numbers, APointOrACommaSeparatesDecimals) {
  EXPECT_EQ(StringUtils::ConvertStringToDouble("0.5"), 0.5);
  EXPECT_EQ(StringUtils::ConvertStringToDouble(" -2,5E-1"), -0.25);
  // The comma becomes a second point, and "1.2.3" is no number.
  EXPECT_THROW(StringUtils::ConvertStringToDouble("1.2,3"), std::invalid_argument);
}

}  // namespace
}  // namespace valmora::OpenCvUtils
