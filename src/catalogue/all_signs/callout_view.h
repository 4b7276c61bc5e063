// Components for a note view with callouts beside the note. No present screen has that layout.
#pragma once

#include <optional>

#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

// Pinch scales its node and one finger then moves it. While it is zoomed, a tap toggles the marks and a
// double tap restores the view.
class PinchZoom : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(float zoomSpeed MEMBER ZoomSpeed)
  Q_PROPERTY(float minScale MEMBER MinScale)
  Q_PROPERTY(float maxScale MEMBER MaxScale)
  Q_PROPERTY(valmora::Node* modificationsCanvas MEMBER ModificationsCanvas)

 protected:
  void Update() override;

 private:
  void Rescale(float scale);
  void FollowFinger(const Touch& touch, float scale);
  void HideControls(bool hidden);
  void ShowMarks(bool shown);

  float ZoomSpeed = 0.001F;
  float MinScale = 0.3F;
  float MaxScale = 3;
  Node* ModificationsCanvas = nullptr;
  bool _isAllHidden = false;
  bool _isButtonOnBanknoteVisible = true;
  std::optional<Clock::time_point> tapped_at_;
};

// Keeps its node on a point of an upright note that fills the height of the parent.
class PositionOnBanknote : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double vericalProportion MEMBER VericalProportion)
  Q_PROPERTY(double vericalMargin MEMBER VericalMargin)
  Q_PROPERTY(double horizontalProportion MEMBER HorizontalProportion)
  Q_PROPERTY(double horizontalMargin MEMBER HorizontalMargin)
  Q_PROPERTY(double banknoteRatio MEMBER BanknoteRatio)

 protected:
  void Update() override;
  // From the parent's centre.
  QPointF PointOnNote() const;

  double HorizontalMargin = 0;

 private:
  double VericalProportion = 0.5;
  double VericalMargin = 0;
  double HorizontalProportion = 0.5;
  double BanknoteRatio = 2.3;
};

// Keeps a label at one side, level with such a point, and draws a leader line to it.
class ProportionalPosition : public PositionOnBanknote {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(IndentSide indentSide MEMBER side_)
  Q_PROPERTY(double indentValue MEMBER IndentValue)

 public:
  enum IndentSide { Left, Right };
  Q_ENUM(IndentSide)

 protected:
  void Start() override;
  void Update() override;

 private:
  IndentSide side_ = Left;
  double IndentValue = 0;
  QPointer<RawImage> LineGo;
};

}  // namespace valmora
