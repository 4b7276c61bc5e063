/*
 * Holds the spoken conversation: an instruction when the first scene starts, then the value of
 * each note found. Creating speech_ in OnSceneStarted begins it; until then OnFound and Update do
 * nothing. OnSceneStarted does not consult IsOn, so that is left to the caller.
 */
#include "platform/host/screen_reader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

#include "platform/engine/device/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

constexpr auto kLongestDropOut = 2s;
constexpr int kStatusPatienceMs = 300;

constexpr char kEnglishInstruction[] =
    "Hold a banknote in front of the camera, and I will name it. Press Escape to quit.";
constexpr char kRussianInstruction[] =
    "Поднесите банкноту к камере, и я назову её. Для выхода нажмите клавишу Escape.";

// May block the caller for up to kStatusPatienceMs; an error or a timeout reads as off.
bool IsSystemScreenReaderOn() {
  // Without a session bus there is no desktop to ask, and asking would try to start one.
  if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return false;
  auto question = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                 "org.freedesktop.DBus.Properties", "Get");
  question << "org.a11y.Status"
           << "ScreenReaderEnabled";
  const QDBusReply<QVariant> answer =
      QDBusConnection::sessionBus().call(question, QDBus::Block, kStatusPatienceMs);
  return answer.isValid() && answer.value().toBool();
}

// "100" with "1997" becomes "100 rubles, 1997", or "100 рублей, 1997 год" in Russian.
QString Announcement(const QString& value, const QString& year, bool russian) {
  const QString amount = value + (russian ? " рублей" : " rubles");
  return year.isEmpty() ? amount : amount + ", " + year + (russian ? " год" : "");
}

}  // namespace

ScreenReader::ScreenReader(bool forced_on, std::function<bool()> speaks_russian)
    : is_on_(forced_on ? std::optional(true) : std::nullopt), speaks_russian_(std::move(speaks_russian)) {}

bool ScreenReader::IsOn() {
  // Asked once at most: a reader switched on or off later goes unnoticed, and forced_on skips the
  // question.
  if (!is_on_) is_on_ = IsSystemScreenReaderOn();
  return *is_on_;
}

void ScreenReader::OnSceneStarted() {
  // speech_ also marks that the conversation runs, so later scenes neither repeat the instruction
  // nor open the camera scene again.
  if (speech_) return;
  const bool russian = speaks_russian_();
  speech_.emplace().Say(russian ? kRussianInstruction : kEnglishInstruction, "Instruction", russian);
  SceneManager::SendMessage("AccessibilityLoader", "OpenAccessibilityDetectScene");
}

void ScreenReader::OnFound(const QString& value, const QString& year) {
  if (!speech_ || value.isEmpty()) return;
  const bool russian = speaks_russian_();
  const QString words = Announcement(value, year, russian);
  const bool was_away = lost_at_ && Since(*lost_at_) > kLongestDropOut;
  lost_at_.reset();
  // The exchange comes first so that last_spoken_ is updated in every case. The same note back
  // after one second stays silent, after three it is spoken again, and a different one is spoken
  // at once.
  if (std::exchange(last_spoken_, words) != words || was_away) speech_->Say(words, value, russian);
}

void ScreenReader::Update() {
  if (!speech_) return;
  // Needed each frame: here a packaged clip takes over when the speech service is silent too long.
  speech_->Update();
  if (Input::BackKeyDown()) Device::Current().Quit();
}

}  // namespace valmora
