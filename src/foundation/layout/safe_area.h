// The insets that the cut-out and the system bars take from the screen's edges.
#pragma once

#include <array>

namespace valmora {

struct SafeAreaValues {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  static SafeAreaValues Empty() { return {}; }
  bool AreEquals(const SafeAreaValues& other) const { return *this == other; }
  bool operator==(const SafeAreaValues&) const = default;
};

namespace PixelScaleCf {
// Screen pixels per layout unit; 1 while there is no scene.
float GetScaleCf();
}  // namespace PixelScaleCf

namespace SafeAreaAndroid {

// Left, top, right and bottom, as fractions of the screen.
std::array<float, 4> GetNativeSaveAreaValues();
// In pixels.
SafeAreaValues GetSafeAreaAndroid();

}  // namespace SafeAreaAndroid

namespace GetSafeAreaBounds {

// The device's insets, in layout units.
SafeAreaValues GetSafeAreaValues();

// From fractions of the screen, each limited to 0..0.5, to pixels and to layout units.
SafeAreaValues GetSafeAreaByPercents(float left, float top, float right, float bottom);
SafeAreaValues GetScaledSafeAreaByPercents(float left, float top, float right, float bottom);
SafeAreaValues GetScaledSafeArea(const SafeAreaValues& pixels);

}  // namespace GetSafeAreaBounds
}  // namespace valmora
