/*
 * Loads texts in the current language, each with the paths of its audio clips.
 * GetStringResourcesByIds fetches the links of all requested texts at once, and GetAudioPaths then
 * picks those of one text and language. The language is read on each call, so a change applies to
 * the next query.
 */
#include "foundation/database/string_db_helper.h"

#include <algorithm>

#include "foundation/database/db_connection.h"
#include "foundation/texts/app_resources.h"

namespace valmora::StringDbHelper {

using DbConnection::GetDbConnection;

StringResource GetString(std::int64_t id) {
  const auto found = GetStringResourcesByIds({id});
  // An unknown id gives a record with that id and no text.
  return found.empty() ? StringResource{.Id = id} : found.back();
}

std::vector<StringResource> GetStringResourcesByIds(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return {};
  const Language language = AppResources::GetCurrentLanguage();
  const bool english = language == Language::Eng;
  const auto links = GetStringToAudioByIds(ids);

  std::vector<StringResource> texts;
  for (const auto& row : GetDbConnection().QueryIn("SELECT * FROM string_res WHERE id", ids)) {
    StringResource& text = texts.emplace_back(StringResource{.Id = row.Long("id")});
    // A language other than these two keeps the record but leaves its text and clips empty.
    if (!english && language != Language::Rus) continue;
    text.Value = row.Text(english ? "eng_string" : "rus_string");
    text.AudioPaths = GetAudioPaths(links, text.Id, english ? "Eng" : "Rus");
  }
  return texts;
}

std::vector<StringToAudio> GetStringToAudioByIds(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return {};
  // The brackets are needed because ORDER is an SQL keyword.
  constexpr char kSql[] =
      "SELECT id, id_string, id_audio, [order], language, audio_path "
      "FROM string_to_audio LEFT JOIN audio ON id_audio = audio_id WHERE id_string";
  std::vector<StringToAudio> links;
  for (const auto& row : GetDbConnection().QueryIn(kSql, ids)) {
    links.push_back({row.Long("id"), row.Long("id_string"), row.Long("id_audio"), row.Long("order"),
                     row.Text("language"), row.Text("audio_path")});
  }
  return links;
}

// The list is taken by value because it is filtered in place, while the caller reuses its own for
// the next text.
QStringList GetAudioPaths(std::vector<StringToAudio> links, std::int64_t id, const QString& language) {
  std::erase_if(links, [&](const StringToAudio& link) {
    return link.IdString != id || link.Language.compare(language, Qt::CaseInsensitive) != 0;
  });
  // Links of equal order keep the order of the query.
  std::ranges::stable_sort(links, {}, &StringToAudio::Order);
  QStringList paths;
  for (const StringToAudio& link : links) paths << link.AudioPath;
  return paths;
}

}  // namespace valmora::StringDbHelper
