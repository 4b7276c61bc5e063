// The texts that the host sends to nodes. Each reader gives nothing for a text of another form.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace valmora::HostMessages {

// "<width>:<height>", both above zero.
std::optional<QSize> ReadScreenSize(const QString& text);

// The value of "<request code>;<value>".
std::optional<QString> ReadAnswer(const QString& text, int request_code);

// Degrees, with a decimal point or comma.
std::optional<float> ReadHeading(QString text);

}  // namespace valmora::HostMessages
