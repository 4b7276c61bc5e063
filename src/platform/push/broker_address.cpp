/*
 * Judges from the host's text alone, without a name lookup, whether a broker is on this device.
 */
#include "platform/push/broker_address.h"

#include <arpa/inet.h>

namespace valmora {

bool BrokerAddress::IsLoopback() const {
  in_addr v4;
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  in6_addr v6;
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

}  // namespace valmora
