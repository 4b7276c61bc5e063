#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "simulator/camera.h"
#include "simulator/copies.h"
#include "simulator/textures.h"

namespace valmora::simulator {
namespace {

double MeanDifference(const cv::Mat& a, const cv::Mat& b) {
  return cv::norm(a, b, cv::NORM_L1) / static_cast<double>(a.total() * a.channels());
}

cv::Mat Voucher() {
  Random random(1);
  return NoteLikePrint({1500, 650}, random);
}

TEST(Simulator, AMarkAppearsWhereTheMappingSays) {
  cv::Mat picture = cv::Mat::zeros(1300, 3000, CV_8UC3);
  picture(cv::Rect(900, 390, 60, 52)) = cv::Scalar::all(255);
  const cv::Point2f mark(0.31F, 0.32F);
  const Print print(picture);
  for (Seed seed = 0; seed < 8; ++seed) {
    Shot shot{.corners = CornersOf(RandomPose(kRecognitionPoses, print.Size(), seed), print.Size()),
              .conditions = {.curl = 0.04},
              .seed = seed,
              .background = cv::Mat::zeros(1, 1, CV_8UC3)};
    if (seed % 2 == 1) {
      shot.region = cv::Rect(cv::Point(PhotoFromNote(shot)(mark)) - cv::Point(70, 50), cv::Size(200, 120));
      shot.scale = 0.5;
    }
    const Photo photo = Photograph(print, shot);
    cv::Mat grey;
    cv::extractChannel(photo.image, grey, 0);
    const cv::Moments moments = cv::moments(grey);
    const cv::Point2f seen(moments.m10 / moments.m00 + 0.5, moments.m01 / moments.m00 + 0.5);
    EXPECT_LT(cv::norm(seen - photo.photo_from_note(mark)), 0.2) << "seed " << seed;
    EXPECT_LT(cv::norm(photo.photo_from_note.Inverse(seen) - mark), 0.002) << "seed " << seed;
  }
}

TEST(Simulator, TheSeedAloneDecidesThePhoto) {
  const Print print(Voucher());
  const cv::Mat first = RandomFrame(print, kRecognitionPoses, kHarshFrame, 7).image;
  EXPECT_GT(MeanDifference(first, RandomFrame(print, kRecognitionPoses, kHarshFrame, 8).image), 10);
  EXPECT_EQ(MeanDifference(first, RandomFrame(print, kRecognitionPoses, kHarshFrame, 7).image), 0);
}

TEST(Simulator, ARegionShowsTheSameSceneAsTheFullPhoto) {
  const Print print(Voucher());
  Conditions noiseless = kHarshFrame;
  noiseless.noise = {0, 0};
  noiseless.jpeg_chance = 0;
  for (Seed seed = 0; seed < 10; ++seed) {
    Shot shot{.corners = CornersOf({.roll = 5}, print.Size()), .conditions = noiseless, .seed = seed};
    const cv::Mat full = Photograph(print, shot).image;
    shot.region = cv::Rect(33, 61, 500, 300);
    EXPECT_LT(MeanDifference(Photograph(print, shot).image, full(*shot.region)), 1.5) << "seed " << seed;
  }
}

// Occluders hide what they are aimed at, change the photo only where they lie, and leave photos without them
// as they were.
TEST(Simulator, OccludersCoverWhatTheyAimAtAndTellWhere) {
  const Print print(Voucher());
  const cv::Rect2f mark(0.6F, 0.2F, 0.1F, 0.2F);
  Conditions conditions{.occluder_chance = 1, .most_occluders = 1, .aimed_occluders = 1};
  int hidden = 0;
  for (Seed seed = 0; seed < 40; ++seed) {
    Shot shot{.corners = CornersOf(RandomPose(kRecognitionPoses, print.Size(), seed), print.Size()),
              .conditions = conditions,
              .seed = seed,
              .aims = {mark}};
    const Photo photo = Photograph(print, shot);
    shot.conditions.occluder_chance = 0;
    const Photo bare = Photograph(print, shot);
    EXPECT_TRUE(bare.covered.empty());
    ASSERT_EQ(photo.covered.size(), photo.image.size());
    cv::Mat changed;
    cv::cvtColor(cv::abs(photo.image - bare.image), changed, cv::COLOR_BGR2GRAY);
    // Translucent blobs change pixels that they do not count as covered; where they count, they changed it
    // but by chance.
    EXPECT_LT(cv::countNonZero(photo.covered & (changed == 0)), 0.02 * cv::countNonZero(photo.covered))
        << "seed " << seed;
    const cv::Rect in_photo = cv::Rect(photo.photo_from_note(mark)) & cv::Rect({}, photo.image.size());
    hidden += cv::countNonZero(photo.covered(in_photo)) > 0;
  }
  EXPECT_GT(hidden, 30);
}

TEST(Simulator, HalfNotePosesShowAboutHalf) {
  const cv::Size note(1500, 650);
  const std::vector<cv::Point2f> view{{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
  for (Seed seed = 0; seed < 200; ++seed) {
    const Quad corners = CornersOf(HalfNotePose(note, seed), note);
    std::vector<cv::Point2f> seen;
    EXPECT_NEAR(cv::intersectConvexConvex(corners, view, seen) / cv::contourArea(corners), 0.52, 0.08)
        << seed;
  }
}

TEST(Simulator, CopiesKeepThePictureAndLoseTheFinestLines) {
  constexpr double kPixelsPerMm = 30;
  cv::Mat picture(300, 600, CV_8UC3, cv::Scalar(230, 225, 220));
  for (int x = 300; x < 600; x += 4) picture.colRange(x, x + 2) = cv::Scalar(120, 40, 30);
  // The strength of the lines, which are a seventh of a millimetre apart.
  const auto lines = [](const cv::Mat& image) {
    double sum = 0;
    for (int x = 320; x < 580; x += 4) sum += cv::mean(image.col(x + 2))[1] - cv::mean(image.col(x))[1];
    return sum;
  };
  for (const CopyKind kind : kCopyKinds) {
    const cv::Mat copy = CopyOf(picture, kPixelsPerMm, kind, 3);
    EXPECT_LT(lines(copy), 0.4 * lines(picture)) << NameOf(kind);
    EXPECT_GT(cv::mean(copy.colRange(0, 280))[1], cv::mean(copy.colRange(320, 600))[1] + 50) << NameOf(kind);
  }
}

TEST(Simulator, ContinuousToneCopiesShowNoRasterButSmearWhatIsFinerThanTheirDots) {
  constexpr double kPixelsPerMm = 40;
  cv::Mat picture(300, 900, CV_8UC3, cv::Scalar(200, 190, 180));
  // Lines 0.1 mm apart, then 0.8 mm apart, then a plain tint.
  for (int x = 0; x < 300; x += 4) picture.colRange(x, x + 2) = cv::Scalar(120, 40, 30);
  for (int x = 300; x < 600; x += 32) picture.colRange(x, x + 16) = cv::Scalar(120, 40, 30);
  // Between the middle of a gap and the middle of a line, over the periods that lie clear of the ends.
  const auto contrast = [](const cv::Mat& image, int from, int period) {
    double sum = 0;
    int periods = 0;
    for (int x = from + period; x + 2 * period <= from + 300; x += period, ++periods)
      sum += cv::mean(image.col(x + period / 2 + period / 4))[1] - cv::mean(image.col(x + period / 4))[1];
    return sum / periods;
  };
  // No print of 400 dots an inch or fewer holds a period under 0.127 mm. The best resampling keeps nothing of
  // the 0.1 mm lines; over the measure's 72 periods their aliases leak well under 1 % of the contrast into
  // it. Only a print that samples without a filter and prints hard-edged dots shows the lines again, as an
  // image of their alias: at most 2 * 2 / pi * sinc(0.1 mm / 0.0635 mm) = 0.58 of them at 400 dots an inch,
  // and about one copy in sixty is such a print. So each copy keeps less than 0.6, and 40 of them 4 % on
  // average, where 0.34 % was measured.
  for (const double dots_per_inch : {150.0, 300.0, 400.0}) {
    double kept = 0;
    constexpr int kSeeds = 40;
    for (Seed seed = 1; seed <= kSeeds; ++seed) {
      const cv::Mat copy = ContinuousToneCopyOf(picture, kPixelsPerMm, dots_per_inch, seed);
      SCOPED_TRACE(testing::Message() << seed << ", " << dots_per_inch << " dpi");
      const double share = std::abs(contrast(copy, 0, 4)) / contrast(picture, 0, 4);
      EXPECT_LT(share, 0.6);
      kept += share / kSeeds;
      EXPECT_GT(contrast(copy, 300, 32), 0.4 * contrast(picture, 300, 32));
      cv::Scalar mean, spread;
      cv::meanStdDev(copy(cv::Rect(650, 50, 200, 200)), mean, spread);
      EXPECT_LT(spread[1], 8);
    }
    EXPECT_LT(kept, 0.04) << dots_per_inch << " dpi";
  }
  // A laser copy of the tint shows its raster.
  cv::Scalar mean, spread;
  cv::meanStdDev(CopyOf(picture, kPixelsPerMm, CopyKind::ColourLaser, 1)(cv::Rect(650, 50, 200, 200)), mean,
                 spread);
  EXPECT_GT(spread[1], 8);
}

}  // namespace
}  // namespace valmora::simulator
