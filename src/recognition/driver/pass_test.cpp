/*
 * Checks the parts of a recognition pass one by one: the pose gate on a table of camera poses, the
 * conversion of raw camera bytes, the turning of the frame, and the early ends of a pass. No front
 * end runs here, since GetMat is called directly and the last test's image source yields nothing.
 */
#include <gmock/gmock.h>

#include <opencv2/core.hpp>

#include "recognition/driver/camera_image_to_mat.h"
#include "recognition/driver/recognition_pass.h"

namespace valmora {
namespace {

using tracker::DisplayRotation;
using tracker::PixelFormat;

const LibARTarget kTarget{Nominal::Bnk500, Modification::Year2010, Side::Front};

TEST(PoseGate, AdmitsItsWindowEitherWayUp) {
  enum Verdict { kRefused, kUpright, kReversed };
  const struct {
    cv::Vec3f camera;
    cv::Vec3f angles;
    Verdict verdict;
  } cases[] = {
      {{1.5, 2, 2}, {30, 330, 90}, kUpright},  // Every tolerance may be reached,
      {{1, 2, 2}, {0, 0, 110}, kRefused},      // except that of the roll.
      {{1, 2, 2}, {0, 0, 71}, kUpright},      {{1, 2, 2}, {0, 0, 289}, kReversed},
      {{1, 2, 2}, {0, 0, 250}, kRefused},     {{1, 2, 2}, {329, 0, 90}, kRefused},
      {{1, 2, 2}, {0, 31, 90}, kRefused},     {{1.51, 2, 2}, {0, 0, 90}, kRefused},
      {{1, 1.49, 2}, {0, 0, 90}, kRefused},   {{1, 2, 2.51}, {0, 0, 90}, kRefused},
  };
  // With the target at (1, 2, 3), a camera at (1, 2, 2) has exactly the expected offset of (0, 0,
  // -1). A roll of 110 is 20 away from 90 and is refused; 289 is 199 away, so 19 from a half turn,
  // and counts as reversed.
  TargetPositionChecker gate{0, 0, -1, 0.5, 0.5, 0.5, 0, 0, 90, 30, 30, 20};
  for (const auto& [camera, angles, verdict] : cases) {
    gate.CameraPosition = camera;
    gate.CameraEulerAngles = angles;
    const TargetPositionResult result = gate.CheckTargetPosition({1, 2, 3});
    EXPECT_EQ(result.IsBnkInAvailablePosition, verdict != kRefused) << camera << angles;
    EXPECT_EQ(result.IsBnkInRevercePosition, verdict == kReversed) << camera << angles;
  }
}

TEST(CameraImageToMat, ConvertsEachFormat) {
  const auto first_pixel = [](std::vector<std::uint8_t> bytes, PixelFormat format) {
    return CameraImageToMat::ConvertImageToMat(bytes, 2, 2, format).at<cv::Vec3b>(0, 0);
  };
  const cv::Vec3b red(254, 0, 0);
  // Four luma bytes come first, then one chroma pair for the whole image. NV21 puts V before U and
  // NV12 the reverse, so both rows mean the same red, give or take rounding.
  EXPECT_LE(cv::norm(first_pixel({81, 81, 81, 81, 240, 90}, PixelFormat::NV21), red), 2);
  EXPECT_LE(cv::norm(first_pixel({81, 81, 81, 81, 90, 240}, PixelFormat::NV12), red), 2);
  std::vector<std::uint8_t> packed{1, 2, 3, 4};
  // Sixteen bytes hold four pixels of four bytes. RGB888 needs only twelve of them, and the
  // surplus must not throw.
  packed.resize(16);
  EXPECT_EQ(first_pixel(packed, PixelFormat::BGRA8888), cv::Vec3b(1, 2, 3));
  EXPECT_EQ(first_pixel(packed, PixelFormat::RGB888), cv::Vec3b(1, 2, 3));
  EXPECT_THROW(first_pixel({1, 2, 3}, PixelFormat::RGB888), std::length_error);
}

TEST(RecognitionPass, TurnsTheFrameWhenTheNoteIsUpsideDownInIt) {
  cv::Mat picture = cv::Mat::zeros(2, 4, CV_8UC3);
  // Only the last corner is lit. A half turn brings it to (0, 0), where is_turned looks.
  picture.at<cv::Vec3b>(1, 3) = {9, 9, 9};
  RecognitionPass pass([&] { return tracker::CameraImage::Wrap(picture, PixelFormat::RGB888); });
  const auto is_turned = [&](DisplayRotation orientation, bool reversed) {
    return pass.GetMat({true, reversed}, orientation).at<cv::Vec3b>(0, 0)[0] == 9;
  };
  for (const bool reversed : {false, true}) {
    EXPECT_EQ(is_turned(DisplayRotation::Portrait, reversed), reversed);
    EXPECT_EQ(is_turned(DisplayRotation::LandscapeLeft, reversed), reversed);
    EXPECT_EQ(is_turned(DisplayRotation::LandscapeRight, reversed), !reversed);
    EXPECT_FALSE(is_turned(DisplayRotation::PortraitUpsideDown, reversed));
  }
}

TEST(RecognitionPass, EndsEarlyWithoutTargetPoseOrImage) {
  // Stays 0 until a pose passes the gate, which proves that the earlier ends never touch the
  // camera.
  int images_asked_for = 0;
  RecognitionPass pass([&] {
    ++images_asked_for;
    return std::nullopt;
  });
  PassSnapshot snapshot;  // Its camera is inside the note: a bad pose.
  EXPECT_EQ(pass.DetectBanknoteTask(snapshot).DebugText, "Current Target is empty");

  // This target is answered by its own banknote, so the bad pose does not matter.
  snapshot.target = LibARTarget{Nominal::Bnk100, Modification::Year2014, Side::Back};
  EXPECT_EQ(pass.DetectBanknoteTask(snapshot).FindedBanknote, snapshot.target->Banknote());

  snapshot.target = kTarget;
  const BanknoteDetectResult badly_held = pass.DetectBanknoteTask(snapshot);
  EXPECT_TRUE(badly_held.BanknoteFoundInNotGoodPosition && badly_held.FindedTarget &&
              !badly_held.FindedBanknote);
  EXPECT_EQ(images_asked_for, 0);

  snapshot.gate.CameraPosition = {0, 0, -1};
  const BanknoteDetectResult without_image = pass.DetectBanknoteTask(snapshot);
  EXPECT_EQ(without_image.DebugText, "image == null");
  // An empty answer leaves the target out, unlike the bad pose above.
  EXPECT_FALSE(without_image.FindedTarget);
}

}  // namespace
}  // namespace valmora
