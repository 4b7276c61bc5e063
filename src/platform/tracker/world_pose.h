// Where the camera is, in a world that is centred on the tracked target.
//
// The world is left-handed. The target lies at the origin, with x to the right of its picture, y up and z
// into it; one unit is its width. So a camera that faces it squarely is at (0, 0, -distance) with all angles
// 0, and the distance is 0.87 over the share of the frame's width that the target spans.
#pragma once

#include <opencv2/core/matx.hpp>

#include "platform/tracker/camera/camera_image.h"
#include "platform/tracker/sighting.h"

namespace valmora::tracker {

struct WorldPose {
  cv::Vec3f position;
  // Degrees from 0 to 360, applied about z, then x, then y. x and y are the camera's tilt, whatever its roll;
  // z is how far the target appears turned clockwise on the screen.
  cv::Vec3f euler_angles;
};

// The value is the clockwise turn, in degrees, with which that screen shows the camera's picture.
enum class DisplayRotation {
  LandscapeLeft = 0,
  Portrait = 90,
  LandscapeRight = 180,
  PortraitUpsideDown = 270
};

WorldPose CameraPoseOf(const Sighting& sighting, const CameraParameters& camera,
                       DisplayRotation display = DisplayRotation::LandscapeLeft);

}  // namespace valmora::tracker
