// A linear SVM with squared hinge loss, solved by dual coordinate descent. Samples may be added between
// solutions, each of which starts from the last.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace valmora::training {

class LinearSvm {
 public:
  // Samples are centred on `origin`, which keeps the bias small and the descent quick.
  LinearSvm(std::vector<float> origin, double cost);

  void Add(std::vector<float> features, bool positive);
  void Solve(cv::RNG& random);

  // The weights followed by the bias, for features that are not centred.
  std::vector<float> Coefficients() const;

 private:
  struct Sample {
    std::vector<float> features;  // Centred, with a constant for the bias, and negated for a negative.
    double curvature = 0;
    double multiplier = 0;
  };

  std::vector<float> origin_;
  double ridge_;
  std::vector<float> weights_;
  std::vector<Sample> samples_;
};

}  // namespace valmora::training
