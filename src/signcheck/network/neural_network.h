// A small fully connected network that rates one vector of texture statistics.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "signcheck/network/neuro_network.h"

namespace valmora::SignCheckVq {

struct Neiron {
  std::vector<double> InputWeights;
  double MoveValue = 0;  // The bias.
  SignCheckVq::ActivationFuction ActivationFuction = ActivationFuction::Null;

  // Throws for a neuron without an activation.
  double CalcValue(const std::vector<double>& inputs) const;
};

class NeuralNetwork {
 public:
  // Both throw when the file is malformed or holds too few weights.
  explicit NeuralNetwork(const std::string& packaged_path);
  explicit NeuralNetwork(const NeuroNetwork& content);

  // NaN for a vector of the wrong length.
  double GetResult(const std::vector<double>& vector) const;

 private:
  // The layers and their neurons, the scales, then the neurons' weights and biases.
  void InitStucture(const NeuroNetwork& content);
  void InitScales(const NeuroNetwork& content);
  void InitWeights(std::span<const double> unread);

  std::size_t InputLayerSize = 0;
  std::vector<std::vector<Neiron>> Network;  // The hidden layers, then the output layer.
  std::vector<LinearScaleFunction> InputScales;
  LinearScaleFunction OutputScale;
};

}  // namespace valmora::SignCheckVq
