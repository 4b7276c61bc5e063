// A ".nn" file is refused, or gives a network that can be asked and written again.
#include <algorithm>

#include "fuzz/fuzz.h"
#include "signcheck/network/neural_network.h"

void valmora::Fuzz(std::string_view bytes) {
  using namespace SignCheckVq;
  constexpr int kLongestVector = 1000;
  NeuroNetwork content;
  try {
    content = NetworkUtils::ParseNeuroText(bytes);
    NeuralNetwork(content).GetResult(std::vector(std::min(content.Input.Size, kLongestVector), 0.5));
  } catch (const std::exception&) {
    return;
  }
  const std::string text = NetworkUtils::FormatNeuroText(content);
  Require(NetworkUtils::FormatNeuroText(NetworkUtils::ParseNeuroText(text)) == text, "it is read as written");
}
