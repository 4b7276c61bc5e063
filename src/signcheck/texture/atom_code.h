// The square grey image of a field, on which both texture statistics work.
#pragma once

#include <opencv2/core/mat.hpp>

#include "signcheck/texture/wave_atom_transform.h"

namespace valmora::SignCheckVq::AtomCode {

inline constexpr int kSide = 128;

// 128 by 128 grey pixels with a mean of 128, from an RGB field. Throws when the field is 256 or more times
// as long as it is broad.
cv::Mat GetMatForAtom(const cv::Mat& field);

// Fits a grey image to the side and repeats it downwards, every second copy mirrored. Empty for an image
// that is higher than wide.
cv::Mat GetSquareMat(const cv::Mat& grey, int side);

// The transform of a square image whose pixels are taken as fractions of 255.
WaveAtomCoefficients Calc(const cv::Mat& square);

}  // namespace valmora::SignCheckVq::AtomCode
