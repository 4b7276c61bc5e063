// The application's calls to its activity and the system's services. A failing call throws.
#pragma once

#include <QString>

namespace valmora {

namespace AndroidNativeApi {

// The activity speaks what these tell it.
void OnInitAccessibilityDetectScene();
void OnFindBanknote(const QString& banknoteNominal, const QString& banknoteModification);
void OnLostBanknote();

bool IsTalkBackActivated();

}  // namespace AndroidNativeApi

namespace AccessibilityHelper {
inline bool IsAccessibilityActivated() { return AndroidNativeApi::IsTalkBackActivated(); }
}  // namespace AccessibilityHelper

enum class AndroidSensor { MAGNETIC_FIELD };

namespace AndroidSensorsHelper {

// The name of the sensor's constant.
QString GetSensorCode(AndroidSensor sensor);
bool GetSensorAvailableState(AndroidSensor sensor);

}  // namespace AndroidSensorsHelper
}  // namespace valmora
