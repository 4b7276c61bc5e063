/*
 * Checks that weight text is parsed strictly, that a detector takes only the number of weights its
 * window needs, and that SearchHog finds what OpenCV's detectMultiScale finds. Weights pass as
 * text through FormatVect into MakeHogDetector, and the detector then goes to the search under
 * test.
 */
#include "imaging/hog.h"

#include <gmock/gmock.h>

#include <opencv2/imgproc.hpp>

namespace valmora {
namespace {

using testing::ElementsAre;

TEST(Vect, ReadsInvariantNumbersBetweenSingleSpaces) {
  // The closing line end is accepted, while a closing space, as in "1 2 " below, is not.
  EXPECT_THAT(ParseVect("1 -0.5 +2.5E-1 1,000.5 .25 3\r\n"), ElementsAre(1, -0.5, 0.25, 1000.5, 0.25, 3));
  EXPECT_THAT(ParseVect(FormatVect({-0.125, 3})), ElementsAre(-0.125, 3));
  for (const char* text : {"", "1  2", "1 2 ", " 1", "1\n2", "1 x", "0.5,1", ",1", "+-1", "nan", "1e999"}) {
    EXPECT_THROW(ParseVect(text), std::invalid_argument) << text;
  }
}

TEST(Hog, AcceptsOnlyTheWindowsLengthWithOrWithoutBias) {
  const auto make = [](int count) { MakeHogDetector({{80, 44}}, FormatVect(std::vector<float>(count))); };
  // 80 by 44 pixels give 80 / 4 - 1 = 19 by 44 / 4 - 1 = 10 blocks of 9 bins, so 1710 weights; one
  // more is the bias.
  EXPECT_NO_THROW(make(1710));
  EXPECT_NO_THROW(make(1711));
  EXPECT_ANY_THROW(make(1709));
  EXPECT_ANY_THROW(make(1712));
}

TEST(Hog, SearchesAnImageOfTheWindowsSizeButNoSmallerOne) {
  std::vector<float> accept_all(9 * 7 * 7 + 1);
  // With every other weight zero, each window scores exactly the bias, 1, whatever its pixels.
  accept_all.back() = 1;
  const auto detector = MakeHogDetector({{32, 32}}, FormatVect(accept_all));
  const auto search = [&](cv::Size size) {
    // A threshold of 0 turns grouping off, so a hit without neighbours survives.
    return SearchHog(detector, cv::Mat::zeros(size, CV_8UC3), {.group_threshold = 0});
  };
  EXPECT_THAT(search({32, 32}), ElementsAre(HogHit{{0, 0, 32, 32}, 1}));
  for (const cv::Size size : {cv::Size(31, 200), {200, 8}, {0, 0}}) EXPECT_TRUE(search(size).empty()) << size;
}

// On one thread OpenCV's own search is sound; on several its weights may land on other windows. The search
// here gives what OpenCV gives on one thread, also when it runs on several.
TEST(Hog, SearchesAsOpenCvDoesOnOneThread) {
  // The fixed seed repeats the same trials on every run.
  cv::RNG random(7);
  const int threads = cv::getNumThreads();
  for (int trial = 0; trial < 6; ++trial) {
    std::vector<float> weights(9 * 5 * 9 + 1);  // A window of 40 by 24: 9 by 5 blocks of 9 bins.
    random.fill(weights, cv::RNG::NORMAL, 0, 1);
    weights.back() = static_cast<float>(random.uniform(-1.0, 1.0));
    const auto detector = MakeHogDetector({{40, 24}}, FormatVect(weights));
    cv::Mat image(random.uniform(60, 160), random.uniform(80, 240), CV_8UC1);
    random.fill(image, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(image, image, {0, 0}, 4);
    cv::normalize(image, image, 0, 255, cv::NORM_MINMAX);
    // Trials 0 and 3 run ungrouped, 1, 2 and 4 group by threshold, and 5 groups by mean shift.
    const HogSearch search{.hit_threshold = trial % 3 == 0 || trial == 5 ? 2.0 : 12.0,
                           .scale_step = 1.05,
                           .group_threshold = static_cast<double>(trial % 3),
                           .meanshift_grouping = trial == 5};

    cv::setNumThreads(1);
    std::vector<cv::Rect> rects;
    std::vector<double> found_weights;
    detector.detectMultiScale(image, rects, found_weights, search.hit_threshold, {}, {}, search.scale_step,
                              search.group_threshold, search.meanshift_grouping);
    std::vector<HogHit> expected;
    for (std::size_t i = 0; i < rects.size(); ++i) expected.push_back({rects[i], found_weights[i]});
    // SearchHog must run on the original thread count, or the comparison would not cover several
    // threads.
    cv::setNumThreads(threads);
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(expected.empty()) << "trial " << trial;
    // An error that depends on thread timing may not show in a single run.
    for (int run = 0; run < 5; ++run)
      ASSERT_EQ(SearchHog(detector, image, search), expected) << "trial " << trial;
  }
}

}  // namespace
}  // namespace valmora
