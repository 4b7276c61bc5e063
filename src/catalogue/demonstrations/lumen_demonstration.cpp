/*
 * Turns the pose's light value into the opacity of the other side, the grey mask and the hidden
 * images.
 */
#include "catalogue/demonstrations/lumen_demonstration.h"

namespace valmora {

void LumenDemonstration::Show(const Pose& pose) {
  const std::optional<DbBanknoteData>& note = pose.SignInfoScreen->BanknoteData;
  if (!note) return;
  const float light = std::abs(pose.LumenValue);
  // A negative value leaves the mask clear but still lights the images: -0.5 gives grey 0, light
  // 0.5 and a back alpha of 0.1.
  const float grey = std::clamp(pose.LumenValue, 0.0f, 1.0f);
  BackBanknote->SetAlpha(light * 0.2f);
  GrayMask->SetColor(QColor::fromRgbF(grey, grey, grey, grey));
  GrayMask->SetActive(!note->modification_polymer);
  for (Node* child : BackImages->Children() + FrontImages->Children()) {
    if (auto* image = qobject_cast<RawImage*>(child)) image->SetAlpha(light);
  }
  NoteProgress(light);
}

}  // namespace valmora
