// Single colour planes of an RGB or RGBA image.
#pragma once

#include <array>
#include <opencv2/core/mat.hpp>

namespace valmora {

// After Gray, each colour space has its three planes in channel order.
// clang-format off
enum class Filter {
  None, Gray,
  RGB_R, RGB_G, RGB_B,
  HSV_H, HSV_S, HSV_V,
  LAB_L, LAB_A, LAB_B,
  XYZ_X, XYZ_Y, XYZ_Z,
  YUV_Y, YUV_U, YUV_V,
  YCrCb_Y, YCrCb_Cr, YCrCb_Cb,
};
// clang-format on

namespace FilterColors {

// Every filter but None.
inline constexpr auto AllFilters = [] {
  std::array<Filter, static_cast<int>(Filter::YCrCb_Cb)> filters{};
  for (int i = 0; i < std::ssize(filters); ++i) filters[i] = static_cast<Filter>(i + 1);
  return filters;
}();

// The plane as a new image; for None, or a value that names no plane, the image itself.
cv::Mat GetFilterMat(const cv::Mat& image, Filter filter);
cv::Mat GetFilterMat(cv::Mat& image, Filter filter, bool release_input);

cv::Mat GetRgbMatFromGray(const cv::Mat& grey);
cv::Mat ConvertRgbToBrg(const cv::Mat& rgb);

}  // namespace FilterColors

// The analysis library's names for the same.
using VqFilter = Filter;
namespace VqFilterColors = FilterColors;

}  // namespace valmora
