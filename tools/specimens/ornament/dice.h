// Seeded chance that gives the same artwork with every standard library.
#pragma once

#include <random>

namespace valmora::specimens {

class Dice {
 public:
  explicit Dice(int seed) : engine_(static_cast<unsigned>(seed)) {}

  double Between(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
  int Below(int count) { return static_cast<int>(Between(0, count)); }
  bool Chance(double probability) { return Between(0, 1) < probability; }

 private:
  std::mt19937 engine_;
};

}  // namespace valmora::specimens
