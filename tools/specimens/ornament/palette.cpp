/*
 * Blends colours channel by channel and sets their opacity.
 */
#include "specimens/ornament/palette.h"

#include <cmath>

namespace valmora::specimens {

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto between = [share](int a, int b) {
    // Rounds to the nearest level: halfway from 0 to 255 is 128, where truncation would give 127.
    return static_cast<int>(std::lround(std::lerp(a, b, share)));
  };
  return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
          between(from.alpha(), to.alpha())};
}

QColor WithOpacity(QColor colour, double opacity) {
  // This replaces the alpha the colour came with and does not scale it.
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

}  // namespace valmora::specimens
