// The notes that the accuracy sets photograph.
#pragma once

#include "simulator/print.h"
#include "specimens/render.h"

namespace valmora::accuracy {

// With its clear window, if it has one.
inline simulator::Print PrintOf(const specimens::NoteSide& side, double tilt) {
  constexpr int kWidth = 1800;
  const specimens::Layout& layout = specimens::LayoutOf(side);
  cv::Mat picture = specimens::Render(layout, kWidth, {.tilt = tilt});
  if (layout.polymer) cv::merge(std::vector{picture, specimens::RenderOpacity(layout, kWidth)}, picture);
  return picture;
}

}  // namespace valmora::accuracy
