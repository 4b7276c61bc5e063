// A rectangle of a scene. Its measures are layout units with y pointing up; the flip to Qt's coordinates
// happens here and nowhere else.
#pragma once

#include <QQuaternion>
#include <QQuickItem>
#include <QVector3D>
#include <array>
#include <optional>

namespace valmora {

// A node is free, and placed by Qt like any item (anchors, Column, x and y), until its dock, anchors,
// anchored position, size delta, offsets or aspect mode are set. From then on those place it.
class Node : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
  Q_PROPERTY(Dock dock READ GetDock WRITE SetDock)
  Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY layoutChanged)
  Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY layoutChanged)
  Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot NOTIFY layoutChanged)
  Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY layoutChanged)
  Q_PROPERTY(QPointF sizeDelta READ SizeDelta WRITE SetSizeDelta NOTIFY layoutChanged)
  Q_PROPERTY(QPointF offsetMin READ OffsetMin WRITE SetOffsetMin NOTIFY layoutChanged)
  Q_PROPERTY(QPointF offsetMax READ OffsetMax WRITE SetOffsetMax NOTIFY layoutChanged)
  Q_PROPERTY(AspectMode aspectMode READ GetAspectMode WRITE SetAspectMode)
  Q_PROPERTY(double aspectRatio READ AspectRatio WRITE SetAspectRatio NOTIFY layoutChanged)
  Q_PROPERTY(bool fitHeight READ FitsHeight WRITE SetFitHeight)
  Q_PROPERTY(QVector3D eulerAngles READ EulerAngles WRITE SetEulerAngles NOTIFY poseChanged)
  Q_PROPERTY(QVector3D localScale READ LocalScale WRITE SetLocalScale NOTIFY poseChanged)
  Q_PROPERTY(double viewDistance MEMBER view_distance_ NOTIFY poseChanged)

 public:
  // Anchors and pivot in one word. A side stretches along that edge; Fill stretches both ways.
  enum Dock {
    Center,
    Fill,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
  };
  Q_ENUM(Dock)

  // How the node gets its aspect ratio, given the rectangle that its anchors and offsets describe.
  enum AspectMode { NoAspect, FitInside, Envelope, WidthFromHeight, HeightFromWidth };
  Q_ENUM(AspectMode)

  explicit Node(QQuickItem* parent = nullptr);

  // An inactive node is hidden with all that is below it, and their components rest.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  bool IsActiveInHierarchy() const { return isVisible(); }

  Dock GetDock() const { return dock_; }
  void SetDock(Dock dock);

  // Fractions of the parent, and for the pivot of the node itself, from the lower-left corner.
  QPointF AnchorMin() const { return layout_.anchor_min; }
  QPointF AnchorMax() const { return layout_.anchor_max; }
  QPointF Pivot() const { return layout_.pivot; }
  void SetAnchorMin(QPointF anchor);
  void SetAnchorMax(QPointF anchor);
  void SetAnchors(QPointF min, QPointF max);
  void SetPivot(QPointF pivot);

  // The pivot's place relative to the anchors, and the size beyond the span between them.
  QPointF AnchoredPosition() const { return CurrentLayout().anchored_position; }
  QPointF SizeDelta() const { return CurrentLayout().size_delta; }
  void SetAnchoredPosition(QPointF position);
  void SetSizeDelta(QPointF size);
  void SetAnchoredX(double x) { SetAnchoredPosition({x, AnchoredPosition().y()}); }
  void SetAnchoredY(double y) { SetAnchoredPosition({AnchoredPosition().x(), y}); }
  void SetWidthDelta(double width) { SetSizeDelta({width, SizeDelta().y()}); }
  void SetHeightDelta(double height) { SetSizeDelta({SizeDelta().x(), height}); }

  // The lower-left corner from the minimum anchor, and the upper-right corner from the maximum anchor.
  QPointF OffsetMin() const { return CurrentLayout().OffsetMin(); }
  QPointF OffsetMax() const { return CurrentLayout().OffsetMax(); }
  void SetOffsetMin(QPointF offset);
  void SetOffsetMax(QPointF offset);
  void SetOffsets(QPointF min, QPointF max);

  // The pivot's place relative to the parent's pivot. A greater z lies behind its siblings.
  QVector3D LocalPosition() const;
  void SetLocalPosition(QVector3D position);

  AspectMode GetAspectMode() const { return aspect_mode_; }
  void SetAspectMode(AspectMode mode);
  double AspectRatio() const { return aspect_ratio_; }  // Width over height.
  void SetAspectRatio(double ratio);

  // Whether the height is the implicit height, as that of a label's text.
  bool FitsHeight() const { return fit_height_; }
  void SetFitHeight(bool fit);

  // About the pivot, in degrees, applied in the order z, x, y. Positive angles turn the node
  // counter-clockwise, its top away and its right side nearer. The node is seen in perspective from
  // viewDistance, and lies flat in its parent.
  QVector3D EulerAngles() const { return euler_angles_; }
  void SetEulerAngles(QVector3D angles);
  QQuaternion LocalRotation() const { return QQuaternion::fromEulerAngles(euler_angles_); }
  void SetLocalRotation(const QQuaternion& rotation);
  QVector3D LocalScale() const { return local_scale_; }
  void SetLocalScale(QVector3D scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }

  // Between points relative to the pivot and screen pixels from the lower-left corner.
  QPointF ToScreen(QPointF local) const;
  QPointF FromScreen(QPointF screen) const;
  // Lower-left, upper-left, upper-right, lower-right.
  std::array<QPointF, 4> ScreenCorners() const;

  Node* ParentNode() const { return qobject_cast<Node*>(parentItem()); }
  QList<Node*> Children() const;
  // The nearest node below this one whose objectName is `name`, or null.
  Node* Find(const QString& name) const;

  template <typename T>
  T* GetComponent() const {
    return findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
  }

 signals:
  void activeChanged();
  void layoutChanged();
  void poseChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  struct Layout {
    QPointF anchor_min{0.5, 0.5};
    QPointF anchor_max{0.5, 0.5};
    QPointF pivot{0.5, 0.5};
    QPointF anchored_position;
    QPointF size_delta;

    QPointF OffsetMin() const;
    QPointF OffsetMax() const;
    void SetOffsets(QPointF min, QPointF max);
    // Where the anchors put the pivot in a parent of that size.
    QPointF AnchorPoint(QPointF parent_size) const;
    bool operator==(const Layout&) const = default;
  };
  class Pose;

  Layout CurrentLayout() const;
  void Change(const std::function<void(Layout&)>& edit);
  QPointF ParentSize() const;
  QPointF ParentPivotPoint() const;
  QPointF PivotInItem() const;
  void FollowParent();
  void Place();
  void UpdatePose();

  Layout layout_;
  bool placed_ = false;
  // A template's values arrive in any order, so those that depend on others wait for its completion.
  std::optional<QPointF> template_anchor_min_, template_anchor_max_, template_pivot_;
  std::optional<QPointF> template_offset_min_, template_offset_max_;
  std::array<QMetaObject::Connection, 2> parent_connections_;
  Dock dock_ = Center;
  AspectMode aspect_mode_ = NoAspect;
  double aspect_ratio_ = 1;
  bool fit_height_ = false;
  bool active_ = true;
  QVector3D euler_angles_;
  QVector3D local_scale_{1, 1, 1};
  double view_distance_ = 4000;
  Pose* pose_ = nullptr;
};

}  // namespace valmora
