/*
 * Reads a banknote's texts, pictures and marks from the SQLite database. A nominal value and a
 * year lead to a modification, and its id then leads to the picture and the marks, so the
 * modification has to be read first. Names and descriptions are stored as ids that StringDbHelper
 * turns into text. A query without rows raises no error here; the fields it would fill keep their
 * values.
 */
#include "foundation/database/banknote_db_helper.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/database/db_connection.h"
#include "foundation/database/db_converter.h"
#include "foundation/database/sign_db_helper.h"

namespace valmora::BanknoteDbHelper {
namespace {

using DbConnection::GetDbConnection;
using DbConverter::GetNullString;
using Sqlite::Row;

// Ends in an open WHERE clause so that ModificationRows can append the year. On its own it gives
// the modifications of all years.
const std::string kModificationsOfValue =
    "SELECT * FROM modification JOIN nominal USING (nominal_id) WHERE nominal_value = ?";

std::vector<Row> ModificationRows(const QString& nominal, const QString& year) {
  bool is_integer = false;
  const std::int64_t number = year.toLongLong(&is_integer);
  // Text that is not a whole number, such as "" or "19a", is refused, since toLongLong would turn
  // it into 0 and the query would look for that year.
  if (!is_integer) throw std::invalid_argument("Not a year: \"" + year.toStdString() + "\"");
  return GetDbConnection().Query(kModificationsOfValue + " AND modification_year = ?", {nominal, number});
}

std::vector<Row> PictureRows(std::int64_t modification_id) {
  return GetDbConnection().Query(
      "SELECT * FROM picture LEFT JOIN modification USING (modification_id) "
      "WHERE modification_id = ? AND pic_light_code = 'vl'",
      {modification_id});
}

QVector2D PictureSize(const Row& row) {
  return {static_cast<float>(row.Long("bnk_size_width")), static_cast<float>(row.Long("bnk_size_height"))};
}

void FillMarks(DbBanknoteData& data) {
  // Marks without a full position are left out. In SQL a comparison with NULL is not true, so
  // is_hide needs its own NULL test for unmarked rows to count as visible.
  constexpr char kSql[] =
      "SELECT sign_side, sign_type_id, sign_id, sign_x, sign_y FROM sign WHERE modification_id = ? "
      "AND sign_x IS NOT NULL AND sign_y IS NOT NULL AND (is_hide IS NULL OR is_hide = 0)";
  for (const Row& row : GetDbConnection().Query(kSql, {data.modification_id})) {
    const std::int64_t type = row.Long("sign_type_id");
    // Side 1 is the front; any other number goes to the bottom list.
    auto& marks = row.Long("sign_side") == 1 ? data.SignsFront : data.SignsBottom;
    marks.push_back(
        {row.Long("sign_id"), type, static_cast<SignType>(type), row.Float("sign_x"), row.Float("sign_y")});
  }
  // The pair compares types first and the distance from the left top corner second. The sort is
  // stable, so marks equal in both keep the order of the query.
  const auto order = [](const Sign& sign) {
    return std::pair(sign.Type, SignDbHelper::GetSignLengthFromLeftTopCorner(sign.X, sign.Y));
  };
  std::ranges::stable_sort(data.SignsFront, {}, order);
  std::ranges::stable_sort(data.SignsBottom, {}, order);
}

}  // namespace

DbBanknoteData GetBanknoteData(const Banknote& note) {
  return GetBanknoteData(QString::number(note.GetNominalLong()), QString::number(note.GetModificationLong()),
                         QString::number(note.GetSideLong()));
}

DbBanknoteData GetBanknoteData(const QString& nominal, const QString& year, const QString& side) {
  DbBanknoteData data;
  FillBanknoteData(data, nominal, year, side);
  return data;
}

// Fills in both sides of the note, whichever side is asked for.
void FillBanknoteData(DbBanknoteData& data, const QString& nominal, const QString& year,
                      const QString& /*side*/) {
  // If several rows match, the last one wins.
  for (const Row& row : ModificationRows(nominal, year)) {
    data.modification_fullname = StringDbHelper::GetString(row.Long("modification_fullname"));
    data.modification_polymer = row.Long("modification_polymer") != 0;
    data.modification_id = row.Long("modification_id");
    data.bnkSize = PictureSize(row);
  }
  for (const Row& row : PictureRows(data.modification_id)) {
    data.pic_a = row.Text("pic_a");
    data.pic_r = row.Text("pic_r");
    data.pic_a_transparentmask = GetNullString(row["pic_a_transparentmask"]);
    data.pic_r_transparentmask = GetNullString(row["pic_r_transparentmask"]);
  }
  data.Modifications.clear();
  // Lists the years of all modifications with this nominal value, not just the requested one.
  for (const Row& row : GetDbConnection().Query(kModificationsOfValue, {nominal})) {
    data.Modifications.push_back(row.Long("modification_year"));
  }
  FillMarks(data);
}

BanknoteInfo GetBanknoteInfo(const QString& nominal, const QString& year) {
  BanknoteInfo info;
  for (const Row& row : ModificationRows(nominal, year)) {
    info.modification_fullname = StringDbHelper::GetString(row.Long("modification_fullname"));
    info.modification_description = StringDbHelper::GetString(row.Long("modification_description"));
  }
  return info;
}

BanknoteImage GetBanknoteImage(std::int64_t modification_id, const QString& side) {
  // Front and back are meant as the viewer sees them. For side "1" the picture shown is pic_a and
  // the one behind it pic_r; any other side swaps them.
  const std::string shown = side == "1" ? "pic_a" : "pic_r";
  const std::string hidden = side == "1" ? "pic_r" : "pic_a";
  BanknoteImage image{.ModificationId = modification_id, .BnkSide = side};
  for (const Row& row : PictureRows(modification_id)) {
    image.ImagePath = row.Text(shown);
    image.BackImagePath = row.Text(hidden);
    // The mask's column is named after its picture, so for side "1" this reads
    // pic_a_transparentmask and the next line pic_r_transparentmask.
    image.FrontTransparentMask = GetNullString(row[shown + "_transparentmask"]);
    image.BackTransparentMask = GetNullString(row[hidden + "_transparentmask"]);
    image.BnkSize = PictureSize(row);
  }
  return image;
}

}  // namespace valmora::BanknoteDbHelper
