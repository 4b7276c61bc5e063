// The notes that can be checked, in the order of the check screen's selector.
#pragma once

#include <array>

#include "foundation/model/banknote.h"

namespace valmora {

struct CheckableNote {
  int value;
  int year;
  Banknote front;
};

inline const std::array<CheckableNote, 3> kCheckableNotes{{
    {5000, 2010, {Nominal::Bnk5000, Modification::Year2010, Side::Front}},
    {2000, 2017, {Nominal::Bnk2000, Modification::Year2017, Side::Front}},
    {1000, 2010, {Nominal::Bnk1000, Modification::Year2010, Side::Front}},
}};

}  // namespace valmora
