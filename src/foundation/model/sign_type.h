// The kinds of security feature and of their demonstrations, numbered as in the reference database.
#pragma once

namespace valmora {

// How a feature is checked: against the light, with a magnifier, by tilting or by touch.
enum class SignType { Null, LumenSign, LoupeSign, InclineSign, TouchSign };

// How a feature is demonstrated.
enum class SignShowType {
  Null,
  Model3DMode,
  Model3DModeLong,
  WatermarkMode,
  PerforationMode,
  LoupeMode,
  KippMode,
  HMCMode,
  OVMI1DMode,
  OVMI2DMode,
  SecurityThread2DMode,
  SecurityThread2DModeWithImage,
  SecurityThread1DMode,
  SecurityThread1DModeWithImage,
  TouchSign,
  OVIMode,
  RotateByXWith2Images,
  RotateByXYWith4Images,
  OVIKippMode,
  SecurityThread4DModeWithImage,
};

}  // namespace valmora
