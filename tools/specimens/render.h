// Paints a note side at any resolution. Safe from any thread; needs no display.
#pragma once

#include <array>
#include <functional>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <string>

#include "specimens/layout.h"

namespace valmora::specimens {

enum class View { Straight, Tilted };

struct RenderOptions {
  // How far the note is tilted, which moves and tints its colour-shifting inks: 0 is the straight
  // view and 1 the tilted one; values between and a little beyond are valid.
  double tilt = 0;
  // The part of the note to paint, in millimetres; `width_px` is then the width of this part.
  std::optional<cv::Rect2d> region;

  static RenderOptions For(View view) { return {.tilt = view == View::Tilted ? 1.0 : 0.0}; }
};

// The flat note, edge to edge, as 8-bit BGR. One millimetre is `width_px / size.width` pixels.
// Throws std::runtime_error, naming the font and its package, when a font is missing.
cv::Mat Render(const NoteSide& note, int width_px, const RenderOptions& options = {});

// The same for an altered copy of a side's layout: elements erased, moved or given another text.
cv::Mat Render(const Layout& layout, int width_px, const RenderOptions& options = {});

// Only the chosen elements, on a transparent ground, as 8-bit BGRA with straight alpha.
cv::Mat RenderElements(const Layout& layout, const std::function<bool(const Element&)>& chosen, int width_px,
                       const RenderOptions& options = {});

// Where the note has substance, as one 8-bit channel: 255, and 0 in a clear window.
cv::Mat RenderOpacity(const Layout& layout, int width_px, const RenderOptions& options = {});

// The note's corners (top-left, then clockwise) in a 4000x3000 check photo that matches the
// on-screen frame. Throws std::out_of_range unless the value is 1000, 2000 or 5000.
std::array<cv::Point2d, 4> CheckPhotoCorners(int value, View view);

}  // namespace valmora::specimens
