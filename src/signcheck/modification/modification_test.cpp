/*
 * Tests the modification finders without real photos, by replacing their detector searches with
 * prepared rectangles, and tests the checker's warnings with an empty image. The rectangles are
 * chosen to land on both sides of each threshold.
 */
#include <gmock/gmock.h>

#include "signcheck/modification/bnk_modification_checker.h"
#include "support/fixtures.h"

namespace valmora::SignCheckVq {
namespace {

using enum BnkModification;

// Answers the searches in turn with rectangles given in the photo's pixels.
template <typename Finder>
BnkModification Decide(std::vector<std::vector<cv::Rect>> answers) {
  Finder finder;
  std::size_t step = 0;
  finder.SetGuide([&](const Search& search) {
    // Detections are expected in the searched image's pixels, so each rectangle is moved to the
    // area's corner and scaled. In an area 300 wide searched at 200, a point 30 pixels from the
    // corner lands at 20.
    const double scale = 1.0 * search.image.cols / search.in_photo.width;
    DetectionList items;
    // The answers must follow the finder's order of searches. One search too many makes at()
    // throw, which Guarded turns into Unknown.
    for (const cv::Rect& rect : answers.at(step++)) {
      const cv::Point2d corner = cv::Point2d(rect.tl() - search.in_photo.tl()) * scale;
      items.push_back({cv::Rect2d(corner, cv::Size2d(rect.size()) * scale)});
    }
    return items;
  });
  return finder.FindModification(cv::Mat3b::zeros(450, 600));
}

TEST(ModificationFinders, The1000IsToldByTheEmblemUnderItsInscription) {
  const auto with_inscription_at = [](int centre) {
    return Decide<Bnk1000ModifFinder>(
        {{{30, 120, 240, 195}}, {{230, 140, 50, 60}}, {{centre - 20, 120, 40, 15}}});
  };
  // The emblem's centre is at 255 and its width is 50, so 258 gives -0.06 and 259 gives -0.08.
  EXPECT_EQ(with_inscription_at(258), Year2010);
  EXPECT_EQ(with_inscription_at(259), Year2004) << "an offset of exactly -0.08";
  EXPECT_EQ(Decide<Bnk1000ModifFinder>({{{30, 120, 240, 195}}, {}}), Unknown);
}

TEST(ModificationFinders, The5000IsToldByItsLastZeroOfTheRightSize) {
  const auto zero = [](int centre, int width = 44) { return cv::Rect(centre - width / 2, 100, width, 54); };
  const auto with = [](std::vector<cv::Rect> zeros) {
    return Decide<Bnk5000ModifFinder>({{{220, 80, 224, 304}}, {{150, 100, 100, 100}}, std::move(zeros)});
  };
  const LogCapture log;
  // The monument's centre is at 200 and its width is 100. Taking the left zero instead would give
  // 1.0, and so Year1997.
  EXPECT_EQ(with({zero(100), zero(130)}), Year2010) << "an offset of exactly 0.7";
  // The zero 52 wide is too large; if it were kept, its offset of 0.3 would give Year2010 instead
  // of the 0.71 measured here.
  EXPECT_EQ(with({zero(129), zero(170, 52)}), Year1997);
  EXPECT_EQ(with({zero(201)}), Unknown);
  EXPECT_EQ(with({}), Unknown);
  EXPECT_EQ(log.Count("find modification 5000: Exception="), 0);
  // Only this case has zeros but none of the right size, so it is the one that adds a log entry.
  EXPECT_EQ(with({zero(160, 38)}), Unknown);
  EXPECT_EQ(log.Count("find modification 5000: Exception="), 1);
}

TEST(BnkModificationChecker, WarnsWithTheExpectedNote) {
  const TemporaryWritableFolder preferences;
  BnkModificationChecker checker;
  std::vector<std::pair<std::string, Nominal>> warnings;
  checker.ShowWarning = [&](const QString& text, Nominal sample) {
    warnings.emplace_back(text.toStdString(), sample);
  };
  for (const Nominal note : {Nominal::Bnk1000, Nominal::Bnk2000, Nominal::Bnk500, Nominal::Bnk5000}) {
    EXPECT_FALSE(checker.CheckBnkModification(cv::Mat(), note));
  }
  using testing::ContainsRegex;
  using testing::Pair;
  // The order is that of the calls, and the 500 note leaves no entry. The pattern for 2000 also
  // rejects a later digit or a placeholder left unfilled.
  EXPECT_THAT(warnings, testing::ElementsAre(Pair(ContainsRegex("1000.*2010"), Nominal::Bnk1000),
                                             Pair(ContainsRegex("2000[^0-9{]*$"), Nominal::Bnk2000),
                                             Pair(ContainsRegex("5000.*2010"), Nominal::Bnk5000)));
}

}  // namespace
}  // namespace valmora::SignCheckVq
