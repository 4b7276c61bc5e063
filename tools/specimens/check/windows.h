// Where the window of each detector of the security-feature check lies on its note. The search areas
// and the fields of fine print follow from these windows by the check's fixed paddings.
#pragma once

#include <opencv2/core/types.hpp>
#include <string_view>
#include <vector>

#include "specimens/series.h"

namespace valmora::specimens {

// How far the emblem of the older 1000 notes lies from that of 2010, in millimetres.
inline constexpr double kOlderEmblemShift = -7;

// The front that can be checked: 1000-2010-1, 2000-2017-1 or 5000-2010-1.
inline NoteSide CheckedFront(int value) { return {value, value == 2000 ? 2017 : 2010, kFront}; }

// An emblem is drawn on the grid of its own detector window, whose pixel is `unit` millimetres.
struct EmblemGrid {
  cv::Point2d origin;
  double unit;

  cv::Point2d At(double x, double y) const { return origin + cv::Point2d(x, y) * unit; }
};

inline const EmblemGrid kEmblemGrid1000{{115, 15}, 0.25};
inline const EmblemGrid kEmblemGrid2000{{101.15, 22.2}, 0.325};
inline const EmblemGrid kEmblemGrid5000{{94.45, 9}, 1.0 / 3};

// Rows of one micro-element, every second row staggered.
struct MicroField {
  cv::Rect2d box;
  cv::Size2d pitch;

  // The centre of every element.
  std::vector<cv::Point2d> Places() const;
};

inline const MicroField kUpperMicroNumbers{{87.8, 45.6, 14.6, 2.9}, {1.75, 1.0}};
inline const MicroField kLowerMicroNumbers{{87.8, 55.7, 14.6, 2.2}, {1.75, 1.0}};
inline const MicroField kUpperMicroCrowns{{54.6, 3.8, 8.8, 5.8}, {1.7, 1.35}};
inline const MicroField kLowerMicroCrowns{{64.9, 62.65, 9.4, 2.9}, {1.7, 1.35}};
inline const MicroField kAbbreviations{{67.3, 5.7, 19.4, 6.1}, {2.35, 1.18}};

// In millimetres. Its height in a photo follows from the detector's proportions.
struct DetectorWindow {
  cv::Point2d centre;
  double width;
};

// One landmark of each note is printed so that a grey copy lacks it. The check's own measure of colour is
// not enough: grey paper in warm light passes it.
bool NeedsColour(std::string_view detector_path);

// Every place on the side where the detector with this packaged path should answer.
std::vector<DetectorWindow> CheckWindows(const NoteSide& note, std::string_view detector_path);

}  // namespace valmora::specimens
