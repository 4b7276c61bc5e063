// What copiers, printers and screens make of a note: flat picture in, flat picture of the same size out.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <string_view>

#include "simulator/random.h"

namespace valmora::simulator {

enum class CopyKind { Grey, ColourLaser, Inkjet, Screen };

inline constexpr std::array kCopyKinds{CopyKind::Grey, CopyKind::ColourLaser, CopyKind::Inkjet,
                                       CopyKind::Screen};

std::string_view NameOf(CopyKind kind);

// `picture` is 8-bit BGR, a whole note or any part of one, at `pixels_per_mm`. The seed picks the device: its
// resolution, raster and colours. Rasters show from about 15 pixels a millimetre.
cv::Mat CopyOf(const cv::Mat& picture, double pixels_per_mm, CopyKind kind, Seed seed);

// The colours of some device, which every copy shows: saturation and gains, then the black of its ink and the
// white of its paper or light. `picture` is 8-bit BGR.
void TakeDeviceColours(cv::Mat& picture, Random& random);
void TakeDeviceLevels(cv::Mat& picture, Random& random);

}  // namespace valmora::simulator
