/*
 * Watches the safe area, the debug settings and the screen size in every frame, and lays the
 * screen out again when one of them changes. All changes go through UpdateOrientation, which
 * stores the new orientation and insets and then calls the subclass's OnNewOrientation. The
 * adapters below use that call to move a node, refresh the status bar movers or write to the log.
 */
#include "foundation/layout/imposer.h"

#include "foundation/layout/auto_rotate.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/app_helps_controller.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {
namespace {

constexpr auto kSafeAreaPollPeriod = 500ms;

}  // namespace

void AbstractBaseImposer::UpdateOrientation() {
  // A square screen counts as portrait, and so does any screen while the help is shown. Before the
  // first Update the size is still -1 by -1, so an early call gives portrait as well.
  const bool landscape = !AppHelpsController::IsViewHelps && screen_size_.width() > screen_size_.height();
  CurrentOrientation = landscape ? DisplayOrientation::Landscape : DisplayOrientation::Portrait;
  // Stored before the call below, so that IsHorisontal and the public fields already agree with
  // the arguments.
  CurrentSafeArea = GetSafeAreaValues();
  OnNewOrientation(CurrentOrientation, CurrentSafeArea);
}

SafeAreaValues AbstractBaseImposer::GetSafeAreaValues() const {
  if (!IsDebug) return GetSafeAreaBounds::GetSafeAreaValues();
  return GetSafeAreaBounds::GetScaledSafeAreaByPercents(DebugLeftOffset, DebugTopOffset, DebugRightOffset,
                                                        DebugBottomOffset);
}

void AbstractBaseImposer::Update() {
  // Outside debug mode the insets come from a call to the Android activity, so they are fetched
  // about twice a second and not in each frame.
  if (Since(_lastUpdateSaveAreaTime) > kSafeAreaPollPeriod) {
    _lastUpdateSaveAreaTime = Clock::Now();
    if (!GetSafeAreaValues().AreEquals(CurrentSafeArea)) UpdateOrientation();
  }
  // The exchange stores the new value and returns the old one, so each switch causes one layout.
  if (std::exchange(_isDebug, IsDebug) != IsDebug) UpdateOrientation();

  const float debug_sum = DebugLeftOffset + DebugTopOffset + DebugRightOffset + DebugBottomOffset;
  // An offset moved from one side to another leaves the sum as it was; the poll above notices that
  // instead. The stored sum starts at -1, which differs from the default sum of 0.1.
  if (IsDebug && std::exchange(_debugOffsetSum, debug_sum) != debug_sum) UpdateOrientation();

  const QSize screen(Screen::Width(), Screen::Height());
  // The size starts at -1 by -1, so the first frame brings the first layout. It is stored before
  // UpdateOrientation reads it.
  if (std::exchange(screen_size_, screen) != screen) UpdateOrientation();
}

void ApplyStandardScreenPolicy() {
  Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting);
  AutoRotateInitier::InitAutoRotate();
}

void SafeAreaMover::OnNewOrientation(DisplayOrientation /*newOrientation*/, const SafeAreaValues& safeArea) {
  Node& kept = RectTransform ? *RectTransform : *GetNode();
  // The right inset is negated to move that edge inwards. The top offset is kept, as a
  // StatusBarUiMover may have set it on the same node.
  kept.SetOffsets(QPointF(safeArea.Left, safeArea.Bottom), QPointF(-safeArea.Right, kept.OffsetMax().y()));
}

void StatusBarSimpleImposer::OnNewOrientation(DisplayOrientation /*newOrientation*/,
                                              const SafeAreaValues& /*safeArea*/) {
  StatusBarUiMover::InitAll();
}

void TestImposer::OnNewOrientation(DisplayOrientation /*newOrientation*/,
                                   const SafeAreaValues& /*safeArea*/) {
  Log::Info(Format("TestImposer. New orientataion: {0}", IsHorisontal() ? "Landscape" : "Portrait"));
}

void TestImposer::OnStart() { Log::Info("TestImposer. OnStart"); }

void NewSceneTests::OnApplicationFocus(bool focused) {
  Log::Info(Format("VALMORA OnApplicationFocus: {0}", focused ? "True" : "False"));
}

}  // namespace valmora
