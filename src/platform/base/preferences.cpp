/*
 * Keeps typed preferences in memory and mirrors them to a JSON file in the writable folder. Each
 * access goes through Loaded, which reads the file on first use, and each change rewrites the
 * whole file at once. A missing or damaged file starts an empty store, and an unreadable one makes
 * the store memory-only. The store has no lock, so calls must not overlap.
 */
#include "platform/base/preferences.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "platform/base/folders.h"
#include "platform/base/log.h"

namespace valmora::Preferences {
namespace {

struct Store {
  QString path;
  Values values;
  // False when a file is there that could not be read: writing would destroy what it holds.
  bool may_write = true;
};

// Empty until the first access and again after Reload.
std::optional<Store> store;

QString FolderPath() { return QString::fromStdString(Folders::Writable()); }

Store Read(const QString& path) {
  QFile file(path);
  // A missing file is the normal first start, so nothing is logged.
  if (!file.exists()) return {path};
  if (!file.open(QIODevice::ReadOnly)) {
    Log::Error("Cannot read the preferences " + (path + ": " + file.errorString()).toStdString());
    return {.path = path, .may_write = false};
  }
  if (auto values = Parse(file.readAll())) return {path, std::move(*values)};

  const QString kept = path + ".damaged";
  // QFile::rename does not overwrite, so an earlier damaged copy has to go first; only the latest
  // is kept.
  QFile::remove(kept);
  file.rename(kept);
  Log::Warning("The preferences are damaged; using the defaults. The file is kept as " + kept.toStdString());
  return {path};
}

Store& Loaded() {
  const QString path = FolderPath() + "/preferences.json";
  // Comparing the path makes a changed writable folder take effect at the next access. Reading
  // again replaces the store, so references from earlier calls must not be kept.
  if (!store || store->path != path) store = Read(path);
  return *store;
}

QByteArray Serialise(const Values& values) {
  // Indexed by the variant's active alternative, so the order must match that of the types in
  // Values. The name preserves the type: the float 1 is stored as {"float": 1} and does not come
  // back as an int.
  constexpr const char* kTypeNames[] = {"int", "float", "text"};
  QJsonObject root;
  for (const auto& [key, value] : values) {
    const QJsonValue json = std::visit([](const auto& held) { return QJsonValue(held); }, value);
    root[key] = QJsonObject{{kTypeNames[value.index()], json}};
  }
  return QJsonDocument(root).toJson();
}

void Write(const Store& stored) {
  if (!stored.may_write) return;
  // The writable folder may not exist before the first save.
  QDir().mkpath(FolderPath());
  const QByteArray content = Serialise(stored.values);
  // Writes to a temporary file that replaces the old one only on commit, so a failed save leaves
  // the earlier preferences intact. The new values then still hold in memory.
  QSaveFile file(stored.path);
  // On a full disk Qt reports a short write as a success, and would commit it.
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
      !file.commit()) {
    Log::Error("Cannot write the preferences " + (stored.path + ": " + file.errorString()).toStdString());
  }
}

template <typename T>
T Get(const QString& key, const T& fallback) {
  const Values& values = Loaded().values;
  const auto entry = values.find(key);
  // A value of another type counts as absent: GetFloat on a stored int returns the fallback, with
  // no conversion.
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(const QString& key, Values::mapped_type value) {
  Store& stored = Loaded();
  stored.values.insert_or_assign(key, std::move(value));
  Write(stored);
}

}  // namespace

// True for a value of any type, so a typed getter may still return its fallback.
bool HasKey(const QString& key) { return Loaded().values.contains(key); }

void DeleteKey(const QString& key) {
  // Erasing an unknown key changes nothing, so the file is not rewritten.
  if (Store& stored = Loaded(); stored.values.erase(key) > 0) Write(stored);
}

int GetInt(const QString& key, int fallback) { return Get(key, fallback); }
float GetFloat(const QString& key, float fallback) { return Get(key, fallback); }
QString GetString(const QString& key, const QString& fallback) { return Get(key, fallback); }

void SetInt(const QString& key, int value) { Set(key, value); }
void SetFloat(const QString& key, float value) { Set(key, value); }
void SetString(const QString& key, const QString& value) { Set(key, value); }

void Reload() { store.reset(); }

std::optional<Values> Parse(const QByteArray& file) {
  const QJsonDocument document = QJsonDocument::fromJson(file);
  if (!document.isObject()) return std::nullopt;
  Values values;
  const QJsonObject root = document.object();
  for (auto entry = root.begin(); entry != root.end(); ++entry) {
    // An entry that is not an object becomes an empty one here and ends in the refusal below.
    const QJsonObject typed = entry->toObject();
    if (typed["int"].isDouble()) {
      // A number that is not a whole int, such as 1.5, reads as 0.
      values.emplace(entry.key(), typed["int"].toInt());
    } else if (typed.contains("float")) {
      // Only the key is checked, since JSON has no NaN or infinity and Qt writes them as null;
      // such an entry reads as 0 instead of condemning the file.
      values.emplace(entry.key(), static_cast<float>(typed["float"].toDouble()));
    } else if (typed["text"].isString()) {
      values.emplace(entry.key(), typed["text"].toString());
    } else {
      // One unknown entry rejects the whole file, which Read then sets aside as damaged.
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace valmora::Preferences
