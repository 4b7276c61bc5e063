#include "specimens/check/windows.h"

#include <algorithm>

namespace valmora::specimens {
namespace {

struct Landmark {
  int value;
  std::string_view path_part;
  DetectorWindow window;
  double older_shift = 0;  // Along the note, on the older modifications.
};

DetectorWindow On(const EmblemGrid& grid, double x, double y, double width) {
  return {grid.At(x, y), width * grid.unit};
}

const Landmark kLandmarks[] = {
    {1000, "hog_1000_front_fullbnk", {{87, 33}, 64}},
    {1000, "front_window", {{70.5, 50.5}, 34}},
    {1000, "front_bottomwindow", {{70.5, 60.5}, 4}},
    {1000, "front_rightwindow", {{84.5, 51}, 13}},
    {1000, "front_chapel", {{95.5, 32.25}, 15}},
    {1000, "front_bottomchappel", {{95.5, 41.1}, 5.7}},
    {1000, "1000_front_rvn", {{119.2, 11.5}, 14}},
    {1000, "1000_front_spark_56_68", On(kEmblemGrid1000, 28, 34, 56), kOlderEmblemShift},
    {1000, "pos1_fullspark", On(kEmblemGrid1000, 28, 34, 56)},
    {1000, "pos1_serp", On(kEmblemGrid1000, 39.5, 17, 15)},
    {1000, "pos1_bottom", On(kEmblemGrid1000, 28, 63.5, 19)},
    {1000, "pos2_fullbnk", {{92.5, 39.5}, 62}},
    {1000, "pos2_fullspark", On(kEmblemGrid1000, 28, 34, 55)},
    {1000, "pos2_bottom", On(kEmblemGrid1000, 28.5, 64, 20)},

    {2000, "2000_front_fullbnk", {{82.56, 33.2}, 69.1}},
    {2000, "2000_front_num_", {{68.5, 51.75}, 27}},
    {2000, "num0_first", {{68.5, 51.75}, 7.6}},
    {2000, "num2_first", {{57, 51.75}, 7.6}},
    {2000, "2000_front_rvn", {{79.5, 12.75}, 11}},
    {2000, "2000_front_tvr", {{93.1, 12.75}, 10.7}},
    {2000, "top_spark_", On(kEmblemGrid2000, 34, 24, 68)},
    {2000, "top_sparktoppart", On(kEmblemGrid2000, 36, 1.5, 11.5)},
    {2000, "top_sparkcenter", On(kEmblemGrid2000, 36, 33, 10.5)},
    {2000, "smallline", On(kEmblemGrid2000, 35.6, 43, 9)},
    {2000, "sparktop_halfring", On(kEmblemGrid2000, 36, 23.5, 50)},
    {2000, "ang_fullbnk", {{111.7, 36.5}, 43}},
    {2000, "ang_spark", On(kEmblemGrid2000, 33, 30, 67)},
    {2000, "ang_toppart", On(kEmblemGrid2000, 36, 1.5, 11.5)},
    {2000, "ang_centerpart", On(kEmblemGrid2000, 30.7, 31, 21)},
    {2000, "ang_ring", On(kEmblemGrid2000, 36, 25, 48)},

    {5000, "ModifCheck/hog_5000_front_fullbnk", {{74.5, 35.75}, 42}},
    {5000, "monument", {{49, 20}, 20}},
    {5000, "5000_num0", {{40.3, 12.5}, 9}, -9.6},
    {5000, "Front10/hog_5000_front_fullbnk", {{87, 33.5}, 42}},
    {5000, "front_pyat", {{76.5, 59}, 17}},
    {5000, "front_letp", {{70.45, 58.95}, 7.3}},
    {5000, "front_flag", {{74, 46}, 10}},
    {5000, "gerb_68_64", On(kEmblemGrid5000, 32, 30, 64)},
    {5000, "front_fort", {{86.75, 24.25}, 7.5}},
    {5000, "insidemacro", {{77, 10.6}, 28}},
    {5000, "gerb_64_60", On(kEmblemGrid5000, 32, 30, 64)},
    {5000, "gerb_corona", On(kEmblemGrid5000, 30.5, 14, 14)},
    {5000, "5000_front_bottomleft", On(kEmblemGrid5000, 4.5, 53.5, 14)},
    {5000, "5000_front_bottomright", On(kEmblemGrid5000, 56.5, 53.5, 14)},
    {5000, "angle_fullbnk", {{88.9, 34.7}, 51}},
    {5000, "angle_spark", On(kEmblemGrid5000, 33.5, 32, 62)},
    {5000, "angle_korona", On(kEmblemGrid5000, 30.5, 14, 11.5)},
    {5000, "angle_bottomleft", On(kEmblemGrid5000, 7, 53.5, 13)},
    {5000, "angle_bottomright", On(kEmblemGrid5000, 55, 53.5, 12)},
};

constexpr std::string_view kColourLandmarks[] = {"front_rightwindow", "num2_first", "front_flag"};

struct MicroPrint {
  int value;
  std::string_view path_part;
  const MicroField& field;
  double window_width;
};

const MicroPrint kMicroPrints[] = {
    {1000, "micronums", kUpperMicroNumbers, 1.22}, {1000, "micronums", kLowerMicroNumbers, 1.22},
    {2000, "microels", kUpperMicroCrowns, 1.3},    {2000, "microels", kLowerMicroCrowns, 1.3},
    {5000, "KRVX_", kAbbreviations, 1.95},
};

}  // namespace

std::vector<cv::Point2d> MicroField::Places() const {
  const cv::Point2d centre = (box.tl() + box.br()) / 2;
  const int rows = static_cast<int>(box.height / pitch.height);
  const int columns = static_cast<int>(box.width / pitch.width);
  std::vector<cv::Point2d> places;
  for (int row = 0; row < rows; ++row) {
    const int count = columns - row % 2;
    for (int column = 0; column < count; ++column) {
      places.push_back(centre + cv::Point2d((column - (count - 1) / 2.0) * pitch.width,
                                            (row - (rows - 1) / 2.0) * pitch.height));
    }
  }
  return places;
}

bool NeedsColour(std::string_view detector_path) {
  return std::ranges::any_of(kColourLandmarks, [&](std::string_view path_part) {
    return detector_path.find(path_part) != std::string_view::npos;
  });
}

std::vector<DetectorWindow> CheckWindows(const NoteSide& note, std::string_view detector_path) {
  const auto is_sought = [&](const auto& entry) {
    return entry.value == note.value && detector_path.find(entry.path_part) != std::string_view::npos;
  };
  const int checked_year = CheckedFront(note.value).year;
  std::vector<DetectorWindow> windows;
  if (!note.IsFront() || note.year > checked_year) return windows;

  for (const Landmark& landmark : kLandmarks) {
    if (!is_sought(landmark)) continue;
    windows.push_back(landmark.window);
    if (note.year < checked_year) windows.back().centre.x += landmark.older_shift;
  }
  for (const MicroPrint& print : kMicroPrints) {
    if (!is_sought(print) || note.year < checked_year) continue;
    for (const cv::Point2d& place : print.field.Places()) windows.push_back({place, print.window_width});
  }
  return windows;
}

}  // namespace valmora::specimens
