/*
 * Places the note and the panels around it for each orientation, and turns zoom and pan into
 * offsets of the note's area. The note's shape and the orientation together decide whether its
 * pictures need a quarter turn. Setting the zoom or the pan only stores a clamped value, and
 * UpdateBnkOffsets must follow to show it. A new orientation runs through the whole layout again
 * but keeps the zoom.
 */
#include "catalogue/all_signs/all_signs_scene_imposer.h"

#include <algorithm>

#include "catalogue/all_signs/all_signs_widgets.h"
#include "foundation/layout/status_bar.h"

namespace valmora {
namespace {

constexpr double kSideOffset = 50;
// Also the divisor for the pan limits, which reach the values below at this zoom.
constexpr double kMaxZoom = 1500;
// How far a fully zoomed note may be panned either way.
constexpr QPointF kPortraitPan(1050, 2250);
constexpr QPointF kLandscapePan(2750, 1350);

// How the two pictures lie for one pairing of note shape and orientation. Turns are in degrees,
// and the mirror is a factor for each axis of the scale.
struct NoteGeometry {
  const char* back_state;
  QVector3D front_turn;
  QVector3D reverse_turn;
  QVector3D reverse_mirror;
  bool is_turned;  // The picture lies across the canvas, and is scaled down to it.
};

// The picture is turned when the longer sides of note and screen do not match. The back of an
// upright note is mirrored by a negative scale, that of a wide note by a half turn within
// reverse_turn.
NoteGeometry GeometryOf(bool upright_note, bool landscape) {
  if (upright_note) {
    return landscape ? NoteGeometry{"OnRVertical", {0, 0, 90}, {0, 0, -90}, {1, -1, 1}, true}
                     : NoteGeometry{"OnRHorisontal", {}, {}, {-1, 1, 1}, false};
  }
  return landscape ? NoteGeometry{"OnRHorisontal", {}, {0, 180, 0}, {1, 1, 1}, false}
                   : NoteGeometry{"OnRVertical", {0, 0, -90}, {180, 0, -90}, {1, 1, 1}, true};
}

}  // namespace

void AllSignsSceneImposer::InitBnkSizes() {
  // The height must not be zero. A note of 1800 by 800 gives 2.25; in portrait it is turned, so
  // the canvas gets 1 / 2.25 = 0.44 and the pictures are scaled by 0.44.
  const float ratio = BnkSize.x() / BnkSize.y();
  const NoteGeometry geometry = GeometryOf(IsVerticalBnk(), IsHorisontal());
  // The back's resting state depends on shape and orientation, so it is chosen anew at each call.
  // The front plays nothing here.
  if (DataTransferer::TransferObject.Side == "2") PlayState(BanknoteCanvas, geometry.back_state);

  const float scale = geometry.is_turned ? std::min(ratio, 1 / ratio) : 1;
  BanknoteCanvas->SetAspectRatio(geometry.is_turned ? 1 / ratio : ratio);
  FrontImage->SetAspectRatio(ratio);
  FrontImage->SetEulerAngles(geometry.front_turn);
  FrontImage->SetLocalScale({scale, scale, 1});
  ReverseImage->SetAspectRatio(ratio);
  ReverseImage->SetEulerAngles(geometry.reverse_turn);
  // The product is taken axis by axis: a mirror of {-1, 1, 1} with a scale of 1 gives a width of
  // -1 and leaves the height alone.
  ReverseImage->SetLocalScale(geometry.reverse_mirror * QVector3D(scale, scale, 1));
  for (Node* shadow : {FrontImageShadow, ReverseImageShadow}) {
    shadow->SetLocalScale(IsVerticalBnk() ? QVector3D(2.47F, 1.05F, 1) : QVector3D(1.074F, 2.4166F, 1));
    shadow->SetEulerAngles({0, 0, IsVerticalBnk() ? 90.0F : 0.0F});
  }
}

void AllSignsSceneImposer::SetZoomCf(double zoom) {
  zoomCf = std::clamp(zoom, 0.0, kMaxZoom);
  // A smaller zoom allows less pan, so the stored pan is clamped again; at zoom 0 it becomes zero.
  NormalizeDeltaXY(IsHorisontal());
}

void AllSignsSceneImposer::SetDelta(QPointF delta) {
  delta_ = delta;
  NormalizeDeltaXY(IsHorisontal());
}

void AllSignsSceneImposer::UpdateBnkOffsets() {
  const QPointF outward(zoomCf, zoomCf);
  // In portrait, with no safe area, no pan and a zoom of 100, the lower-left offset is (50 - 100,
  // 270 - 100) = (-50, 170) and the upper-right one (50, -220). Pan is added to both corners, so
  // it moves the area without resizing it.
  CanvasTouchContent->SetOffsets(
      QPointF(kSideOffset, offsetBottom + CurrentSafeArea.Bottom) - outward + delta_,
      QPointF(-kSideOffset, -offsetTop) + outward + delta_);
  // One of the two buttons is shown at any zoom, and they change places just above zero.
  RotateButton->SetActive(zoomCf <= 0.5);
  StaticRotateButton->SetActive(zoomCf > 0.5);
}

void AllSignsSceneImposer::OnNewOrientation(DisplayOrientation newOrientation,
                                            const SafeAreaValues& safeArea) {
  const bool wide = IsHorisontal();
  InitBnkSizes();
  ButtonsPanel->SetSizeDelta(QPointF(0, wide ? 180 : 220));
  CanvasTop->SetSizeDelta(QPointF(0, wide ? 180 : 270));
  CloseModificationTopBtn->SetSizeDelta(CanvasTop->SizeDelta());
  CloseModificationBottomBtn->SetOffsetMax(QPointF(0, wide ? -330 : -420));
  for (Node* icon : {RotateIcon, StaticRotateIcon}) icon->SetEulerAngles({0, 0, wide ? 90.0F : 0.0F});
  // Sets the top and bottom offsets that UpdateBnkOffsets reads, so it has to come first. The pan
  // is clamped again in between because each orientation has its own limits.
  wide ? SetHorisontalOrientation() : SetVerticalOrientation();
  NormalizeDeltaXY(wide);
  UpdateBnkOffsets();
  PlaceDebugCloseButton();

  StatusBarUiMover::InitAll();
  ApplySafeArea(safeArea);
  menu_->UpdateOrientation(newOrientation, safeArea);
  // Marks already on the note must move to their new anchors; later ones take the current
  // orientation when they are made.
  for (const Node* child : SignButtons->Children()) {
    if (auto* button = child->GetComponent<SignButton>()) button->SetPivot(newOrientation);
  }
}

void AllSignsSceneImposer::NormalizeDeltaXY(bool isHorisontal) {
  // The limit grows in proportion to the zoom: in portrait a zoom of 750, half the maximum, allows
  // 525 sideways and 1125 up or down.
  const QPointF limit = (isHorisontal ? kLandscapePan : kPortraitPan) * (zoomCf / kMaxZoom);
  delta_ = {std::clamp(delta_.x(), -limit.x(), limit.x()), std::clamp(delta_.y(), -limit.y(), limit.y())};
}

void AllSignsSceneImposer::SetVerticalOrientation() {
  offsetTop = 320;
  offsetBottom = 270;
  RotateButton->SetAnchors({1, 0.5}, {1, 0.5});
  StaticRotateButton->SetDock(Node::CenterRight);
  StaticRotateButton->SetAnchoredPosition({25, -25});
  PanelDescriptionCanvas->SetDock(Node::Bottom);
  PanelDescriptionCanvas->SetOffsets({0, 0}, {0, 1500});
  PanelDescriptionContainer->SetOffsetMax({0, 0});
}

void AllSignsSceneImposer::SetHorisontalOrientation() {
  offsetTop = 300;
  offsetBottom = 300;
  RotateButton->SetAnchors({0.5, 1}, {0.5, 1});
  StaticRotateButton->SetDock(Node::TopCenter);
  StaticRotateButton->SetAnchoredPosition({0, -148});
  PanelDescriptionCanvas->SetDock(Node::Right);
  PanelDescriptionCanvas->SetOffsets({-1600, 0}, {0, 0});
  PanelDescriptionContainer->SetOffsetMax({0, -180});
}

// A phone without a back key needs a button in its place.
void AllSignsSceneImposer::PlaceDebugCloseButton() {
  const bool shown = IsDebug && IsIos;
  const double width = IsHorisontal() ? 270 : 200;
  CloseForIosButton->SetActive(shown);
  CloseForIosButton->SetWidthDelta(width);
  ModificationButton->SetAnchoredX(shown ? -width : 0);
  BnkNameText->SetOffsetMax(QPointF(shown && !IsHorisontal() ? -650 : -270, 0));
  if (shown && ModHelpRoundTransform) ModHelpRoundTransform->SetAnchoredX(IsHorisontal() ? -330 : -255);
}

void AllSignsSceneImposer::ApplySafeArea(const SafeAreaValues& safe_area) {
  // Insets push inward, so the right one is negated: with 100 on the left and 40 on the right, a
  // row gets offsets of 100 and -40.
  const QPointF left(safe_area.Left, 0);
  const QPointF right(-safe_area.Right, 0);
  ButtonsPanel->SetAnchoredY(safe_area.Bottom);
  ButtonBnkInfo->SetAnchoredPosition(left);
  DescriptionContent->SetOffsetMax(right);
  for (Node* row : {TopPanelContent, ModificationsContainer, SignTypesContainer})
    row->SetOffsets(left, right);
  if (SignTypeHelpRoundTransform)
    SignTypeHelpRoundTransform->SetAnchoredPosition(QPointF(0, safe_area.Bottom - 20));
  if (BnkBgHelpTransform) BnkBgHelpTransform->SetOffsetMin(QPointF(50, safe_area.Bottom + 270));
}

}  // namespace valmora
