/*
 * Chooses a pair of opacities for the current pose and hands it to Reveal with the two images. A
 * moving preview takes them from the note's rotation, while a static image may use the light
 * height or the compass instead. The fading curves themselves come from the effects functions.
 */
#include "catalogue/demonstrations/tilt_demonstrations.h"

namespace valmora {
namespace {

using effects::AlphaPair;
using effects::kFullTilt;

constexpr float kHmcFullTilt = 50;

// The compass counts when the image is static and the screen has it enabled.
bool FollowsCompass(const BanknoteTransformer& pose) {
  return pose.IsImageStatic && pose.SignInfoScreen->IsCompassEnabled;
}

// The first alpha comes from the Y rotation and the second from the X rotation, so the order of
// the images passed to Reveal matters.
AlphaPair LatentAlphas(const BanknoteTransformer& pose, float shift) {
  return {effects::GrazingAlpha(pose.GetNormRotationY(shift)),
          effects::GrazingAlpha(pose.GetNormRotationX(shift))};
}

}  // namespace

void HMCDemonstration::Show(const Pose& pose) {
  const float tilt = pose.GetNormRotationX(-RoationZAngle);
  AlphaPair alphas = effects::ByTiltDirection(tilt, kHmcFullTilt);
  // For a static image the light sign is tested first, so it wins over an enabled compass.
  if (pose.IsImageStatic && IsLumenSign) {
    alphas = effects::LightBands(pose.SignInfoScreen->FaceUpValue());
  } else if (FollowsCompass(pose)) {
    alphas = effects::HalfTurnAlphas(tilt, pose.CompassValue);
  }
  Reveal(HMCRawImageTop, HMCRawImageBottom, alphas);
}

void KippDemonstration::Show(const Pose& pose) {
  AlphaPair alphas;
  if (!pose.IsImageStatic) {
    alphas = LatentAlphas(pose, -RoationZAngle);
  } else if (FollowsCompass(pose)) {
    alphas = effects::QuarterTurnAlphas(pose.NormRotationX(), pose.CompassValue + RoationZAngle);
  }
  Reveal(KippRawImageX, KippRawImageY, alphas);
}

void OVIKippDemonstration::Show(const Pose& pose) {
  Reveal(KippRawImageLeft, KippRawImageRight,
         FollowsCompass(pose) ? effects::SideTurnAlphas(pose.CompassValue) : LatentAlphas(pose, 45));
  // The ink's colours follow the X rotation even while the compass drives the latent images.
  Reveal(OVIRawImageTop, OVIRawImageBottom, effects::CrossFade(pose.NormRotationX()));
}

void OviDemonstration::Show(const Pose& pose) {
  // The absolute value makes both directions of tilt look alike.
  Reveal(OviRawImage, std::abs(pose.NormRotationX()) / kFullTilt);
}

void RotateByXWith2ImagesDemonstration::Show(const Pose& pose) {
  Reveal(ImageX1, ImageX2,
         pose.IsImageStatic && IsLumenSign ? effects::LightBands(pose.SignInfoScreen->FaceUpValue())
                                           : effects::ByTiltDirection(pose.NormRotationX(), kFullTilt));
}

void RotateByXYWith4ImagesDemonstration::Show(const Pose& pose) {
  Reveal(ImageX1, ImageX2, effects::ByTiltDirection(pose.NormRotationX(), kFullTilt));
  Reveal(ImageY1, ImageY2, effects::ByTiltDirection(pose.NormRotationY(), kFullTilt));
}

}  // namespace valmora
