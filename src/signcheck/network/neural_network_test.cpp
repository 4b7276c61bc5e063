/*
 * Checks the network from XML text to rating against a small hand-computed example, then damages
 * that text piece by piece. Changed makes each damaged copy. Most faults must be refused while
 * loading, but two of them show up only in GetResult.
 */
#include "signcheck/network/neural_network.h"

#include <gtest/gtest.h>

#include <cmath>

namespace valmora::SignCheckVq {
namespace {

// Two inputs, two hidden neurons, one output; the output neuron's values come first.
constexpr std::string_view kNetwork = R"(<NeuroNetwork>
  <Struct>
    <Layer Size="1" Name="Output"><FuncAct Type="ActivationSigmoid"/></Layer>
    <Layer Size="2" Name="Input"><FuncAct/></Layer>
    <HiddenLayers><FuncAct Type="unused"/><Layer Size="2"><FuncAct Type="ActivationTANH"/></Layer></HiddenLayers>
  </Struct>
  <Scales><ScVal C="1" D="2"/><ScVal C="0" D="0,5"/><OutVal C="0.5" D="2"/></Scales>
  <TrainValues>
    <Val i="7" v="2"/><Val v="-1"/><Val v="0,25"/>
    <Val v="0.1"/><Val v="2e-1"/><Val v="0.3"/>
    <Val v="-0.4"/><Val v="0.5"/><Val v="0.6"/>
  </TrainValues>
</NeuroNetwork>)";

// Replaces only the first occurrence of part, which must be present in kNetwork, since replace
// throws for a position that was not found.
NeuralNetwork Changed(std::string_view part, std::string_view replacement) {
  std::string text(kNetwork);
  text.replace(text.find(part), part.size(), replacement);
  return NeuralNetwork(NetworkUtils::ParseNeuroText(text));
}

TEST(NeuralNetwork, RatesAVectorAsItsFileSays) {
  const NeuroNetwork content = NetworkUtils::ParseNeuroText(kNetwork);
  const NeuralNetwork network(content);
  // The inputs 2 and 4 are scaled to 3 and 2.
  const double sum = 2 * std::tanh(0.3 + 0.4 + 0.3) - std::tanh(-1.2 + 1 + 0.6) + 0.25;
  // The hidden sums are 0.1 * 3 + 0.2 * 2 + 0.3 and -0.4 * 3 + 0.5 * 2 + 0.6. The output neuron
  // weighs their tanh by 2 and -1 and adds 0.25, and OutVal turns its sigmoid x into (0.5 + x) /
  // 2.
  EXPECT_NEAR(network.GetResult({2, 4}), (1 / (1 + std::exp(-sum)) + 0.5) / 2, 1e-12);
  EXPECT_TRUE(std::isnan(network.GetResult({2})));

  // Exact equality is intended: writing the numbers as text and reading them back must not change
  // the result.
  const NeuralNetwork rewritten(NetworkUtils::ParseNeuroText(NetworkUtils::FormatNeuroText(content)));
  EXPECT_EQ(rewritten.GetResult({2, 4}), network.GetResult({2, 4}));
}

TEST(NeuralNetwork, RefusesMalformedFiles) {
  const std::pair<std::string_view, std::string_view> faults[] = {
      {"</NeuroNetwork>", ""},
      {R"(Name="Input")", R"(Name="input")"},
      {"<FuncAct/>", ""},
      {R"(<FuncAct Type="unused"/>)", ""},
      {R"(<OutVal C="0.5" D="2"/>)", ""},
      {R"(<Val v="0.6"/>)", ""},
      {"2e-1", "two"},
      {R"(Size="1")", R"(Size="-1")"},
      {R"(<Layer Size="2">)", R"(<Layer Size="2000000000">)"},
  };
  // The size 2000000000 does fit an int, but would need three weights per neuron, so InitStucture
  // refuses it before allocating.
  for (const auto& [part, replacement] : faults) EXPECT_ANY_THROW(Changed(part, replacement)) << part;
  EXPECT_ANY_THROW(NeuralNetwork("SignCheck/no_such_file.nn"));

  // These two still load. One scale is left for two inputs, so the lookup of the second throws,
  // and a layer without a known activation throws when its first neuron is evaluated.
  for (const std::string_view part : {R"(<ScVal C="1" D="2"/>)", "ActivationTANH"}) {
    const NeuralNetwork loads = Changed(part, "");
    EXPECT_ANY_THROW(loads.GetResult({2, 4})) << part;
  }
}

}  // namespace
}  // namespace valmora::SignCheckVq
