/*
 * Compares the camera's offset from the target with the expected one, then pitch and yaw, and last
 * the roll, which alone tells upright from reversed.
 */
#include "recognition/driver/target_position_checker.h"

#include <cmath>

namespace valmora {
namespace {

// Angles wrap at 360: a difference of 330 is 30 the other way, and a tolerance of 30 still admits
// it.
bool IsTurnedAway(float difference, float tolerance) {
  return std::abs(difference) > tolerance && std::abs(difference - 360) > tolerance;
}

}  // namespace

TargetPositionResult TargetPositionChecker::CheckTargetPosition(const cv::Vec3f& target_position) const {
  const cv::Vec3f offset = CameraPosition - target_position;
  if (std::abs(offset[0] - CamPosX) > CamPosDX || std::abs(offset[1] - CamPosY) > CamPosDY ||
      std::abs(offset[2] - CamPosZ) > CamPosDZ) {
    return {};
  }
  if (IsTurnedAway(CameraEulerAngles[0] - CamRotX, CamRotDX) ||
      IsTurnedAway(CameraEulerAngles[1] - CamRotY, CamRotDY)) {
    return {};
  }
  const float roll = CameraEulerAngles[2] - CamRotZ;
  // With 90 expected and a tolerance of 20, 71 passes and 110 does not.
  if (std::abs(roll) < CamRotDZ || std::abs(roll - 360) < CamRotDZ) return {.IsBnkInAvailablePosition = true};
  if (std::abs(roll - 180) < CamRotDZ)
    return {.IsBnkInAvailablePosition = true, .IsBnkInRevercePosition = true};
  return {};
}

}  // namespace valmora
