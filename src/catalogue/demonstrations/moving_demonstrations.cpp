/*
 * Turns the pose's rotation into shares of the full tilt and moves images or shader lines by them.
 * In the thread demonstrations Slide places a set of figures and then cuts it to the windows, and
 * paired sets get opposite shares. The ink demonstration leaves its images in place and passes the
 * line's position to their materials. A thread demonstration does nothing until its sets'
 * resources are all present.
 */
#include "catalogue/demonstrations/moving_demonstrations.h"

namespace valmora {
namespace {

// Tells the image's shader where the windows lie on it, so that they stay put while it moves.
void CutToWindows(RawImage* image, const RawImage* windows) {
  // The sizes below are divisors, so without a laid-out mask the material keeps its former values.
  if (windows->size().isEmpty()) return;
  const QRectF seen = image->mapRectToItem(windows, image->boundingRect());
  Material* material = image->GetMaterial();
  material->SetTexture(Material::MaskTex, windows->Texture());
  // Offset and scale are fractions of the windows' size: an image 50 wide that starts at 20 on
  // windows 200 wide gets scale 0.25 and offset 0.1.
  material->SetMaskScale(QVector2D(seen.width() / windows->width(), seen.height() / windows->height()));
  material->SetFloat("_MaskX", seen.x() / windows->width());
  material->SetFloat("_MaskY", seen.y() / windows->height());
}

// The move must come before the cut, because the mask offset is worked out from the image's new
// place. Depth is kept.
void Slide(RawImage* image, const SignResource& resource, QPointF share, const RawImage* windows) {
  image->SetLocalPosition({QVector2D(effects::Moved(resource, share)), image->LocalPosition().z()});
  CutToWindows(image, windows);
}

QPointF TiltShares(const BanknoteTransformer& pose) {
  return {effects::TiltShare(pose.NormRotationX(), pose.MaxAngleX),
          effects::TiltShare(pose.NormRotationY(), pose.MaxAngleY)};
}

}  // namespace

bool SecurityThreadDemonstration::HasThirdImage() const {
  return SignShowType == SignShowType::SecurityThread1DModeWithImage ||
         SignShowType == SignShowType::SecurityThread2DModeWithImage;
}

void SecurityThreadDemonstration::Show(const Pose& pose) {
  if (!Set1SignResource || !Set2SignResource) return;
  const bool one_axis = SignShowType == SignShowType::SecurityThread1DMode ||
                        SignShowType == SignShowType::SecurityThread1DModeWithImage;
  // With one axis, the rotation about X drives the vertical movement and the horizontal share
  // stays 0.
  const QPointF share = one_axis ? QPointF(0, pose.NormRotationX() / pose.MaxAngleX) : TiltShares(pose);
  Slide(Set1RawImage, *Set1SignResource, share, MaskRawImage);
  Slide(Set2RawImage, *Set2SignResource, -share, MaskRawImage);
  NoteProgress(share.x());
  NoteProgress(share.y());

  Set3RawImage->SetActive(HasThirdImage());
  if (!HasThirdImage()) return;
  // The third image appears for a negative X share alone: -0.4 gives it 0.4 and leaves the two
  // sets 0.6, while a positive share leaves it clear.
  const float third = std::max(-TiltShares(pose).x(), 0.0);
  Set1RawImage->SetAlpha(1 - third);
  Set2RawImage->SetAlpha(1 - third);
  Set3RawImage->SetAlpha(third);
  // This image does not slide, but it still has to be cut to the windows.
  CutToWindows(Set3RawImage, MaskRawImage);
}

void SecurityThread4DDemonstration::Show(const Pose& pose) {
  if (!SetTop1SignResource || !SetTop2SignResource || !SetBottom1SignResource || !SetBottom2SignResource)
    return;
  // Here a tilt about one axis moves the figures along the other.
  const QPointF share = TiltShares(pose).transposed();
  Slide(SetTop1RawImage, *SetTop1SignResource, share, MaskRawImage);
  Slide(SetTop2RawImage, *SetTop2SignResource, -share, MaskRawImage);
  Slide(SetBottom1RawImage, *SetBottom1SignResource, share, MaskRawImage);
  Slide(SetBottom2RawImage, *SetBottom2SignResource, -share, MaskRawImage);
  NoteProgress(share.x());
  NoteProgress(share.y());

  // The layers depend on the X rotation alone, though the figures follow both axes. Group opacity
  // fades both sets of a pair together.
  const effects::ThreadLayers layers = effects::ThreadLayersAt(pose.NormRotationX(), pose.MaxAngleX);
  TopSetsCanvasGroup->setOpacity(layers.top);
  BottomSetsCanvasGroup->setOpacity(layers.bottom);
  GlossImageRawImage->SetAlpha(layers.gloss);
  CutToWindows(GlossImageRawImage, MaskRawImage);
}

void OVMIDemonstration::Show(const Pose& pose) {
  // The blue line is worked out while its image is active; the glossy one is updated regardless.
  if (BlueOVMIRawImage->IsActive()) UpdateLine(pose, BlueGlossyMaskSignResource, BlueOVMIRawImage);
  UpdateLine(pose, GlossyMaskSignResource, GlossyOVMIRawImage);
}

void OVMIDemonstration::UpdateLine(const Pose& pose, const std::optional<SignResource>& line,
                                   RawImage* image) const {
  // A line without a resource leaves its material as it was.
  if (!line) return;
  const auto [position, moved_far] = effects::GlossyLineAt(*line, pose.NormRotationX(), pose.NormRotationY(),
                                                           SignShowType == SignShowType::OVMI2DMode);
  if (moved_far) IsActionHappen = true;
  image->GetMaterial()->SetFloat("_AlphaX", position.x());
  image->GetMaterial()->SetFloat("_AlphaY", position.y());
}

}  // namespace valmora
