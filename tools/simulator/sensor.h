// What the lens, the sensor and the phone's processing do to the lit scene.
#pragma once

#include <opencv2/core.hpp>

#include "simulator/conditions.h"

namespace valmora::simulator {

// `scale` is the image's size over the full photo's: blur and noise shrink with it.
void Expose(cv::Mat& image, double scale, const Conditions& conditions, Random random);

// Adds Gaussian noise to an 8-bit BGR picture.
void AddNoise(cv::Mat& image, double sigma, Random& random);

void Blur(cv::Mat& image, double sigma);

}  // namespace valmora::simulator
