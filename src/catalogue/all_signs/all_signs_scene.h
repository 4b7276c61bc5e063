// The all-features screen: one side of a note with a mark on each security feature.
#pragma once

#include "catalogue/all_signs/all_signs_scene_imposer.h"
#include "catalogue/all_signs/all_signs_widgets.h"
#include "catalogue/description/description_panel_controller.h"
#include "foundation/database/banknote_db_helper.h"
#include "platform/engine/input/gestures.h"

namespace valmora {

class AllSignsScene : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::AllSignsSceneImposer* allSignsSceneImposer MEMBER Imposer)
  Q_PROPERTY(valmora::DescriptionPanelController* descriptionPanelController MEMBER Description)
  Q_PROPERTY(valmora::Label* titleText MEMBER TitleText)
  Q_PROPERTY(valmora::Label* modificationName MEMBER ModificationName)
  Q_PROPERTY(valmora::Node* banknoteCanvas MEMBER BanknoteCanvas)
  Q_PROPERTY(valmora::Node* signButtonsObject MEMBER SignButtonsObject)
  Q_PROPERTY(valmora::Node* signTypes MEMBER SignTypes)
  Q_PROPERTY(valmora::Node* closeModificationsListBtn MEMBER CloseModificationsListBtn)
  Q_PROPERTY(valmora::Node* modificationsList MEMBER ModificationsList)
  Q_PROPERTY(valmora::Node* panelDescription MEMBER PanelDescription)
  Q_PROPERTY(valmora::RawImage* frontImage MEMBER FrontImage)
  Q_PROPERTY(valmora::RawImage* bottomImage MEMBER BottomImage)
  Q_PROPERTY(valmora::Animator* modificationsPanelAnimator MEMBER ModificationsPanelAnimator)
  Q_PROPERTY(valmora::Animator* allSignsSceneAnimator MEMBER AllSignsSceneAnimator)

 public:
  // Reads the note that DataTransferer holds, and builds the pictures, year list, marks and tabs.
  void LoadData();

  // The chosen type. With hints off and no tab used yet, the first type that the side has.
  SignType CurrentSignType() const;
  Q_INVOKABLE void OnSignTypeButtonClick(valmora::SignTypeButton* tab);
  // Choosing the chosen type again clears the filter.
  void OnSignTypeClick(SignType type);
  void UpdateCurrentSignType();
  void OnSignDynamicAnimationEnds() { CreateDynamicSignButton(); }

  Q_INVOKABLE void OpenModificationsList();
  Q_INVOKABLE void CloseModificationsList();
  void UpdateModification(const QString& year);
  // The cues at the ends of the two steps of that change.
  void ChangeModification();
  void ActivateBnkAnimator() { NoteAnimator().SetLayerWeight(1, 0); }

  Q_INVOKABLE void OnRotateButtonClick(valmora::Node* objectToAnim, bool isReverce = false);
  Q_INVOKABLE void OnBanknoteImagePointerDown();
  Q_INVOKABLE void OnMenuShowClick();
  Q_INVOKABLE void OnMenuHideClick();
  Q_INVOKABLE void OnBanknoteInfoCall() { Description->Show(); }
  Q_INVOKABLE void OnBackCall();

  AllSignsSceneImposer* Imposer = nullptr;
  DescriptionPanelController* Description = nullptr;
  Node* PanelDescription = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  Animator& NoteAnimator() const { return *BanknoteCanvas->GetComponent<Animator>(); }
  bool HasSignsOf(SignType type) const;
  void CreateModificationButtons();
  void CreateSignsButtons();
  SignButton& CreateSignsButton(const Sign& sign);
  void CreateDynamicSignButton();
  void UpdateSignTypesButtons();

  // In all_signs_gestures.cpp.
  void ListenToGestures();
  void OnSwipeUp(const SwipeInfo& swipe) { FlipBySwipe(swipe, DisplayOrientation::Portrait, false); }
  void OnSwipeDown(const SwipeInfo& swipe) { FlipBySwipe(swipe, DisplayOrientation::Portrait, true); }
  void OnSwipeLeft(const SwipeInfo& swipe) { FlipBySwipe(swipe, DisplayOrientation::Landscape, false); }
  void OnSwipeRight(const SwipeInfo& swipe) { FlipBySwipe(swipe, DisplayOrientation::Landscape, true); }
  void FlipBySwipe(const SwipeInfo& swipe, DisplayOrientation needed, bool reverses_the_front);
  void CallbackPinching(const ZoomInfo& zoom) { ZoomBnk(zoom, false); }
  void CallbackStretching(const ZoomInfo& zoom) { ZoomBnk(zoom, true); }
  void ZoomBnk(const ZoomInfo& zoom, bool isStretching);
  void CallbackPanning(const PanInfo& pan);
  bool BeganOnTheNote(QPointF first_position) const;

  Label *TitleText = nullptr, *ModificationName = nullptr;
  Node *BanknoteCanvas = nullptr, *SignButtonsObject = nullptr, *SignTypes = nullptr;
  RawImage *FrontImage = nullptr, *BottomImage = nullptr;
  Node *CloseModificationsListBtn = nullptr, *ModificationsList = nullptr;
  Animator *ModificationsPanelAnimator = nullptr, *AllSignsSceneAnimator = nullptr;

  bool _isMenuOpened = false;
  DbBanknoteData _banknoteData;
  std::vector<Sign> _signs;  // Of the shown side.
  std::optional<QPointF> _startTouchOnBanknoteImage;
  bool _isCurrentSignTypeModified = false;
  // Without a type the features are shown one at a time.
  int currentDynamicSignButtonIndex = -1;
  std::optional<Sign> _dynamicSign;
};

// Relays the cues of the note canvas's change of modification.
class ChangeModification : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::AllSignsScene* allSignsScene MEMBER screen_)

 public:
  Q_INVOKABLE void ChangeModificationCommand() { screen_->ChangeModification(); }
  Q_INVOKABLE void ActivateBnkAnimator() { screen_->ActivateBnkAnimator(); }

 private:
  AllSignsScene* screen_ = nullptr;
};

}  // namespace valmora
