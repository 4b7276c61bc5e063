// Trains a small network that tells the vectors of genuine print from all others.
#pragma once

#include <vector>

#include "signcheck/network/neuro_network.h"

namespace valmora::training {

using Vectors = std::vector<std::vector<double>>;

struct PerceptronTraining {
  Vectors genuine;
  Vectors others;
  std::vector<bool> ignored;  // For each input: whether it is too erratic to be of use.
  double pass_share = 0.98;   // Of the genuine vectors held out of training: how many get the point.
};

struct TrainedPerceptron {
  SignCheckVq::NeuroNetwork network;
  double others_passed = 0;  // The share of the held-out others that get the point too.
};

// Holds out every fourth vector. The result depends only on the argument.
TrainedPerceptron TrainPerceptron(const PerceptronTraining& training);

}  // namespace valmora::training
