// Lays the demonstrations of one side of a note onto its picture. The feature screen makes a builder
// whenever it applies a feature.
#pragma once

#include <span>

#include "catalogue/demonstrations/banknote_transformer.h"
#include "catalogue/demonstrations/loupe_script.h"
#include "foundation/database/sign_info.h"

namespace valmora {

// The magnifier in the container, or null.
LoupeScript* FindLoupe(const Node& elements);

class DemonstrationBuilder {
 public:
  struct Stage {
    BanknoteTransformer& transformer;  // with its picture and screen
    Node& elements;                    // "BanknoteElements": covers the picture, with its pivot in the middle
    const Node& frame;                 // covers the picture but for its offsets, which surround the feature
    std::span<const SignInfoResult> group;
    const SignInfoResult& shown;
    const BanknoteImage& pictures;  // turned to the shown feature's side
    QPointF pivot;                  // of the picture, for the shown feature
    bool dynamic_mode = false;
  };

  explicit DemonstrationBuilder(const Stage& stage);

  // After a change of side or type: replaces all demonstrations.
  void Rebuild();
  // After a step to another feature of the same side and type: moves the magnifier or the relief to it.
  void Retarget();

 private:
  using Slot = std::optional<SignResource>;
  using ShowTypes = std::initializer_list<SignShowType>;

  void InitInclineSigns();
  void InitHMCSigns();
  void Init2ImagesSigns();
  void Init4ImagesSigns();
  void InitKippSigns();
  void InitOviSigns();
  void InitOviKippSigns();
  void InitSecurityThread();
  void InitSecurityThread4D();
  void InitOvmiSigns();
  void InitLumenSigns();
  void InitTouchSign();
  void UpdateTouchSign();
  void InitLoupeSigns();
  void UpdateLoupePosition();
  void AimLoupe(LoupeScript& loupe);

  std::vector<SignInfoResult> SideSigns(ShowTypes types, bool hidden = false) const;
  template <typename Script>
  Script& Add(const QString& name);

  // An absent resource changes nothing.
  void SetRawImageParameters(RawImage* image, const Slot& resource);
  // Fills the images from the feature's slots, in order.
  void Fill(const SignInfoResult& sign, std::initializer_list<RawImage*> images);
  RawImage* AddRawImage(Node* container, const QString& name, const SignResource& resource);
  QImage TextureOf(const Slot& resource);

  Stage stage_;
  DemonstrationScreen& screen_;
};

}  // namespace valmora
