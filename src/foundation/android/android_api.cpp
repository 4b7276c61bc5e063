/*
 * Reaches Android through the bridge, passing notices to the activity and putting questions to
 * system services. Nothing is cached, so each answer reflects the device at the time of the call.
 * Java methods and constants are named by strings, which the compiler cannot check against the
 * other side.
 */
#include "foundation/android/android_api.h"

#include "platform/base/log.h"
#include "platform/engine/device/bridge.h"

namespace valmora {
namespace {

// Takes the name of the Context constant, not its value: getSystemService needs the string that
// the constant holds, so that is read first.
HostObject SystemService(const QString& constant) {
  const auto name = Bridge::Class("android.content.Context").Get<QString>(constant);
  return Bridge::Activity().Call<HostObject>("getSystemService", name);
}

}  // namespace

void AndroidNativeApi::OnInitAccessibilityDetectScene() {
  Bridge::Activity().Call("OnInitAccessibilityDetectScene");
}

void AndroidNativeApi::OnFindBanknote(const QString& banknoteNominal, const QString& banknoteModification) {
  Bridge::Activity().Call("OnFindBanknote", banknoteNominal, banknoteModification);
}

void AndroidNativeApi::OnLostBanknote() { Bridge::Activity().Call("OnLostBanknote"); }

bool AndroidNativeApi::IsTalkBackActivated() {
  const HostObject service = SystemService("ACCESSIBILITY_SERVICE");
  if (!service) {
    Log::Info("IsTalkBackActivated. accessibilityService == null");
    return false;
  }
  // Touch exploration is what is really tested, so another screen reader that turns it on counts
  // as well.
  return service.Call<bool>("isTouchExplorationEnabled");
}

QString AndroidSensorsHelper::GetSensorCode(AndroidSensor sensor) {
  return sensor == AndroidSensor::MAGNETIC_FIELD ? "TYPE_MAGNETIC_FIELD" : "";
}

bool AndroidSensorsHelper::GetSensorAvailableState(AndroidSensor sensor) {
  const HostObject sensors = SystemService("SENSOR_SERVICE");
  const int type = Bridge::Class("android.hardware.Sensor").Get<int>(GetSensorCode(sensor));
  // Android returns null when the device has no such sensor, and the empty object converts to
  // false.
  return static_cast<bool>(sensors.Call<HostObject>("getDefaultSensor", type));
}

}  // namespace valmora
