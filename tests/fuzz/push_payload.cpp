// A payload gives either its entries or the reason why not.
#include "fuzz/fuzz.h"
#include "platform/push/push_message.h"

void valmora::Fuzz(std::string_view bytes) {
  const PushMessage message = ReadPushPayload({bytes.data(), std::ssize(bytes)});
  Require(message.Data.has_value() == message.Error.isEmpty(), "entries or an error");
  Require(message.RawData.size() <= kMaxPushPayloadBytes, "a long payload is not kept");
}
