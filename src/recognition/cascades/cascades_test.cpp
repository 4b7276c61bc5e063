/*
 * Checks the cascade code with numbers small enough to follow by hand, from loading a detector
 * file to placing the chosen hit in the frame. The tests that search write the file into a
 * temporary folder and use black images in which all windows weigh the same, so only size and
 * order decide. The others hand in ready-made hits, rectangles or values.
 */
#include <gmock/gmock.h>

#include "recognition/cascades/cascade_utils.h"
#include "recognition/cascades/chain.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

using testing::ElementsAre;

// A detector that gives every 32 by 32 window the weight 2.
std::string AcceptAll() {
  // The last coefficient is the bias, which HOGDescriptor adds to the product of the others and
  // the features. With those at zero, the image has no say in the weight.
  std::vector<float> coefficients(9 * 7 * 7 + 1);
  coefficients.back() = 2;
  return FormatVect(coefficients);
}

TEST(Cascade, AFileThatDoesNotLoadIsLoggedAndTriedAgain) {
  const TemporaryPackagedFolder packaged;
  const LogCapture log;
  const cv::Mat frame = cv::Mat::zeros(80, 120, CV_8UC3);
  Cascade cascade("a.vect", {32, 32}, 1);
  const CascadeDetector detector{
      .RectForFind = {{20, 0, 80, 80}}, .SacleWidthForFind = 40, .Cascade = &cascade};

  EXPECT_TRUE(detector.Detect(frame).IsEmpty());
  WriteFile(packaged.Path() / "a.vect", "1 2 3");
  EXPECT_TRUE(detector.Detect(frame).IsEmpty());
  // One line for the absent file and one for three numbers, too few for the window: a failed load
  // is not remembered.
  EXPECT_EQ(log.Count("InitDescriptor (a.vect) Exception: "), 2);

  WriteFile(packaged.Path() / "a.vect", AcceptAll());
  EXPECT_EQ(detector.Detect(frame).BestWeight(), 2);
  // The area's 80 pixels are scaled to 40, so a window of 32 covers 64 pixels of the frame.
  EXPECT_GE(detector.Detect(frame).FirstResult()->Rect.width, 64);
  EXPECT_TRUE(detector.Detect(frame.rowRange(0, 30)).IsEmpty());
  EXPECT_TRUE(detector.Detect({}).IsEmpty());
}

TEST(CascadeDetector, AnAreaIsMovedInAtItsStartAndCutAtItsEnd) {
  const cv::Mat frame = cv::Mat::zeros(360, 640, CV_8UC3);
  const auto prepare = [&](cv::Rect area) {
    return CascadeDetector{area, 350, Filter::RGB_G, 3}.GetTransformMat(frame);
  };
  EXPECT_EQ(prepare({-10, 5, 100, 50})->CropRect, cv::Rect(0, 5, 100, 50));

  // The frame ends at 640 by 360, which leaves 40 by 20 pixels. The factor still comes from the
  // width asked for, 350 / 100 = 3.5, hence 140 by 70. On the way back, 7 / 3.5 + 600 = 602.
  const MatTransformResult cut = *prepare({600, 340, 100, 40});
  EXPECT_EQ(cut.TransformMat.size(), cv::Size(140, 70));
  EXPECT_EQ(cut.TransformMat.channels(), 1);
  EXPECT_THAT(CascadeDetector::GetCascadeResultInOrigSize({{{7, 14, 35, 70}, 1}}, cut.CropRect, cut.ScaledCf),
              ElementsAre(CascadeResult{{602, 344, 10, 20}, 1}));

  // Two areas start beyond the frame and one has a negative width. The last keeps one column,
  // which 350 / 9000 would shrink to 0.04 of a pixel.
  for (const cv::Rect area : {cv::Rect(640, 0, 9, 9), {0, 400, 9, 9}, {0, 0, -5, 9}, {639, 0, 9000, 9}}) {
    EXPECT_FALSE(prepare(area)) << area;
  }
}

TEST(CascadeResults, TheFirstOfTheHeaviestHitsDecides) {
  Cascade old_ring("", {80, 44}, 1);
  Cascade new_ring = old_ring;
  const Cascade yearless;
  old_ring.BnkModification = Modification::Year1997;
  new_ring.BnkModification = Modification::Year2004;
  const CascadeDetectorResult old_hits{&old_ring, {}, {{{}, 1}, {{100, 40, 160, 88}, 1.2}, {{}, 1.2}}};
  // The hit is twice the window's size, so the amounts count double, and positive ones move an
  // edge outward: x is 100 + 52, y is 40 - 8, and the width is 160 - 52 - 8.
  EXPECT_EQ(old_hits.GetResultWithExpand(-26, 4, -4, 0), (CascadeResult{{152, 32, 100, 96}, 1.2}));

  MultipleCascadeDetectorResult rings{{{&yearless}, old_hits, {&new_ring, {}, {{{}, 1.2}}}}};
  EXPECT_EQ(rings.BestBnkModification(), Modification::Year1997);
  EXPECT_EQ(rings.DebugCascadeResults(), "NULL=-1; Year1997=1.2; Year2004=1.2");
  rings.CascadeDetectorResults[0].AllResults = {{{}, 3}};
  // Null says that the heaviest hit belongs to a cascade without a year, Unknown that there are no
  // results at all.
  EXPECT_EQ(rings.BestBnkModification(), Modification::Null);
  EXPECT_EQ(MultipleCascadeDetectorResult::Empty().BestBnkModification(), Modification::Unknown);
}

TEST(HogCascade, KeepsOneHitAndClampsItsBorder) {
  HogCascade cascade;
  cascade.WinSize = {40, 20};
  cascade.Scale = 0.5;
  cascade.BorderLeft = -96;
  cascade.BorderTop = 4;
  cascade.BorderBottom = -40;
  const DetectorResult result =
      cascade.ResultOf({{{}, 1}, {{50, 10, 30, 15}, 2}, {{}, 2.00005}}, {0, 0, 400, 100});
  EXPECT_THAT(result.Rects, ElementsAre(cv::Rect(100, 20, 60, 30)));
  EXPECT_THAT(result.RectsWithBorder, ElementsAre(cv::Rect(0, 26, 204, 73)));
  EXPECT_EQ(result.GetDebugStr(), "2");
}

TEST(HogCascade, LoadsWithWhatIsNestedAndPassesErrorsOn) {
  const TemporaryPackagedFolder packaged;
  const cv::Mat image = cv::Mat::zeros(40, 40, CV_8UC3);
  HogCascade outer;
  outer.CascadePath = "a.vect";
  outer.WinSize = {32, 32};
  const auto inner = std::make_shared<HogCascade>(outer);
  outer.AddParrent(inner, {});

  WriteFile(packaged.Path() / "a.vect", "1 x");
  EXPECT_THROW(CascadeUtils::InitHogCascade(outer), std::invalid_argument);
  EXPECT_TRUE(outer.FindHogCascade(image).IsEmptyRez());

  WriteFile(packaged.Path() / "a.vect", AcceptAll());
  CascadeUtils::InitHogCascade(outer);
  // FindHogCascade does not store its result, so the test does. Nothing is stored in `outer`, and
  // the single 2 comes from `inner`.
  inner->DetectorResults = inner->FindHogCascade(image);
  EXPECT_THAT(CascadeUtils::GetAllResultsForCascades(outer).Weights, ElementsAre(2));
  CascadeUtils::ClearCascade(outer);
  EXPECT_TRUE(inner->DetectorResults.IsEmptyRez());

  // The smallest possible hit, 32 of 40 pixels, is 1.6 times the preferred half, and only a
  // quarter more is allowed.
  EXPECT_TRUE(outer.FindHogCascade(image, {0, 0, 40, 40}, cv::Size2d(0.5, 0.5)).IsEmptyRez());
  EXPECT_TRUE(outer.FindHogCascade(image, {0, 0, 20, 40}).IsEmptyRez());
  EXPECT_TRUE(outer.FindHogCascade(image, {0, 0, 9, 40}).AreaRects.empty());
  EXPECT_EQ(HogMultiRun::DetectHogMultiSize(*outer.HogDescriptor, 1, image)->Rect, cv::Rect(0, 0, 32, 32));
  EXPECT_FALSE(HogMultiRun::DetectHogMultiSize(*outer.HogDescriptor, 3, image));
}

TEST(MatUtils, PaddingIsFittedIntoTheFrame) {
  const auto padded = [](WindowMargins margins) {
    return MatUtils::GetInsideRectWithPadding({300, 200}, {100, 40, 128, 80}, 64, margins);
  };
  EXPECT_EQ(padded({32, -10, -32, 0}), cv::Rect(164, 20, 128, 100));
  EXPECT_EQ(padded({0, -25, -40, 0}), cv::Rect(100, 0, 199, 140));
  // At 64 pixels wide, margins of 40 on both sides leave less than nothing, so this axis falls
  // back to start 0 and length 1.
  EXPECT_EQ(padded({40, 0, 40, 0}), cv::Rect(0, 40, 1, 80));
  EXPECT_EQ(MatUtils::GetNormHDMat(cv::Mat::zeros(1440, 2560, CV_8U)).size(), cv::Size(1280, 720));
}

TEST(MathUtils, SpreadIsMeasuredAroundTheChord) {
  EXPECT_EQ(MathUtils::GetChangesByLineAproxymation({1, 2, 3}), 0);
  EXPECT_EQ(MathUtils::GetChangesByLineAproxymation({0, 10, 0}), 10);
  // The line climbs by 2 a step, which leaves 0, 2, -2 and 0.
  EXPECT_EQ(MathUtils::GetChangesByLineAproxymation({0, 4, 2, 6}), 4);
}

}  // namespace
}  // namespace valmora
