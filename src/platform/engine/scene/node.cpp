/*
 * Places a rectangle by anchors, pivot and offsets with y up, and writes the result to a Qt item
 * whose y runs down. Layout setters hand an edit to Change(), which takes over a free node where
 * it stands, stores the layout and places it; a resized parent places it again. While a template
 * is being made Place() does nothing, and componentComplete() settles the collected values first.
 * Turns and scales leave the geometry alone and go into one matrix that UpdatePose() builds around
 * the pivot.
 */
#include "platform/engine/scene/node.h"

#include <QMatrix4x4>
#include <cmath>
#include <deque>

#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

QPointF Times(QPointF a, QPointF b) { return {a.x() * b.x(), a.y() * b.y()}; }

// The anchors of each dock; its pivot lies midway between them.
std::pair<QPointF, QPointF> AnchorsOf(Node::Dock dock) {
  // Indexed by the enum's value, so the rows must keep the order of Node::Dock. With y up, 1 is
  // the top: Top is (0, 1) to (1, 1).
  constexpr std::pair<QPointF, QPointF> kAnchors[] = {
      {{.5, .5}, {.5, .5}}, {{0, 0}, {1, 1}}, {{0, 0}, {0, 1}},   {{1, 0}, {1, 1}}, {{0, 1}, {1, 1}},
      {{0, 0}, {1, 0}},     {{0, 1}, {0, 1}}, {{.5, 1}, {.5, 1}}, {{1, 1}, {1, 1}}, {{0, .5}, {0, .5}},
      {{1, .5}, {1, .5}},   {{0, 0}, {0, 0}}, {{.5, 0}, {.5, 0}}, {{1, 0}, {1, 0}}};
  return kAnchors[dock];
}

// FitInside stays within the rectangle and Envelope covers it. For 1440 by 2560, FitInside with
// ratio 2 is not too wide (1440 < 5120), so it keeps the width and gives 1440 by 720; Envelope
// with ratio 1 keeps the height and gives 2560 by 2560. A ratio that is zero, negative or not
// finite leaves the size alone.
QPointF WithAspect(QPointF size, Node::AspectMode mode, double ratio) {
  if (mode == Node::NoAspect || !std::isfinite(ratio) || ratio <= 0) return size;
  const bool too_wide = size.x() > size.y() * ratio;
  const bool keep_height = mode == Node::WidthFromHeight || (mode == Node::FitInside && too_wide) ||
                           (mode == Node::Envelope && !too_wide);
  return keep_height ? QPointF(size.y() * ratio, size.y()) : QPointF(size.x(), size.x() / ratio);
}

}  // namespace

class Node::Pose : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  void Set(const QTransform& transform) {
    if (std::exchange(transform_, transform) != transform) update();
  }
  void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(transform_); }

 private:
  QTransform transform_;
};

QPointF Node::Layout::OffsetMin() const { return anchored_position - Times(size_delta, pivot); }
QPointF Node::Layout::OffsetMax() const { return OffsetMin() + size_delta; }

// The pivot must be final here, because the position is the pivot's place between the corners.
// Offsets (10, 20) and (-30, -40) with pivot (0, 1) give a size delta of (-40, -60) and a position
// of (10, -40).
void Node::Layout::SetOffsets(QPointF min, QPointF max) {
  size_delta = max - min;
  anchored_position = min + Times(size_delta, pivot);
}

QPointF Node::Layout::AnchorPoint(QPointF parent_size) const {
  return Times(parent_size, anchor_min + Times(anchor_max - anchor_min, pivot));
}

Node::Node(QQuickItem* parent) : QQuickItem(parent) {
  // By signal and not by call, because viewDistance is a MEMBER property: writing it runs no
  // setter here, only emits poseChanged.
  connect(this, &Node::poseChanged, this, &Node::UpdatePose);
  FollowParent();
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  setVisible(active);
  emit activeChanged();
}

void Node::SetDock(Dock dock) {
  dock_ = dock;
  Change([dock](Layout& layout) {
    std::tie(layout.anchor_min, layout.anchor_max) = AnchorsOf(dock);
    layout.pivot = (layout.anchor_min + layout.anchor_max) / 2;
  });
}

void Node::SetAnchorMin(QPointF anchor) {
  // Also kept apart, because a dock set later in the template overwrites the layout's anchors;
  // componentComplete() puts these back.
  if (!isComponentComplete()) template_anchor_min_ = anchor;
  Change([anchor](Layout& layout) { layout.anchor_min = anchor; });
}

void Node::SetAnchorMax(QPointF anchor) {
  if (!isComponentComplete()) template_anchor_max_ = anchor;
  Change([anchor](Layout& layout) { layout.anchor_max = anchor; });
}

void Node::SetAnchors(QPointF min, QPointF max) {
  Change(
      [min, max](Layout& layout) { std::tie(layout.anchor_min, layout.anchor_max) = std::pair(min, max); });
}

void Node::SetPivot(QPointF pivot) {
  if (!isComponentComplete()) {
    template_pivot_ = pivot;
    return;
  }
  Change([pivot](Layout& layout) { layout.pivot = pivot; });
}

void Node::SetAnchoredPosition(QPointF position) {
  Change([position](Layout& layout) { layout.anchored_position = position; });
}

void Node::SetSizeDelta(QPointF size) {
  Change([size](Layout& layout) { layout.size_delta = size; });
}

void Node::SetOffsetMin(QPointF offset) {
  if (isComponentComplete()) return SetOffsets(offset, OffsetMax());
  template_offset_min_ = offset;
  placed_ = true;
}

void Node::SetOffsetMax(QPointF offset) {
  if (isComponentComplete()) return SetOffsets(OffsetMin(), offset);
  template_offset_max_ = offset;
  placed_ = true;
}

void Node::SetOffsets(QPointF min, QPointF max) {
  Change([min, max](Layout& layout) { layout.SetOffsets(min, max); });
}

QVector3D Node::LocalPosition() const {
  const Layout layout = CurrentLayout();
  const QPointF position = layout.AnchorPoint(ParentSize()) + layout.anchored_position - ParentPivotPoint();
  return {QVector2D(position), static_cast<float>(-z())};
}

void Node::SetLocalPosition(QVector3D position) {
  // layout_ will do for a free node too: CurrentLayout() differs from it only in position and size
  // delta, never in anchors or pivot.
  SetAnchoredPosition(position.toPointF() + ParentPivotPoint() - layout_.AnchorPoint(ParentSize()));
  setZ(-position.z());
}

void Node::SetAspectMode(AspectMode mode) {
  aspect_mode_ = mode;
  // The empty edit takes over a free node. If the node is placed already, Change() sees no
  // difference and returns, so Place() has to be called for the new mode.
  Change([](Layout&) {});
  Place();
}

void Node::SetAspectRatio(double ratio) {
  if (std::exchange(aspect_ratio_, ratio) == ratio) return;
  Place();
  emit layoutChanged();
}

void Node::SetFitHeight(bool fit) {
  fit_height_ = fit;
  connect(this, &QQuickItem::implicitHeightChanged, this, &Node::Place, Qt::UniqueConnection);
  Place();
}

void Node::SetEulerAngles(QVector3D angles) {
  if (std::exchange(euler_angles_, angles) != angles) emit poseChanged();
}

void Node::SetLocalRotation(const QQuaternion& rotation) {
  SetEulerAngles(rotation.normalized().toEulerAngles());
}

void Node::SetLocalScale(QVector3D scale) {
  if (std::exchange(local_scale_, scale) != scale) emit poseChanged();
}

QPointF Node::ToScreen(QPointF local) const {
  const QPointF in_window = mapToScene(PivotInItem() + QPointF(local.x(), -local.y()));
  return {in_window.x(), Screen::Height() - in_window.y()};
}

QPointF Node::FromScreen(QPointF screen) const {
  const QPointF from_pivot = mapFromScene({screen.x(), Screen::Height() - screen.y()}) - PivotInItem();
  return {from_pivot.x(), -from_pivot.y()};
}

std::array<QPointF, 4> Node::ScreenCorners() const {
  const auto corner = [this](QPointF at) { return ToScreen(Times(at - Pivot(), {width(), height()})); };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

QList<Node*> Node::Children() const {
  QList<Node*> nodes;
  for (QQuickItem* child : childItems()) {
    if (auto* node = qobject_cast<Node*>(child)) nodes.append(node);
  }
  return nodes;
}

Node* Node::Find(const QString& name) const {
  // Breadth first, so a nearer node wins over a deeper one. Items that are not nodes are queued as
  // well, since nodes may lie below them.
  for (std::deque<const QQuickItem*> queue{this}; !queue.empty(); queue.pop_front()) {
    for (QQuickItem* child : queue.front()->childItems()) {
      if (auto* node = qobject_cast<Node*>(child); node && node->objectName() == name) return node;
      queue.push_back(child);
    }
  }
  return nullptr;
}

void Node::componentComplete() {
  // Anchors and pivot come before the offsets, which SetOffsets() turns into a position by the
  // pivot. An offset that the template left out is read from the layout.
  layout_.anchor_min = template_anchor_min_.value_or(layout_.anchor_min);
  layout_.anchor_max = template_anchor_max_.value_or(layout_.anchor_max);
  layout_.pivot = template_pivot_.value_or(layout_.pivot);
  layout_.SetOffsets(template_offset_min_.value_or(layout_.OffsetMin()),
                     template_offset_max_.value_or(layout_.OffsetMax()));
  QQuickItem::componentComplete();
  FollowParent();
  UpdatePose();
  emit layoutChanged();
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) UpdatePose();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged) FollowParent();
}

Node::Layout Node::CurrentLayout() const {
  if (placed_ || !isComponentComplete()) return layout_;
  Layout layout = layout_;
  // A free node's layout is read back from its geometry. At x 100, y 200, 300 by 400 in a parent
  // of 1440 by 2560, the lower-left corner is (100, 1960), which with central anchors gives
  // offsets (-620, 680) and (-320, 1080).
  const QPointF lower_left(x(), ParentSize().y() - y() - height());
  layout.SetOffsets(lower_left - Times(ParentSize(), layout.anchor_min),
                    lower_left + QPointF(width(), height()) - Times(ParentSize(), layout.anchor_max));
  return layout;
}

void Node::Change(const std::function<void(Layout&)>& edit) {
  Layout layout = CurrentLayout();
  edit(layout);
  if (placed_ && layout == layout_) return;
  layout_ = layout;
  // The first edit of a free node also has to connect to the parent, which FollowParent() does
  // before it places.
  if (std::exchange(placed_, true)) {
    Place();
  } else {
    FollowParent();
  }
  UpdatePose();
  emit layoutChanged();
}

QPointF Node::ParentSize() const {
  return parentItem() ? QPointF(parentItem()->width(), parentItem()->height()) : QPointF();
}

QPointF Node::ParentPivotPoint() const {
  return Times(ParentSize(), ParentNode() ? ParentNode()->Pivot() : QPointF(0.5, 0.5));
}

QPointF Node::PivotInItem() const { return {width() * Pivot().x(), height() * (1 - Pivot().y())}; }

void Node::FollowParent() {
  if (!placed_ || !isComponentComplete()) return;
  // Otherwise a former parent's resizing would still place the node.
  for (const auto& connection : parent_connections_) disconnect(connection);
  if (!parentItem()) return;
  parent_connections_ = {connect(parentItem(), &QQuickItem::widthChanged, this, &Node::Place),
                         connect(parentItem(), &QQuickItem::heightChanged, this, &Node::Place)};
  Place();
}

void Node::Place() {
  if (!placed_ || !isComponentComplete()) return;
  const QPointF parent_size = ParentSize();
  const QPointF span = Times(parent_size, layout_.anchor_max - layout_.anchor_min);
  // Span plus delta then equals the implicit height, however far the anchors stretch.
  if (fit_height_) layout_.size_delta.setY(implicitHeight() - span.y());
  const QPointF size = WithAspect(span + layout_.size_delta, aspect_mode_, aspect_ratio_);
  const QPointF lower_left =
      layout_.AnchorPoint(parent_size) + layout_.anchored_position - Times(size, layout_.pivot);
  setPosition({lower_left.x(), parent_size.y() - lower_left.y() - size.y()});
  // Last, because a new width may change the implicit height, which places the node again.
  setSize({size.x(), size.y()});
}

void Node::UpdatePose() {
  if (!pose_) {
    if (euler_angles_.isNull() && local_scale_ == QVector3D(1, 1, 1)) return;
    pose_ = new Pose(this);
    pose_->appendToItem(this);
  }
  // Where the item's x and y axes point once turned; the item's y runs down.
  const QVector3D right = LocalRotation().rotatedVector({local_scale_.x(), 0, 0});
  const QVector3D down = LocalRotation().rotatedVector({0, -local_scale_.y(), 0});
  // The first two rows say where x and y go, and the third column is the perspective divisor. A
  // point that turns 1000 nearer has z -1000, so from a distance of 4000 the divisor is 0.75 and
  // it is drawn 1.33 times as far from the pivot.
  const QTransform projection(right.x(), -right.y(), right.z() / view_distance_,  //
                              down.x(), -down.y(), down.z() / view_distance_,     //
                              0, 0, 1);
  const QPointF pivot = PivotInItem();
  pose_->Set(QTransform::fromTranslate(-pivot.x(), -pivot.y()) * projection *
             QTransform::fromTranslate(pivot.x(), pivot.y()));
}

}  // namespace valmora
