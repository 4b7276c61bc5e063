#include "imaging/hog.h"

#include <gmock/gmock.h>

namespace valmora {
namespace {

using testing::ElementsAre;

TEST(Vect, ReadsInvariantNumbersBetweenSingleSpaces) {
  EXPECT_THAT(ParseVect("1 -0.5 +2.5E-1 1,000.5 .25 3\r\n"), ElementsAre(1, -0.5, 0.25, 1000.5, 0.25, 3));
  EXPECT_THAT(ParseVect(FormatVect({-0.125, 3})), ElementsAre(-0.125, 3));
  for (const char* text : {"", "1  2", "1 2 ", " 1", "1\n2", "1 x", "0.5,1", ",1", "+-1", "nan", "1e999"}) {
    EXPECT_THROW(ParseVect(text), std::invalid_argument) << text;
  }
}

TEST(Hog, AcceptsOnlyTheWindowsLengthWithOrWithoutBias) {
  const auto make = [](int count) { MakeHogDetector({{80, 44}}, FormatVect(std::vector<float>(count))); };
  EXPECT_NO_THROW(make(1710));
  EXPECT_NO_THROW(make(1711));
  EXPECT_ANY_THROW(make(1709));
  EXPECT_ANY_THROW(make(1712));
}

TEST(Hog, SearchesAnImageOfTheWindowsSizeButNoSmallerOne) {
  std::vector<float> accept_all(9 * 7 * 7 + 1);
  accept_all.back() = 1;
  const auto detector = MakeHogDetector({{32, 32}}, FormatVect(accept_all));
  const auto search = [&](cv::Size size) {
    return SearchHog(detector, cv::Mat::zeros(size, CV_8UC3), {.group_threshold = 0});
  };
  EXPECT_THAT(search({32, 32}), ElementsAre(HogHit{{0, 0, 32, 32}, 1}));
  for (const cv::Size size : {cv::Size(31, 200), {200, 8}, {0, 0}}) EXPECT_TRUE(search(size).empty()) << size;
}

}  // namespace
}  // namespace valmora
