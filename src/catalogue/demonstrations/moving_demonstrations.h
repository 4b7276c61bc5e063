// Demonstrations in which something slides with the tilt: a thread's figures, or an ink's glossy line.
#pragma once

#include "catalogue/demonstrations/demonstration.h"

namespace valmora {

// Two sets of figures move against each other behind the thread's windows, and may fade into a third.
class SecurityThreadDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* bgRawImage MEMBER BgRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* maskRawImage MEMBER MaskRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* set1RawImage MEMBER Set1RawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* set2RawImage MEMBER Set2RawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* set3RawImage MEMBER Set3RawImage REQUIRED)

 public:
  valmora::SignShowType SignShowType = valmora::SignShowType::Null;
  RawImage* BgRawImage = nullptr;
  RawImage* MaskRawImage = nullptr;
  RawImage* Set1RawImage = nullptr;
  RawImage* Set2RawImage = nullptr;
  RawImage* Set3RawImage = nullptr;
  std::optional<SignResource> Set1SignResource;
  std::optional<SignResource> Set2SignResource;

  bool HasThirdImage() const;

 protected:
  void Show(const Pose& pose) override;
};

// Two such pairs of sets and a gloss, which take turns as the tilt grows.
class SecurityThread4DDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* bgRawImage MEMBER BgRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* glossImageRawImage MEMBER GlossImageRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* maskRawImage MEMBER MaskRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* setTop1RawImage MEMBER SetTop1RawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* setTop2RawImage MEMBER SetTop2RawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* setBottom1RawImage MEMBER SetBottom1RawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* setBottom2RawImage MEMBER SetBottom2RawImage REQUIRED)
  Q_PROPERTY(valmora::Node* topSetsCanvasGroup MEMBER TopSetsCanvasGroup REQUIRED)
  Q_PROPERTY(valmora::Node* bottomSetsCanvasGroup MEMBER BottomSetsCanvasGroup REQUIRED)

 public:
  RawImage* BgRawImage = nullptr;
  RawImage* GlossImageRawImage = nullptr;
  RawImage* MaskRawImage = nullptr;
  RawImage* SetTop1RawImage = nullptr;
  RawImage* SetTop2RawImage = nullptr;
  RawImage* SetBottom1RawImage = nullptr;
  RawImage* SetBottom2RawImage = nullptr;
  Node* TopSetsCanvasGroup = nullptr;
  Node* BottomSetsCanvasGroup = nullptr;
  std::optional<SignResource> SetTop1SignResource;
  std::optional<SignResource> SetTop2SignResource;
  std::optional<SignResource> SetBottom1SignResource;
  std::optional<SignResource> SetBottom2SignResource;

 protected:
  void Show(const Pose& pose) override;
};

// A glossy line, and perhaps a blue one, that a shader slides over a colour-shifting ink.
class OVMIDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* emptyBackgroundRawImage MEMBER EmptyBackgroundRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* backgroundOVMIRawImage MEMBER BackgroundOVMIRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* blueOVMIRawImage MEMBER BlueOVMIRawImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* glossyOVMIRawImage MEMBER GlossyOVMIRawImage REQUIRED)

 public:
  RawImage* EmptyBackgroundRawImage = nullptr;
  RawImage* BackgroundOVMIRawImage = nullptr;
  RawImage* BlueOVMIRawImage = nullptr;
  RawImage* GlossyOVMIRawImage = nullptr;
  std::optional<SignResource> BlueGlossyMaskSignResource;
  std::optional<SignResource> GlossyMaskSignResource;
  valmora::SignShowType SignShowType = valmora::SignShowType::Null;

 protected:
  void Show(const Pose& pose) override;

 private:
  void UpdateLine(const Pose& pose, const std::optional<SignResource>& line, RawImage* image) const;
};

}  // namespace valmora
