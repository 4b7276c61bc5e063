/*
 * Checks that preferences keep their values and types across a reload, and what callers get when
 * the file is broken or cannot be written. Each test makes its own temporary writable folder
 * before it touches a preference.
 */
#include "platform/base/preferences.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace valmora {
namespace {

TEST(Preferences, SurviveARestartWithTheirTypes) {
  const TemporaryWritableFolder folder;
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("scale", 0.1F);
  Preferences::SetString("name", "Тарвенна \"1\"\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  // Without this the reads below could be answered from memory and would prove nothing about the
  // file.
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("scale"), 0.1F);
  EXPECT_EQ(Preferences::GetString("name"), "Тарвенна \"1\"\n");
  EXPECT_EQ(Preferences::GetInt("scale", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileGivesTheDefaultsAndIsKept) {
  const TemporaryWritableFolder folder;
  const LogCapture log;
  // The text breaks off inside a string, so it cannot parse as JSON.
  WriteFile(folder.Path() / "preferences.json", R"({"count": {"in)");

  EXPECT_EQ(Preferences::GetInt("count", 5), 5);
  EXPECT_EQ(log.Count("damaged"), 1);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.json.damaged"));
}

TEST(Preferences, AnUnwritableFolderIsLoggedAndTheValueHoldsForTheRun) {
  const TemporaryWritableFolder folder;
  const LogCapture log;
  WriteFile(folder.Path() / "file", "");
  // A regular file stands where a folder is needed, so the write fails whatever the user's
  // permissions are.
  Folders::SetWritable(folder.Path() / "file" / "below");

  Preferences::SetInt("count", 2);
  EXPECT_EQ(Preferences::GetInt("count"), 2);
  EXPECT_EQ(log.Count("Cannot write the preferences"), 1);
}

}  // namespace
}  // namespace valmora
