// Seeded random draws that are the same with every standard library.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>

namespace valmora::simulator {

using Seed = std::uint64_t;

struct Range {
  double low = 0;
  double high = 0;
};

class Random {
 public:
  // Neighbouring seeds, and the streams of one seed, give unrelated draws.
  explicit Random(Seed seed, Seed stream = 0) : generator_(Scramble(Scramble(seed) + stream)) {}

  double In(Range range) { return range.low + (range.high - range.low) * generator_.uniform(0.0, 1.0); }
  double Within(double limit) { return In({-limit, limit}); }
  double UpTo(double limit) { return In({0, limit}); }
  bool Chance(double probability) { return UpTo(1) < probability; }
  // 0 to count - 1.
  int Index(int count) { return generator_.uniform(0, count); }
  Seed NextSeed() { return Scramble(generator_.state + generator_.next()); }

  cv::Point2d PointIn(cv::Size2d size) { return {UpTo(size.width), UpTo(size.height)}; }
  cv::Point2d Direction() {
    const double angle = UpTo(CV_2PI);
    return {std::cos(angle), std::sin(angle)};
  }
  // A grey of the range with up to `tint` added to or taken from each channel.
  cv::Scalar Colour(Range grey, double tint) {
    const double level = In(grey);
    return {level + Within(tint), level + Within(tint), level + Within(tint)};
  }

  cv::RNG& Generator() { return generator_; }

 private:
  static Seed Scramble(Seed value) {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
  }

  cv::RNG generator_;
};

}  // namespace valmora::simulator
