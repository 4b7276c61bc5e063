/*
 * Checks the query helpers against a small reference database that the fixture builds anew for
 * each of its tests. SetUp writes the schema and kRows into the packaged folder, and the helpers
 * then read the data through their shared connection. The expected values follow from kRows, so a
 * change to one row can shift the results of several tests. The converter test at the end needs no
 * database.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "foundation/database/banknote_db_helper.h"
#include "foundation/database/db_connection.h"
#include "foundation/database/db_converter.h"
#include "foundation/database/sign_db_helper.h"
#include "platform/base/preferences.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

using testing::ElementsAre;

// Modification 2 carries most of the cases. Its features 1, 3 and 4 share one position, so type
// and show type decide their order; feature 5 is hidden and refers to a text 99 and a picture 99
// that do not exist. Feature 6, of modification 3, has no position. The first UPDATE has no WHERE
// and gives all features the same box; the second touches feature 5 alone.
constexpr char kRows[] = R"(
  INSERT INTO string_res VALUES (1, 'Имя', 'Name'), (2, 'Описание', 'Description'), (3, 'С лупой', 'Magnify');
  INSERT INTO audio VALUES (1, 'second'), (2, 'first'), (3, 'russian');
  INSERT INTO string_to_audio VALUES (1, 1, 1, 2, 'ENG'), (2, 1, 3, 1, 'Rus'), (3, 1, 2, 1, 'eng');
  INSERT INTO nominal VALUES (1, 5000), (2, 10);
  INSERT INTO modification VALUES (1, 1, 2023, 1, 2, 0, 1800, 800), (2, 1, 2010, 1, 2, 1, 1790, 790),
                                  (3, 2, 1997, 1, 2, 0, 1800, 800);
  INSERT INTO picture VALUES (2, 'vl', 'front', 'back', 'front mask', NULL), (2, 'uv', 'x', 'x', NULL, NULL);
  INSERT INTO sign_type VALUES (1, NULL), (2, 3);
  INSERT INTO sign_res (sign_res_id, res_path, pos_x, scale_y, layer) VALUES (7, 'seven', 5, 0.5, 2);
  INSERT INTO sign (sign_id, modification_id, sign_type_id, sign_side, sign_x, sign_y, sign_show_type, is_hide)
    VALUES (1, 2, 2, 1, 1.0, 0.4, 5, NULL), (2, 2, 2, 1, 0.2, 0.0, 5, 0), (3, 2, 1, 1, 1.0, 0.4, 9, NULL),
           (4, 2, 2, 2, 1.0, 0.4, NULL, NULL), (5, 2, 2, 1, 1.0, 0.0, 5, 1), (6, 3, 1, 1, NULL, NULL, 3, NULL);
  UPDATE sign SET sign_min_x = 0.25, sign_min_y = 0.5, sign_max_x = 0.5, sign_max_y = 1;
  UPDATE sign SET sign_name = 1, sign_description = 99, sign_res2 = 99, sign_res5 = 7, sign_scale_value = 5e-5
    WHERE sign_id = 5;
)";

// The member pointer lets one helper serve record types that name their id differently.
template <typename Record>
std::vector<std::int64_t> Ids(const std::vector<Record>& records, std::int64_t Record::*id) {
  std::vector<std::int64_t> ids;
  for (const Record& record : records) ids.push_back(record.*id);
  return ids;
}

class ReferenceDatabase : public testing::Test {
 protected:
  void SetUp() override {
    std::ostringstream schema;
    // If the schema cannot be read, nothing is added here, and RunScript then throws at the first
    // INSERT because its table does not exist.
    schema << std::ifstream(VALMORA_SCHEMA).rdbuf();
    // The connection is a temporary, so it is closed again before a helper opens the database. The
    // single transaction spares a commit to disk for each statement.
    Sqlite::Connection(packaged_.Path() / DbConnection::kDbName, Sqlite::Connection::Access::Create)
        .RunScript("BEGIN;" + schema.str() + kRows + "COMMIT;");
    Preferences::Reload();
    Preferences::SetInt("Language", 2);
  }

  TemporaryPackagedFolder packaged_;
  TemporaryWritableFolder writable_;
};

TEST_F(ReferenceDatabase, GivesAModificationWithItsVisibleMarksByTypeAndReadingOrder) {
  const auto note = BanknoteDbHelper::GetBanknoteData({Nominal::Bnk5000, Modification::Year2010, Side::Back});
  EXPECT_EQ(note.modification_fullname.value().Value, "Name");
  EXPECT_TRUE(note.modification_polymer);
  EXPECT_EQ(note.bnkSize, QVector2D(1790, 790));
  EXPECT_EQ(note.pic_r, "back");
  EXPECT_THAT(note.Modifications, ElementsAre(2023, 2010));
  // Feature 5 is hidden and left out. Feature 3 leads by its type 1; features 2 and 1 share type 2
  // and follow by distance, 0.8 before 0.9.
  EXPECT_THAT(Ids(note.SignsFront, &Sign::Id), ElementsAre(3, 2, 1));
  EXPECT_THAT(Ids(note.SignsBottom, &Sign::Id), ElementsAre(4));
  EXPECT_EQ(BanknoteDbHelper::GetBanknoteInfo("10", "1997").modification_description.value().Value,
            "Description");
}

TEST_F(ReferenceDatabase, NoMatchIsNoErrorButAMissingRequiredValueIs) {
  EXPECT_EQ(BanknoteDbHelper::GetBanknoteData(Banknote{}).modification_id, 0);
  // The quotes are plain characters of the value here, and no nominal equals this text.
  EXPECT_FALSE(BanknoteDbHelper::GetBanknoteInfo("1' OR '1'='1", "2010").modification_fullname);
  EXPECT_EQ(SignDbHelper::GetSignModificationId(99), -1);
  // Feature 99 gives type -1, which turns the type filter off; the result is empty because no
  // feature belongs to modification -1.
  EXPECT_TRUE(SignDbHelper::GetSignInfoItemsForBnkByType(-1, 99).empty());
  EXPECT_TRUE(BanknoteDbHelper::GetBanknoteData("10", "1997", "1").SignsFront.empty());
  // Feature 6 has a NULL sign_x, which Row::Float refuses.
  EXPECT_THROW(SignDbHelper::GetSignInfoItemsForBnk(3), std::runtime_error);
  EXPECT_THROW(BanknoteDbHelper::GetBanknoteData("5000", "", "1"), std::invalid_argument);
}

TEST_F(ReferenceDatabase, TurnsThePicturesToTheSideAskedFor) {
  EXPECT_EQ(BanknoteDbHelper::GetBanknoteImage(2, "1").FrontTransparentMask, "front mask");
  const auto back = BanknoteDbHelper::GetBanknoteImage(2, "0");
  EXPECT_EQ(back.ImagePath, "back");
  // The back's mask is NULL in the picture row and arrives as an empty string.
  EXPECT_EQ(back.FrontTransparentMask, "");
  EXPECT_EQ(back.BackTransparentMask, "front mask");
}

TEST_F(ReferenceDatabase, TextsAndClipsFollowTheLanguage) {
  // Clips follow the order column, not the row order, and both 'ENG' and 'eng' count as English.
  EXPECT_EQ(StringDbHelper::GetString(1).AudioPaths, QStringList({"first", "second"}));
  Preferences::SetInt("Language", 1);
  EXPECT_EQ(StringDbHelper::GetString(1).Value, "Имя");
  EXPECT_EQ(StringDbHelper::GetString(1).AudioPaths, QStringList{"russian"});
  // The repeated 2 gives one record and the unknown 99 gives none.
  EXPECT_THAT(Ids(StringDbHelper::GetStringResourcesByIds({2, 99, 1, 2}), &StringResource::Id),
              ElementsAre(1, 2));
  Preferences::SetInt("Language", 7);
  EXPECT_EQ(StringDbHelper::GetString(1).Value, "");
}

TEST_F(ReferenceDatabase, FeaturesComeInReadingOrderThenByTypeAndShowType) {
  const auto ids = [](const auto& signs) { return Ids(signs, &SignInfoResult::sign_id); };
  // The distances are 0 for feature 5, 0.8 for 2 and 0.9 for the others. Among those, type 1 puts
  // 3 first, and the empty show type of 4 sorts before the 5 of feature 1.
  EXPECT_THAT(ids(SignDbHelper::GetSignInfoItemsForBnk(2)), ElementsAre(5, 2, 3, 4, 1));
  EXPECT_THAT(ids(SignDbHelper::GetSignInfoItemsForBnkByType(2, 1)), ElementsAre(5, 2, 4, 1));
  EXPECT_EQ(SignDbHelper::GetSignInfoItemsForBnkByType(2, 99).size(), 5u);
}

TEST_F(ReferenceDatabase, AFeatureCarriesTheTextsAndPicturesThatExist) {
  const SignInfoResult sign = SignDbHelper::GetSignInfoItemsForBnk(2).at(0);
  EXPECT_TRUE(sign.is_hide);
  EXPECT_EQ(sign.sign_type_description, "Magnify");
  EXPECT_EQ(sign.sign_name.value().Value, "Name");
  EXPECT_FALSE(sign.sign_description);
  // (1 - 0.5) * 1800 = 900 and (0.5 - 0.25) * 800 = 200.
  EXPECT_EQ(QVector2D(sign.SignWidth(), sign.SignHeight()), QVector2D(900, 200));
  EXPECT_EQ(sign.GetScaleValue(), 1);
  EXPECT_EQ(sign.NotNullSignResources().size(), 1u);
  // Index 4 is the slot of sign_res5. The getters fill its NULL columns with 0 for a position and
  // 1 for a scale.
  const SignResource picture = sign.SignResources()[4].value();
  EXPECT_EQ(picture.GetPosition(), QVector3D(5, 0, 0));
  EXPECT_EQ(picture.GetScale(), QVector3D(1, 0.5, 1));
  EXPECT_EQ(picture.GetLayer(), 2);
}

TEST(DbConverter, ConvertsByStorageClassOrByTextForm) {
  using namespace DbConverter;
  EXPECT_FALSE(GetNullLong(3.0) || GetNullLong(QString("3")));
  EXPECT_EQ(GetNullFloat(std::int64_t{3}), 3.0f);
  EXPECT_FALSE(GetNullFloat({}) || GetNullFloat(QString("x")));
  EXPECT_TRUE(GetBool(std::int64_t{1}) && GetBool(QString("1")));
  EXPECT_FALSE(GetBool(std::int64_t{2}) || GetBool({}) || GetBool(QString("01")));
}

}  // namespace
}  // namespace valmora
