#include "signcheck/network/neural_network.h"

#include <limits>
#include <numeric>
#include <span>
#include <stdexcept>

namespace valmora::SignCheckVq {

double Neiron::CalcValue(const std::vector<double>& inputs) const {
  const double sum = std::inner_product(InputWeights.begin(), InputWeights.end(), inputs.begin(), MoveValue);
  return NetworkUtils::ApplyActivationFunction(ActivationFuction, sum);
}

NeuralNetwork::NeuralNetwork(const std::string& packaged_path)
    : NeuralNetwork(NetworkUtils::ParseNeuroProject(packaged_path)) {}

NeuralNetwork::NeuralNetwork(const NeuroNetwork& content)
    : InputLayerSize(content.Input.Size), InputScales(content.ScValItems), OutputScale(content.OutVal) {
  std::vector<Layer> layers = content.HiddenLayers;
  layers.push_back(content.Output);
  Network.resize(layers.size());

  std::span<const double> unread = content.TrainValues;
  for (std::size_t layer = layers.size(); layer-- > 0;) {
    const std::size_t inputs = layer == 0 ? InputLayerSize : layers[layer - 1].Size;
    for (int neuron = 0; neuron < layers[layer].Size; ++neuron) {
      if (unread.size() <= inputs) throw std::out_of_range("The network has too few weights for its layers");
      const std::span<const double> weights = unread.first(inputs);
      Network[layer].push_back({{weights.begin(), weights.end()}, unread[inputs], layers[layer].FuncAct});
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
  return OutputScale.ScaleOutputValue(values.empty() ? 0 : values.front());
}

}  // namespace valmora::SignCheckVq
