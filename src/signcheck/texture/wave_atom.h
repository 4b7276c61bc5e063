// The wave-atom vector of a note: five statistics of each field's coefficients at one scale.
#pragma once

#include <array>
#include <opencv2/core/mat.hpp>
#include <string_view>
#include <vector>

#include "imaging/pair.h"
#include "signcheck/result/find_result.h"

namespace valmora::SignCheckVq::WaveAtom {

// Mean, variance, skewness, excess kurtosis and mean magnitude. Each sum is divided by the number of cells,
// not of coefficients.
using Statistics = std::array<double, 5>;

// Of a square image at a scale from 1 to 4.
Statistics GetWaveAtomRezForMat(const cv::Mat& square, int scale);

// Of each square image at its scale, computed side by side. One that fails gives five NaNs.
std::vector<double> GetWaveAtomRezForMats(const std::vector<Pair<cv::Mat, int>>& squares_and_scales);

// 15 values, or none for an unknown key. Throws when the result has fewer than three square images.
std::vector<double> GetWaveAtomVector(std::string_view key, const FindResult& result);

}  // namespace valmora::SignCheckVq::WaveAtom
