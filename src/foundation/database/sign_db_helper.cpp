/*
 * Loads the features of a modification together with their texts and pictures.
 * GetSignInfoItemsForBnk reads the feature rows first, with bare ids for what they refer to;
 * AttachTexts and AttachResources then collect those ids, fetch the records in batches and hand
 * them out by id, which saves a query per feature. Sorting comes last. The queries share the
 * connection of GetDbConnection, so they belong on the main thread.
 */
#include "foundation/database/sign_db_helper.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "foundation/database/db_connection.h"
#include "foundation/database/db_converter.h"

namespace valmora::SignDbHelper {
namespace {

using DbConnection::GetDbConnection;
using DbConverter::GetNullFloat;
using DbConverter::GetNullLong;
using Sqlite::Row;
using OptionalId = std::optional<std::int64_t>;

// Ties a column to the two fields it feeds, the id and the loaded picture, so that ReadSign and
// AttachResources can loop over the same table.
struct ResourceSlot {
  const char* column;
  OptionalId SignInfoResult::*id;
  std::optional<SignResource> SignInfoResult::*resource;
};

// A further slot needs an entry here as well as its fields, and a place in
// SignInfoResult::SignResources with a larger kResourceSlots.
constexpr ResourceSlot kSlots[] = {
    {"sign_res1", &SignInfoResult::sign_res1_id, &SignInfoResult::sign_res1},
    {"sign_res2", &SignInfoResult::sign_res2_id, &SignInfoResult::sign_res2},
    {"sign_res3", &SignInfoResult::sign_res3_id, &SignInfoResult::sign_res3},
    {"sign_res4", &SignInfoResult::sign_res4_id, &SignInfoResult::sign_res4},
    {"sign_res5", &SignInfoResult::sign_res5_id, &SignInfoResult::sign_res5},
    {"sign_res6", &SignInfoResult::sign_res6_id, &SignInfoResult::sign_res6},
    {"sign_res7", &SignInfoResult::sign_res7_id, &SignInfoResult::sign_res7},
};

// The columns read with Long and Float are required: a NULL in one of them throws and fails the
// whole query, not just this feature. The others may be NULL; a NULL is_hide counts as visible.
SignInfoResult ReadSign(const Row& row) {
  SignInfoResult sign{
      .sign_id = row.Long("sign_id"),
      .sign_type_description_resid = GetNullLong(row["sign_type_description"]),
      .sign_name_resid = GetNullLong(row["sign_name"]),
      .sign_description_resid = GetNullLong(row["sign_description"]),
      .sign_side = row.Long("sign_side"),
      .sign_type_id = row.Long("sign_type_id"),
      .modification_id = row.Long("modification_id"),
      .sign_x = row.Float("sign_x"),
      .sign_y = row.Float("sign_y"),
      .sign_min_x = row.Float("sign_min_x"),
      .sign_min_y = row.Float("sign_min_y"),
      .sign_max_x = row.Float("sign_max_x"),
      .sign_max_y = row.Float("sign_max_y"),
      .sign_show_type = GetNullLong(row["sign_show_type"]),
      .sign_view_rotate_angle = GetNullFloat(row["sign_view_rotate_angle"]),
      .sign_loupe_scale_value = GetNullFloat(row["sign_loupe_scale_value"]),
      .sign_scale_value = GetNullFloat(row["sign_scale_value"]),
      .is_hide = DbConverter::GetBool(row["is_hide"]),
  };
  for (const ResourceSlot& slot : kSlots) sign.*slot.id = GetNullLong(row[slot.column]);
  return sign;
}

// Only the id and the path are required. The rest stay empty when NULL, so that the getters of
// SignResource can choose the default: a NULL scale_x becomes 1, a NULL pos_x becomes 0.
SignResource ReadResource(const Row& row) {
  return {
      .sign_res_id = row.Long("sign_res_id"),
      .res_path = row.Text("res_path"),
      .pos_x = GetNullFloat(row["pos_x"]),
      .pos_y = GetNullFloat(row["pos_y"]),
      .pos_z = GetNullFloat(row["pos_z"]),
      .width = GetNullFloat(row["width"]),
      .height = GetNullFloat(row["height"]),
      .scale_x = GetNullFloat(row["scale_x"]),
      .scale_y = GetNullFloat(row["scale_y"]),
      .scale_z = GetNullFloat(row["scale_z"]),
      .move_min_x = GetNullFloat(row["move_min_x"]),
      .move_min_y = GetNullFloat(row["move_min_y"]),
      .move_max_x = GetNullFloat(row["move_max_x"]),
      .move_max_y = GetNullFloat(row["move_max_y"]),
      .pivot_x = GetNullFloat(row["pivot_x"]),
      .pivot_y = GetNullFloat(row["pivot_y"]),
      .layer = GetNullLong(row["layer"]),
  };
}

// An empty id equals no record's key, so callers may pass one unchecked. The result is a copy,
// which lets several features refer to the same record.
template <typename Record>
std::optional<Record> Find(const std::vector<Record>& records, std::int64_t Record::*key, OptionalId id) {
  const auto found = std::ranges::find_if(records, [&](const Record& record) { return record.*key == id; });
  if (found == records.end()) return std::nullopt;
  return *found;
}

// The ids may repeat, since features of one type share its description; the lookup by id copes
// with that. An id without a text leaves its field empty.
void AttachTexts(std::vector<SignInfoResult>& signs) {
  std::vector<std::int64_t> ids;
  for (const SignInfoResult& sign : signs) {
    for (OptionalId id :
         {sign.sign_type_description_resid, sign.sign_description_resid, sign.sign_name_resid}) {
      if (id) ids.push_back(*id);
    }
  }
  const auto texts = StringDbHelper::GetStringResourcesByIds(ids);
  const auto text = [&](OptionalId id) { return Find(texts, &StringResource::Id, id); };
  for (SignInfoResult& sign : signs) {
    // This field is a plain string, so a missing text must be skipped; the two below are optional
    // and take the empty result as it is.
    if (const auto type = text(sign.sign_type_description_resid)) sign.sign_type_description = type->Value;
    sign.sign_name = text(sign.sign_name_resid);
    sign.sign_description = text(sign.sign_description_resid);
  }
}

void AttachResources(std::vector<SignInfoResult>& signs) {
  std::vector<std::int64_t> ids;
  for (const SignInfoResult& sign : signs) {
    for (const ResourceSlot& slot : kSlots) {
      if (const OptionalId id = sign.*slot.id) ids.push_back(*id);
    }
  }
  const auto resources = GetSignResourceByIds(ids);
  for (SignInfoResult& sign : signs) {
    for (const ResourceSlot& slot : kSlots) {
      // The id field is kept even when no picture is found: an id of 99 without a row leaves the
      // slot's picture empty.
      sign.*slot.resource = Find(resources, &SignResource::sign_res_id, sign.*slot.id);
    }
  }
}

// The column must be one of the two selected here, or Row throws. An unknown feature gives -1.
std::int64_t ColumnOfSign(Sqlite::Connection& connection, std::int64_t sign_id, const char* column) {
  const auto rows =
      connection.Query("SELECT modification_id, sign_type_id FROM sign WHERE sign_id = ?", {sign_id});
  return rows.empty() ? -1 : rows.back().Long(column);
}

}  // namespace

std::vector<SignInfoResult> GetSignInfoItemsForBnk(std::int64_t modification_id, OptionalId sign_id) {
  Sqlite::Connection& connection = GetDbConnection();
  // With -1 the condition "?2 < 1" below holds for each row and the type filter is off. That
  // happens without a feature and also with an unknown one, so feature 99 gives the whole
  // modification.
  const std::int64_t type = sign_id ? GetSignTypeById(connection, *sign_id) : -1;
  // USING leaves a single sign_type_id in the result, which matters because Row looks columns up
  // by name. A feature whose type has no row in sign_type drops out of the join.
  constexpr char kSql[] =
      "SELECT * FROM sign JOIN sign_type USING (sign_type_id) "
      "WHERE modification_id = ?1 AND (?2 < 1 OR sign_type_id = ?2)";
  std::vector<SignInfoResult> signs;
  for (const Row& row : connection.Query(kSql, {modification_id, type})) signs.push_back(ReadSign(row));

  AttachTexts(signs);
  AttachResources(signs);
  // Distance decides first, then type, then show type, where an empty one sorts before a number.
  // Full ties keep the order of the query.
  std::ranges::stable_sort(signs, {}, [](const SignInfoResult& sign) {
    return std::tuple(GetSignLengthFromLeftTopCorner(sign.sign_x, sign.sign_y), sign.sign_type_id,
                      sign.sign_show_type);
  });
  return signs;
}

std::vector<SignInfoResult> GetSignInfoItemsForBnkByType(std::int64_t modification_id, std::int64_t sign_id) {
  return GetSignInfoItemsForBnk(modification_id, sign_id);
}

std::int64_t GetSignModificationId(std::int64_t sign_id) {
  return ColumnOfSign(GetDbConnection(), sign_id, "modification_id");
}

std::int64_t GetSignTypeById(Sqlite::Connection& connection, std::int64_t sign_id) {
  return ColumnOfSign(connection, sign_id, "sign_type_id");
}

// Gives one record for each distinct id that exists, in the database's order, so results must be
// matched by id and not by position.
std::vector<SignResource> GetSignResourceByIds(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return {};
  std::vector<SignResource> resources;
  for (const Row& row : GetDbConnection().QueryIn("SELECT * FROM sign_res WHERE sign_res_id", ids)) {
    resources.push_back(ReadResource(row));
  }
  return resources;
}

double GetSignLengthFromLeftTopCorner(float x, float y) {
  constexpr double kLengthInHeights = 2.25;
  // Both legs must be in note heights before they are combined. A mark at x = 1, y = 0.4 is 0.9
  // from the corner; one at x = 0.2, y = 0 is 0.8 and comes earlier.
  const double from_left = y * kLengthInHeights;
  const float from_top = 1 - x;
  return std::sqrt(from_left * from_left + from_top * from_top);
}

}  // namespace valmora::SignDbHelper
