/*
 * Turns a feature's record into what the screen does with it: the point to centre, the animator
 * state to play, whether the picture rests in dynamic mode, and which id comes next. The functions
 * keep no state and do not depend on each other, so they can be called in any order. An unknown
 * show type or id gives a neutral answer, an empty state or the same id, rather than an error.
 */
#include "catalogue/feature/sign_rules.h"

#include <algorithm>
#include <cmath>

namespace valmora {
namespace {

// A box that spans the whole note says nothing, so the mark stands in for it.
float Middle(float min, float max, float mark) {
  // The tolerance lets stored values that just miss 0 and 1 still count as the whole note. A box
  // from 0 to 1 with its mark at 0.3 gives 0.3, while one from 0.2 to 0.6 gives 0.4.
  const bool spans_note = std::abs(1 - max) < 0.0001 && std::abs(min) < 0.0001;
  return spans_note ? mark : (min + max) / 2;
}

}  // namespace

QPointF PivotOf(const SignInfoResult& sign) {
  // A touch feature without this resource falls through to its box, like the others.
  if (sign.ShowType() == SignShowType::TouchSign && sign.sign_res1)
    return sign.sign_res1->GetPivot().toPointF();
  // The axes change places: the record's y gives the point's x, and its x the point's y.
  return {Middle(sign.sign_min_y, sign.sign_max_y, sign.sign_y),
          Middle(sign.sign_min_x, sign.sign_max_x, sign.sign_x)};
}

QString PreviewStateOf(const SignInfoResult& sign) {
  using enum SignShowType;
  const bool by_tilt = sign.SignType() == SignType::InclineSign;
  switch (sign.ShowType()) {
    case Model3DMode:
    case OVMI1DMode:
    case SecurityThread1DMode:
    case SecurityThread1DModeWithImage:
    case OVIMode:
      return "SignInfo RotateX";
    case Model3DModeLong:
      return "SignInfo RotateXAndMove";
    case WatermarkMode:
    case PerforationMode:
      return "SignInfo Lumen";
    case LoupeMode:
      return "SignInfo Stopped";
    case KippMode:
      // Any angle up to and including 1, so also zero and negative ones, goes to the left.
      return sign.sign_view_rotate_angle > 1 ? "SignInfo KippDemonstrationToRight"
                                             : "SignInfo KippDemonstrationToLeft";
    case HMCMode:
      return by_tilt ? "SignInfo HMC Demonstration" : "SignInfo HMC Demonstration by lumen";
    case OVMI2DMode:
    case SecurityThread2DMode:
    case SecurityThread2DModeWithImage:
      return "SignInfo RotateXY";
    case TouchSign:
      return "SignInfo TouchSignShow";
    case RotateByXWith2Images:
      return by_tilt ? "SignInfo RotateX" : "SignInfo RotateX by lumen";
    case RotateByXYWith4Images:
    case SecurityThread4DModeWithImage:
      return "SignInfo RotateByRound";
    case OVIKippMode:
      return "SignInfo OVIKippDemonstration";
    default:
      return {};
  }
}

bool KeepsStill(SignShowType type) {
  return type != SignShowType::Model3DMode && type != SignShowType::Model3DModeLong;
}

std::int64_t Neighbour(std::span<const std::int64_t> ids, std::int64_t id, int step) {
  const auto found = std::ranges::find(ids, id);
  if (found == ids.end()) return id;
  // Adding the size keeps the sum from going negative, as % would keep the minus sign. With three
  // ids, a step of -1 from the first gives (0 - 1 + 3) % 3 = 2, the last. This holds for steps
  // back of up to one full round.
  return ids[(found - ids.begin() + step + std::ssize(ids)) % std::ssize(ids)];
}

}  // namespace valmora
