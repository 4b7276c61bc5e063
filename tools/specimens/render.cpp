/*
 * Turns a note's layout into pixels: the whole side, chosen elements, or its opacity. The variants
 * differ in what they paint and how they reduce the result, while Picture sets up the region,
 * scale and pixel format for all of them. The painting itself runs on a thread of Qt's global
 * pool, and the caller waits for it.
 */
#include "specimens/render.h"

#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <future>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "specimens/lettering.h"
#include "specimens/paint/canvas.h"
#include "specimens/paint/composition.h"

namespace valmora::specimens {
namespace {

// Qt splits every fill among the threads of its pool, unless one of them is the caller. For the
// thousands of small shapes of a note that costs far more than it gains.
void RunOnPoolThread(const std::function<void()>& work) {
  // The pool takes a copyable function, which a packaged_task is not, hence the shared pointer.
  const auto task = std::make_shared<std::packaged_task<void()>>(work);
  std::future<void> done = task->get_future();
  QThreadPool::globalInstance()->start([task] { (*task)(); });
  // Waiting keeps what `work` captured by reference alive while it runs, and rethrows here what it
  // threw.
  done.get();
}

// Runs `paint` with a painter in note coordinates over the chosen region, and gives the result as BGRA.
cv::Mat Picture(const Layout& layout, int width_px, const RenderOptions& options,
                const std::function<void(QPainter&)>& paint) {
  const cv::Rect2d region = options.region.value_or(cv::Rect2d({0, 0}, layout.size));
  if (width_px < 1 || region.empty()) throw std::invalid_argument("The picture would be empty");
  const int height_px = std::max(1, cvRound(width_px * region.height / region.width));
  QImage image(width_px, height_px, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw std::invalid_argument("The picture would be too large");
  image.fill(Qt::transparent);

  RunOnPoolThread([&] {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A point first has the region's corner taken off and is then scaled. With the region (80, 10,
    // 50, 40) at 200 pixels wide, the scale is 4 and the point (90, 20) lands on pixel (40, 40).
    painter.scale(width_px / region.width, height_px / region.height);
    painter.translate(-region.x, -region.y);
    paint(painter);
  });
  image.convertTo(QImage::Format_ARGB32);
  // The Mat only borrows the image's memory, which goes when this function returns, so a clone
  // must leave instead.
  return cv::Mat(height_px, width_px, CV_8UC4, image.bits(), image.bytesPerLine()).clone();
}

}  // namespace

cv::Mat Render(const NoteSide& note, int width_px, const RenderOptions& options) {
  return Render(LayoutOf(note), width_px, options);
}

cv::Mat Render(const Layout& layout, int width_px, const RenderOptions& options) {
  cv::Mat picture = Picture(layout, width_px, options,
                            [&](QPainter& painter) { PaintSide(painter, layout, options.tilt); });
  cv::cvtColor(picture, picture, cv::COLOR_BGRA2BGR);
  return picture;
}

cv::Mat RenderElements(const Layout& layout, const std::function<bool(const Element&)>& chosen, int width_px,
                       const RenderOptions& options) {
  return Picture(layout, width_px, options,
                 [&](QPainter& painter) { PaintElements(painter, layout, options.tilt, chosen); });
}

cv::Mat RenderOpacity(const Layout& layout, int width_px, const RenderOptions& options) {
  const cv::Mat windows = Picture(layout, width_px, options, [&](QPainter& painter) {
    for (const Element& element : layout.elements) {
      if (element.feature == Feature::ClearWindow)
        painter.fillPath(WindowOutline(ToQt(element.box)), Qt::black);
    }
  });
  cv::Mat cover;
  cv::extractChannel(windows, cover, 3);
  // Alpha is 255 inside a window, so inverting gives 0 there; a smoothed edge of 64 becomes 191.
  return ~cover;
}

}  // namespace valmora::specimens
