// Stored preferences: integers, floats and texts by key, kept in the writable folder.
//
// A change is on the disk, atomically, before its call returns. A key read as another type than it was
// written gives the default. Main thread only.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <variant>

namespace valmora::Preferences {

bool HasKey(const QString& key);
void DeleteKey(const QString& key);

int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

// Forgets what is in memory, as a new process would; the next call reads the file.
void Reload();

using Values = std::map<QString, std::variant<int, float, QString>>;

// The content of a preferences file, or nothing when it is damaged.
std::optional<Values> Parse(const QByteArray& file);

}  // namespace valmora::Preferences
