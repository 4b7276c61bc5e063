// Opens every screen of the shell in every look, and leaves the pictures in the build's screens/shell-*.png.
#include "journeys/shell/shell_journey.h"
#include "shell/news/news_history.h"
#include "shell/review/send_review_controller.h"

namespace valmora {
namespace {

// Each look runs the whole tour, and its name becomes part of every picture's file name.
class ShellLooks : public ShellJourney, public testing::WithParamInterface<Look> {
 protected:
  void Capture(const QString& name) { Journey::Capture("shell", GetParam(), name); }

  // The screens see a new cut-out at their next poll of the safe area.
  void CutOut() {
    if (GetParam().cut_out) PressKey(Qt::Key_F4);
    Step(600ms);
  }
};

// Stores two messages straight in the history, without a broker. The first has a long body with
// bold text and a link; the second has a long title and one short sentence.
void AddNews() {
  using NotificationHistoryDBHelper::AddNotification;
  AddNotification(
      "1", "Новая банкнота 1000 рублей", "The new 1000 ruble note",
      "В обращение выходит банкнота <b>2025 года</b> с подвесным мостом на лицевой стороне. Прежние "
      "банкноты остаются в силе.\n\n<link=\"https://tarvenna.example\"><u>Подробнее</u></link>",
      "The note of <b>2025</b>, with a suspension bridge on its front, enters circulation today. "
      "Earlier notes stay valid.\n\n<link=\"https://tarvenna.example\"><u>Read more</u></link>",
      "638950000000000000");
  AddNotification("2", "Как обменять повреждённую банкноту в отделении банка",
                  "How to exchange a damaged banknote at a branch of your bank", "Обмен бесплатный.",
                  "The exchange is free.", "638850000000000000");
}

TEST_P(ShellLooks, EveryScreenOpensWithoutAWarning) {
  // Language and night mode are stored before the start, so that the licence, the first screen,
  // already shows them.
  SetRussian(GetParam().russian);
  SetNight(GetParam().night);
  Launch({.window_size = GetParam().window});
  CutOut();
  Capture("licence");
  // The second start finds the licence accepted. It builds a new host, so the cut-out has to be
  // switched on again.
  LaunchAccepted({.window_size = GetParam().window});
  CutOut();
  for (const char* scene :
       {"FirstScene", "BanknotesScreen", "SettingsLanguageScene", "SettingsAutoRotateScene", "SupportScene",
        "AppInfoScene", "AboutAppScene", "NotificationsScene", "SettingsScene"}) {
    Open(scene);
    // Stops here when a scene did not open, since the picture would otherwise show another screen
    // under this name.
    ASSERT_EQ(SceneName(), scene);
    Capture(scene);
  }
  // Raising the signal directly works wherever the row lies in the window.
  QMetaObject::invokeMethod(&Get("NotificationSettings"), "clicked");
  Capture("notification-settings");

  AddNews();
  Open("NotificationsScene");
  Capture("news");
  Tap("Edit");
  // Rows are named by their title in the language shown, so the name to tap depends on the look.
  Tap(GetParam().russian ? "Select Новая банкнота 1000 рублей" : "Select The new 1000 ruble note");
  Capture("news-selected");
  // This only brings up the warning. It is never accepted, so message "1" is still stored when it
  // is fetched by its GUID below.
  Tap("Delete");
  Capture("news-delete");
  // The item scene shows whatever message is set here, so it must be set before the scene opens.
  CurrentNotificationItem::CurrentNotificationDbItem =
      NotificationHistoryDBHelper::GetNotificationByGuid("1");
  Open("NotificationItemScene");
  Capture("news-item");
  TapLink("https://tarvenna.example");
  Capture("link");

  // Ten counted views make the prompt due; with fewer, the picture would show only the backdrop.
  Preferences::SetInt(SendReviewUtils::BanknoteSignViewCountKey, 10);
  Show("BrandBackdrop {} ReviewPrompt {}", {"Valmora.Shell"});
  Capture("review");
}

// Each two of orientation, language and night mode meet in all four ways.
INSTANTIATE_TEST_SUITE_P(, ShellLooks,
                         testing::Values(Look{"small_en_day", {540, 960}, false, false, false},
                                         Look{"tall_ru_night", {1080, 2340}, true, true, true},
                                         Look{"wide_en_night", {1600, 1200}, false, true, true},
                                         Look{"wide_ru_day", {1600, 1200}, true, false, false},
                                         Look{"landscape_en_day", {960, 540}, false, false, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora
