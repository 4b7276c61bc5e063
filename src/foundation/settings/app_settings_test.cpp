/*
 * Tests the setting accessors on a Preferences store in a temporary folder. Keys are spelled out
 * as literals, so a changed spelling in SettingKeys, which would orphan stored values, makes a
 * test fail.
 */
#include "foundation/settings/app_settings.h"

#include <gtest/gtest.h>

#include "platform/base/preferences.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

class StoredSettings : public testing::Test {
 protected:
  // The folder member is constructed before SetUp runs, so the reload no longer sees values from
  // an earlier test.
  void SetUp() override { Preferences::Reload(); }
  TemporaryWritableFolder writable_;
};

TEST_F(StoredSettings, AFreshInstallationHasHintsOnAndTheRestOffOrAutomatic) {
  EXPECT_TRUE(AppSettings::Helps());
  EXPECT_FALSE(AppSettings::NightMode() || AppSettings::AudioMode() || AppSettings::Debug());
  EXPECT_EQ(AppSettings::CurrentLanguage(), Language::Auto);
  EXPECT_EQ(AppSettings::AutoRotateMode(), AutoRotateMode::Auto);
}

TEST_F(StoredSettings, AnAutomaticChoiceDeletesItsKey) {
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Landscape);
  // Landscape is 2, after Null and Portrait.
  EXPECT_EQ(Preferences::GetInt("AutoRotateMode"), 2);
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Auto);
  EXPECT_FALSE(Preferences::HasKey("AutoRotateMode"));
}

TEST_F(StoredSettings, FirstRunDefaultsKeepWhatIsStored) {
  // The value differs from the default of 0, so overwriting it would show.
  Preferences::SetInt("RamkaToggle", 1);
  WriteFirstRunDefaults();
  EXPECT_EQ(Preferences::GetInt("RamkaToggle"), 1);
  EXPECT_EQ(Preferences::GetInt("ReliefToggle"), 1);
  EXPECT_EQ(Preferences::GetFloat("ScaleValue"), 1.2f);
}

}  // namespace
}  // namespace valmora
