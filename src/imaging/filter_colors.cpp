/*
 * Extracts one colour plane by converting the whole image to the filter's colour space and copying
 * out a single channel.
 */
#include "imaging/filter_colors.h"

#include <opencv2/imgproc.hpp>

namespace valmora::FilterColors {
namespace {

// In the order of Filter, after RGB.
constexpr std::array kColourSpaces{cv::COLOR_RGB2HSV, cv::COLOR_RGB2Lab, cv::COLOR_RGB2XYZ, cv::COLOR_RGB2YUV,
                                   cv::COLOR_RGB2YCrCb};

cv::Mat Converted(const cv::Mat& image, cv::ColorConversionCodes code) {
  cv::Mat converted;
  cv::cvtColor(image, converted, code);
  return converted;
}

}  // namespace

cv::Mat GetFilterMat(const cv::Mat& image, Filter filter) {
  if (filter == Filter::Gray) return Converted(image, cv::COLOR_RGBA2GRAY);
  // The returned cv::Mat shares its pixels with the input, so writing to it changes both.
  if (filter < Filter::RGB_R || filter > Filter::YCrCb_Cb) return image;

  const int index = static_cast<int>(filter) - static_cast<int>(Filter::RGB_R);
  // LAB_A is 9 and RGB_R is 2, so the index is 7: space 2, which is entry 1 of kColourSpaces, and
  // channel 1.
  const int space = index / 3;
  cv::Mat plane;
  cv::extractChannel(space == 0 ? image : Converted(image, kColourSpaces.at(space - 1)), plane, index % 3);
  return plane;
}

cv::Mat GetFilterMat(cv::Mat& image, Filter filter, bool release_input) {
  cv::Mat plane = GetFilterMat(image, filter);
  // This drops only the caller's reference. With None the result still holds the same pixels,
  // which therefore stay alive.
  if (release_input) image.release();
  return plane;
}

cv::Mat GetRgbMatFromGray(const cv::Mat& grey) { return Converted(grey, cv::COLOR_GRAY2RGB); }

// The first and third channels are swapped, so a second call restores the RGB order.
cv::Mat ConvertRgbToBrg(const cv::Mat& rgb) { return Converted(rgb, cv::COLOR_RGB2BGR); }

}  // namespace valmora::FilterColors
