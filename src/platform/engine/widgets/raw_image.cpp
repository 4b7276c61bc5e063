/*
 * Turns a picture or a built-in drawing into a node of the scene graph. Setters only store and
 * schedule: a drawing is rasterised at polish into the main texture, the material's signal then
 * asks for a repaint, and updatePaintNode hands everything to a PictureNode. Below a RoundWindow
 * it also passes the transform that cuts the picture to the circle.
 */
#include "platform/engine/widgets/raw_image.h"

#include <QCache>
#include <QImageReader>
#include <QQuickWindow>
#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/widgets/picture_node.h"
#include "platform/engine/widgets/round_window.h"

namespace valmora {
namespace {

constexpr QSize kLargestDrawing(2048, 2048);
// Room for exactly one drawing of the largest size at four bytes a pixel: 2048 * 2048 * 4 = 16 <<
// 20.
constexpr qsizetype kDrawingCacheBytes = 16 << 20;

QImage Rasterise(const QString& path, QSize pixels) {
  static QCache<QString, QImage> cache(kDrawingCacheBytes);
  const QString key = QString("%1 %2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
  if (const QImage* known = cache.object(key)) return *known;

  QImageReader reader(":/" + path + ".svg");
  // Set before the read, so that the vectors are drawn at this size and not scaled afterwards.
  reader.setScaledSize(pixels);
  const QImage picture = reader.read();
  if (picture.isNull()) Log::Warning("There is no drawing " + path.toStdString());
  // The cache owns its copy and may drop it at once, so the local picture is returned. A missing
  // drawing is cached too, at no cost, which keeps its warning from repeating at every polish.
  cache.insert(key, new QImage(picture), picture.sizeInBytes());
  return picture;
}

}  // namespace

RawImage::RawImage(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  connect(&material_, &Material::changed, this, &QQuickItem::update);
}

void RawImage::SetTexture(const QImage& picture) {
  // Comes first, as a drawing still set would replace the picture at the next polish.
  SetDrawing({});
  material_.SetTexture(Material::MainTex, picture);
}

void RawImage::SetDrawing(const QString& path) {
  if (std::exchange(drawing_, path) == path) return;
  // The pixel size depends on the canvas scale, so a new viewport needs a new raster. The unique
  // connection keeps repeated calls from adding more.
  connect(&Viewport::Instance(), &Viewport::changed, this, &QQuickItem::polish, Qt::UniqueConnection);
  polish();
  emit drawingChanged();
}

void RawImage::SetColor(const QColor& color) {
  if (std::exchange(color_, color) == color) return;
  update();
  emit colorChanged();
}

void RawImage::SetAlpha(float alpha) {
  QColor color = color_;
  // A NaN fails the comparison and becomes 0.
  color.setAlphaF(alpha > 0 ? std::min(alpha, 1.0F) : 0);
  SetColor(color);
}

void RawImage::SetMipmap(bool mipmap) {
  if (std::exchange(mipmap_, mipmap) != mipmap) update();
}

void RawImage::geometryChange(const QRectF& now, const QRectF& before) {
  Node::geometryChange(now, before);
  if (now.size() == before.size()) return;
  update();
  if (!drawing_.isEmpty()) polish();
}

void RawImage::updatePolish() {
  // Twice the size on the screen keeps edges clean between pixels and while the node is scaled up.
  const QSize pixels = (size() * Screen::CanvasScale() * 2).toSize().boundedTo(kLargestDrawing);
  if (!drawing_.isEmpty() && !pixels.isEmpty()) {
    // A raster from the cache has the same cache key as before, so an unchanged size causes no
    // repaint.
    material_.SetTexture(Material::MainTex, Rasterise(drawing_, pixels));
  }
}

void RawImage::FollowRoundWindow() {
  if (WindowFromPicture() != drawn_window_from_picture_) update();
}

std::optional<QTransform> RawImage::WindowFromPicture() const {
  if (material_.HasShaderOfItsOwn()) return std::nullopt;
  const RoundWindow* round = nullptr;
  for (QQuickItem* above = parentItem(); above && !round; above = above->parentItem()) {
    round = qobject_cast<const RoundWindow*>(above);
  }
  // Sizes of zero would be divided by below, or leave nothing to draw.
  if (!round || round->width() <= 0 || round->height() <= 0 || width() <= 0 || height() <= 0) {
    return std::nullopt;
  }
  const QPointF origin = round->mapFromItem(this, QPointF(0, 0));
  const QPointF across = round->mapFromItem(this, QPointF(width(), 0)) - origin;
  const QPointF down = round->mapFromItem(this, QPointF(0, height())) - origin;
  const double w = round->width();
  const double h = round->height();
  // A picture 50 wide at x = 25 in a window 100 wide gets scale 0.5 and offset 0.25, so it spans
  // 0.25 to 0.75.
  return QTransform(across.x() / w, across.y() / h, down.x() / w, down.y() / h, origin.x() / w,
                    origin.y() / h);
}

QSGNode* RawImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Remembered so that FollowRoundWindow repaints only when the picture has moved within the
  // window.
  drawn_window_from_picture_ = WindowFromPicture();
  const QString shader = drawn_window_from_picture_ ? "windowed_picture.frag" : material_.Shader();
  std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
  // A node keeps its shader for life, so another shader needs a new node, and the old one is
  // deleted here.
  if (!node || node->Shader() != shader) node = std::make_unique<PictureNode>(shader);
  // A clear picture keeps its textures, but covers no pixels.
  node->Show(*window(), material_, color_, color_.alpha() == 0 ? QSizeF(0, 0) : size(),
             mipmap_ && drawing_.isEmpty(), drawn_window_from_picture_.value_or(QTransform()));
  return node.release();
}

}  // namespace valmora
