// Simulated photos of the checkable notes, as the check screen would hand them over.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <vector>

#include "simulator/camera.h"
#include "specimens/render.h"

namespace valmora::training {

inline constexpr std::array kCheckedValues{1000, 2000, 5000};

// A note held to the on-screen frame of this view; see simulator::HeldTo for the sloppiness.
simulator::Shot ShotOf(int value, specimens::View view, const simulator::Conditions& conditions,
                       simulator::Seed seed, double sloppiness = 1);

// The same as simulator::Photograph, in RGB.
simulator::Photo RgbPhoto(const simulator::Print& print, const simulator::Shot& shot);

// The results of `work(0)` to `work(count - 1)`, computed on OpenCV's threads.
template <typename Work>
auto Gather(int count, const Work& work) {
  std::vector<std::invoke_result_t<Work, int>> results(count);
  cv::parallel_for_({0, count}, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) results[i] = work(i);
  });
  return results;
}

}  // namespace valmora::training
