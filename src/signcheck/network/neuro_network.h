// The content of a ".nn" file, and its XML form.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace valmora::SignCheckVq {

enum class ActivationFuction { Null, Sigmoid, ActivationTANH };

namespace ActivationFuctions {
inline double SigmoidFunction(double value) { return 1 / (std::exp(-value) + 1); }
inline double TANHFunction(double value) { return std::tanh(value); }
}  // namespace ActivationFuctions

struct LinearScaleFunction {
  double C = 0;
  double D = 1;

  double ScaleInputValue(double x) const { return D * x - C; }
  double ScaleOutputValue(double x) const { return (C + x) / D; }
};

struct Layer {
  int Size = 0;
  ActivationFuction FuncAct = ActivationFuction::Null;
};

struct NeuroNetwork {
  Layer Input;
  std::vector<Layer> HiddenLayers;
  Layer Output;
  std::vector<LinearScaleFunction> ScValItems;
  LinearScaleFunction OutVal;
  // The output layer first and the first hidden layer last; for each neuron its weights, then its bias.
  std::vector<double> TrainValues;
};

namespace NetworkUtils {

// Both throw when an element is missing or a number does not parse.
NeuroNetwork ParseNeuroProject(std::string_view packaged_path);
NeuroNetwork ParseNeuroText(std::string_view xml);

std::string FormatNeuroText(const NeuroNetwork& network);

// Throws when there are fewer scales than values.
std::vector<double> ScaleInputVactor(std::vector<double> values,
                                     const std::vector<LinearScaleFunction>& scales);
// Throws for Null.
double ApplyActivationFunction(ActivationFuction function, double value);

}  // namespace NetworkUtils
}  // namespace valmora::SignCheckVq
