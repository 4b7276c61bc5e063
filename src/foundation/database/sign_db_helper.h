// Queries for security features. A database error passes to the caller.
#pragma once

#include "foundation/database/sign_info.h"

namespace valmora {
namespace Sqlite {
class Connection;
}

namespace SignDbHelper {

// The features of a modification in reading order, hidden ones included. Given a feature that has a type,
// only the features of that type.
std::vector<SignInfoResult> GetSignInfoItemsForBnk(std::int64_t modification_id,
                                                   std::optional<std::int64_t> sign_id = std::nullopt);
std::vector<SignInfoResult> GetSignInfoItemsForBnkByType(std::int64_t modification_id, std::int64_t sign_id);

// -1 when there is no such feature.
std::int64_t GetSignModificationId(std::int64_t sign_id);
std::int64_t GetSignTypeById(Sqlite::Connection& connection, std::int64_t sign_id);

std::vector<SignResource> GetSignResourceByIds(const std::vector<std::int64_t>& ids);

// The key of the reading order: a mark's distance from the note's top-left corner, in note heights.
double GetSignLengthFromLeftTopCorner(float x, float y);

}  // namespace SignDbHelper
}  // namespace valmora
