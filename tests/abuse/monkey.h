// A seeded user who does anything, at any moment, to the whole application.
#pragma once

#include <map>
#include <random>
#include <set>

#include "support/journey.h"

namespace valmora {

class Monkey : public Journey {
 protected:
  // Makes at least that many actions, and starts the application again whenever it quits. Fails when it does
  // not reach one of `scenes`, or does not get out of a screen.
  void Play(HostOptions options, unsigned seed, int actions, std::set<std::string> scenes);

  void TearDown() override;

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  QPointF Anywhere();

  void Act();
  void TapAControl();
  void Interrupt();
  void SendNews();
  void SendHostMessage();
  void HeadForAVerdict();
  void ShowANote();
  void AwaitWorkers();

  std::mt19937 random_;
  std::map<QString, int> taps_by_control_;
  std::filesystem::path camera_view_;
};

}  // namespace valmora
