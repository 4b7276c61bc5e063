/*
 * Keeps one read-only connection in function statics and opens it again when the writable folder
 * changes.
 */
#include "foundation/database/db_connection.h"

#include <optional>

#include "foundation/files/asset_path.h"
#include "platform/base/folders.h"

namespace valmora::DbConnection {

Sqlite::Connection& GetDbConnection() {
  static std::optional<Sqlite::Connection> connection;
  static std::filesystem::path folder;
  if (!connection || folder != Folders::Writable()) {
    // An open that throws leaves the optional empty, so the next call tries again.
    connection.emplace(AssetPath::GetAndroidFilePath(kDbName), Sqlite::Connection::Access::ReadOnly);
    folder = Folders::Writable();
  }
  return *connection;
}

void CopyDbToLocal() { AssetPath::CopyAndroidFile(kDbName); }

}  // namespace valmora::DbConnection
