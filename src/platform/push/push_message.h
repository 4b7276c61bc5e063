// A push message, and how it is read from the bytes that the broker delivers.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace valmora {

using PushData = std::map<QString, QString>;

struct PushMessage {
  QString From;  // the topic
  QString To;    // the registration token: never to be logged
  int MessageId = 0;
  int Priority = 0;  // the quality of service
  QByteArray RawData;
  std::optional<PushData> Data;  // absent when the payload was refused
  QString Error;                 // why it was
};

inline constexpr int kMaxPushPayloadBytes = 64 * 1024;

// Fills RawData, and Data or Error, from a payload that should be a JSON object of texts.
PushMessage ReadPushPayload(const QByteArray& payload);

}  // namespace valmora
