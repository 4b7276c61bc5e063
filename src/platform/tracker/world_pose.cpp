/*
 * Finds the camera's pose from the four corners of one sighted target. The solver places the
 * target in the camera's axes; CameraPoseOf inverts that, mirrors y to reach the left-handed world
 * and splits the rotation into angles. The screen's turn enters the roll alone.
 */
#include "platform/tracker/world_pose.h"

#include <algorithm>
#include <opencv2/calib3d.hpp>

namespace valmora::tracker {
namespace {

// Two added turns lift any sum used here above zero: -90 becomes 630, then 270. Narrowing to float
// comes before fmod, so that a value rounded up to 720 still gives 0, not 360.
float PositiveDegrees(double radians) {
  return std::fmod(static_cast<float>(radians * 180 / CV_PI + 720), 360.0F);
}

}  // namespace

WorldPose CameraPoseOf(const Sighting& sighting, const CameraParameters& camera, DisplayRotation display) {
  // OpenCV's axes have y down, for the target and for the camera.
  const float top = -0.5F / sighting.aspect_ratio;
  // Clockwise from the top left; the sighting's corners must come in the same order. An aspect
  // ratio of 2 puts the top at -0.25.
  const std::array<cv::Point3f, 4> outline{
      {{-0.5F, top, 0}, {0.5F, top, 0}, {0.5F, -top, 0}, {-0.5F, -top, 0}}};
  const cv::Matx33d intrinsics(camera.focal_length, 0, camera.size.width / 2.0,   //
                               0, camera.focal_length, camera.size.height / 2.0,  //
                               0, 0, 1);
  cv::Vec3d turn;
  cv::Vec3d target_in_camera;
  cv::solvePnP(outline, sighting.corners, intrinsics, cv::noArray(), turn, target_in_camera);
  cv::Matx33d camera_from_target;
  cv::Rodrigues(turn, camera_from_target);

  // Mirroring is its own inverse, so applying it on both sides gives the same rotation in y-up
  // axes. The transpose inverts the rotation, turning the target's pose into the camera's.
  const cv::Matx33d flip = cv::Matx33d::diag({1, -1, 1});
  const cv::Matx33d rotation = flip * camera_from_target.t() * flip;
  const double screen_turn = static_cast<int>(display) * CV_PI / 180;
  return {.position = flip * (camera_from_target.t() * -target_in_camera),
          .euler_angles = {PositiveDegrees(std::asin(std::clamp(-rotation(1, 2), -1.0, 1.0))),
                           PositiveDegrees(std::atan2(rotation(0, 2), rotation(2, 2))),
                           PositiveDegrees(std::atan2(rotation(1, 0), rotation(1, 1)) + screen_turn)}};
}

}  // namespace valmora::tracker
