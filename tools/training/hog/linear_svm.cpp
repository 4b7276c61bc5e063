/*
 * Solves the SVM one multiplier at a time. Negating negatives lets the one condition that weights
 * times features reach 1 serve both classes. Between steps the weights equal the sum of each
 * sample's multiplier times its features, which is why a new sample can join with a multiplier of
 * 0.
 */
#include "training/hog/linear_svm.h"

#include <algorithm>
#include <numeric>

namespace valmora::training {
namespace {

constexpr float kBiasFeature = 3;
constexpr int kMaxPasses = 60;
constexpr double kTolerance = 0.02;

// OpenCV's vectorised arithmetic on a vector's own memory.
cv::Mat View(std::vector<float>& values) {
  return {1, static_cast<int>(values.size()), CV_32F, values.data()};
}

}  // namespace

LinearSvm::LinearSvm(std::vector<float> origin, double cost)
    : origin_(std::move(origin)), ridge_(0.5 / cost), weights_(origin_.size() + 1) {}

void LinearSvm::Add(std::vector<float> features, bool positive) {
  CV_Assert(features.size() == origin_.size());
  std::ranges::transform(features, origin_, features.begin(), std::minus());
  features.reserve(features.size() + 1);
  features.push_back(kBiasFeature);
  if (!positive) std::ranges::transform(features, features.begin(), std::negate());
  // Above zero for a positive cost, so Solve can divide by it. A cost of 0.02 makes the ridge 25.
  const double curvature = View(features).dot(View(features)) + ridge_;
  samples_.push_back({std::move(features), curvature});
}

void LinearSvm::Solve(cv::RNG& random) {
  cv::Mat weights = View(weights_);
  std::vector<int> order(samples_.size());
  std::iota(order.begin(), order.end(), 0);

  for (int pass = 0; pass < kMaxPasses; ++pass) {
    cv::randShuffle(order, 1, &random);
    double steepest = 0;
    for (const int index : order) {
      Sample& sample = samples_[index];
      const cv::Mat features = View(sample.features);
      const double slope = weights.dot(features) - 1 + ridge_ * sample.multiplier;
      if (sample.multiplier == 0 && slope >= 0) continue;
      steepest = std::max(steepest, std::abs(slope));
      // The exact minimum along this multiplier, held at zero: a slope of -1 and a curvature of
      // 100 raise it from 0 to 0.01.
      const double multiplier = std::max(sample.multiplier - slope / sample.curvature, 0.0);
      cv::scaleAdd(features, multiplier - sample.multiplier, weights, weights);
      sample.multiplier = multiplier;
    }
    if (steepest < kTolerance) break;
  }
}

std::vector<float> LinearSvm::Coefficients() const {
  std::vector<float> coefficients = weights_;
  // Stops at the origin's length, which leaves the bias weight out.
  const double at_origin = std::inner_product(origin_.begin(), origin_.end(), weights_.begin(), 0.0);
  coefficients.back() = static_cast<float>(weights_.back() * kBiasFeature - at_origin);
  return coefficients;
}

}  // namespace valmora::training
