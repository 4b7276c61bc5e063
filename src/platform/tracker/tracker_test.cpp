/*
 * Tests the tracker on generated posters warped to known corners, so the right name and place are
 * known for each frame. The cases go from single frames through a moving target to the Tracker's
 * counters, then cover the camera's pose and the index file. Helpers turn the corners and compare
 * them with a sighting.
 */
#include "platform/tracker/tracker.h"

#include <gtest/gtest.h>

#include "platform/tracker/test_pictures.h"
#include "platform/tracker/world_pose.h"
#include "support/fixtures.h"

namespace valmora::tracker {
namespace {

std::string NameOf(const std::optional<Sighting>& sighting) {
  return sighting ? sighting->target : "nothing";
}

// OpenCV counts angles anticlockwise, hence the minus. The turn is about the middle of a 1280 by
// 720 frame, and the shift is added after it.
Corners Turned(Corners corners, double clockwise, cv::Point2f shift = {}) {
  const cv::Matx23d turn = cv::getRotationMatrix2D({640, 360}, -clockwise, 1);
  for (cv::Point2f& corner : corners)
    corner = cv::Point2f(cv::Point2d(turn * cv::Vec3d(corner.x, corner.y, 1))) + shift;
  return corners;
}

void ExpectAt(const std::optional<Sighting>& sighting, const Corners& corners) {
  // A failed ASSERT leaves this helper but not the test that called it. It has to come first
  // because the loop reads the sighting.
  ASSERT_TRUE(sighting);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_LT(cv::norm(sighting->corners[i] - corners[i]), 2.5) << "corner " << i;
}

TEST(Finder, TellsLookAlikesApartAndPlacesThem) {
  const TargetIndex index = PosterIndex();
  // Upside down and in true perspective. The midpoints of the two diagonals lie 57 pixels apart,
  // and an affine map would keep them together, so it could not bring the four corners within
  // ExpectAt's 2.5 pixels.
  const Corners leaning = Turned({{{230, 170}, {1080, 130}, {1110, 590}, {190, 540}}}, 187);
  for (const auto& [name, poster] :
       {std::pair{"first", Poster(1)}, {"reprint", Reprint()}, {"second", Poster(2)}}) {
    const auto sighting = Find(index, FrameOf(poster, leaning));
    EXPECT_EQ(NameOf(sighting), name);
    ExpectAt(sighting, leaning);
  }
}

TEST(Finder, FindsNothingInStrangersOrOddFrames) {
  const TargetIndex index = PosterIndex();
  // A stranger that shares a strip of 200 of its 1280 columns with the first poster: real matches,
  // but from too little of it to count.
  cv::Mat borrower = Poster(5);
  Poster(1).colRange(500, 700).copyTo(borrower.colRange(500, 700));
  cv::Mat mirrored;
  cv::flip(Poster(1), mirrored, 1);
  // The flat frames have awkward shapes: 1 and 2 rows are below the 62 pixels that DetectFeatures
  // needs, and 70 rows are just above.
  for (const cv::Mat& frame :
       {FrameOf(borrower), FrameOf(mirrored), EmptyFrame(), cv::Mat(), cv::Mat(1, 1, CV_8U, 7),
        cv::Mat(2, 5000, CV_8U, 7), cv::Mat(70, 1000, CV_8U, 7)}) {
    EXPECT_EQ(NameOf(Find(index, frame)), "nothing") << frame.size();
  }
}

TEST(Finder, FollowsAMovingTargetWithoutDrift) {
  const TargetIndex index = PosterIndex();
  std::optional<Sighting> sighting = Find(index, FrameOf(Poster(2)));
  // By step 25 the poster has turned 37.5 degrees, moved 300 pixels right and 75 up, and lost half
  // its brightness.
  for (int step = 1; step <= 25 && sighting; ++step) {
    const Corners corners = Turned(kSquarelyHeld, 1.5 * step, cv::Point2f(12, -3) * step);
    // Each sighting is the start for the next one, so small errors would add up if Follow let
    // them.
    sighting = Follow(index, FrameOf(Poster(2), corners) * (1 - 0.02 * step), *sighting);
    ExpectAt(sighting, corners);
  }
}

TEST(Tracker, BridgesGapsAndNoticesSwaps) {
  Tracker tracker(std::make_shared<TargetIndex>(PosterIndex()));
  // The counts stop one short of each limit and then cross it. Five empty frames keep the first
  // poster, and the reprint then clears the missed count. Three frames of the reprint still report
  // the first, and the fourth swaps. The second poster is expected at once, since a target from
  // Find does not wait. At the end the sixth empty frame loses the target.
  const struct {
    cv::Mat frame;
    int times;
    std::string tracked;
  } script[] = {
      {FrameOf(Poster(1)), 2, "first"},
      {EmptyFrame(), Tracker::kFramesToLose - 1, "first"},
      {FrameOf(Reprint()), Tracker::kFramesToSwap - 1, "first"},
      {FrameOf(Reprint()), 2, "reprint"},
      {FrameOf(Poster(2)), 1, "second"},
      {FrameOf(Poster(2), Turned(kSquarelyHeld, 170)), 1, "second"},
      {EmptyFrame(), Tracker::kFramesToLose - 1, "second"},
      {EmptyFrame(), 1, "nothing"},
  };
  for (const auto& step : script) {
    for (int i = 0; i < step.times; ++i) {
      // `step` is a reference into the array, so the subtraction gives its index.
      EXPECT_EQ(NameOf(tracker.Update(step.frame)), step.tracked) << "step " << &step - script;
    }
  }
}

TEST(WorldPose, IsTheCameraSeenFromTheTarget) {
  const CameraParameters camera{{1280, 720}, 960};
  // A target 960 by 420 pixels at one width's distance, with its top or its right end leaning 20 degrees
  // away.
  const auto leaning = [](bool top) {
    // Projects the leaning target by hand. For the top edge, 210 pixels above the middle, the
    // depth is 1 + 210 * sin(20) / 960, about 1.075, and the height 210 * cos(20), about 197,
    // shrinks to 184.
    Corners corners;
    for (size_t i = 0; i < 4; ++i) {
      cv::Point2f point = kSquarelyHeld[i] - cv::Point2f(640, 360);
      float& along = top ? point.y : point.x;
      // Taken before `along` is shortened, because the depth depends on the full length.
      const double depth = 1 + (top ? -along : along) * std::sin(CV_PI / 9) / 960;
      along *= static_cast<float>(std::cos(CV_PI / 9));
      corners[i] = point / depth + cv::Point2f(640, 360);
    }
    return corners;
  };
  using enum DisplayRotation;
  // Positions are in widths of the target. Shifting it 96 pixels right and 48 down puts the camera
  // 0.1 to the left and 0.05 up. In the leaning cases 0.342 and 0.94 are the sine and cosine of 20
  // degrees.
  const struct {
    Corners corners;
    DisplayRotation display;
    WorldPose expected;
  } cases[] = {
      {kSquarelyHeld, LandscapeLeft, {{0, 0, -1}, {0, 0, 0}}},
      {kSquarelyHeld, Portrait, {{0, 0, -1}, {0, 0, 90}}},
      {Turned(kSquarelyHeld, 190), LandscapeRight, {{0, 0, -1}, {0, 0, 10}}},
      {Turned(kSquarelyHeld, 0, {96, 48}), LandscapeLeft, {{-0.1F, 0.05F, -1}, {0, 0, 0}}},
      {leaning(true), LandscapeLeft, {{0, -0.342F, -0.94F}, {340, 0, 0}}},
      {Turned(leaning(false), 180), Portrait, {{-0.342F, 0, -0.94F}, {0, 20, 270}}},
  };
  for (const auto& [corners, display, expected] : cases) {
    const WorldPose pose = CameraPoseOf({"", 960.0F / 420, corners}, camera, display);
    EXPECT_LT(cv::norm(pose.position - expected.position), 0.005) << pose.position;
    for (int axis = 0; axis < 3; ++axis) {
      // The remainder lies between -180 and 180, so 359.95 against 0 differs by 0.05. That would
      // also hide an angle outside 0 to 360, which is why the range is checked separately.
      EXPECT_NEAR(std::remainder(pose.euler_angles[axis] - expected.euler_angles[axis], 360), 0, 0.1)
          << pose.euler_angles;
      EXPECT_TRUE(pose.euler_angles[axis] >= 0 && pose.euler_angles[axis] < 360) << pose.euler_angles;
    }
  }
}

TEST(TargetIndex, LoadsWhatWasSavedAndRefusesAnyDamage) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "index";
  const std::string intact = PosterIndex().Serialise();
  WriteFile(file, intact);
  const auto loaded = TargetIndex::Load(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(NameOf(Find(*loaded, FrameOf(Reprint()))), "reprint");

  std::string flipped = intact;
  // One changed bit is sure to change the checksum: both the exclusive or and the multiplication
  // by an odd number can be undone, so two different sums stay different over equal bytes.
  flipped[intact.size() / 2] ^= 1;
  // Losing the last byte shifts what is read as the checksum. 26 bytes hold the signature of 24
  // but not the 8 of a checksum. The empty file exists, so it counts as damaged, not missing.
  for (const std::string& damaged :
       {flipped, intact.substr(0, intact.size() - 1), intact.substr(0, 26), std::string()}) {
    WriteFile(file, damaged);
    const LogCapture log;
    EXPECT_FALSE(TargetIndex::Load(file));
    EXPECT_EQ(log.Count("is damaged"), 1);
  }
}

}  // namespace
}  // namespace valmora::tracker
