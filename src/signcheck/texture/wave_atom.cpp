/*
 * Turns a note's three square field images into one vector of 15 numbers. The key selects a scale
 * for each field, each field is then transformed and measured on its own thread, and the results
 * are joined in field order. A failure inside a thread stays with its field as NaNs, while a
 * missing image throws on the calling thread before the work starts.
 */
#include "signcheck/texture/wave_atom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <thread>

#include "signcheck/texture/atom_code.h"

namespace valmora::SignCheckVq::WaveAtom {
namespace {

struct NoteScales {
  std::string_view key;
  std::array<int, 3> of_field;
};

// The position in each triple is the index into FieldMatsSquare, and scales count from 1.
// "2000Front" thus reads its first field at scale 3, its second at 1 and its third at 2.
constexpr NoteScales kScales[] = {{"1000Front", {2, 1, 1}},
                                  {"2000Front", {3, 1, 2}},
                                  {"5000Front", {1, 2, 1}},
                                  {"2000Back", {3, 1, 1}},
                                  {"5000Back", {3, 3, 3}}};

// One field's share of the work.
struct AtomThread {
  // An exception that left a thread's function would end the process, so it has to be caught here.
  void StartAtomThread() {
    try {
      result = GetWaveAtomRezForMat(localMat, localFreq);
    } catch (const std::exception&) {
      // Zeros would be rated as a measurement; NaN can only lose the point.
      result.fill(std::numeric_limits<double>::quiet_NaN());
    }
  }

  cv::Mat localMat;
  int localFreq;
  Statistics result{};
};

// One thread for each field.
class WaveAtomThreadCalc {
 public:
  explicit WaveAtomThreadCalc(const std::vector<Pair<cv::Mat, int>>& squares_and_scales) {
    for (const auto& [square, scale] : squares_and_scales) atom_threads_.push_back({square, scale});
  }

  std::vector<double> RunThreads() {
    std::vector<std::jthread> threads;
    // Each thread keeps a reference into atom_threads_, so that vector must not grow or move until
    // all are joined.
    for (AtomThread& field : atom_threads_) threads.emplace_back([&field] { field.StartAtomThread(); });
    // The results may be read only after this, since the threads write them without a lock.
    for (std::jthread& thread : threads) thread.join();

    std::vector<double> values;
    // Values follow the order of the fields, not the order in which threads finish: field i starts
    // at 5 * i.
    for (const AtomThread& field : atom_threads_) {
      values.insert(values.end(), field.result.begin(), field.result.end());
    }
    return values;
  }

 private:
  std::vector<AtomThread> atom_threads_;
};

// The coefficients of one scale, from both families.
struct ScaleValues {
  std::vector<double> real_parts;
  int cells = 0;  // That are not empty.
};

ScaleValues ValuesAt(const WaveAtomCoefficients& coefficients, int scale) {
  ScaleValues values;
  for (const std::vector<CellGrid>& family : coefficients) {
    // Scale 1 is at index 0. A scale outside the range throws std::out_of_range here.
    for (const ComplexMatrix& cell : family.at(scale - 1).Values) {
      values.cells += !cell.Values.empty();
      for (const ComplexValue& coefficient : cell.Values) values.real_parts.push_back(coefficient.Real);
    }
  }
  return values;
}

double GetMeanForAtomRezNative(const ScaleValues& values) {
  // Dividing by cells makes this larger than an ordinary mean. At scale 3 a cell holds 8 * 8
  // coefficients, so the result is 64 times their average.
  return std::accumulate(values.real_parts.begin(), values.real_parts.end(), 0.0) / values.cells;
}

// The four statistics that follow the mean.
std::array<double, 4> GetStatisticFieldsNative(const ScaleValues& values, double mean) {
  double squares = 0;
  double cubes = 0;
  double fourth_powers = 0;
  double magnitudes = 0;
  for (const double value : values.real_parts) {
    const double offset = value - mean;
    squares += offset * offset;
    cubes += offset * offset * offset;
    fourth_powers += offset * offset * offset * offset;
    // Taken from the value itself, not from its offset to the mean.
    magnitudes += std::abs(value);
  }
  const int cells = values.cells;
  const double variance = squares / cells;
  const double sigma = std::sqrt(variance);
  // Subtracting 3 puts a normal distribution at zero when the moments are true averages. If all
  // coefficients are zero, sigma is 0 and both quotients become NaN without an exception.
  return {variance, cubes / cells / std::pow(sigma, 3), fourth_powers / cells / std::pow(sigma, 4) - 3,
          magnitudes / cells};
}

}  // namespace

Statistics GetWaveAtomRezForMat(const cv::Mat& square, int scale) {
  const ScaleValues values = ValuesAt(AtomCode::Calc(square), scale);
  const double mean = GetMeanForAtomRezNative(values);
  const auto [variance, skewness, kurtosis, magnitude] = GetStatisticFieldsNative(values, mean);
  return {mean, variance, skewness, kurtosis, magnitude};
}

std::vector<double> GetWaveAtomRezForMats(const std::vector<Pair<cv::Mat, int>>& squares_and_scales) {
  return WaveAtomThreadCalc(squares_and_scales).RunThreads();
}

std::vector<double> GetWaveAtomVector(std::string_view key, const FindResult& result) {
  const auto* scales = std::ranges::find(kScales, key, &NoteScales::key);
  // An unknown key returns before the images are looked at, so it gives no values even for an
  // incomplete result.
  if (scales == std::end(kScales)) return {};
  std::vector<Pair<cv::Mat, int>> squares_and_scales;
  for (std::size_t field = 0; field < scales->of_field.size(); ++field) {
    squares_and_scales.push_back({result.FieldMatsSquare.at(field), scales->of_field[field]});
  }
  return GetWaveAtomRezForMats(squares_and_scales);
}

}  // namespace valmora::SignCheckVq::WaveAtom
