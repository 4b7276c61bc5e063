// The magnifier: a lens over the note that shows an enlarged copy of the point under it. It wanders by
// itself in the preview and follows a finger in dynamic mode.
#pragma once

#include "catalogue/demonstrations/demonstration_screen.h"
#include "catalogue/demonstrations/loupe_path.h"
#include "platform/engine/clock.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

class LoupeScript : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* canvasLoupe MEMBER CanvasLoupe REQUIRED)
  Q_PROPERTY(valmora::Node* canvasScaledImage MEMBER CanvasScaledImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* banknoteImage MEMBER BanknoteImage REQUIRED)
  Q_PROPERTY(float moveSpeed MEMBER MoveSpeed)
  Q_PROPERTY(int screenWidth MEMBER ScreenWidth)
  Q_PROPERTY(int screenHeight MEMBER ScreenHeight)

 public:
  Node* CanvasLoupe = nullptr;        // placed from the note's lower-left corner
  Node* CanvasScaledImage = nullptr;  // the enlarged copy
  RawImage* BanknoteImage = nullptr;  // its picture, which carries the close-ups
  QPointer<DemonstrationScreen> SignInfoScreen;
  LoupePath Path;
  std::optional<QVector3D> ScaleValue;  // the magnification
  float MoveSpeed = 0;                  // units a second at a magnification of 3
  int ScreenWidth = 0;                  // of the reference canvas
  int ScreenHeight = 0;
  QVector3D SignPictureScale{1, 1, 1};

  bool IsPause() const { return is_pause_; }
  // Pausing tells the screen that the preview has ended; going on starts a new run.
  void SetIsPause(bool pause);

  bool IsAutoMove() const { return is_auto_move_; }
  void SetIsAutoMove(bool auto_move);

  void CenterLoupe();

  Q_INVOKABLE void OnPointerDown();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Wander();
  void FollowFinger();
  void MoveTo(QPointF position);

  bool is_pause_ = false;
  bool is_auto_move_ = false;
  bool is_move_ = false;
  Clock::time_point play_start_time_;
};

}  // namespace valmora
