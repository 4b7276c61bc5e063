// Fits the feature screen to the orientation and the safe area.
#pragma once

#include "foundation/layout/imposer.h"
#include "foundation/navigation/menu_panel.h"
#include "platform/engine/device/screen.h"

namespace valmora {

// Takes its nodes from QML and uses them without a null check, so they must be bound before the
// first orientation arrives.
class SignInfoScreenImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* canvasTop MEMBER CanvasTop)
  Q_PROPERTY(valmora::Node* canvasDynamicTop MEMBER CanvasDynamicTop)
  Q_PROPERTY(valmora::Node* canvasDynamicBottom MEMBER CanvasDynamicBottom)
  Q_PROPERTY(valmora::Node* topPanelContent MEMBER TopPanelContent)
  Q_PROPERTY(valmora::Node* dynamicTopPanelContent MEMBER DynamicTopPanelContent)
  Q_PROPERTY(valmora::Node* canvasBottom MEMBER CanvasBottom)
  Q_PROPERTY(valmora::Node* canvasLeftRightButtons MEMBER CanvasLeftRightButtons)
  Q_PROPERTY(valmora::Node* panelDescriptionCanvas MEMBER PanelDescriptionCanvas)
  Q_PROPERTY(valmora::Node* panelDescriptionContainer MEMBER PanelDescriptionContainer)
  Q_PROPERTY(valmora::Node* descriptionContent MEMBER DescriptionContent)
  Q_PROPERTY(valmora::Node* helpsCloseButton MEMBER HelpsCloseButton)
  Q_PROPERTY(valmora::Node* appHelpsPlaySignRound MEMBER AppHelpsPlaySignRound)
  Q_PROPERTY(valmora::Node* appHelpsDynamicModeRound MEMBER AppHelpsDynamicModeRound)
  Q_PROPERTY(valmora::MenuPanel* menuPanel MEMBER menu_)

 protected:
  // Heights, docking and insets follow from the two arguments alone, so a later call replaces what
  // an earlier one set.
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override { ApplyStandardScreenPolicy(); }

 private:
  // Docks the panel to the right in landscape and to the bottom in portrait.
  void PlaceDescriptionPanel(bool landscape);
  // Applies the insets to other nodes than PlaceDescriptionPanel does, so the two do not undo each
  // other.
  void KeepInside(const SafeAreaValues& safe_area);

  // This bar and the two dynamic ones are 180 high in landscape and 270 in portrait.
  Node* CanvasTop = nullptr;
  Node* CanvasDynamicTop = nullptr;
  // Also raised by the bottom inset, which keeps its height.
  Node* CanvasDynamicBottom = nullptr;
  Node* TopPanelContent = nullptr;
  Node* DynamicTopPanelContent = nullptr;
  Node* CanvasBottom = nullptr;
  Node* CanvasLeftRightButtons = nullptr;
  Node* PanelDescriptionCanvas = nullptr;
  Node* PanelDescriptionContainer = nullptr;
  // Gets the right inset alone, since the panel touches the right edge in both orientations.
  Node* DescriptionContent = nullptr;
  Node* HelpsCloseButton = nullptr;
  // What the guided tour highlights.
  Node* AppHelpsPlaySignRound = nullptr;
  Node* AppHelpsDynamicModeRound = nullptr;
  MenuPanel* menu_ = nullptr;
};

// Shares its node among its children: one above the other in portrait, side by side in landscape.
class SignInfoOrientation : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  // Goes by the screen's orientation, while later changes go by the way the device is held.
  void Start() override;
  void Update() override;

 private:
  // Replaces the node's layout group; true stacks the children.
  void Rebuild(bool portrait);

  // The screen orientation seen by the last update that found the device not lying flat; empty
  // until then.
  std::optional<ScreenOrientation> _currentOrientation;
};

}  // namespace valmora
