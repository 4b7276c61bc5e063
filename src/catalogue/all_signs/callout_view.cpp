/*
 * Zooms and pans a node by touch, and keeps labels level with points of a note. Each frame
 * PinchZoom turns the touches into a scale or a move, and Rescale passes a new scale on to the
 * marks and controls. A tap only starts a timer in FollowFinger, and Update settles it later. Both
 * position classes take their geometry from PointOnNote.
 */
#include "catalogue/all_signs/callout_view.h"

#include <QLineF>
#include <algorithm>

#include "platform/engine/animation/animator.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

constexpr float kZoomedScale = 1.1F;
constexpr auto kDoubleClickTimeLimit = 250ms;
constexpr char kMarks[] = "Canvas [Signs on banknote]";
constexpr double kLineGap = 50;

}  // namespace

void PinchZoom::Update() {
  const float scale = GetNode()->LocalScale().x();
  const std::vector<Touch> touches = Input::Touches();
  if (touches.empty() && scale < kZoomedScale) GetNode()->SetLocalPosition({});
  if (touches.size() == 1 && scale > kZoomedScale) FollowFinger(touches[0], scale);
  if (touches.size() == 2) {
    const QLineF now(touches[0].position, touches[1].position);
    // Positions less their deltas give the last frame's distance. Fingers that part by 200 add 0.2
    // to the scale at the default speed.
    const QLineF before(now.p1() - touches[0].delta, now.p2() - touches[1].delta);
    Rescale(std::clamp(scale + static_cast<float>(now.length() - before.length()) * ZoomSpeed, MinScale,
                       MaxScale));
  }
  // No second tap came in time, so this was a single one. A finger still down means a drag or a
  // hold, and the marks stay as they are.
  if (tapped_at_ && Since(*tapped_at_) >= kDoubleClickTimeLimit) {
    tapped_at_.reset();
    if (touches.empty()) ShowMarks(!_isButtonOnBanknoteVisible);
  }
}

void PinchZoom::Rescale(float scale) {
  GetNode()->SetLocalScale({scale, scale, 1});
  if (const Node* marks = SceneManager::FindNode(kMarks)) {
    // At scale 2 each mark gets 0.65, so the two scales still multiply to 1.3.
    for (Node* mark : marks->Children()) mark->SetLocalScale({1.3F / scale, 1.3F / scale, 1});
  }
  HideControls(scale > kZoomedScale);
}

void PinchZoom::FollowFinger(const Touch& touch, float scale) {
  Node& view = *GetNode();
  const QPointF moved = view.LocalPosition().toPointF() + touch.delta;
  const QPointF reach = QPointF(Screen::Width(), Screen::Height()) * scale / 2;
  // A step past the limit on either axis is dropped whole, not cut short. At scale 2 on a screen
  // 1000 wide, x may reach 1000 either way.
  if (std::abs(moved.x()) <= reach.x() && std::abs(moved.y()) <= reach.y())
    view.SetLocalPosition(QVector3D(moved));
  // The exchange starts the timer and hands back the old one, which is empty for a first tap.
  if (touch.phase != TouchPhase::Began || !std::exchange(tapped_at_, Clock::Now())) return;

  tapped_at_.reset();
  view.SetPivot({0.5, 0.5});
  view.SetLocalPosition({});
  Rescale(1);
}

void PinchZoom::HideControls(bool hidden) {
  // Two-finger frames come here again and again, and the fades must start only when the state
  // flips.
  if (std::exchange(_isAllHidden, hidden) == hidden) return;
  PlayState(ModificationsCanvas,
            QString("Modifications Canvas BgFade%1 Animation").arg(hidden ? "Out" : "In"));
  for (const char* name : {"Canvas [Sign buttons]", "Canvas [Loupe]", "Canvas [Rotate]"}) {
    PlayState(SceneManager::FindNode(name), hidden ? "FadeIn" : "FadeOut");
  }
  ShowMarks(!hidden);
}

void PinchZoom::ShowMarks(bool shown) {
  _isButtonOnBanknoteVisible = shown;
  PlayState(SceneManager::FindNode(kMarks), shown ? "FadeIn" : "FadeOut");
}

void PositionOnBanknote::Update() {
  GetNode()->SetAnchors({0, 0}, {0, 0});
  GetNode()->SetLocalPosition(QVector3D(PointOnNote()));
}

QPointF PositionOnBanknote::PointOnNote() const {
  const double height = GetNode()->parentItem()->height();
  // The ratio is height over width: at 2300 high and 2.3 the note is 1000 wide, and a horizontal
  // share of 0.75 lies 250 right of the centre.
  const double note_width = height / BanknoteRatio;
  return {note_width * (HorizontalProportion - 0.5),
          height / 2 + VericalMargin - VericalProportion * (height - 2 * VericalMargin)};
}

void ProportionalPosition::Start() {
  LineGo =
      qobject_cast<RawImage*>(SceneManager::Instantiate("Prefabs/RawImage [Line]", GetNode()->parentItem()));
  PlayState(GetNode(), "SignFadeOutAnimation");
}

void ProportionalPosition::Update() {
  Node& label = *GetNode();
  const QPointF point = PointOnNote();
  const double inset = label.parentItem()->width() / 2 - HorizontalMargin - IndentValue;
  const double x = side_ == Left ? -inset : inset;
  label.SetLocalPosition(QVector3D(QPointF(x, point.y())));
  if (!LineGo) return;

  const double length = std::abs(x - point.x()) - kLineGap;
  // On the left, a label 100 wide at -400 and a point at -100 give a length of 250 and a right end
  // of -100, on the point.
  const double right_end = side_ == Left ? x + label.width() / 2 + length : x - label.width() / 2;
  LineGo->SetWidthDelta(length);
  LineGo->SetLocalPosition(QVector3D(QPointF(right_end, point.y())));
  if (const auto* glow = qobject_cast<RawImage*>(label.Children().value(0))) {
    LineGo->SetColor(glow->Color());
    LineGo->SetAlpha(glow->Alpha() / 2);
  }
}

}  // namespace valmora
