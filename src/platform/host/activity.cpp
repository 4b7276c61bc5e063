/*
 * Builds the Java objects that the application expects from Android out of named closures, and
 * registers them with the bridge. Most closures hold the host by reference and read its state when
 * they are called, so a change of permission, insets or compass shows in the next answer. The
 * compass works the other way: the plugin's calls only record who listens, and a subscription to
 * the frame event sends the headings.
 */
#include "platform/host/activity.h"

#include "platform/base/log.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/desktop_host.h"
#include "platform/host/permissions.h"

namespace valmora {
namespace {

using Arguments = const QVariantList&;
using Bridge::Procedure;

constexpr char kPackageName[] = "example.tarvenna.valmora";
// The application reads these names from the Context class and hands them back to
// getSystemService, so both ends must use the same constants.
constexpr char kAccessibilityService[] = "accessibility";
constexpr char kSensorService[] = "sensor";
constexpr int kMagneticFieldSensor = 2;
constexpr int kSdkLevel = 34;

QVariant Object(HostMembers members) { return QVariant::fromValue(HostObject(std::move(members))); }

// The first argument as text. A missing argument gives an empty string, because value() returns an
// invalid variant beyond the end of the list.
QString Text(Arguments arguments) { return arguments.value(0).toString(); }

QVariant Intent(const QString& action, const QMap<QString, QString>& initial_extras) {
  // The closures share one map, so an extra taken away by removeExtra is gone for hasExtra and
  // getStringExtra too. It is a copy, and the host's options keep their extras.
  const auto extras = std::make_shared<QMap<QString, QString>>(initial_extras);
  // Categories and flags choose among a phone's tasks; a desktop has one window.
  const auto accept = Procedure([](Arguments) {});
  return Object({"android.content.Intent",
                 {{"getAction", [action](Arguments) { return action; }},
                  {"hasExtra", [extras](Arguments key) { return extras->contains(Text(key)); }},
                  {"getStringExtra", [extras](Arguments key) { return extras->value(Text(key)); }},
                  {"removeExtra", Procedure([extras](Arguments key) { extras->remove(Text(key)); })},
                  {"addCategory", accept},
                  {"setFlags", accept}}});
}

// An unknown name gets an invalid variant, as does a sensor other than the magnetic one. The
// compass is looked up at each request for the sensor, not when the manager is handed out.
QVariant SystemService(DesktopHost& host, const QString& name) {
  if (name == kAccessibilityService) {
    return Object({"AccessibilityManager",
                   {{"isTouchExplorationEnabled", [&host](Arguments) { return host.Reader().IsOn(); }}}});
  }
  if (name != kSensorService) return {};
  return Object({"SensorManager", {{"getDefaultSensor", [&host](Arguments type) {
                                      const bool present =
                                          host.HasCompass && type.value(0) == kMagneticFieldSensor;
                                      return present ? Object({"android.hardware.Sensor"}) : QVariant();
                                    }}}});
}

// The insets as parts of the screen, in the order left, top, right, bottom. They are first scaled
// from canvas units to pixels: an inset of 96 pixels at the top of a screen 1920 high gives 0.05.
QVariant SafeAreaFractions(DesktopHost& host) {
  const QMarginsF pixels = host.Ui().Insets() * Screen::CanvasScale();
  const auto fraction = [](double inset, int side) { return static_cast<float>(inset / side); };
  return QVariant::fromValue(
      QList<float>{fraction(pixels.left(), Screen::Width()), fraction(pixels.top(), Screen::Height()),
                   fraction(pixels.right(), Screen::Width()), fraction(pixels.bottom(), Screen::Height())});
}

// The only activity that the application starts is its page in the system settings.
void StartActivity(DesktopHost& host, const HostObject& intent) {
  Log::Info("Starting " + intent.Call<QString>("getAction").toStdString());
  emit host.Ui().noticed(
      host.InLanguage("A desktop has no settings page for the application. F5 changes its camera access.",
                      "На компьютере нет страницы настроек приложения. Доступ к камере меняет клавиша F5."));
}

QVariant Activity(DesktopHost& host) {
  // Makes a method that writes one fixed value to one field and ignores its arguments. The white
  // and the black text are the two values of a single flag.
  const auto set_ui = [&host](bool SystemUi::*field, bool value) {
    return Procedure([&host, field, value](Arguments) { host.Ui().Set(field, value); });
  };
  // Made once and captured, so each getIntent call returns the same intent and an extra that was
  // removed stays removed.
  const QVariant intent = Intent("android.intent.action.MAIN", host.Options().extras);
  const QVariant packages = Object({"PackageManager", {{"hasSystemFeature", [](Arguments feature) {
                                                          return Text(feature) == "android.hardware.camera";
                                                        }}}});
  return Object(
      {"Activity",
       {{"getSaveAreaValues", [&host](Arguments) { return SafeAreaFractions(host); }},
        {"SetVisibleStatusBar", set_ui(&SystemUi::StatusBarVisible, true)},
        {"setStatusBarTextWhite", set_ui(&SystemUi::WhiteText, true)},
        {"setStatusBarTextBlack", set_ui(&SystemUi::WhiteText, false)},
        {"OnInitAccessibilityDetectScene", Procedure([&host](Arguments) { host.Reader().OnSceneStarted(); })},
        {"OnFindBanknote",
         Procedure([&host](Arguments note) { host.Reader().OnFound(Text(note), note.value(1).toString()); })},
        {"OnLostBanknote", Procedure([&host](Arguments) { host.Reader().OnLost(); })},
        {"getSystemService", [&host](Arguments name) { return SystemService(host, Text(name)); }},
        {"getIntent", [intent](Arguments) { return intent; }},
        {"getPackageName", [](Arguments) { return kPackageName; }},
        {"getPackageManager", [packages](Arguments) { return packages; }},
        {"checkSelfPermission",
         [&host](Arguments name) {
           // Android's codes: 0 is granted and -1 is denied. A permission that should still be
           // asked for also answers -1.
           return StateOf(host, Text(name)) == Bridge::Permission::Granted ? 0 : -1;
         }},
        {"startActivity", Procedure([&host](Arguments started) {
           StartActivity(host, started.value(0).value<HostObject>());
         })}}});
}

}  // namespace

// The activity's closures keep a reference to the host, so the classes must be forgotten before
// the host is gone; its destructor does so.
void DefineActivity(DesktopHost& host) {
  Bridge::DefineClass({Bridge::kPlayerClass, {}, {{"currentActivity", Activity(host)}}});
  Bridge::DefineClass({"android.os.Build$VERSION", {}, {{"SDK_INT", kSdkLevel}}});
  Bridge::DefineClass({"android.hardware.Sensor", {}, {{"TYPE_MAGNETIC_FIELD", kMagneticFieldSensor}}});
  Bridge::DefineClass(
      {"android.content.Context",
       {},
       {{"ACCESSIBILITY_SERVICE", kAccessibilityService}, {"SENSOR_SERVICE", kSensorService}}});
  // An intent that the application constructs has only its action and starts without extras.
  Bridge::DefineClass({"android.content.Intent",
                       {{Bridge::kConstructor, [](Arguments action) { return Intent(Text(action), {}); }}}});
  Bridge::DefineClass(
      {"android.net.Uri",
       {{"fromParts", [](Arguments parts) {
           // Joins the scheme and the specific part: "package" and "a.b" become "package:a.b". A
           // third argument, the fragment, is not used.
           const QString text = Text(parts) + ":" + parts.value(1).toString();
           return Object({"android.net.Uri", {{"toString", [text](Arguments) { return text; }}}});
         }}}});
}

void DefineCompassPlugin(DesktopHost& host) {
  struct Request {
    QString listener;  // Empty while nobody listens.
    QString code;
    // The last heading sent, empty until the listener has had its first.
    std::optional<float> sent;
  };
  // Shared by the plugin's methods and the frame subscription. It holds one listener, and a new
  // request replaces the one before.
  const auto request = std::make_shared<Request>();
  Bridge::DefineClass({Bridge::kCompassPlugin,
                       {{"startGetCompassValues", Procedure([request](Arguments asked) {
                           *request = {Text(asked), asked.value(1).toString()};
                         })},
                        {"endGetCompassValues", Procedure([request](Arguments) { *request = {}; })}}});

  host.Ui().OnFrame.Subscribe(&host, [&host, request] {
    if (request->listener.isEmpty() || !host.HasCompass) return;
    const float heading = host.GetMotion().Heading();
    // Stores the new heading and compares the old one with it, so a phone at rest sends nothing.
    // An empty `sent` equals no number, which lets the first heading through.
    if (std::exchange(request->sent, heading) == heading) return;
    // The listener gets its own code back before the heading: code "7" at 90 degrees is sent as
    // "7;90".
    SceneManager::SendMessage(request->listener, "CompassCallback",
                              request->code + ";" + QString::number(heading));
  });
}

}  // namespace valmora
