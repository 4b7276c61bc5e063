// The light on a scene: its strength, colour and unevenness, a shadow, a highlight, and stains on the paper.
#pragma once

#include <opencv2/core.hpp>

#include "simulator/conditions.h"
#include "simulator/pose.h"
#include "simulator/window.h"

namespace valmora::simulator {

// `wear` is 0 to 1.
void Light(cv::Mat& image, const Window& window, const Mapping& image_from_note, const Conditions& conditions,
           double wear, Random random);

}  // namespace valmora::simulator
