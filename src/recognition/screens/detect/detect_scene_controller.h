// The recognition screen and its launcher.
#pragma once

#include <optional>

#include "platform/engine/clock.h"
#include "platform/engine/widgets/label.h"
#include "platform/tracker/view/camera_view.h"
#include "recognition/driver/lib_ar_camera.h"

namespace valmora {

// Opens the recognition screen at once or after a delay. OpenDetectSceneLater opens nothing
// itself: it stores a moment in open_at_ and returns, so the opening has to come from a later
// frame.
class PreDetectScreenController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void OpenDetectScene();
  // The same after half a second, for a launcher that is meant to be seen.
  Q_INVOKABLE void OpenDetectSceneLater() { open_at_ = Clock::Now() + 500ms; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // Empty while no delayed opening has been asked for. A second request overwrites the first, so
  // the wait starts afresh: requests at 0 ms and 300 ms leave 800 ms here, not 500.
  std::optional<Clock::time_point> open_at_;
};

// Colours the frame in which the note is held.
class BnkBorderController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* corner1 MEMBER Corner1)
  Q_PROPERTY(valmora::RawImage* corner2 MEMBER Corner2)
  Q_PROPERTY(valmora::RawImage* corner3 MEMBER Corner3)
  Q_PROPERTY(valmora::RawImage* corner4 MEMBER Corner4)
  Q_PROPERTY(valmora::RawImage* mat MEMBER Mat)
  Q_PROPERTY(valmora::Label* imageText MEMBER ImageText)

 public:
  void SetColorToCorners(const QColor& color);

  // For debugging: an RGB matrix over the frame, and a line of text.
  void SetMatImage(const cv::Mat& rgb);
  // Writes through ImageText untested, so the imageText property must be bound before the first
  // call.
  void SetDebugText(const QString& text) { ImageText->SetText(text); }
  void SetDebugText(const tracker::CameraImage& image);

 protected:
  // The frame starts out white, whatever colours the QML gave the corners.
  void Awake() override { SetColorToCorners(Qt::white); }

 private:
  // Set from QML through the MEMBER properties and not owned here; null until bound.
  RawImage *Corner1 = nullptr, *Corner2 = nullptr, *Corner3 = nullptr, *Corner4 = nullptr;
  RawImage* Mat = nullptr;
  Label* ImageText = nullptr;
};

// Runs the recognition screen. LibARCamera is public because DetectSceneImposer writes the upright
// roll into its TargetPositionChecker on a change of orientation. It does so without testing the
// optional, so Awake must have filled it before the frame is first laid out.
class DetectSceneControllerLibAr : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CameraView* cameraView MEMBER view_)
  Q_PROPERTY(valmora::Label* detectedTargetText MEMBER DetectedTargetText)
  Q_PROPERTY(valmora::Label* detectedBanknoteText MEMBER DetectedBanknoteText)
  Q_PROPERTY(valmora::Label* detectDebugText MEMBER DetectDebugText)
  Q_PROPERTY(valmora::Node* bnkBorderEl MEMBER BnkBorderEl)
  Q_PROPERTY(valmora::Node* moveCameraOnBnkImage MEMBER MoveCameraOnBnkImage)
  Q_PROPERTY(valmora::Node* turnOver10RubBnk MEMBER TurnOver10RubBnk)
  Q_PROPERTY(QColor bnkUIBorderColor MEMBER BnkUIBorderColor)
  Q_PROPERTY(valmora::BnkBorderController* bnkBorderController MEMBER border_)

 public:
  void LibAROnDetectResult(const BanknoteDetectResult& result);
  Q_INVOKABLE void OnBackClick();
  void OpenBanknoteInfo(const Banknote& note);

  // Exists from Awake on.
  std::optional<LibArCamera> LibARCamera;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowOnly(const Node* shown);
  void OnBanknoteFound(const Banknote& note);

  CameraView* view_ = nullptr;
  Label *DetectedTargetText = nullptr, *DetectedBanknoteText = nullptr, *DetectDebugText = nullptr;
  Node *BnkBorderEl = nullptr, *MoveCameraOnBnkImage = nullptr, *TurnOver10RubBnk = nullptr;
  // A default QColor is invalid, so the colour has to come from the bnkUIBorderColor property.
  QColor BnkUIBorderColor;
  BnkBorderController* border_ = nullptr;
  bool lastFrameBanknoteFound = false;
};

}  // namespace valmora
