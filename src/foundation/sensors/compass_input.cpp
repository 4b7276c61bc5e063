/*
 * Follows the heading that the host's compass reports and measures its change from a start
 * heading. An answer enters CompassCallback, is read against the request code and raised to
 * CompassHelper, which keeps the last readable heading. CompassInput polls that value in Update;
 * as it may still be missing when play begins, the start heading can be filled in later.
 */
#include "foundation/sensors/compass_input.h"

#include <cmath>
#include <numbers>

#include "foundation/android/host_messages.h"
#include "platform/engine/device/bridge.h"

namespace valmora {
namespace {

constexpr int kRequestCode = 1101;
constexpr std::size_t kWindow = 1;

}  // namespace

float CircularMean(std::span<const float> headings) {
  double sines = 0;
  double cosines = 0;
  for (const float heading : headings) {
    const double angle = heading * std::numbers::pi_v<float> / 180;
    sines += std::sin(angle);
    cosines += std::cos(angle);
  }
  if (cosines == 0) return 0;
  // atan covers only -90 to 90 degrees, so the signs choose the half turns to add: 100 comes out
  // as -80 and gets 180, 300 comes out as -60 and gets 360.
  const double half_turns = cosines < 0 ? 1 : sines < 0 ? 2 : 0;
  return static_cast<float>(std::atan(sines / cosines) + half_turns * std::numbers::pi) * 57.295776F;
}

// Takes the short way through north: 350 to 10 gives 20, and 10 to 350 gives -20.
float HeadingChange(float start, float now) {
  const float change = now - start < -180 ? (360 - start) + now : now - start;
  return change > 180 ? -(start + (360 - now)) : change;
}

void AndroidCompassProvider::RequestCompass(QObject* owner, std::function<void(const QString&)> listener) {
  // StartCompass comes here again on each resume; without this step the owner's listener would be
  // added again.
  CompassCallbackEvent.Unsubscribe(owner);
  CompassCallbackEvent.Subscribe(owner, std::move(listener));
  Bridge::Class(Bridge::kCompassPlugin).Call("startGetCompassValues", GetNode()->objectName(), kRequestCode);
}

void AndroidCompassProvider::StopCompassRequests() {
  Bridge::Class(Bridge::kCompassPlugin).Call("endGetCompassValues");
}

void AndroidCompassProvider::CompassCallback(const QString& answer) {
  if (const auto heading = HostMessages::ReadAnswer(answer, kRequestCode))
    CompassCallbackEvent.Raise(*heading);
}

void CompassHelper::StartCompass() {
  provider_->RequestCompass(this, std::bind_front(&CompassHelper::AndroidCompassCallback, this));
  _isAndroidCompassEnabled = true;
}

void CompassHelper::StopCompass() {
  provider_->StopCompassRequests();
  _isAndroidCompassEnabled = false;
}

void CompassHelper::AndroidCompassCallback(const QString& heading) {
  if (const auto degrees = HostMessages::ReadHeading(heading)) _compassValue = degrees;
}

void CompassHelper::OnApplicationPause(bool paused) {
  // The pause goes straight to the provider, because StopCompass would lower the flag and the
  // resume would then restart nothing.
  if (_isAndroidCompassEnabled) paused ? provider_->StopCompassRequests() : StartCompass();
}

void CompassInput::SetIsPlay(bool play) {
  helper_->StartCompass();
  if (std::exchange(isPlay, play) == play || !play) return;
  MagneticHeadingList.clear();
  InitStartValue();
}

void CompassInput::InitStartValue() {
  if (isPlay) StartCompassMagneticHeading = helper_->GetCompassValue();
}

float CompassInput::GetCurrentDiffrence() {
  if (!StartCompassMagneticHeading) {
    StartCompassMagneticHeading = helper_->GetCompassValue();
    return 0;
  }
  return AveregeMagneticHeading ? HeadingChange(*StartCompassMagneticHeading, *AveregeMagneticHeading) : 0;
}

void CompassInput::Update() {
  const std::optional<float> heading = helper_->GetCompassValue();
  if (!isPlay || !heading) return;
  MagneticHeadingList.push_back(*heading);
  if (MagneticHeadingList.size() > kWindow) MagneticHeadingList.erase(MagneticHeadingList.begin());
  AveregeMagneticHeading = CircularMean(MagneticHeadingList);
  // Called for its side effect: it fills in a start heading that was missing when play began.
  GetCurrentDiffrence();
}

}  // namespace valmora
