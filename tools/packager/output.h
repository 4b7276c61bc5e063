// Writing packaged files and databases. Every failure throws, so that it stops the build.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/database/sqlite.h"

namespace valmora::packager {

// Also makes the file's folders.
void WriteWhole(const std::filesystem::path& path, std::string_view content);

// Makes the database at `path` from `start`, which is a schema (.sql) or another database, and lets `fill`
// add to it. A failure leaves no file.
void BuildDatabase(const std::filesystem::path& start, const std::filesystem::path& path,
                   const std::function<void(Sqlite::Connection&)>& fill = {});

struct Column {
  Column(std::string name, Sqlite::Value value) : name(std::move(name)), value(std::move(value)) {}
  Column(std::string name, const std::string& text) : Column(std::move(name), QString::fromStdString(text)) {}
  // NULL when there is no value.
  template <typename Number>
  Column(std::string name, const std::optional<Number>& number)
      : Column(std::move(name), number ? Sqlite::Value(*number) : Sqlite::Value()) {}

  std::string name;
  Sqlite::Value value;
};

// Returns the new row's id.
std::int64_t Insert(Sqlite::Connection& database, const std::string& table,
                    const std::vector<Column>& columns);

}  // namespace valmora::packager
