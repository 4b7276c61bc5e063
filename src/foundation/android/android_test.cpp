/*
 * Runs the permission and service helpers against the test stage's host, whose answers each test
 * sets through Host(). One test follows an answer through both permission providers, the other
 * changes what the device has and then takes its classes away.
 */
#include "foundation/android/android_api.h"
#include "foundation/android/permissions.h"
#include "support/stage.h"

namespace valmora {
namespace {

using Android = Stage;

TEST_F(Android, BothPermissionPluginsPassOnTheHostsAnswer) {
  const std::pair<Bridge::Permission, PermissionState> cases[] = {
      {Bridge::Permission::Granted, PermissionState::Accepted},
      {Bridge::Permission::ShouldAsk, PermissionState::NotAccepted},
      {Bridge::Permission::Denied, PermissionState::NotPossible}};
  for (const auto& [answer, state] : cases) {
    // A new scene and a new list for each answer keep one case from being heard in the next.
    Show("Node { objectName: 'Asker'; PermissionProvider {} AndroidHostPermissionProvider {} }",
         {"Valmora.Foundation"});
    Host().CameraPermission = answer;
    std::vector<PermissionState> heard;
    const auto listen = [&](PermissionState given) { heard.push_back(given); };
    AndroidPermissionHelper::RequestPermission(The<PermissionProvider>(), listen, AndroidPermission::Camera);
    The<AndroidHostPermissionProvider>().RequestPermission("android.permission.CAMERA", listen);
    SceneManager::SendMessage("Asker", "OnAccept", "1002");
    Step();
    // Expecting exactly two entries also catches a provider that stays silent or answers twice.
    EXPECT_EQ(heard, std::vector(2, state));
    // Compares only accepted with not accepted; the two kinds of refusal are not told apart here.
    EXPECT_EQ(
        AndroidPermissionHelper::GetPermissionState(AndroidPermission::Camera) == PermissionState::Accepted,
        state == PermissionState::Accepted);
  }
}

TEST_F(Android, TheHostAnswersForItsServicesAndAMissingClassThrows) {
  Show("");
  EXPECT_FALSE(AccessibilityHelper::IsAccessibilityActivated());
  EXPECT_TRUE(AndroidPermissionHelper::IsDeviceHaveFeature(AndroidFeature::Camera));
  EXPECT_TRUE(AndroidSensorsHelper::GetSensorAvailableState(AndroidSensor::MAGNETIC_FIELD));
  // Changed after a first successful query, so an answer remembered from before would fail the
  // test.
  Host().HasCompass = false;
  EXPECT_FALSE(AndroidSensorsHelper::GetSensorAvailableState(AndroidSensor::MAGNETIC_FIELD));

  // Comes last, since bridge calls that need a class cannot succeed after it.
  Bridge::ForgetClasses();
  EXPECT_THROW(AndroidPermissionHelper::OpenAppSettings(), BridgeError);
}

}  // namespace
}  // namespace valmora
