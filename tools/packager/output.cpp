/*
 * Writes whole files and builds SQLite databases by way of a draft. BuildDatabase puts the
 * starting content into the draft with WriteWhole, changes it in one transaction and then renames
 * it to its final path. Insert adds a single row to an open database, for use by the code that
 * fills it.
 */
#include "packager/output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/base/text.h"

namespace valmora::packager {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

void WriteWhole(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void BuildDatabase(const std::filesystem::path& start, const std::filesystem::path& path,
                   const std::function<void(Sqlite::Connection&)>& fill) {
  const bool from_schema = start.extension() == ".sql";
  const std::filesystem::path draft = path.string() + ".draft";
  std::filesystem::remove(path);
  // SQLite opens an empty file as an empty database, which the schema script then fills. Another
  // database is copied, so `start` itself stays unchanged.
  WriteWhole(draft, from_schema ? "" : ReadWhole(start));
  {
    // The connection lives in this inner block so that it is closed before the rename.
    Sqlite::Connection database(draft, Sqlite::Connection::Access::ReadWrite);
    database.InTransaction([&] {
      if (from_schema) database.RunScript(ReadWhole(start));
      if (fill) fill(database);
    });
  }
  std::filesystem::rename(draft, path);
}

std::int64_t Insert(Sqlite::Connection& database, const std::string& table,
                    const std::vector<Column>& columns) {
  std::string names;
  std::string places;
  std::vector<Sqlite::Value> values;
  for (const Column& column : columns) {
    // values is still empty at the first column, so that one gets no comma. The brackets allow a
    // keyword such as "order" as a column name.
    names += Format(values.empty() ? "[{0}]" : ", [{0}]", column.name);
    places += values.empty() ? "?" : ", ?";
    values.push_back(column.value);
  }
  const std::string sql =
      Format("INSERT INTO {0} ({1}) VALUES ({2}) RETURNING rowid AS id", table, names, places);
  return database.Query(sql, values).at(0).Long("id");
}

}  // namespace valmora::packager
