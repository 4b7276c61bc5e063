// The fixture for tests of nodes and components: a phone with an empty writable folder.
#pragma once

#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/phone.h"

namespace valmora {

// Any warning or error in the log, a QML warning among them, fails the test unless it is expected.
class Stage : public ::testing::Test, public Phone {
 protected:
  // Powers on, in a window of 540 by 960 unless it is on already, and opens a scene with this content.
  // `modules` are imported besides the engine's.
  void Show(const QString& content, const QStringList& modules = {});

  // A problem that contains this text must be logged, and does not fail the test.
  void ExpectProblem(std::string part) { expected_.push_back(std::move(part)); }

  void TearDown() override;

  TemporaryWritableFolder writable_folder;
  LogCapture log;

 private:
  std::vector<std::string> expected_;
  int scenes_shown_ = 0;
};

}  // namespace valmora

// Lets failed expectations print Qt's values.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
