/*
 * Turns parsed network content into layers of neurons and evaluates them on one input vector.
 * Construction has a fixed order: the layers must exist before the weights can be dealt out to
 * their neurons. GetResult then scales the inputs, feeds each layer's outputs to the next and
 * returns the first final output, unscaled.
 */
#include "signcheck/network/neural_network.h"

#include <limits>
#include <numeric>
#include <span>
#include <stdexcept>

#include "platform/base/text.h"

namespace valmora::SignCheckVq {

// Reads one input per weight without checking the length, so inputs must hold at least as many
// values as InputWeights. InitWeights and the length check in GetResult see to that. The sum
// starts at the bias.
double Neiron::CalcValue(const std::vector<double>& inputs) const {
  const double sum = std::inner_product(InputWeights.begin(), InputWeights.end(), inputs.begin(), MoveValue);
  return NetworkUtils::ApplyActivationFunction(ActivationFuction, sum);
}

// InitNetwork: the file's content, read by ParseNeuroProject, then built as below.
NeuralNetwork::NeuralNetwork(const std::string& packaged_path) try
    : NeuralNetwork(NetworkUtils::ParseNeuroProject(packaged_path)) {
} catch (const std::out_of_range& error) {
  // A file that parses but holds too few weights is as damaged as one that does not parse.
  throw std::runtime_error(Format("Cannot read {0}: {1}", packaged_path, error.what()));
}

NeuralNetwork::NeuralNetwork(const NeuroNetwork& content) {
  InitStucture(content);
  InitScales(content);
  InitWeights(content.TrainValues);
}

void NeuralNetwork::InitStucture(const NeuroNetwork& content) {
  InputLayerSize = content.Input.Size;
  std::vector<Layer> layers = content.HiddenLayers;
  layers.push_back(content.Output);
  // A damaged size must not make more neurons than the file has weights for.
  std::size_t weights = 0;
  std::size_t inputs = InputLayerSize;
  for (const Layer& layer : layers) {
    const auto neurons = static_cast<std::size_t>(layer.Size);
    // Each neuron takes one weight per input and a bias: with 2 inputs and layers of 2 and 1
    // neurons that is 2 * 3 + 1 * 3 = 9 values. Checking inside the loop stops before Network
    // allocates anything.
    weights += neurons * (inputs + 1);
    if (weights > content.TrainValues.size())
      throw std::out_of_range("The network has too few weights for its layers");
    inputs = neurons;
  }
  for (const Layer& layer : layers) {
    Network.emplace_back(layer.Size, Neiron{.ActivationFuction = layer.FuncAct});
  }
}

void NeuralNetwork::InitScales(const NeuroNetwork& content) {
  InputScales = content.ScValItems;
  OutputScale = content.OutVal;
}

void NeuralNetwork::InitWeights(std::span<const double> unread) {
  // The values start with the output layer, so the layers are filled from last to first, but the
  // neurons within a layer from first to last.
  for (std::size_t layer = Network.size(); layer-- > 0;) {
    const std::size_t inputs = layer == 0 ? InputLayerSize : Network[layer - 1].size();
    for (Neiron& neuron : Network[layer]) {
      // A neuron uses inputs + 1 values, so exactly as many values as inputs is already one short.
      if (unread.size() <= inputs) throw std::out_of_range("The network has too few weights for its layers");
      const std::span<const double> weights = unread.first(inputs);
      neuron.InputWeights.assign(weights.begin(), weights.end());
      neuron.MoveValue = unread[inputs];
      unread = unread.subspan(inputs + 1);
    }
  }
}

double NeuralNetwork::GetResult(const std::vector<double>& vector) const {
  if (vector.size() != InputLayerSize) return std::numeric_limits<double>::quiet_NaN();
  std::vector<double> values = NetworkUtils::ScaleInputVactor(vector, InputScales);
  for (const std::vector<Neiron>& layer : Network) {
    std::vector<double> outputs;
    for (const Neiron& neuron : layer) outputs.push_back(neuron.CalcValue(values));
    values = std::move(outputs);
  }
  // An output layer of size 0 leaves no values, and 0 is unscaled in their place.
  return OutputScale.ScaleOutputValue(values.empty() ? 0 : values.front());
}

}  // namespace valmora::SignCheckVq
