/*
 * Turns insets given as fractions of the screen into whole layout units. The fractions are limited
 * and become pixels first, and the pixels are then divided by the scale of the active scene. The
 * device's values and the debug values differ only in their source and pass through the same two
 * steps.
 */
#include "foundation/layout/safe_area.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/engine/device/bridge.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

float PixelScaleCf::GetScaleCf() {
  const Scene* canvas = SceneManager::ActiveScene();
  // With a scale of 1 the insets stay in pixels.
  if (!canvas) return 1;
  // The mean of the two ratios, as they differ when the canvas has another shape than the screen.
  // A screen of 1080 by 1920 over a canvas of 1440 by 2560 gives 0.75.
  return static_cast<float>((Screen::Width() / canvas->width() + Screen::Height() / canvas->height()) * 0.5);
}

std::array<float, 4> SafeAreaAndroid::GetNativeSaveAreaValues() {
  const auto values = Bridge::Activity().Call<QList<float>>("getSaveAreaValues");
  // An index past the end of the list gives 0, so a short or empty answer means no inset on the
  // remaining sides.
  return {values.value(0), values.value(1), values.value(2), values.value(3)};
}

SafeAreaValues SafeAreaAndroid::GetSafeAreaAndroid() {
  // The array is spread over the parameters by position, so its order must stay left, top, right,
  // bottom.
  return std::apply(GetSafeAreaBounds::GetSafeAreaByPercents, GetNativeSaveAreaValues());
}

namespace GetSafeAreaBounds {

SafeAreaValues GetSafeAreaValues() { return GetScaledSafeArea(SafeAreaAndroid::GetSafeAreaAndroid()); }

SafeAreaValues GetSafeAreaByPercents(float left, float top, float right, float bottom) {
  const auto pixels = [](float fraction, int side) {
    // The limit of one half keeps opposite insets from overlapping.
    return RoundToEven(std::clamp(fraction, 0.0F, 0.5F) * static_cast<float>(side));
  };
  return {pixels(left, Screen::Width()), pixels(top, Screen::Height()), pixels(right, Screen::Width()),
          pixels(bottom, Screen::Height())};
}

SafeAreaValues GetScaledSafeAreaByPercents(float left, float top, float right, float bottom) {
  return GetScaledSafeArea(GetSafeAreaByPercents(left, top, right, bottom));
}

SafeAreaValues GetScaledSafeArea(const SafeAreaValues& pixels) {
  const double scale = PixelScaleCf::GetScaleCf();
  return {RoundToEven(pixels.Left / scale), RoundToEven(pixels.Top / scale),
          RoundToEven(pixels.Right / scale), RoundToEven(pixels.Bottom / scale)};
}

}  // namespace GetSafeAreaBounds
}  // namespace valmora
