// Which part of a note each cascade file stands for.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/model/banknote.h"
#include "imaging/filter_colors.h"
#include "specimens/layout.h"

namespace valmora::training {

struct CascadeWindow {
  std::string_view path;
  // The window on a side, in millimetres, given its size in pixels.
  std::function<cv::Rect2d(const specimens::Layout&, cv::Size)> box;
  std::vector<int> years;  // Those that show it; all when empty.
  // The point of the window, in shares of its size, at which an upright hit should agree with a rolled
  // note. It lies towards the tightest of the areas that are measured from the hit.
  cv::Point2d pivot{0.5, 0.5};

  bool IsOn(const specimens::NoteSide& note) const;
};

// One for each of CascadePaths.
const std::vector<CascadeWindow>& CascadeWindows();
// Throws std::out_of_range for another path.
const CascadeWindow& WindowOf(std::string_view path);

// A packaged file that no chain runs. It is trained on the surroundings of its window.
struct SpareCascade {
  std::string_view path;
  cv::Size window;
  Filter plane;
  int value;
  int side;
};

const std::vector<SpareCascade>& SpareCascades();

// The 34 sides that the cascade-only path has rules for.
std::vector<specimens::NoteSide> SidesWithRules();

Banknote BanknoteOf(const specimens::NoteSide& note);

}  // namespace valmora::training
