// The pose gate: whether the camera looks at the note from where recognition works, and which way up.
#pragma once

#include <opencv2/core/matx.hpp>

namespace valmora {

struct TargetPositionResult {
  bool IsBnkInAvailablePosition = false;
  bool IsBnkInRevercePosition = false;  // The note is upside down.
};

// A value, so that a pass can take a snapshot of it. In the tracker's world, whose unit is the note's width,
// the default window admits a note across about 55 to 100 % of the frame, anywhere in it.
struct TargetPositionChecker {
  // The expected offset of the camera from the target, in world units, and its tolerances.
  float CamPosX = 0, CamPosY = 0, CamPosZ = -1.15f;
  float CamPosDX = 0.95f, CamPosDY = 0.85f, CamPosDZ = 0.5f;
  // The camera's expected Euler angles in degrees, and their tolerances. The screen's layout sets CamRotZ:
  // 90 in portrait, 0 in landscape.
  float CamRotX = 0, CamRotY = 0, CamRotZ = 0;
  float CamRotDX = 30, CamRotDY = 30, CamRotDZ = 18;
  bool IsReverceEnabled = true;

  // The camera in the world, copied every frame. Angles are 0 to 360.
  cv::Vec3f CameraPosition;
  cv::Vec3f CameraEulerAngles;

  TargetPositionResult CheckTargetPosition(const cv::Vec3f& target_position) const;
};

}  // namespace valmora
