// Lays out the all-features screen, and holds the note's zoom and pan.
#pragma once

#include <QVector2D>

#include "foundation/layout/imposer.h"
#include "foundation/navigation/menu_panel.h"

namespace valmora {

// The template fills in the nodes through the properties, and the scene supplies the note's size.
// The scene also feeds in gestures through the zoom and pan setters, while the base class reports
// changes of orientation.
class AllSignsSceneImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isIos MEMBER IsIos)
  Q_PROPERTY(valmora::MenuPanel* menuPanel MEMBER menu_)
  Q_PROPERTY(valmora::Node* canvasTop MEMBER CanvasTop)
  Q_PROPERTY(valmora::Node* topPanelContent MEMBER TopPanelContent)
  Q_PROPERTY(valmora::Node* buttonBnkInfo MEMBER ButtonBnkInfo)
  Q_PROPERTY(valmora::Node* bnkNameText MEMBER BnkNameText)
  Q_PROPERTY(valmora::Node* modificationButton MEMBER ModificationButton)
  Q_PROPERTY(valmora::Node* closeForIosButton MEMBER CloseForIosButton)
  Q_PROPERTY(valmora::Node* modificationsContainer MEMBER ModificationsContainer)
  Q_PROPERTY(valmora::Node* closeModificationBottomBtn MEMBER CloseModificationBottomBtn)
  Q_PROPERTY(valmora::Node* closeModificationTopBtn MEMBER CloseModificationTopBtn)
  Q_PROPERTY(valmora::Node* buttonsPanel MEMBER ButtonsPanel)
  Q_PROPERTY(valmora::Node* signTypesContainer MEMBER SignTypesContainer)
  Q_PROPERTY(valmora::Node* signButtons MEMBER SignButtons)
  Q_PROPERTY(valmora::Node* canvasTouchContent MEMBER CanvasTouchContent)
  Q_PROPERTY(valmora::Node* banknoteCanvas MEMBER BanknoteCanvas)
  Q_PROPERTY(valmora::Node* frontImage MEMBER FrontImage)
  Q_PROPERTY(valmora::Node* reverseImage MEMBER ReverseImage)
  Q_PROPERTY(valmora::Node* frontImageShadow MEMBER FrontImageShadow)
  Q_PROPERTY(valmora::Node* reverseImageShadow MEMBER ReverseImageShadow)
  Q_PROPERTY(valmora::Node* rotateButton MEMBER RotateButton)
  Q_PROPERTY(valmora::Node* rotateIcon MEMBER RotateIcon)
  Q_PROPERTY(valmora::Node* staticRotateButton MEMBER StaticRotateButton)
  Q_PROPERTY(valmora::Node* staticRotateIcon MEMBER StaticRotateIcon)
  Q_PROPERTY(valmora::Node* panelDescriptionCanvas MEMBER PanelDescriptionCanvas)
  Q_PROPERTY(valmora::Node* panelDescriptionContainer MEMBER PanelDescriptionContainer)
  Q_PROPERTY(valmora::Node* descriptionContent MEMBER DescriptionContent)
  Q_PROPERTY(valmora::Node* modHelpRoundTransform MEMBER ModHelpRoundTransform)
  Q_PROPERTY(valmora::Node* signTypeHelpRoundTransform MEMBER SignTypeHelpRoundTransform)
  Q_PROPERTY(valmora::Node* bnkBgHelpTransform MEMBER BnkBgHelpTransform)

 public:
  // A square note counts as wide, since the comparison is strict.
  bool IsVerticalBnk() const { return BnkSize.x() < BnkSize.y(); }
  // Lays the note along the screen's longer side.
  void InitBnkSizes();

  // In layout units. The zoom pushes each edge of the note's area outward; every write clamps the pan.
  double ZoomCf() const { return zoomCf; }
  // Holds the zoom within 0 to 1500. Callers that need the real change must read ZoomCf again
  // afterwards.
  void SetZoomCf(double zoom);
  QPointF Delta() const { return delta_; }
  // Set the zoom first when both change, because the pan is clamped against the zoom in force.
  void SetDelta(QPointF delta);
  // Shows the zoom and pan.
  void UpdateBnkOffsets();

  // Width and height. The scene replaces it once the database gives a usable size; neither side
  // may be zero, since InitBnkSizes divides by them.
  QVector2D BnkSize{1800, 800};
  // Public because the scene needs the touch area to turn the centre of a pinch into a place on
  // the note.
  Node *CanvasTouchContent = nullptr, *BanknoteCanvas = nullptr;

 protected:
  // Lays out the whole screen again, including marks that already exist, and fits the current pan
  // to the new limits.
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override { ApplyStandardScreenPolicy(); }

 private:
  // Clamps the pan to a limit that is proportional to the zoom.
  void NormalizeDeltaXY(bool isHorisontal);
  // This and its landscape counterpart set the offsets of the note's area but do not apply them;
  // UpdateBnkOffsets does.
  void SetVerticalOrientation();
  void SetHorisontalOrientation();
  void PlaceDebugCloseButton();
  // Moves panels and rows clear of the screen's insets. The tour's highlights are moved too, where
  // the template has them.
  void ApplySafeArea(const SafeAreaValues& safe_area);

  bool IsIos = false;
  MenuPanel* menu_ = nullptr;
  // Null until the template assigns them, and used without a check, so the template must supply
  // each node from here down to the optional ones.
  Node *CanvasTop = nullptr, *TopPanelContent = nullptr, *ButtonBnkInfo = nullptr, *BnkNameText = nullptr;
  Node *ModificationButton = nullptr, *CloseForIosButton = nullptr, *ModificationsContainer = nullptr;
  Node *CloseModificationBottomBtn = nullptr, *CloseModificationTopBtn = nullptr;
  Node *ButtonsPanel = nullptr, *SignTypesContainer = nullptr, *SignButtons = nullptr;
  Node *FrontImage = nullptr, *ReverseImage = nullptr, *FrontImageShadow = nullptr,
       *ReverseImageShadow = nullptr;
  Node *RotateButton = nullptr, *RotateIcon = nullptr, *StaticRotateButton = nullptr,
       *StaticRotateIcon = nullptr;
  Node *PanelDescriptionCanvas = nullptr, *PanelDescriptionContainer = nullptr, *DescriptionContent = nullptr;
  // Optional: highlights of the guided tour.
  Node *ModHelpRoundTransform = nullptr, *SignTypeHelpRoundTransform = nullptr, *BnkBgHelpTransform = nullptr;

  // Space kept above and below the note at zoom 0. Both orientations overwrite these starting
  // values.
  double offsetTop = 324;
  double offsetBottom = 270;
  // From 0, where the note just fills its area, to 1500.
  double zoomCf = 0;
  // Shift of the note's area from its resting place, zero whenever the zoom is zero.
  QPointF delta_;
};

}  // namespace valmora
