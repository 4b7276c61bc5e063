#include <gtest/gtest.h>

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace valmora {
namespace {

TEST(RoundToEven, SendsHalvesToTheEvenNeighbourAndRefusesWhatNoIntHolds) {
  EXPECT_EQ(RoundToEven(2.5), 2);
  EXPECT_EQ(RoundToEven(3.5), 4);
  EXPECT_EQ(RoundToEven(-2.5), -2);
  EXPECT_THROW(RoundToEven(3e9), std::overflow_error);
  EXPECT_THROW(RoundToEven(std::nan("")), std::overflow_error);
}

TEST(Format, FillsNumberedPlacesOnce) {
  EXPECT_EQ(Format("{1} of {0}, {1}", 5, "{0}"), "{0} of 5, {0}");
  EXPECT_EQ(Format("{} {2} {0", 1), "{} {2} {0");
  EXPECT_EQ(Format("{0} {1} {2}", 0.91F, 100000.0, std::nan("")), "0.91 100000 NaN");
}

}  // namespace
}  // namespace valmora
