/*
 * Runs SQL through the SQLite C interface and turns its status codes into exceptions. Query
 * prepares a statement, binds the parameters, steps through the result and copies each row into a
 * Row, so the rows stay valid after the statement is gone. The typed getters of Row then insist on
 * the storage class. Calls that can fail go through Check, which takes its message from the
 * connection.
 */
#include "foundation/database/sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/base/text.h"

namespace valmora::Sqlite {
namespace {

// Queries block the screen, so a file that another process has locked is not waited for long.
constexpr int kBusyTimeoutMs = 200;

// Nothing is converted: an INTEGER 3 read through Row::Float throws.
template <typename Type>
const Type& Required(const Row& row, const std::string& column, const char* storage) {
  if (const Type* value = std::get_if<Type>(&row[column])) return *value;
  throw std::runtime_error(Format("The column {0} holds no {1} value", column, storage));
}

int OpenFlags(Connection::Access access) {
  if (access == Connection::Access::ReadOnly) return SQLITE_OPEN_READONLY;
  return SQLITE_OPEN_READWRITE | (access == Connection::Access::Create ? SQLITE_OPEN_CREATE : 0);
}

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *integer);
  }
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<QString>(&value)) {
    const QByteArray bytes = text->toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because `bytes` is gone before
    // the statement is stepped.
    return sqlite3_bind_text64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Value ReadColumn(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    default:
      // The text is fetched before its length, since the fetch may convert the value and the
      // length must be that of the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return QString::fromUtf8(text, sqlite3_column_bytes(statement, index));
  }
}

Row ReadRow(sqlite3_stmt* statement) {
  std::map<std::string, Value> columns;
  for (int index = 0; index < sqlite3_column_count(statement); ++index) {
    // When two columns of a result share a name, emplace keeps the first.
    columns.emplace(sqlite3_column_name(statement, index), ReadColumn(statement, index));
  }
  return Row(std::move(columns));
}

}  // namespace

const Value& Row::operator[](const std::string& column) const {
  const auto found = columns_.find(column);
  if (found == columns_.end()) throw std::runtime_error("No such column: " + column);
  return found->second;
}

std::int64_t Row::Long(const std::string& column) const {
  return Required<std::int64_t>(*this, column, "INTEGER");
}
float Row::Float(const std::string& column) const {
  return static_cast<float>(Required<double>(*this, column, "REAL"));
}
QString Row::Text(const std::string& column) const { return Required<QString>(*this, column, "TEXT"); }

Connection::Connection(const std::filesystem::path& file, Access access) : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &handle, OpenFlags(access), nullptr);
  // SQLite usually gives a handle even when opening fails. Owning it before the check gets it
  // closed and lets Check read its message.
  handle_.reset(handle);
  Check(status);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

std::vector<Row> Connection::Query(const std::string& sql, const std::vector<Value>& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
  // Finalizes the statement on each way out, including a throw from binding, stepping or reading a
  // row.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  // The loop ends on SQLITE_DONE or on an error; an error discards the rows read so far.
  Check(status);
  return rows;
}

// `sql` must end with the column to compare. Three ids append " IN (?,?,?)". More ids than SQLite
// allows parameters make the prepare fail and throw.
std::vector<Row> Connection::QueryIn(const std::string& sql, const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return {};
  std::string marks = "?";
  for (std::size_t i = 1; i < ids.size(); ++i) marks += ",?";
  return Query(sql + " IN (" + marks + ")", {ids.begin(), ids.end()});
}

// Execution stops at the first failing statement. Earlier ones stay in effect unless the script
// opened a transaction of its own.
void Connection::RunScript(const std::string& sql) {
  Check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Connection::InTransaction(const std::function<void()>& work) {
  // Outside the try block, so a BEGIN that fails inside an open transaction does not roll that one
  // back.
  RunScript("BEGIN");
  try {
    work();
    RunScript("COMMIT");
  } catch (...) {
    // Unchecked: some errors have rolled back already, and the first error is the one to report.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Call it directly after the failing call, because the message describes the connection's latest
// error. SQLITE_ROW counts as a failure here, so Query handles it before checking.
void Connection::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  std::string reason = sqlite3_errmsg(handle_.get());
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
    reason += Format(" ({0})", sqlite3_db_filename(handle_.get(), "main"));
  }
  throw std::runtime_error(reason);
}

}  // namespace valmora::Sqlite
