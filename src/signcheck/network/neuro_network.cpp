/*
 * Converts a network between its XML form and NeuroNetwork, and does the scaling and activation
 * arithmetic for evaluating it. Parsing goes through Child and Required, which turn a missing
 * element into an exception, while the small readers convert single attributes. FormatNeuroText
 * writes the elements that ParseNeuroText demands, so the two must change together.
 */
#include "signcheck/network/neuro_network.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "foundation/files/asset_path.h"
#include "imaging/string_utils.h"
#include "platform/base/text.h"

namespace valmora::SignCheckVq::NetworkUtils {
namespace {

// In the order of ActivationFuction.
constexpr const char* kActivationNames[] = {"", "ActivationSigmoid", "ActivationTANH"};

// A failed pugixml lookup yields a null node rather than an error, and reading on from it would
// quietly give empty values. This check turns it into an exception that names what was looked for.
pugi::xml_node Required(pugi::xml_node node, std::string_view name) {
  if (!node) throw std::runtime_error(Format("The network has no {0}", name));
  return node;
}

pugi::xml_node Child(pugi::xml_node parent, const char* name) { return Required(parent.child(name), name); }

// A missing attribute reaches the conversion as empty text. Files may use either decimal mark,
// such as "0.5" or "0,25", so a plain from_chars would not do here.
double NumberOf(pugi::xml_node node, const char* attribute) {
  return VqStringUtils::ConvertStringToDouble(node.attribute(attribute).value());
}

// The numbers of a scale ("ScVal", "OutVal") and of a value ("Val").
double CValue(pugi::xml_node scale) { return NumberOf(scale, "C"); }
double DValue(pugi::xml_node scale) { return NumberOf(scale, "D"); }
double DoubleValue(pugi::xml_node value) { return NumberOf(value, "v"); }

// The braces fill LinearScaleFunction by position, so C must stay its first field and D its
// second.
LinearScaleFunction ScaleOf(pugi::xml_node node) { return {CValue(node), DValue(node)}; }

int SizeValue(pugi::xml_node layer) {
  // A layer without a Size attribute counts as size 0 and does not fail.
  const std::string_view text = layer.attribute("Size").as_string("0");
  int size = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
  // The whole text must be a number: "2.0" stops at the point and is refused, as are a negative
  // size and one too large for int.
  if (error != std::errc() || end != text.end() || size < 0) {
    throw std::invalid_argument(Format("\"{0}\" is not the size of a layer", text));
  }
  return size;
}

// Null for any name but the two.
ActivationFuction EnumActivationFuction(pugi::xml_node function) {
  const std::string_view type = function.attribute("Type").value();
  for (const auto activation : {ActivationFuction::Sigmoid, ActivationFuction::ActivationTANH}) {
    if (type == kActivationNames[static_cast<int>(activation)]) return activation;
  }
  return ActivationFuction::Null;
}

// The FuncAct element is required for the input layer too, although the network takes only the
// Size from that layer.
Layer LayerOf(pugi::xml_node node) {
  return {SizeValue(node), EnumActivationFuction(Child(node, "FuncAct"))};
}

void AppendActivation(pugi::xml_node parent, ActivationFuction activation) {
  parent.append_child("FuncAct").append_attribute("Type") = kActivationNames[static_cast<int>(activation)];
}

void AppendLayer(pugi::xml_node parent, const char* name, const Layer& layer) {
  pugi::xml_node node = parent.append_child("Layer");
  node.append_attribute("Size") = layer.Size;
  node.append_attribute("Name") = name;
  AppendActivation(node, layer.FuncAct);
}

void AppendScale(pugi::xml_node parent, const char* name, const LinearScaleFunction& scale) {
  pugi::xml_node node = parent.append_child(name);
  // Goes through ToText so that the written number does not depend on pugixml's own formatting of
  // doubles. The temporary string lives until the assignment has copied it.
  node.append_attribute("C") = ToText(scale.C).c_str();
  node.append_attribute("D") = ToText(scale.D).c_str();
}

}  // namespace

// Adds the path to whatever went wrong and throws a runtime_error. The NeuralNetwork constructor
// catches only out_of_range, so the path is not added a second time there.
NeuroNetwork ParseNeuroProject(std::string_view packaged_path) {
  try {
    return ParseNeuroText(VqAssetPath::GetFileText(packaged_path));
  } catch (const std::exception& error) {
    throw std::runtime_error(Format("Cannot read {0}: {1}", packaged_path, error.what()));
  }
}

NeuroNetwork ParseNeuroText(std::string_view xml) {
  pugi::xml_document document;
  // load_buffer parses a private copy, so xml is left unchanged and needs no terminating zero.
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw std::runtime_error(parsed.description());
  const pugi::xml_node root = Child(document, "NeuroNetwork");
  const pugi::xml_node shape = Child(root, "Struct");
  const pugi::xml_node hidden = Child(shape, "HiddenLayers");
  const pugi::xml_node scales = Child(root, "Scales");
  Child(hidden, "FuncAct");  // Required, though each layer names its own.

  const auto named_layer = [&](const char* name) {
    // Searches only the direct children of Struct, so a hidden layer is never taken for the input
    // or output. The name must match in case: "input" is not found.
    return LayerOf(Required(shape.find_child_by_attribute("Layer", "Name", name), name));
  };
  NeuroNetwork network{.Input = named_layer("Input"),
                       .Output = named_layer("Output"),
                       .OutVal = ScaleOf(Child(scales, "OutVal"))};
  for (const pugi::xml_node layer : hidden.children("Layer")) network.HiddenLayers.push_back(LayerOf(layer));
  for (const pugi::xml_node scale : scales.children("ScVal")) network.ScValItems.push_back(ScaleOf(scale));
  // The position in the file alone decides which neuron a value belongs to. The i attribute is not
  // read, so a first value marked i="7" still comes first.
  for (const pugi::xml_node value : Child(root, "TrainValues").children("Val")) {
    network.TrainValues.push_back(DoubleValue(value));
  }
  return network;
}

std::string FormatNeuroText(const NeuroNetwork& network) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("NeuroNetwork");

  pugi::xml_node shape = root.append_child("Struct");
  AppendLayer(shape, "Input", network.Input);
  AppendLayer(shape, "Output", network.Output);
  pugi::xml_node hidden = shape.append_child("HiddenLayers");
  // Carries no information, but ParseNeuroText refuses a HiddenLayers element without a FuncAct of
  // its own.
  AppendActivation(hidden, ActivationFuction::Null);
  // The name "Hidden" is not read back; hidden layers are told apart by their order.
  for (const Layer& layer : network.HiddenLayers) AppendLayer(hidden, "Hidden", layer);

  pugi::xml_node scales = root.append_child("Scales");
  for (const LinearScaleFunction& scale : network.ScValItems) AppendScale(scales, "ScVal", scale);
  AppendScale(scales, "OutVal", network.OutVal);

  pugi::xml_node values = root.append_child("TrainValues");
  for (std::size_t i = 0; i < network.TrainValues.size(); ++i) {
    pugi::xml_node value = values.append_child("Val");
    value.append_attribute("i") = i;
    value.append_attribute("v") = ToText(network.TrainValues[i]).c_str();
  }

  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

// Works on its own copy, so the caller's vector stays as it was. Surplus scales are ignored. With
// C = 1 and D = 2 the value 2 becomes 2 * 2 - 1 = 3.
std::vector<double> ScaleInputVactor(std::vector<double> values,
                                     const std::vector<LinearScaleFunction>& scales) {
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = scales.at(i).ScaleInputValue(values[i]);
  return values;
}

// An unknown activation name is read as Null without complaint, so a file with one loads and fails
// here, at its first evaluation.
double ApplyActivationFunction(ActivationFuction function, double value) {
  if (function == ActivationFuction::ActivationTANH) return ActivationFuctions::TANHFunction(value);
  if (function == ActivationFuction::Sigmoid) return ActivationFuctions::SigmoidFunction(value);
  throw std::runtime_error("");
}

}  // namespace valmora::SignCheckVq::NetworkUtils
