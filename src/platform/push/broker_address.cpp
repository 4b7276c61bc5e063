#include "platform/push/broker_address.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstdint>

namespace valmora {

std::optional<BrokerAddress> BrokerAddress::Parse(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == text.npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  std::uint16_t port = 0;
  const char* const end = text.data() + text.size();
  const char* const stop = std::from_chars(text.data() + colon + 1, end, port).ptr;
  if (host.empty() || stop != end || port == 0) return std::nullopt;
  return BrokerAddress{std::string(host), port};
}

bool BrokerAddress::IsLoopback() const {
  in_addr v4;
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  in6_addr v6;
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

}  // namespace valmora
