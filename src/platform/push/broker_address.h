// Where the push broker is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace valmora {

struct BrokerAddress {
  std::string host;
  int port = 0;

  // Reads "HOST:PORT"; an IPv6 host is written in square brackets.
  static std::optional<BrokerAddress> Parse(std::string_view text);

  // Whether traffic to it stays on this device.
  bool IsLoopback() const;
};

}  // namespace valmora
