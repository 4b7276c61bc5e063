// A thin owner of an SQLite connection. Values travel only as bound parameters; every failure throws.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace valmora::Sqlite {

// NULL, INTEGER, REAL or TEXT.
using Value = std::variant<std::monostate, std::int64_t, double, QString>;

// One row of a result, by column name.
class Row {
 public:
  explicit Row(std::map<std::string, Value> columns) : columns_(std::move(columns)) {}

  const Value& operator[](const std::string& column) const;

  // Required values: NULL or another storage class throws.
  std::int64_t Long(const std::string& column) const;
  float Float(const std::string& column) const;
  QString Text(const std::string& column) const;

 private:
  std::map<std::string, Value> columns_;
};

class Connection {
 public:
  enum class Access { ReadOnly, ReadWrite, Create };

  Connection(const std::filesystem::path& file, Access access);

  // Runs one statement, with a parameter for each "?", and gives all its rows.
  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& parameters = {});

  // Runs "<sql> IN (ids)". No ids give no rows.
  std::vector<Row> QueryIn(const std::string& sql, const std::vector<std::int64_t>& ids);

  // Runs several statements that have no parameters.
  void RunScript(const std::string& sql);

  // Commits what `work` did, or rolls it back when it throws.
  void InTransaction(const std::function<void()>& work);

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace valmora::Sqlite
