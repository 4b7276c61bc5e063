// Content texts of the reference database in the language in effect, with the clips that speak them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace valmora {

struct StringResource {
  std::int64_t Id = 0;
  QString Value;
  QStringList AudioPaths;  // in speaking order
};

// One link between a text and a clip.
struct StringToAudio {
  std::int64_t Id = 0;
  std::int64_t IdString = 0;
  std::int64_t IdAudio = 0;
  std::int64_t Order = 0;
  QString Language;
  QString AudioPath;
};

namespace StringDbHelper {

// An id without a row gives an empty text.
StringResource GetString(std::int64_t id);

// In the database's order; ids without a row are left out.
std::vector<StringResource> GetStringResourcesByIds(const std::vector<std::int64_t>& ids);
std::vector<StringToAudio> GetStringToAudioByIds(const std::vector<std::int64_t>& ids);

// The clips of one text in one language ("Rus" or "Eng", in any case), in speaking order.
QStringList GetAudioPaths(std::vector<StringToAudio> links, std::int64_t id, const QString& language);

}  // namespace StringDbHelper
}  // namespace valmora
