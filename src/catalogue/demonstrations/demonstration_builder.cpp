/*
 * Fills the stage with the demonstrations of the shown feature and of those grouped with it.
 * Rebuild empties the container and calls the Init methods that suit the shown feature's type. A
 * typical one picks its features with SideSigns, makes a prefab for each with Add and hands over
 * the pictures with Fill, in slot order. Retarget changes the touch and loupe demonstrations in
 * place, through the same helpers that set them up.
 */
#include "catalogue/demonstrations/demonstration_builder.h"

#include <algorithm>

#include "catalogue/demonstrations/lumen_demonstration.h"
#include "catalogue/demonstrations/moving_demonstrations.h"
#include "catalogue/demonstrations/tilt_demonstrations.h"
#include "catalogue/demonstrations/touch_sign_demonstration.h"
#include "foundation/files/texture_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

using enum SignShowType;

// The lens's centre keeps this far inside the feature's frame.
constexpr QPointF kLoupeInset(25, 25);

// Looks at direct children only and returns the first match, or null.
template <typename Script>
Script* FindIn(const Node& elements) {
  for (const Node* child : elements.Children()) {
    if (Script* script = child->GetComponent<Script>()) return script;
  }
  return nullptr;
}

// Whether the feature has the slots from `first` to `last`, counted from 1. What it lacks is logged.
bool HasSlots(const SignInfoResult& sign, int first, int last) {
  bool complete = true;
  for (int slot = first; slot <= last; ++slot) {
    // The loop goes on after a gap, so that one pass logs each missing picture.
    if (sign.SignResources()[slot - 1]) continue;
    Log::Warning(Format("The feature {0} lacks its picture {1}", sign.sign_id, slot));
    complete = false;
  }
  return complete;
}

}  // namespace

LoupeScript* FindLoupe(const Node& elements) { return FindIn<LoupeScript>(elements); }

// The screen is dereferenced here, so the transformer's SignInfoScreen must be set beforehand.
DemonstrationBuilder::DemonstrationBuilder(const Stage& stage)
    : stage_(stage), screen_(*stage.transformer.SignInfoScreen) {}

void DemonstrationBuilder::Rebuild() {
  SceneManager::DestroyChildren(&stage_.elements);
  switch (stage_.shown.SignType()) {
    case SignType::LumenSign:
      // HMC and two-image features can occur under this type too; their demonstrations learn of it
      // through IsLumenSign.
      InitHMCSigns();
      Init2ImagesSigns();
      InitLumenSigns();
      break;
    case SignType::LoupeSign:
      InitLoupeSigns();
      break;
    case SignType::InclineSign:
      InitInclineSigns();
      break;
    case SignType::TouchSign:
      InitTouchSign();
      break;
    case SignType::Null:
      break;
  }
  // Their first frame may be drawn before their first update.
  for (const Node* child : stage_.elements.Children()) {
    if (auto* demonstration = child->GetComponent<Demonstration>()) demonstration->Refresh();
  }
  // Like the note, they are never drawn much smaller than their pictures, and making smaller copies of
  // them all would hold up the screen's first frame.
  for (RawImage* image : stage_.elements.findChildren<RawImage*>()) image->SetMipmap(false);
}

// Only these two read the stage's pivot or frame, so the other types have nothing to move.
void DemonstrationBuilder::Retarget() {
  if (stage_.shown.SignType() == SignType::TouchSign) UpdateTouchSign();
  if (stage_.shown.SignType() == SignType::LoupeSign) UpdateLoupePosition();
}

// A group may mix show types, so each kind is tried; a kind without features adds no node.
void DemonstrationBuilder::InitInclineSigns() {
  InitKippSigns();
  InitOviSigns();
  InitOviKippSigns();
  InitHMCSigns();
  InitSecurityThread();
  InitSecurityThread4D();
  InitOvmiSigns();
  Init2ImagesSigns();
  Init4ImagesSigns();
}

void DemonstrationBuilder::InitHMCSigns() {
  for (const SignInfoResult& sign : SideSigns({HMCMode})) {
    auto& hmc = Add<HMCDemonstration>("HMCSign");
    Fill(sign, {hmc.HMCRawImageTop, hmc.HMCRawImageBottom});
    // Taken from the shown feature and not from this one, since both the lumen and the incline
    // branch come through here.
    hmc.IsLumenSign = stage_.shown.SignType() == SignType::LumenSign;
    hmc.RoationZAngle = sign.sign_view_rotate_angle.value_or(0);
  }
}

void DemonstrationBuilder::Init2ImagesSigns() {
  for (const SignInfoResult& sign : SideSigns({RotateByXWith2Images})) {
    auto& images = Add<RotateByXWith2ImagesDemonstration>("TwoImagesSign");
    Fill(sign, {images.ImageX1, images.ImageX2});
    images.IsLumenSign = stage_.shown.SignType() == SignType::LumenSign;
  }
}

void DemonstrationBuilder::Init4ImagesSigns() {
  for (const SignInfoResult& sign : SideSigns({RotateByXYWith4Images})) {
    auto& images = Add<RotateByXYWith4ImagesDemonstration>("FourImagesSign");
    Fill(sign, {images.ImageX1, images.ImageX2, images.ImageY1, images.ImageY2});
  }
}

void DemonstrationBuilder::InitKippSigns() {
  for (const SignInfoResult& sign : SideSigns({KippMode})) {
    auto& kipp = Add<KippDemonstration>("KippSign");
    Fill(sign, {kipp.KippRawImageY, kipp.KippRawImageX});
    kipp.RoationZAngle = sign.sign_view_rotate_angle.value_or(0);
  }
}

void DemonstrationBuilder::InitOviSigns() {
  for (const SignInfoResult& sign : SideSigns({OVIMode}))
    Fill(sign, {Add<OviDemonstration>("OVISign").OviRawImage});
}

void DemonstrationBuilder::InitOviKippSigns() {
  for (const SignInfoResult& sign : SideSigns({OVIKippMode})) {
    auto& kipp = Add<OVIKippDemonstration>("OVIKippSign");
    Fill(sign, {kipp.KippRawImageLeft, kipp.KippRawImageRight, kipp.OVIRawImageTop, kipp.OVIRawImageBottom});
  }
}

void DemonstrationBuilder::InitSecurityThread() {
  for (const SignInfoResult& sign : SideSigns({SecurityThread1DMode, SecurityThread1DModeWithImage,
                                               SecurityThread2DMode, SecurityThread2DModeWithImage})) {
    auto& thread = Add<SecurityThreadDemonstration>("SecurityThread");
    thread.SignShowType = sign.ShowType();
    thread.Set1SignResource = sign.sign_res3;
    thread.Set2SignResource = sign.sign_res4;
    Fill(sign, {thread.BgRawImage, thread.MaskRawImage, thread.Set1RawImage, thread.Set2RawImage});
    // Slot 5 is checked apart from the four that Fill checks, and only for a thread that uses it,
    // so the others log no false lack.
    if (thread.HasThirdImage() && HasSlots(sign, 5, 5))
      SetRawImageParameters(thread.Set3RawImage, sign.sign_res5);
  }
}

void DemonstrationBuilder::InitSecurityThread4D() {
  for (const SignInfoResult& sign : SideSigns({SecurityThread4DModeWithImage})) {
    auto& thread = Add<SecurityThread4DDemonstration>("SecurityThread4D");
    thread.SetTop1SignResource = sign.sign_res3;
    thread.SetTop2SignResource = sign.sign_res4;
    thread.SetBottom1SignResource = sign.sign_res5;
    thread.SetBottom2SignResource = sign.sign_res6;
    // The seven images take slots 1 to 7, so their order here must match the data.
    Fill(sign, {thread.BgRawImage, thread.MaskRawImage, thread.SetTop1RawImage, thread.SetTop2RawImage,
                thread.SetBottom1RawImage, thread.SetBottom2RawImage, thread.GlossImageRawImage});
  }
}

void DemonstrationBuilder::InitOvmiSigns() {
  // Visible features come first, then those marked hidden, which get a demonstration as well.
  for (const bool hidden : {false, true}) {
    for (const SignInfoResult& sign : SideSigns({OVMI1DMode, OVMI2DMode}, hidden)) {
      // Slots 2 to 5 are a must, and without one of them the feature gets no node. Slots 1, 6 and
      // 7 may be empty.
      if (!HasSlots(sign, 2, 5)) continue;
      auto& ink = Add<OVMIDemonstration>("OVMISign");
      // The layers share the mask in slot 4. The line picture differs, and an empty one sets a
      // null image as the alpha texture.
      const auto fill = [&](RawImage* image, const Slot& picture, const Slot& line) {
        SetRawImageParameters(image, picture);
        image->GetMaterial()->SetTexture("_MaskTex", TextureOf(sign.sign_res4));
        image->GetMaterial()->SetTexture("_AlphaTex", TextureOf(line));
      };
      ink.SignShowType = sign.ShowType();
      // SetRawImageParameters leaves the image alone when its slot is empty, so alpha 0 hides
      // whatever the prefab has there.
      ink.EmptyBackgroundRawImage->SetAlpha(sign.sign_res1 ? 1 : 0);
      SetRawImageParameters(ink.EmptyBackgroundRawImage, sign.sign_res1);
      fill(ink.BackgroundOVMIRawImage, sign.sign_res2, std::nullopt);
      fill(ink.GlossyOVMIRawImage, sign.sign_res3, sign.sign_res5);
      ink.GlossyMaskSignResource = sign.sign_res5;
      // The blue layer needs both pictures; with only one of them it is switched off.
      ink.BlueOVMIRawImage->SetActive(sign.sign_res6 && sign.sign_res7);
      if (ink.BlueOVMIRawImage->IsActive()) {
        fill(ink.BlueOVMIRawImage, sign.sign_res6, sign.sign_res7);
        ink.BlueGlossyMaskSignResource = sign.sign_res7;
      }
    }
  }
}

void DemonstrationBuilder::InitLumenSigns() {
  auto& lumen = Add<LumenDemonstration>("LumenSign");
  lumen.BackBanknote->SetTexture(screen_.GetLoadedTexture(stage_.pictures.BackImagePath));
  // Without a mask path the material keeps the mask texture it has.
  if (const QString& mask = stage_.pictures.BackTransparentMask; !mask.isEmpty()) {
    lumen.BackBanknote->GetMaterial()->SetTexture("_MaskTex", screen_.GetLoadedTexture(mask));
  }
  for (const SignInfoResult& sign : SideSigns({WatermarkMode, PerforationMode})) {
    for (const SignResource& resource : sign.NotNullSignResources()) {
      // Layer -1 goes to the back images, layer 0 to the front ones. Alpha 0 keeps each unseen
      // until something raises it.
      AddRawImage(resource.GetLayer() < 0 ? lumen.BackImages : lumen.FrontImages, "rawImage", resource)
          ->SetAlpha(0);
    }
  }
}

void DemonstrationBuilder::InitTouchSign() {
  Add<TouchSignDemonstration>("TouchSign");
  UpdateTouchSign();
}

void DemonstrationBuilder::UpdateTouchSign() {
  auto* touch = FindIn<TouchSignDemonstration>(stage_.elements);
  if (!touch) return;
  const SignInfoResult& sign = stage_.shown;
  // Set on each call, so a node that an incomplete feature switched off comes back with a complete
  // one.
  touch->GetNode()->SetActive(HasSlots(sign, 1, 2));
  touch->GetNode()->SetAnchors(stage_.pivot, stage_.pivot);
  // The inverse of the feature's scale: at 2 the node gets 0.5. The scale must not be 0.
  touch->GetNode()->SetLocalScale(1 / sign.GetScaleValue());
  touch->ReliefImage->SetTexture(TextureOf(sign.sign_res1));
  touch->TouchAreaImage = TextureOf(sign.sign_res2);
  // A missing slot and an empty path count alike. The transparent image then replaces the
  // background of the feature before.
  const bool has_background = sign.sign_res3 && !sign.sign_res3->res_path.isEmpty();
  touch->BgImage->SetTexture(has_background ? TextureOf(sign.sign_res3)
                                            : TextureManager::GetResourceTexture("Image/transparentImage"));
  touch->HandMoveHorisontal = sign.SignWidth() > sign.SignHeight();
}

void DemonstrationBuilder::InitLoupeSigns() {
  Node* node = SceneManager::Instantiate("Prefabs/Sign/Canvas [Loupe]", &stage_.elements);
  LoupeScript& loupe = *node->GetComponent<LoupeScript>();
  loupe.SignInfoScreen = &screen_;
  loupe.SetIsAutoMove(!stage_.dynamic_mode);
  loupe.CanvasScaledImage->SetSizeDelta(stage_.pictures.BnkSize.toPointF());
  loupe.BanknoteImage->SetTexture(screen_.GetLoadedTexture(stage_.pictures.ImagePath));
  AimLoupe(loupe);
  for (const SignInfoResult& sign : SideSigns({LoupeMode})) {
    for (const SignResource& resource : sign.NotNullSignResources()) {
      // As children of the note's image, these take its place and scale.
      AddRawImage(loupe.BanknoteImage, "hightDpiImage", resource);
    }
  }
}

void DemonstrationBuilder::UpdateLoupePosition() {
  LoupeScript* loupe = FindLoupe(stage_.elements);
  if (!loupe) return;
  AimLoupe(*loupe);
  loupe->SetIsPause(false);
}

void DemonstrationBuilder::AimLoupe(LoupeScript& loupe) {
  const Node& frame = stage_.frame;
  loupe.CanvasLoupe->SetLocalScale(1 / stage_.shown.GetScaleValue());
  // For a frame at (100, 200), 300 wide and 150 high, the corners are (125, 225) and (375, 325).
  loupe.Path.CoordsBl = frame.OffsetMin() + kLoupeInset;
  loupe.Path.CoordsTr = frame.OffsetMin() + QPointF(frame.width(), frame.height()) - kLoupeInset;
  loupe.SignPictureScale = stage_.transformer.SignPicture->LocalScale();
  loupe.ScaleValue = stage_.shown.GetLoupeScale();
  loupe.CanvasScaledImage->SetLocalScale(*loupe.ScaleValue);
  loupe.CenterLoupe();
}

std::vector<SignInfoResult> DemonstrationBuilder::SideSigns(ShowTypes types, bool hidden) const {
  std::vector<SignInfoResult> signs;
  // Copies in the group's order. No match gives an empty list, and the loops over it do nothing.
  std::ranges::copy_if(stage_.group, std::back_inserter(signs), [&](const SignInfoResult& sign) {
    return sign.is_hide == hidden && sign.sign_side == stage_.shown.sign_side &&
           std::ranges::find(types, sign.ShowType()) != types.end();
  });
  return signs;
}

// The prefab must exist and carry the script, since both pointers are followed at once. Without
// the transformer set here, Refresh would show nothing.
template <typename Script>
Script& DemonstrationBuilder::Add(const QString& name) {
  Script& script =
      *SceneManager::Instantiate("Prefabs/Sign/" + name, &stage_.elements)->GetComponent<Script>();
  script.BanknoteTransformer = &stage_.transformer;
  return script;
}

void DemonstrationBuilder::SetRawImageParameters(RawImage* image, const Slot& resource) {
  if (!resource) return;
  image->SetTexture(TextureOf(resource));
  image->SetSizeDelta(resource->GetSize().toPointF());
  image->SetLocalPosition(resource->GetPosition());
  image->SetLocalScale(resource->GetScale());
}

void DemonstrationBuilder::Fill(const SignInfoResult& sign, std::initializer_list<RawImage*> images) {
  // The result is not needed: a gap is logged, and its image stays as it was while the rest are
  // filled.
  HasSlots(sign, 1, static_cast<int>(images.size()));
  const auto resources = sign.SignResources();
  auto resource = resources.begin();
  // The slot advances even when it is empty, so a gap does not shift the later pictures. There
  // must be at least as many slots as images.
  for (RawImage* image : images) SetRawImageParameters(image, *resource++);
}

RawImage* DemonstrationBuilder::AddRawImage(Node* container, const QString& name,
                                            const SignResource& resource) {
  // The container is the parent and, as usual in Qt, owns the image.
  auto* image = new RawImage(container);
  image->setObjectName(name);
  SetRawImageParameters(image, resource);
  return image;
}

QImage DemonstrationBuilder::TextureOf(const Slot& resource) {
  return resource ? screen_.GetLoadedTexture(resource->res_path) : QImage();
}

}  // namespace valmora
