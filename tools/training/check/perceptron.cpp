/*
 * Fits a two-hidden-layer network by gradient descent and sets its threshold on vectors kept out
 * of training. TrainPerceptron scales the inputs by the genuine statistics, splits off the
 * held-out rows, and feeds batches from Batches to Perceptron. Batches fixes which rows of a batch
 * are genuine, and Perceptron::Descend relies on that order for its labels. Afterwards the
 * held-out genuine rows choose the threshold, which is built into the last bias before the weights
 * are exported.
 */
#include "training/check/perceptron.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/core.hpp>

#include "simulator/random.h"

namespace valmora::training {
namespace {

using SignCheckVq::ActivationFuction;
using SignCheckVq::LinearScaleFunction;
using simulator::Random;

constexpr std::array kHiddenSizes{32, 12};
constexpr int kHeldOutEvery = 4;
constexpr int kSteps = 12000;
constexpr int kBatch = 96;
constexpr double kLearningRate = 0.004;
constexpr double kWeightDecay = 0.05;
constexpr double kInputNoise = 0.03;  // In standard deviations of the genuine vectors.

std::vector<LinearScaleFunction> StandardScales(const PerceptronTraining& training) {
  std::vector<LinearScaleFunction> scales;
  for (std::size_t input = 0; input < training.ignored.size(); ++input) {
    std::vector<double> values;
    for (const std::vector<double>& vector : training.genuine) values.push_back(vector[input]);
    cv::Scalar mean;
    cv::Scalar spread;
    cv::meanStdDev(values, mean, spread);
    // A count that the genuine print never changes is scaled by ones.
    const double factor = training.ignored[input] ? 0 : 1 / (spread[0] > 0 ? spread[0] : 1);
    scales.push_back({.C = mean[0] * factor, .D = factor});
  }
  return scales;
}

// One scaled vector a row.
struct Rows {
  cv::Mat1d trained;
  cv::Mat1d held_out;
};

// Of nine vectors, numbers 0, 4 and 8 are held out and six are trained on. Both matrices need
// rows, so each group must have at least two vectors.
Rows ScaledRows(const Vectors& vectors, const std::vector<LinearScaleFunction>& scales) {
  Rows rows;
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    cv::Mat1d row(1, static_cast<int>(scales.size()));
    for (int input = 0; input < row.cols; ++input)
      row(input) = scales[input].ScaleInputValue(vectors[i][input]);
    (i % kHeldOutEvery == 0 ? rows.held_out : rows.trained).push_back(row);
  }
  return rows;
}

// Batches of genuine vectors, of other vectors, and of genuine ones with an input pushed beyond anything
// genuine. The last teach the network to refuse what no example showed it.
class Batches {
 public:
  Batches(cv::Mat1d genuine, cv::Mat1d others) : genuine_(std::move(genuine)), others_(std::move(others)) {
    cv::reduce(genuine_, lowest_, 0, cv::REDUCE_MIN);
    cv::reduce(genuine_, highest_, 0, cv::REDUCE_MAX);
  }

  // The label of a batch row follows from its position alone, so Next has to keep the genuine rows
  // first.
  static bool IsGenuine(int row) { return row < kBatch / 2; }

  cv::Mat1d Next(Random& random) const {
    cv::Mat1d batch(kBatch, genuine_.cols);
    random.Generator().fill(batch, cv::RNG::NORMAL, 0, kInputNoise);
    for (int row = 0; row < kBatch; ++row) {
      // With 96 rows, 0 to 47 are genuine, 48 to 83 are others and 84 to 95 are outliers.
      const bool is_outlier = row >= kBatch * 7 / 8;
      const cv::Mat1d& source = IsGenuine(row) || is_outlier ? genuine_ : others_;
      // Added to the noise already in the row, so repeated picks of one vector still differ.
      batch.row(row) += source.row(random.Index(source.rows));
      for (int pushes = is_outlier ? 3 : 0; pushes > 0; --pushes) {
        const int input = random.Index(batch.cols);
        // Between 2 and about 40 (2e³) standard deviations, with small distances drawn more often
        // than large ones.
        const double beyond = 2 * std::exp(random.UpTo(3));
        batch(row, input) = random.Chance(0.5) ? highest_(input) + beyond : lowest_(input) - beyond;
      }
    }
    return batch;
  }

 private:
  cv::Mat1d genuine_;
  cv::Mat1d others_;
  cv::Mat1d lowest_;
  cv::Mat1d highest_;
};

// Layers of hyperbolic tangents under one logit, descended by Adam.
class Perceptron {
 public:
  Perceptron(int inputs, Random& random) {
    for (const int size : {kHiddenSizes[0], kHiddenSizes[1], 1}) {
      // The extra column holds the bias. With 15 inputs the layers are 32 x 16, 12 x 33 and 1 x
      // 13.
      cv::Mat1d weights(size, inputs + 1);
      random.Generator().fill(weights, cv::RNG::NORMAL, 0, 0.5 / std::sqrt(inputs));
      layers_.push_back({weights, cv::Mat1d::zeros(weights.size()), cv::Mat1d::zeros(weights.size())});
      inputs = size;
    }
  }

  // Keeps each layer's inputs for Descend, so it changes the object even when used only to rate
  // rows. The rows passed in stay unchanged, as the tangent is applied to a fresh matrix.
  cv::Mat1d Logits(const cv::Mat1d& rows) {
    cv::Mat1d values = rows;
    for (Layer& layer : layers_) {
      cv::hconcat(values, cv::Mat1d::ones(values.rows, 1), layer.inputs);
      values = cv::Mat1d(layer.inputs * layer.weights.t());
      // The last layer stays linear: the sigmoid is applied in Descend and by the finished
      // network.
      if (&layer == &layers_.back()) break;
      for (double& value : values) value = std::tanh(value);
    }
    return values;
  }

  void Descend(const cv::Mat1d& batch, double rate) {
    cv::Mat1d errors = Logits(batch);
    for (int row = 0; row < errors.rows; ++row) {
      // The derivative of the mean cross-entropy by the logit. A logit of 0 gives -0.5 / 96 in a
      // genuine row and +0.5 / 96 in another, for a batch of 96.
      errors(row) = (1 / (1 + std::exp(-errors(row))) - Batches::IsGenuine(row)) / errors.rows;
    }
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
      const cv::Mat1d gradient(errors.t() * layer->inputs);
      // The derivative of tanh expressed by its output, which is what the inputs of a later layer
      // are. For the first layer the result goes unused.
      const cv::Mat1d slopes(1 - layer->inputs.mul(layer->inputs));
      // Passes the errors down through the weights that produced them, so it must run before the
      // update below. The bias column has no neuron beneath it and is cut off.
      errors = cv::Mat1d(cv::Mat1d(errors * layer->weights).mul(slopes)).colRange(0, slopes.cols - 1);

      layer->mean = 0.9 * layer->mean + 0.1 * gradient;
      layer->square = 0.99 * layer->square + 0.01 * gradient.mul(gradient);
      cv::Mat1d size;
      cv::sqrt(layer->square + 1e-12, size);
      // At the first step mean and size are 0.1 g and 0.1 |g|, so each weight moves by about the
      // full rate, whatever its gradient. The tiny term under the root avoids division by zero for
      // inputs that are always 0. The decay acts on the weights directly, not through the
      // gradient.
      layer->weights = layer->weights * (1 - rate * kWeightDecay) - rate * layer->mean / size;
    }
  }

  // Adds to the bias of the output neuron, the last of its columns, which moves all logits equally
  // and keeps their ranking.
  void ShiftLogits(double by) { layers_.back().weights(0, kHiddenSizes.back()) += by; }

  // In the order of a ".nn" file.
  std::vector<double> Weights() const {
    std::vector<double> values;
    // Starts with the output layer and ends with the first hidden one; within a layer the weights
    // go neuron by neuron.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
      for (const double weight : layer->weights) values.push_back(std::round(weight * 1e6) / 1e6);
    }
    return values;
  }

 private:
  struct Layer {
    cv::Mat1d weights;  // A row a neuron, its bias last.
    cv::Mat1d mean;     // Of the recent gradients,
    cv::Mat1d square;   // and of their squares.
    cv::Mat1d inputs;   // Of the last batch, with a column of ones.
  };

  std::vector<Layer> layers_;
};

}  // namespace

TrainedPerceptron TrainPerceptron(const PerceptronTraining& training) {
  const std::vector<LinearScaleFunction> scales = StandardScales(training);
  const Rows genuine = ScaledRows(training.genuine, scales);
  const Rows others = ScaledRows(training.others, scales);
  const int inputs = genuine.trained.cols;

  Random random(1);
  Perceptron perceptron(inputs, random);
  const Batches batches(genuine.trained, others.trained);
  for (int step = 0; step < kSteps; ++step) {
    cv::Mat1d batch = batches.Next(random);
    for (int input = 0; input < inputs; ++input) {
      // Ignored inputs are scaled to nothing in use, so the noise and pushes that Next put there
      // must not be learnt from.
      if (training.ignored[input]) batch.col(input) = 0;
    }
    // A cosine schedule: 0.004 at the start, 0.002 at step 6000 and nearly 0 at the end.
    perceptron.Descend(batch, kLearningRate * (1 + std::cos(std::numbers::pi * step / kSteps)) / 2);
  }

  std::vector<double> logits = perceptron.Logits(genuine.held_out);
  std::ranges::sort(logits);
  const double threshold =
      logits[static_cast<std::size_t>((1 - training.pass_share) * genuine.held_out.rows)];
  // Counted before the shift, while the threshold still refers to the same logits.
  const int passed = cv::countNonZero(perceptron.Logits(others.held_out) > threshold);
  // The point is earned from a rating of 0.75, which the sigmoid gives for this logit.
  perceptron.ShiftLogits(std::log(3.0) - threshold);

  SignCheckVq::NeuroNetwork network{.Input = {inputs},
                                    .Output = {1, ActivationFuction::Sigmoid},
                                    .ScValItems = scales,
                                    .TrainValues = perceptron.Weights()};
  for (const int size : kHiddenSizes)
    network.HiddenLayers.push_back({size, ActivationFuction::ActivationTANH});
  return {network, 1.0 * passed / others.held_out.rows};
}

}  // namespace valmora::training
