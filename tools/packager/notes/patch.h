// A rectangle of a note side on which the pictures of a demonstration are painted.
//
// Everything here is in shown coordinates: millimetres from the top-left corner of the side as the
// screens show it, so an upright note stands on its short edge. Colours are BGR and, like masks, run
// from 0 to 1.
#pragma once

#include <QPainterPath>
#include <functional>
#include <opencv2/core.hpp>
#include <optional>
#include <string>

#include "specimens/layout.h"

namespace valmora::packager {

using Mask = cv::Mat1f;
using Colours = cv::Mat3f;
using Colour = cv::Vec3f;

// The long side of every note, in the layout units of the screens.
inline constexpr double kNoteLengthInUnits = 1800;

cv::Size2d ShownSize(const specimens::Layout& layout);
QRectF ShownBox(const specimens::Layout& layout, const specimens::Element& element);
double UnitsPerMillimetre(const specimens::Layout& layout);

// An encoded picture and what the table sign_res says about it.
struct Picture {
  std::string bytes;
  std::string extension;
  cv::Point2d position;              // of its centre, in units from the note's centre, y up
  cv::Size2d size;                   // in units
  std::optional<cv::Size2d> travel;  // how far a demonstration moves it, each way
  std::optional<cv::Point2d> pivot;  // in fractions of the note, y up
  std::optional<std::int64_t> layer;
};

// Printed ink, apart from the paper.
struct Ink {
  Colours colours;
  Mask cover;
};

class Patch {
 public:
  // The area may reach beyond the note. It grows a little, to whole pixels.
  Patch(const specimens::Layout& layout, const QRectF& area, double pixels_per_millimetre);

  const QRectF& Area() const { return area_; }

  // The finished note.
  Colours Note() const;
  // Where the note has substance.
  Mask Opacity() const;
  // One element alone, seen at a tilt as in specimens::RenderOptions.
  Ink InkOf(const specimens::Element& element, double tilt = 0) const;

  Mask Fill(const QPainterPath& shape) const;
  Mask Fill(const QRectF& box) const;
  Mask Shade(const std::function<double(QPointF)>& value_at) const;
  Colours Tint(const std::function<Colour(QPointF)>& colour_at) const;
  Colours Tint(const Colour& colour) const;
  Mask Blur(const Mask& mask, double millimetres) const;
  Mask Shift(const Mask& mask, QPointF millimetres) const;
  // The distance of each point of a shape from its outline, in millimetres.
  Mask Depth(const Mask& shape) const;

  Picture Png(const Colours& colours, const Mask& opacity) const;
  // White, with the mask as its alpha: the form that the screens' shaders read.
  Picture Png(const Mask& mask) const;
  // The mask as opaque grey.
  Picture GreyPng(const Mask& mask) const;
  Picture Jpeg(const Colours& colours) const;

 private:
  using Renderer = std::function<cv::Mat(int width_px, const cv::Rect2d& region)>;
  cv::Mat Rendered(const Renderer& render) const;
  Picture Encoded(const cv::Mat& pixels, const std::string& extension) const;

  const specimens::Layout& layout_;
  double pixels_per_millimetre_;
  cv::Size pixels_;
  QRectF area_;
};

}  // namespace valmora::packager
