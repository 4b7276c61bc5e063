// Queries for one modification of a note. One that matches nothing leaves its record empty; a database
// error passes to the caller.
#pragma once

#include <QVector2D>
#include <optional>

#include "foundation/database/string_db_helper.h"
#include "foundation/model/banknote.h"
#include "foundation/model/sign_type.h"

namespace valmora {

// A feature's mark. Y runs along the note from its left edge and X across it from the bottom, 0 to 1.
struct Sign {
  std::int64_t Id = 0;
  std::int64_t Type = 0;
  valmora::SignType SignType = valmora::SignType::Null;
  float X = 0;
  float Y = 0;
};

struct DbBanknoteData {
  std::optional<StringResource> modification_fullname;
  bool modification_polymer = false;
  std::int64_t modification_id = 0;
  QVector2D bnkSize;  // of the pictures, in layout units
  QString pic_a;      // the front
  QString pic_r;      // the back
  QString pic_a_transparentmask;
  QString pic_r_transparentmask;
  std::vector<std::int64_t> Modifications;  // every year of this value, in the database's order
  std::vector<Sign> SignsFront;             // by type, then in reading order
  std::vector<Sign> SignsBottom;
};

// The pictures of a note turned to one side: "front" is the side that was asked for.
struct BanknoteImage {
  std::int64_t ModificationId = 0;
  QString BnkSide;
  QString ImagePath;
  QString BackImagePath;
  QString FrontTransparentMask;
  QString BackTransparentMask;
  QVector2D BnkSize;
};

struct BanknoteInfo {
  std::optional<StringResource> modification_fullname;
  std::optional<StringResource> modification_description;
};

namespace BanknoteDbHelper {

// Both sides' features are read, whichever side is given. A year that is no integer throws.
DbBanknoteData GetBanknoteData(const Banknote& note);
DbBanknoteData GetBanknoteData(const QString& nominal, const QString& year, const QString& side);
void FillBanknoteData(DbBanknoteData& data, const QString& nominal, const QString& year, const QString& side);

BanknoteInfo GetBanknoteInfo(const QString& nominal, const QString& year);

// Any side but "1" is the back.
BanknoteImage GetBanknoteImage(std::int64_t modification_id, const QString& side);

}  // namespace BanknoteDbHelper
}  // namespace valmora
