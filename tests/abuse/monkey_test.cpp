/*
 * Plays eight seeded random sessions of at least 2500 actions, each of which has to reach all
 * seventeen listed scenes.
 */
#include "abuse/monkey.h"

namespace valmora {
namespace {

class MonkeyRun : public Monkey, public ::testing::WithParamInterface<unsigned> {};

TEST_P(MonkeyRun, ReachesEveryScreenAndBreaksNothing) {
  constexpr QSize kWindows[] = {{540, 960}, {540, 1170}, {800, 600}};
  // The seed also picks the window, modulo 3: seeds 0, 3 and 6 get 540x960, seeds 2 and 5 get
  // 800x600.
  Play({.window_size = kWindows[GetParam() % std::size(kWindows)]}, GetParam(), 2500,
       {"AboutAppScene", "AllSignsScreen", "AppInfoScene", "DetectResultScene", "DetectScene", "FirstScene",
        "LicenseAgreementScene", "NotificationItemScene", "NotificationsScene", "SettingsAutoRotateScene",
        "SettingsLanguageScene", "SettingsScene", "SignCheckRecomendations", "SignCheckResultScene",
        "SignCheckScene", "SignInfoScreen", "SupportScene"});
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, ::testing::Range(0U, 8U));

}  // namespace
}  // namespace valmora
