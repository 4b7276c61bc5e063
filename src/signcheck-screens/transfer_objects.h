// What the check's screens hand to each other. It lasts as long as the process; main thread only.
#pragma once

#include <QString>

#include "foundation/navigation/data_transferer.h"
#include "signcheck/result/find_result.h"

namespace valmora {

namespace SignCheckResultTransferObject {
inline SignCheckVq::SignCheckResult SignCheckResult = SignCheckVq::SignCheckResult::Null;
inline QString SignCheckResultPartialString;  // "4/5"
}  // namespace SignCheckResultTransferObject

namespace SignCheckTransferObject {
// The check is entered from its verdict, so it skips the help once.
inline bool IsBackActionForSignCheck = false;
}  // namespace SignCheckTransferObject

}  // namespace valmora
