// The connection to the reference database, which lives in a writable copy of the packaged file.
#pragma once

#include "foundation/database/sqlite.h"

namespace valmora::DbConnection {

// A copy is never replaced, so new data must ship under a new name.
inline constexpr char kDbName[] = "mscdbv170.bytes";

// Opened by the first call and kept while the writable folder stays the same. Main thread only.
Sqlite::Connection& GetDbConnection();

void CopyDbToLocal();

}  // namespace valmora::DbConnection
