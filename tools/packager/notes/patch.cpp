/*
 * Turns a rectangle of a note side into float rasters and encodes them together with their place
 * on the note. The constructor fixes the area and its pixel grid, and the masks and colours that a
 * patch makes share that grid, so they can be combined point by point; rasters of different
 * patches generally cannot. Renders of the note pass through Rendered, which hides the quarter
 * turn of upright notes, and finished pictures pass through Encoded, which adds position and size.
 */
#include "packager/notes/patch.h"

#include <QImage>
#include <QPainter>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "specimens/lettering.h"
#include "specimens/render.h"

namespace valmora::packager {
namespace {

constexpr int kJpegQuality = 76;
constexpr int kPngCompression = 6;

// Takes the value at the centre of each pixel: at 24 pixels per millimetre the first sample lies
// 1/48 mm inside the corner. One step serves both directions, which requires an area with square
// pixels, as the constructor makes it.
template <typename Value>
cv::Mat_<Value> Sampled(const QRectF& area, cv::Size pixels, const auto& value_at) {
  cv::Mat_<Value> values(pixels);
  const double step = area.width() / pixels.width;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x)
      values(y, x) = value_at(area.topLeft() + QPointF(x + 0.5, y + 0.5) * step);
  }
  return values;
}

// Conversion rounds and saturates, so callers may add up masks without clamping: 1.9 becomes 255
// and -0.2 becomes 0. The number of channels is kept.
cv::Mat Bytes(const cv::Mat& values) {
  cv::Mat bytes;
  values.convertTo(bytes, CV_8U, 255);
  return bytes;
}

}  // namespace

cv::Size2d ShownSize(const specimens::Layout& layout) {
  return layout.upright ? cv::Size2d(layout.size.height, layout.size.width) : layout.size;
}

// Turns the box a quarter clockwise for an upright note. In a layout of 150 by 70 mm, a box at
// (10, 20) of 30 by 5 is shown at (70 - 25, 10) = (45, 10) and measures 5 by 30.
QRectF ShownBox(const specimens::Layout& layout, const specimens::Element& element) {
  const cv::Rect2d& box = element.box;
  if (!layout.upright) return specimens::ToQt(box);
  return {layout.size.height - box.br().y, box.x, box.height, box.width};
}

// The layout is stored lying even for an upright note, so its width is the long side: 150 mm gives
// 12 units per millimetre.
double UnitsPerMillimetre(const specimens::Layout& layout) { return kNoteLengthInUnits / layout.size.width; }

// Rounds up to whole pixels and derives the area from them: 10.03 mm at 24 pixels per millimetre
// needs 241 pixels and becomes about 10.04 mm. The area is computed from pixels_, which must
// therefore stay declared before it. The layout is kept by reference and must outlive the patch.
Patch::Patch(const specimens::Layout& layout, const QRectF& area, double pixels_per_millimetre)
    : layout_(layout),
      pixels_per_millimetre_(pixels_per_millimetre),
      pixels_(cvCeil(area.width() * pixels_per_millimetre), cvCeil(area.height() * pixels_per_millimetre)),
      area_({}, QSizeF(pixels_.width, pixels_.height) / pixels_per_millimetre) {
  area_.moveCenter(area.center());
}

cv::Mat Patch::Rendered(const Renderer& render) const {
  cv::Mat pixels;
  if (layout_.upright) {
    // The inverse of the turn in ShownBox: the shown area at (45, 10) of 5 by 30 is rendered from
    // (10, 20) of 30 by 5. Width and height swap, hence the pixel height as the width to render,
    // and the result is turned to match the grid.
    const cv::Rect2d lying(area_.top(), layout_.size.height - area_.right(), area_.height(), area_.width());
    cv::rotate(render(pixels_.height, lying), pixels, cv::ROTATE_90_CLOCKWISE);
  } else {
    pixels = render(pixels_.width, specimens::FromQt(area_));
  }
  pixels.convertTo(pixels, CV_32F, 1 / 255.0);
  return pixels;
}

Colours Patch::Note() const {
  return Rendered([&](int width_px, const cv::Rect2d& region) {
    return specimens::Render(layout_, width_px, {.region = region});
  });
}

Mask Patch::Opacity() const {
  const Mask opacity = Rendered([&](int width_px, const cv::Rect2d& region) {
    return specimens::RenderOpacity(layout_, width_px, {.region = region});
  });
  const cv::Size2d note = ShownSize(layout_);
  // Cuts off what lies beyond the note, since the area may overhang it, if only by the rounding to
  // whole pixels.
  return opacity.mul(Fill(QRectF(0, 0, note.width, note.height)));
}

Ink Patch::InkOf(const specimens::Element& element, double tilt) const {
  const cv::Mat bgra = Rendered([&](int width_px, const cv::Rect2d& region) {
    // Chooses by name, so elements that share a name are rendered together.
    const auto chosen = [&](const specimens::Element& other) { return other.name == element.name; };
    return specimens::RenderElements(layout_, chosen, width_px, {.tilt = tilt, .region = region});
  });
  Ink ink;
  // Drops the alpha channel without blending it in; it is returned as the cover instead.
  cv::cvtColor(bgra, ink.colours, cv::COLOR_BGRA2BGR);
  cv::extractChannel(bgra, ink.cover, 3);
  return ink;
}

Mask Patch::Fill(const QPainterPath& shape) const {
  QImage image(pixels_.width, pixels_.height, QImage::Format_Alpha8);
  image.fill(0);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The painter applies the later call first: points are moved to the area's corner in
  // millimetres, then scaled to pixels.
  painter.scale(pixels_per_millimetre_, pixels_per_millimetre_);
  painter.translate(-area_.topLeft());
  painter.fillPath(shape, Qt::black);
  painter.end();

  Mask mask;
  // Image rows may be padded, so their real length is passed on. The matrix borrows the image's
  // memory, and the conversion copies it before the image is destroyed.
  cv::Mat(pixels_, CV_8U, image.bits(), image.bytesPerLine()).convertTo(mask, CV_32F, 1 / 255.0);
  return mask;
}

Mask Patch::Fill(const QRectF& box) const {
  QPainterPath shape;
  shape.addRect(box);
  return Fill(shape);
}

Mask Patch::Shade(const std::function<double(QPointF)>& value_at) const {
  return Sampled<float>(area_, pixels_, value_at);
}

Colours Patch::Tint(const std::function<Colour(QPointF)>& colour_at) const {
  return Sampled<Colour>(area_, pixels_, colour_at);
}

Colours Patch::Tint(const Colour& colour) const { return Colours(pixels_, colour); }

Mask Patch::Blur(const Mask& mask, double millimetres) const {
  Mask blurred;
  // The width is a standard deviation and must be positive, because the kernel size is derived
  // from it. A blur of 0.05 mm at 24 pixels per millimetre is 1.2 pixels.
  cv::GaussianBlur(mask, blurred, {}, millimetres * pixels_per_millimetre_);
  return blurred;
}

Mask Patch::Shift(const Mask& mask, QPointF millimetres) const {
  const QPointF shift = millimetres * pixels_per_millimetre_;
  Mask shifted;
  // Positive shifts move the content right and down. Edge values are repeated, as zeros drawn in
  // from outside would look like a slope when two shifted masks are subtracted.
  cv::warpAffine(mask, shifted, cv::Matx23d(1, 0, shift.x(), 0, 1, shift.y()), pixels_, cv::INTER_LINEAR,
                 cv::BORDER_REPLICATE);
  return shifted;
}

Mask Patch::Depth(const Mask& shape) const {
  Mask depth;
  // Points at 0.5 or less count as outside and get 0. The patch's own border is no outline, so the
  // shape must leave some point of the patch uncovered.
  cv::distanceTransform(shape > 0.5, depth, cv::DIST_L2, cv::DIST_MASK_PRECISE);
  return depth / pixels_per_millimetre_;
}

Picture Patch::Png(const Colours& colours, const Mask& opacity) const {
  const cv::Mat alpha = Bytes(opacity);
  cv::Mat bgra;
  cv::merge(std::vector{Bytes(colours), alpha}, bgra);
  // Tests the rounded bytes, so an opacity of 0.001 is cleared as well.
  bgra.setTo(0, alpha == 0);  // what nobody sees need not be stored
  return Encoded(bgra, ".png");
}

Picture Patch::Png(const Mask& mask) const { return Png(Tint(Colour::all(1)), mask); }

Picture Patch::GreyPng(const Mask& mask) const { return Encoded(Bytes(mask), ".png"); }

Picture Patch::Jpeg(const Colours& colours) const { return Encoded(Bytes(colours), ".jpg"); }

Picture Patch::Encoded(const cv::Mat& pixels, const std::string& extension) const {
  const std::vector<int> settings =
      extension == ".png"
          ? std::vector<int>{cv::IMWRITE_PNG_COMPRESSION, kPngCompression}
          : std::vector<int>{cv::IMWRITE_JPEG_QUALITY, kJpegQuality, cv::IMWRITE_JPEG_OPTIMIZE, 1};
  std::vector<uchar> bytes;
  cv::imencode(extension, pixels, bytes, settings);

  const double units = UnitsPerMillimetre(layout_);
  const cv::Size2d note = ShownSize(layout_);
  // Uses the grown area, so that position and size match the pixels. On a 150 by 70 mm note, a
  // centre at (100, 20) is (25, 15) from the middle with y up, which is (300, 180) in units.
  const cv::Point2d from_centre(area_.center().x() - note.width / 2, note.height / 2 - area_.center().y());
  return {.bytes = {bytes.begin(), bytes.end()},
          .extension = extension,
          .position = from_centre * units,
          .size = cv::Size2d(area_.width(), area_.height()) * units};
}

}  // namespace valmora::packager
