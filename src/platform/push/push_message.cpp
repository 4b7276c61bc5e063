/*
 * Turns a payload into a flat map of texts, and reports whatever does not fit through Error
 * instead of throwing. A result has either Data or Error.
 */
#include "platform/push/push_message.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace valmora {

PushMessage ReadPushPayload(const QByteArray& payload) {
  if (payload.size() > kMaxPushPayloadBytes) {
    // RawData is left out here, so an oversized payload is not carried further.
    return {.Error = QString("the payload of %1 bytes is too long").arg(payload.size())};
  }
  const auto refused = [&](const QString& reason) {
    return PushMessage{.RawData = payload, .Error = reason};
  };

  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
  if (error.error != QJsonParseError::NoError) return refused(error.errorString());
  if (!document.isObject()) return refused("the payload is not an object");

  const QJsonObject object = document.object();
  PushData data;
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    // One wrong value refuses the whole payload: {"a": "b", "n": 1} yields no Data.
    if (!entry->isString()) return refused("a value is not a text");
    data[entry.key()] = entry->toString();
  }
  return {.RawData = payload, .Data = std::move(data)};
}

}  // namespace valmora
