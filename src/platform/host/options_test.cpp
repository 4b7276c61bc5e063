/*
 * Feeds whole command lines to ParseOptions and checks the values read or the BadOption thrown.
 */
#include "platform/host/options.h"

#include <gtest/gtest.h>

namespace valmora {
namespace {

// Splits at each space, so no argument in these tests can contain one.
HostOptions Parse(const QString& line) { return ParseOptions(("valmora " + line).split(' ')); }

TEST(HostOptions, ReadSizesBrokersAndRepeatedExtras) {
  const HostOptions options = Parse("--size 1600x1200 --push-broker [::1]:1883 --extra a=b=c --extra d=");
  EXPECT_EQ(options.window_size, QSize(1600, 1200));
  EXPECT_EQ(options.broker_host, "::1");
  EXPECT_EQ(options.broker_port, 1883);
  EXPECT_EQ(options.extras, (QMap<QString, QString>{{"a", "b=c"}, {"d", ""}}));
}

TEST(HostOptions, RefuseWhatTheyCannotUse) {
  // Covers Qt's own errors as well as each check in ParseOptions; "missing.jpg" must not exist in
  // the working directory.
  for (const char* line : {"--sise 1x1", "--size 540", "--size 0x960", "--size", "--push-broker host",
                           "--push-broker host:70000", "--extra =b", "--photo missing.jpg", "stray"}) {
    EXPECT_THROW(Parse(line), BadOption) << line;
  }
}

}  // namespace
}  // namespace valmora
