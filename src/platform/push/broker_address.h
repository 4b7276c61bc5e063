// Where the push broker is.
#pragma once

#include <string>

namespace valmora {

struct BrokerAddress {
  std::string host;
  int port = 0;

  // Whether traffic to it stays on this device.
  bool IsLoopback() const;
};

}  // namespace valmora
