// What copiers, printers and screens make of a note: flat picture in, flat picture of the same size out.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <string_view>

#include "simulator/random.h"

namespace valmora::simulator {

// A continuous-tone copy shows no raster: a photo print, dye sublimation, or an inkjet whose droplets are too
// fine for any camera. Only its resolution, 150 to 400 dots an inch, and its tones tell it.
enum class CopyKind { Grey, ColourLaser, Inkjet, Screen, ContinuousTone };

inline constexpr std::array kCopyKinds{CopyKind::Grey, CopyKind::ColourLaser, CopyKind::Inkjet,
                                       CopyKind::Screen, CopyKind::ContinuousTone};

inline constexpr Range kContinuousToneDotsPerInch{150, 400};

std::string_view NameOf(CopyKind kind);

// `picture` is 8-bit BGR, a whole note or any part of one, at `pixels_per_mm`. The seed picks the device: its
// resolution, raster and colours. Rasters show from about 15 pixels a millimetre.
cv::Mat CopyOf(const cv::Mat& picture, double pixels_per_mm, CopyKind kind, Seed seed);

// A continuous-tone copy printed at `dots_per_inch` of the note's own size, in the paper, inks and tones that
// the seed picks. Its original may have been a photo, or a print of a photo.
cv::Mat ContinuousToneCopyOf(const cv::Mat& picture, double pixels_per_mm, double dots_per_inch, Seed seed);

// The colours of some device, which every copy shows: saturation and gains, then the black of its ink and the
// white of its paper or light. `picture` is 8-bit BGR.
void TakeDeviceColours(cv::Mat& picture, Random& random);
void TakeDeviceLevels(cv::Mat& picture, Random& random);

}  // namespace valmora::simulator
