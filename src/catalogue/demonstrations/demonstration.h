// The base of the components that lie on the note picture and follow its pose.
#pragma once

#include "catalogue/demonstrations/banknote_transformer.h"
#include "catalogue/demonstrations/effects.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

class Demonstration : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  QPointer<valmora::BanknoteTransformer> BanknoteTransformer;

  // Brings the images in line with the pose; every frame does so.
  void Refresh() {
    if (BanknoteTransformer && BanknoteTransformer->SignInfoScreen) Show(*BanknoteTransformer);
  }

 protected:
  using Pose = valmora::BanknoteTransformer;

  virtual void Show(const Pose& pose) = 0;

  // An effect that is more than half way means that the user has found it.
  static void NoteProgress(double share) {
    if (std::abs(share) > 0.5) IsActionHappen = true;
  }

  static void Reveal(RawImage* image, float alpha) {
    image->SetAlpha(alpha);
    NoteProgress(alpha);
  }

  static void Reveal(RawImage* first, RawImage* second, effects::AlphaPair alphas) {
    Reveal(first, alphas.first);
    Reveal(second, alphas.second);
  }

 private:
  void Update() final { Refresh(); }
};

}  // namespace valmora
