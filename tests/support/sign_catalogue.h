// Finds features in the packaged database, and hands them to the feature screen as its callers do.
#pragma once

#include "foundation/database/banknote_db_helper.h"
#include "foundation/database/sign_db_helper.h"
#include "foundation/navigation/data_transferer.h"

namespace valmora {

// A feature together with the note it was found on. HandOver overwrites two static objects of
// DataTransferer, so the feature screen sees the latest call: hand over first, then open the
// screen.
struct CataloguedSign {
  QString nominal;
  QString year;
  SignInfoResult sign;

  void HandOver() const {
    DataTransferer::TransferObject = {nominal, year, QString::number(sign.sign_side), sign.SignType()};
    DataTransferer::SignInfoObject = sign.sign_id;
  }
};

// Every feature that is not hidden, of every note.
inline std::vector<CataloguedSign> AllSigns() {
  std::vector<CataloguedSign> all;
  for (const QString nominal : {"5000", "2000", "1000", "500", "200", "100", "50", "10", "5"}) {
    // A year that merely serves to fetch the list of modifications: "2000" and "200" ask with
    // 2017, the others with 1997. The note is then queried again for each listed year, as the
    // features belong to that year's modification_id.
    const QString known_year = nominal.startsWith('2') ? "2017" : "1997";
    for (const std::int64_t year :
         BanknoteDbHelper::GetBanknoteData(nominal, known_year, "1").Modifications) {
      const DbBanknoteData note = BanknoteDbHelper::GetBanknoteData(nominal, QString::number(year), "1");
      for (const SignInfoResult& sign : SignDbHelper::GetSignInfoItemsForBnk(note.modification_id)) {
        if (!sign.is_hide) all.push_back({nominal, QString::number(year), sign});
      }
    }
  }
  return all;
}

// SignType::Null means any type here, so it cannot ask for features whose own type is Null. The
// whole catalogue is read on each call.
inline CataloguedSign FirstSign(SignShowType show_type, SignType type = SignType::Null) {
  for (const CataloguedSign& entry : AllSigns()) {
    if (entry.sign.ShowType() == show_type && (type == SignType::Null || entry.sign.SignType() == type))
      return entry;
  }
  throw std::runtime_error("No feature has that show type");
}

}  // namespace valmora
