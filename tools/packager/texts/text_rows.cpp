/*
 * Works through wanted_text and writes each text in both languages, together with its links to the
 * clips. A text is its passages joined in order. The audio row of a clip is made at its first use
 * and its id remembered, so texts that share a passage share the row. The list of wanted texts is
 * dropped once all are supplied.
 */
#include "packager/texts/text_rows.h"

#include <stdexcept>

namespace valmora::packager {

void AddTexts(Sqlite::Connection& database, const TextSources& sources) {
  std::map<std::string, std::int64_t> audio_ids;
  const auto audio_id = [&](const std::string& path) {
    if (!audio_ids.contains(path)) audio_ids[path] = Insert(database, "audio", {{"audio_path", path}});
    return audio_ids[path];
  };

  for (const Sqlite::Row& wanted : database.Query("SELECT id, key FROM wanted_text")) {
    const std::int64_t id = wanted.Long("id");
    const std::string key = wanted.Text("key").toStdString();
    const auto text = sources.texts.find(key);
    if (text == sources.texts.end()) throw std::runtime_error("data/texts lacks the text " + key);

    Wording whole;
    std::int64_t order = 0;
    for (const std::string& passage : text->second) {
      ++order;
      for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // Two passages A and B become "A", a blank line and "B", with the orders 1 and 2 in either
        // language.
        whole[i] += (order > 1 ? "\n\n" : "") + sources.passages.at(passage)[i];
        Insert(database, "string_to_audio",
               {{"id_string", id},
                {"id_audio", audio_id(ClipPath(passage, kLanguages[i]))},
                {"order", order},
                {"language", QString(kLanguages[i].code)}});
      }
    }
    Insert(database, "string_res", {{"id", id}, {"rus_string", whole[0]}, {"eng_string", whole[1]}});
  }
  database.RunScript("DROP TABLE wanted_text");
}

}  // namespace valmora::packager
