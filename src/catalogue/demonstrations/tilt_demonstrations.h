// Demonstrations whose images fade in and out as the note is tilted or turned.
#pragma once

#include "catalogue/demonstrations/demonstration.h"

namespace valmora {

// An element with one look for each direction of tilt, or for each height against the light.
class HMCDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* hmcRawImageTop MEMBER HMCRawImageTop REQUIRED)
  Q_PROPERTY(valmora::RawImage* hmcRawImageBottom MEMBER HMCRawImageBottom REQUIRED)

 public:
  RawImage* HMCRawImageTop = nullptr;
  RawImage* HMCRawImageBottom = nullptr;
  float RoationZAngle = 0;
  bool IsLumenSign = false;

 protected:
  void Show(const Pose& pose) override;
};

// Two latent images, a quarter turn apart.
class KippDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* kippRawImageX MEMBER KippRawImageX REQUIRED)
  Q_PROPERTY(valmora::RawImage* kippRawImageY MEMBER KippRawImageY REQUIRED)

 public:
  RawImage* KippRawImageX = nullptr;
  RawImage* KippRawImageY = nullptr;
  float RoationZAngle = 0;

 protected:
  void Show(const Pose& pose) override;
};

// Latent images to the left and right, on an ink that shifts its colour.
class OVIKippDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* kippRawImageLeft MEMBER KippRawImageLeft REQUIRED)
  Q_PROPERTY(valmora::RawImage* kippRawImageRight MEMBER KippRawImageRight REQUIRED)
  Q_PROPERTY(valmora::RawImage* oviRawImageTop MEMBER OVIRawImageTop REQUIRED)
  Q_PROPERTY(valmora::RawImage* oviRawImageBottom MEMBER OVIRawImageBottom REQUIRED)

 public:
  RawImage* KippRawImageLeft = nullptr;
  RawImage* KippRawImageRight = nullptr;
  RawImage* OVIRawImageTop = nullptr;
  RawImage* OVIRawImageBottom = nullptr;

 protected:
  void Show(const Pose& pose) override;
};

// An ink that takes a second colour at any tilt.
class OviDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* oviRawImage MEMBER OviRawImage REQUIRED)

 public:
  RawImage* OviRawImage = nullptr;

 protected:
  void Show(const Pose& pose) override;
};

class RotateByXWith2ImagesDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* imageX1 MEMBER ImageX1 REQUIRED)
  Q_PROPERTY(valmora::RawImage* imageX2 MEMBER ImageX2 REQUIRED)

 public:
  RawImage* ImageX1 = nullptr;
  RawImage* ImageX2 = nullptr;
  bool IsLumenSign = false;

 protected:
  void Show(const Pose& pose) override;
};

class RotateByXYWith4ImagesDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* imageX1 MEMBER ImageX1 REQUIRED)
  Q_PROPERTY(valmora::RawImage* imageX2 MEMBER ImageX2 REQUIRED)
  Q_PROPERTY(valmora::RawImage* imageY1 MEMBER ImageY1 REQUIRED)
  Q_PROPERTY(valmora::RawImage* imageY2 MEMBER ImageY2 REQUIRED)

 public:
  RawImage* ImageX1 = nullptr;
  RawImage* ImageX2 = nullptr;
  RawImage* ImageY1 = nullptr;
  RawImage* ImageY2 = nullptr;

 protected:
  void Show(const Pose& pose) override;
};

}  // namespace valmora
