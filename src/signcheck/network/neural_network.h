// A small fully connected network that rates one vector of texture statistics.
#pragma once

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
  std::size_t InputLayerSize;
  std::vector<std::vector<Neiron>> Network;  // The hidden layers, then the output layer.
  std::vector<LinearScaleFunction> InputScales;
  LinearScaleFunction OutputScale;
};

}  // namespace valmora::SignCheckVq
