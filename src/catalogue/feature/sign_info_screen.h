// The feature screen: one security feature on its note, shown by a preview or tried out in dynamic mode.
// sign_info_screen.cpp loads and changes the feature; sign_info_modes.cpp runs the two modes.
#pragma once

#include "catalogue/demonstrations/banknote_transformer.h"
#include "catalogue/description/description_panel_controller.h"
#include "catalogue/feature/banknote_sign_changer.h"
#include "catalogue/feature/helps_controller.h"
#include "foundation/database/sign_info.h"
#include "foundation/files/texture_manager.h"
#include "foundation/sensors/accelerometer_input.h"
#include "foundation/sensors/compass_input.h"
#include "platform/engine/input/gestures.h"

namespace valmora {

// Named here only for the pointer that Loupe() returns, so a declaration is enough; code that
// calls into it needs the full type.
class LoupeScript;

// The template fills the node and component pointers through the MEMBER properties, and until then
// they are null. The inline methods below use them unchecked, so none of those may run before the
// template is complete. The fields without a property are left to the C++ side to set.
class SignInfoScreen : public DemonstrationScreen {
  Q_OBJECT
  // The scene's template has the class's own name.
  QML_NAMED_ELEMENT(SignInfoController)
  Q_PROPERTY(valmora::Node* contentCanvas MEMBER ContentCanvas)
  Q_PROPERTY(valmora::Node* signPictureCanvas MEMBER SignPictureCanvas)
  Q_PROPERTY(valmora::Node* canvasForSignMarks MEMBER CanvasForSignMarks)
  Q_PROPERTY(valmora::Node* canvasTop MEMBER CanvasTop)
  Q_PROPERTY(valmora::Node* canvasBottom MEMBER CanvasBottom)
  Q_PROPERTY(valmora::RawImage* statusBarBg MEMBER StatusBarBg)
  Q_PROPERTY(valmora::Node* dynamicCanvasTop MEMBER DynamicCanvasTop)
  Q_PROPERTY(valmora::Node* dynamicCanvasBottom MEMBER DynamicCanvasBottom)
  Q_PROPERTY(valmora::RawImage* dynamicModeIcon MEMBER DynamicModeIcon)
  Q_PROPERTY(valmora::AccelerometerInput* accelerometerInput MEMBER AccelerometerInput)
  Q_PROPERTY(valmora::CompassInput* compassInput MEMBER CompassInput)
  Q_PROPERTY(valmora::Node* signSelectionImage MEMBER SignSelectionImage)
  Q_PROPERTY(valmora::Node* signSelectionBackground MEMBER SignSelectionBackground)
  Q_PROPERTY(valmora::Label* textTitle MEMBER TextTitle)
  Q_PROPERTY(valmora::Label* dynamicTextTitle MEMBER DynamicTextTitle)
  Q_PROPERTY(valmora::HelpsController* helpsController MEMBER HelpsController)
  Q_PROPERTY(valmora::BanknoteTransformer* banknoteTransformer MEMBER BanknoteTransformer)
  Q_PROPERTY(
      valmora::DescriptionPanelController* descriptionPanelController MEMBER DescriptionPanelController)
  Q_PROPERTY(valmora::Animator* signInfoSceneAnimator MEMBER SignInfoSceneAnimator)
  Q_PROPERTY(valmora::Node* playSignButton MEMBER PlaySignButton)
  Q_PROPERTY(valmora::Node* pauseSignButton MEMBER PauseSignButton)
  Q_PROPERTY(valmora::Animator* tryDynamicModeAnimator MEMBER TryDynamicModeAnimator)
  Q_PROPERTY(valmora::Node* dynamicModeButton MEMBER DynamicModeButton)
  // Of the feature on the picture, for the template to show.
  Q_PROPERTY(QString signName MEMBER sign_name_ NOTIFY signApplied)
  Q_PROPERTY(QString signDescription MEMBER sign_description_ NOTIFY signApplied)

 public:
  // Moving between the features of the group.
  Q_INVOKABLE void OnPrevBntClick() { GoToNeighbour(-1); }
  Q_INVOKABLE void OnNextBntClick() { GoToNeighbour(1); }
  void OnSignButtonClick(std::int64_t signId);
  void OnLeftSwipe(const SwipeInfo& swipe);
  void OnRightSwipe(const SwipeInfo& swipe);
  bool IsSwipeEnabled() const;
  // A finger drawn along the mode switch moves its handle, and turns no page.
  bool BeginsOnModeSwitch(const SwipeInfo& swipe) const;

  // The steps of a change of feature, which the changer calls.
  void InitSignResources();
  void OnChangeSignWithSideStep1Finished();
  void OnChangeSignWithSideStep2Finished();

  // QImage shares its pixels until one of the copies is changed, so returning it by value does not
  // duplicate the picture.
  QImage GetLoadedTexture(const QString& path) override;
  void AddLoadedTexture(const QString& path);
  QPointF GetSignPictureCanvasPivot() const;

  // The preview.
  Q_INVOKABLE void PlaySignButtonOnClick();
  // The tour's overlay calls this as well, each time it shows a slide over this screen, so it has
  // to work when no preview is playing.
  Q_INVOKABLE void PauseSignButtonOnClick();
  void OnAnimationEnds() override;
  // Replaces whatever scale the picture has with BanknotesScale, which starts at 2.75.
  Q_INVOKABLE void SetBanknoteScale() { SignPictureCanvas->SetLocalScale(BanknotesScale); }
  // Acts on the picture's own animator only; those of the content, the scene and the dynamic mode
  // hint are left as they are.
  Q_INVOKABLE void ChangeAllAnimationsState(bool enabled) { PictureAnimator().SetEnabled(enabled); }

  // Dynamic mode.
  Q_INVOKABLE void OnActionClicked();
  void ActivateAction();
  void DeActivateAction();
  bool IsActionActivated() const { return _isActionActivated; }
  // Judges the feature handed in, which need not be the one on the picture.
  bool IsAvailableDynamicModeForSign(const SignInfoResult& sign) const;
  // Passes on the type as it stands at the click, so _currentSignType has to be set by then; it
  // starts as Null.
  Q_INVOKABLE void ShowDynamicModeHelps() { HelpsController->InitHelpIcon(_currentSignType); }
  // Reads the component anew on each call, so the value follows the phone and nothing is stored
  // here.
  float FaceUpValue() const override { return AccelerometerInput->AveregeZ; }
  Q_INVOKABLE void BlockAutoRotation();
  Q_INVOKABLE void UnBlockAutoRotation();

  // What surrounds the picture.
  Q_INVOKABLE void OnSignDescriptionClicked(valmora::Node* text_block);
  Q_INVOKABLE void OnDescriptionPanelHided();
  Q_INVOKABLE void OnMenuShowClick();
  Q_INVOKABLE void OnMenuHideClick();
  Q_INVOKABLE void OnBackCall();
  void SetWhiteStatusBar();
  void SetGrayStatusBar();
  // The only one of the three status bar colours that the template can call, as the other two are
  // not invokable.
  Q_INVOKABLE void SetBlackStatusBar();

 signals:
  // One signal serves both signName and signDescription. Emit it after both strings are assigned,
  // or the template reads the new one beside the old.
  void signApplied();

 protected:
  void Start() override;
  void Update() override;
  // Quitting and destruction both lead to StopCompass, so it must bear a second call when the
  // compass is already stopped.
  void OnApplicationQuit() override { StopCompass(); }
  void OnDestroy() override { StopCompass(); }

 private:
  void InitParameters();
  void LoadSignsFromDb(std::int64_t sign_id);
  void LoadTextures();
  void CreateSignMarks();
  void UpdateSignMarks(std::int64_t sign_id);
  void GoToNeighbour(int step);
  void UpdateScreen();
  void InitSign(std::int64_t sign_id);
  void SetPictureTargets();
  void SetRotationTargets();
  void ChangeBanknoteRamkaConfig(bool active);
  void SetBanknoteWindow();

  void ChangeSignPictureCanvasAnimation();
  void PlayOnPicture(const QString& state);
  void ShowPlayButton(bool shown);
  void ShowTryDynamicModeHelp();
  void ApplyDynamicModeAvailability();
  void SwitchMode(bool dynamic);
  void UpdateSensors();
  void FollowSensors();
  void OnBackKey();
  void StopCompass();

  // The animator is looked up at each call and dereferenced unchecked, so both canvases must be
  // set and must carry an Animator.
  Animator& ContentAnimator() const { return *ContentCanvas->GetComponent<Animator>(); }
  Animator& PictureAnimator() const { return *SignPictureCanvas->GetComponent<Animator>(); }
  LoupeScript* Loupe() const;

  Node* ContentCanvas = nullptr;
  Node* SignPictureCanvas = nullptr;
  Node* CanvasForSignMarks = nullptr;
  Node* CanvasTop = nullptr;
  Node* CanvasBottom = nullptr;
  RawImage* StatusBarBg = nullptr;
  Node* DynamicCanvasTop = nullptr;
  Node* DynamicCanvasBottom = nullptr;
  RawImage* DynamicModeIcon = nullptr;
  // Where a member has the name of its type, the plain name means the member inside the class. The
  // type therefore needs its namespace, here and in the similar fields below.
  valmora::AccelerometerInput* AccelerometerInput = nullptr;
  valmora::CompassInput* CompassInput = nullptr;
  Node* SignSelectionImage = nullptr;
  Node* SignSelectionBackground = nullptr;
  Label* TextTitle = nullptr;
  Label* DynamicTextTitle = nullptr;
  valmora::HelpsController* HelpsController = nullptr;
  valmora::BanknoteTransformer* BanknoteTransformer = nullptr;
  valmora::DescriptionPanelController* DescriptionPanelController = nullptr;
  Animator* SignInfoSceneAnimator = nullptr;
  Node* PlaySignButton = nullptr;
  Node* PauseSignButton = nullptr;
  Animator* TryDynamicModeAnimator = nullptr;
  Node* DynamicModeButton = nullptr;

  bool IsSelectionMode = false;  // A frame is drawn around the feature.
  float BanknotesScale = 2.75;
  Node* _banknoteElements = nullptr;
  // Has no property, so the template cannot supply it: it stays null until C++ code sets it, as
  // does _banknoteElements.
  BanknoteSignChanger* _banknoteSignChanger = nullptr;
  std::vector<SignInfoResult> _allBanknoteSigns;  // The note's features of one type, front first.
  std::array<BanknoteImage, 2> _bnkImages;        // Turned to the front, and to the back.
  std::vector<LoadedTexture> _loadedTextures;

  std::int64_t _signId = 0;
  // Starts empty while _signId starts at 0, so check that it holds a feature before reading it.
  std::optional<SignInfoResult> _signInfo;
  SignType _lastSignType = SignType::Null;
  SignType _currentSignType = SignType::Null;
  bool isFirstInit = true;
  // Assigning these in C++ tells the template nothing by itself; its bindings read them again on
  // signApplied.
  QString sign_name_, sign_description_;

  // IsActionActivated reports this flag, not _isDynamicModeEnabled, so the two are not
  // interchangeable.
  bool _isActionActivated = false;  // Dynamic mode is on.
  bool _isDynamicModeEnabled = false;
  bool _isShowTryDynamicHelpAlready = false;
  // An empty optional compares as earlier than any time point. Check that it holds a time before
  // comparing it with the clock, or a playing preview looks like one that ended long ago.
  std::optional<Clock::time_point> _bnkAnimationEndsTime;  // Nothing while a preview plays.
  bool _isTextShowed = false;
  bool _isMenuOpened = false;
};

}  // namespace valmora
