/*
 * Places the bars, the description panel and the buttons for an orientation and its safe area, and
 * rebuilds the group that shares out a node's children. For a new orientation the imposer sets
 * heights and docking, then the insets, and then passes the change on to the menu, the status bar
 * and the description panels. SignInfoOrientation works apart from it, comparing the screen's
 * orientation on its updates.
 */
#include "catalogue/feature/sign_info_layout.h"

#include "catalogue/description/description_panel_controller.h"
#include "foundation/layout/auto_rotate.h"
#include "foundation/layout/status_bar.h"
#include "platform/engine/widgets/layout.h"

namespace valmora {

void SignInfoScreenImposer::OnNewOrientation(DisplayOrientation newOrientation,
                                             const SafeAreaValues& safeArea) {
  const bool landscape = newOrientation == DisplayOrientation::Landscape;
  for (Node* bar : {CanvasTop, CanvasDynamicTop, CanvasDynamicBottom})
    bar->SetHeightDelta(landscape ? 180 : 270);
  PlaceDescriptionPanel(landscape);
  KeepInside(safeArea);
  menu_->UpdateOrientation(newOrientation, safeArea);
  StatusBarUiMover::InitAll();
  for (auto* panel : Components::FindAll<DescriptionPanelController>()) panel->UpdatePanelOffsets();
}

void SignInfoScreenImposer::PlaceDescriptionPanel(bool landscape) {
  PanelDescriptionCanvas->SetDock(landscape ? Node::Right : Node::Bottom);
  // Clears what the other orientation left before the new size is set: 1200 wide at the right
  // edge, or 850 high at the bottom.
  PanelDescriptionCanvas->SetOffsets({0, 0}, {0, 0});
  PanelDescriptionCanvas->SetSizeDelta(landscape ? QPointF(1200, 0) : QPointF(0, 850));
  // Matches the height of the top bars in landscape, so that the panel at the side starts below
  // them.
  PanelDescriptionContainer->SetOffsetMax(landscape ? QPointF(0, -180) : QPointF(0, 0));
}

void SignInfoScreenImposer::KeepInside(const SafeAreaValues& safe_area) {
  const double left = safe_area.Left;
  const double right = safe_area.Right;
  const double bottom = safe_area.Bottom;
  for (Node* band : {TopPanelContent, DynamicTopPanelContent, CanvasLeftRightButtons}) {
    // Right insets are negated because a negative offset moves the right edge inwards.
    band->SetOffsets({left, 0}, {-right, 0});
  }
  CanvasBottom->SetOffsets({left, bottom}, {-right, 0});
  DescriptionContent->SetOffsetMax({-right, 0});
  HelpsCloseButton->SetAnchoredPosition({15 - right, 15});
  CanvasDynamicBottom->SetAnchoredY(bottom);
  AppHelpsPlaySignRound->SetAnchoredPosition({0, bottom + 30});
  AppHelpsDynamicModeRound->SetAnchoredPosition({-right, bottom});
}

void SignInfoOrientation::Start() {
  Rebuild(!IsLandscape(Screen::Orientation()));
  AutoRotateInitier::InitAutoRotate();
}

void SignInfoOrientation::Update() {
  const DeviceOrientation held = Device::Current().Orientation();
  // A device lying flat tells nothing about portrait or landscape. The stored orientation stays
  // untouched meanwhile, so a turn of the screen is still noticed once the device is raised.
  if (held == DeviceOrientation::FaceUp || held == DeviceOrientation::FaceDown) return;
  // The stored value is empty at first, so the first update that gets here rebuilds the group even
  // if the screen has not turned.
  if (std::exchange(_currentOrientation, Screen::Orientation()) == Screen::Orientation()) return;
  Rebuild(held == DeviceOrientation::Portrait || held == DeviceOrientation::PortraitUpsideDown);
}

void SignInfoOrientation::Rebuild(bool portrait) {
  // The old group goes first, so that the node does not carry two with different directions.
  Components::Destroy(GetNode()->GetComponent<LayoutGroup>());
  auto* group = new LayoutGroup(GetNode());
  group->IsVertical = portrait;
  group->Expands = true;
}

}  // namespace valmora
