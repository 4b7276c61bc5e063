/*
 * Checks rounding to even, the filling of numbered places in text, and that a thread waits at its
 * end for the jobs it started.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/base/threads.h"

namespace valmora {
namespace {

TEST(RoundToEven, SendsHalvesToTheEvenNeighbourAndRefusesWhatNoIntHolds) {
  EXPECT_EQ(RoundToEven(2.5), 2);
  EXPECT_EQ(RoundToEven(3.5), 4);
  EXPECT_EQ(RoundToEven(-2.5), -2);
  // 3e9 exceeds the int maximum of 2147483647.
  EXPECT_THROW(RoundToEven(3e9), std::overflow_error);
  EXPECT_THROW(RoundToEven(std::nan("")), std::overflow_error);
}

TEST(Format, FillsNumberedPlacesOnce) {
  // The inserted "{0}" must stay as it is and not be filled again.
  EXPECT_EQ(Format("{1} of {0}, {1}", 5, "{0}"), "{0} of 5, {0}");
  // Places without a number, without an argument or without a closing brace stay as text.
  EXPECT_EQ(Format("{} {2} {0", 1), "{} {2} {0");
  EXPECT_EQ(Format("{0} {1} {2}", 0.91F, 100000.0, std::nan("")), "0.91 100000 NaN");
}

TEST(StartThread, GivesEachJobAThreadOfItsOwnAndTheStarterWaitsForThemAsItEnds) {
  const auto both_started = std::make_shared<std::latch>(2);
  std::atomic<int> ended = 0;
  std::thread([&] {
    for (int job = 0; job < 2; ++job) {
      StartThread([both_started, &ended] {
        // Each job waits here for the other, so running them one after another would hang.
        both_started->arrive_and_wait();
        // Keeps the jobs busy after the starter's own code is done, so the count is 2 only if join
        // also waited for them.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++ended;
      });
    }
  }).join();
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace valmora
