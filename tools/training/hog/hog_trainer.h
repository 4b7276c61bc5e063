// Trains one HOG detector on whole scenes, mining hard negatives, and calibrates it for the real search.
//
// That search steps by 8 pixels and reports only what at least three windows agree on. So a detector must
// accept its landmark half a step off centre, and a landmark should be at least 1.15 windows large.
#pragma once

#include <cstdint>
#include <filesystem>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace valmora::training {

struct HogScene {
  cv::Mat image;                    // Exactly as the search gets it: cropped, scaled, in its colour plane.
  std::vector<cv::Rect2d> targets;  // The true windows. None when there is nothing to find.
  std::vector<cv::Rect2d> ignored;  // Windows that may be found or not.
};

struct HogTraining {
  cv::Size window;
  double hit_threshold = 0;   // The threshold that the search will use.
  double typical_margin = 2;  // How far above it the median true hit will weigh.

  // A window is a positive within these of a target, and a negative beyond those. Shifts are in window
  // pixels, scales in natural logarithms.
  double positive_shift = 4;
  double positive_scale = 0.08;
  double negative_shift = 9;
  double negative_scale = 0.28;

  int positives = 1500;
  int negatives = 2400;  // Before mining.
  int mining_rounds = 3;
  double pixels_per_round = 6e6;  // Limits the scenes that a round, or the calibration, searches.
  double cost = 0.02;

  // The chosen threshold among those that do best on the held-out scenes: 0 the most lenient, 1 the
  // strictest.
  double strictness = 0.4;
  std::uint64_t seed = 1;
};

struct TrainedHog {
  std::vector<float> coefficients;

  // On the scenes that were held out of training.
  int scenes = 0;
  int missed = 0;
  int wrong = 0;             // The best hit was not a target.
  double mean_shift = 0;     // Of the right hits, in window pixels.
  double working_range = 0;  // The span of equally good thresholds, of at most 2: a measure of robustness.

  std::string Summary() const;
};

// Holds out every fifth scene. The result depends only on the arguments; uses OpenCV's threads.
// Throws std::invalid_argument when no scene shows a whole target.
TrainedHog TrainHog(const std::vector<HogScene>& scenes, const HogTraining& training);

// Writes a ".vect" file, making its folder. Throws when it cannot.
void WriteVect(const std::filesystem::path& path, const std::vector<float>& coefficients);

}  // namespace valmora::training
