// Reads the packaged notes, features and speech the way the screens do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>
#include <sndfile.hh>

#include "foundation/database/banknote_db_helper.h"
#include "foundation/database/sign_db_helper.h"
#include "foundation/database/sqlite.h"
#include "foundation/files/texture_manager.h"
#include "foundation/settings/app_settings.h"
#include "packager/texts/speech.h"
#include "specimens/layout.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

using specimens::NoteSide;
using ::testing::HasSubstr;

// Looks the packaged data up by a note's value and year, and its signs by the id found there. The
// helpers read the current language themselves, so a test sets it before asking for texts.
class PackagedContent : public ::testing::Test {
 protected:
  // A note's data is looked up by value and year alone, so the front serves for the whole note and
  // the back is left out.
  static std::vector<NoteSide> Fronts() {
    std::vector<NoteSide> fronts;
    std::ranges::copy_if(specimens::AllSides(), std::back_inserter(fronts), &NoteSide::IsFront);
    return fronts;
  }

  static DbBanknoteData DataOf(const NoteSide& note) {
    return BanknoteDbHelper::GetBanknoteData(QString::number(note.value), QString::number(note.year), "1");
  }

  static std::vector<SignInfoResult> SignsOf(const NoteSide& note) {
    return SignDbHelper::GetSignInfoItemsForBnk(DataOf(note).modification_id);
  }

  // An unreadable clip counts as 0 seconds. It then fails the caller's minimum length, and nothing
  // is divided by a missing sample rate. 44100 frames at 22050 per second give 2.
  static double SecondsOf(const QString& clip) {
    SndfileHandle file((Folders::Packaged() / (clip + ".ogg").toStdString()).string());
    return file.error() ? 0 : static_cast<double>(file.frames()) / file.samplerate();
  }

  // The text is in the right alphabet, and its clips are about as long as reading it aloud takes.
  static void ExpectSpoken(const std::optional<StringResource>& text, Language language) {
    // The assertion leaves only this helper when the text is missing; the calling test goes on.
    ASSERT_TRUE(text);
    SCOPED_TRACE(text->Value.toStdString());
    // One small Russian letter is enough to make a text Russian, and a single one makes an English
    // text fail.
    EXPECT_EQ(text->Value.contains(QRegularExpression("[а-я]")), language == Language::Rus);
    double seconds = 0;
    for (const QString& clip : text->AudioPaths) {
      EXPECT_TRUE(clip.contains(language == Language::Rus ? "/Rus/" : "/Eng/"));
      const double length = SecondsOf(clip);
      EXPECT_GT(length, 0.3) << clip.toStdString();
      seconds += length;
    }
    // The size counts UTF-16 units, not bytes, so both alphabets are measured alike. A text of 300
    // characters must last more than 10 seconds over all its clips together, which a text with a
    // clip left out would hardly reach.
    EXPECT_GT(seconds, text->Value.size() / 30.0);
  }

  // GoogleTest makes a new fixture object for every test, so this folder is not shared between
  // tests.
  TemporaryWritableFolder writable_;
};

TEST_F(PackagedContent, EveryNameAndDescriptionIsWrittenAndSpokenInBothLanguages) {
  for (const Language language : {Language::Rus, Language::Eng}) {
    // Has to come before the lookups below, which take no language argument.
    SetPlayerPrefsLanguage(language);
    for (const NoteSide& note : Fronts()) {
      SCOPED_TRACE(note.Text());
      const BanknoteInfo info =
          BanknoteDbHelper::GetBanknoteInfo(QString::number(note.value), QString::number(note.year));
      ExpectSpoken(info.modification_description, language);
      ExpectSpoken(info.modification_fullname, language);
      // If the name is missing, value() throws, which GoogleTest reports as a failure of this
      // test.
      EXPECT_THAT(info.modification_fullname.value().Value.toStdString(),
                  HasSubstr(std::to_string(note.year)));
      for (const SignInfoResult& sign : SignsOf(note)) {
        ExpectSpoken(sign.sign_name, language);
        ExpectSpoken(sign.sign_description, language);
        EXPECT_FALSE(sign.sign_type_description.isEmpty());
      }
    }
  }
}

TEST_F(PackagedContent, EveryNoteHasPicturesOfItsShapeAndOnlyPolymerHasAWindow) {
  for (const NoteSide& note : Fronts()) {
    SCOPED_TRACE(note.Text());
    const DbBanknoteData data = DataOf(note);
    const specimens::Layout& layout = specimens::LayoutOf(note);
    // A note is upright exactly when its stored width is smaller than its height.
    EXPECT_EQ(data.bnkSize.x() < data.bnkSize.y(), layout.upright);
    EXPECT_EQ(data.modification_polymer, layout.polymer);
    EXPECT_NE(data.pic_a, data.pic_r);
    for (const QString& path : {data.pic_a, data.pic_r}) {
      const QImage picture = TextureManager::GetTexture(path);
      // The tolerance allows for rounding to whole pixels. For a note of 150 by 65 the ratio is
      // 2.308, and a picture 1500 pixels wide passes at 649 to 651 pixels high.
      EXPECT_NEAR(1.0 * picture.width() / picture.height(), data.bnkSize.x() / data.bnkSize.y(), 0.005);
    }
    for (const QString& path : {data.pic_a_transparentmask, data.pic_r_transparentmask}) {
      // Paper notes must have no mask and polymer notes must have both. This is an assertion
      // because the mask is loaded next.
      ASSERT_EQ(path.isEmpty(), !layout.polymer);
      if (layout.polymer) {
        // One byte per pixel lets the checks below run over plain bytes.
        const QImage mask = TextureManager::GetTexture(path).convertToFormat(QImage::Format_Alpha8);
        // The smallest alpha in the top row is 255, so the row is opaque throughout and no window
        // reaches that edge.
        EXPECT_EQ(*std::min_element(mask.constScanLine(0), mask.constScanLine(0) + mask.width()), 255);
        // More than 20000 fully transparent pixels amount to a square of about 142 by 142.
        EXPECT_GT(std::count(mask.constBits(), mask.constBits() + mask.sizeInBytes(), 0), 20000);
      }
    }
  }
}

// The slots that each show type reads, from the first on. A dash may be empty.
const std::map<SignShowType, std::string> kSlots{
    {SignShowType::Model3DMode, ""},
    {SignShowType::Model3DModeLong, ""},
    {SignShowType::WatermarkMode, "#"},
    {SignShowType::PerforationMode, "#"},
    {SignShowType::LoupeMode, "#"},
    {SignShowType::KippMode, "##"},
    {SignShowType::HMCMode, "##"},
    {SignShowType::OVMI1DMode, "-####"},
    {SignShowType::OVMI2DMode, "-######"},
    {SignShowType::SecurityThread2DMode, "####"},
    {SignShowType::SecurityThread2DModeWithImage, "#####"},
    {SignShowType::SecurityThread1DMode, "####"},
    {SignShowType::SecurityThread1DModeWithImage, "#####"},
    {SignShowType::TouchSign, "###"},
    {SignShowType::OVIMode, "#"},
    {SignShowType::RotateByXWith2Images, "##"},
    {SignShowType::RotateByXYWith4Images, "####"},
    {SignShowType::OVIKippMode, "####"},
    {SignShowType::SecurityThread4DModeWithImage, "#######"},
};

// The blank picture has the same size and format, so the comparison comes down to the pixels. The
// width test turns away a null picture, whose width is 0, as well as a single pixel.
bool ShowsSomething(const QImage& picture) {
  QImage blank(picture.size(), picture.format());
  blank.fill(Qt::transparent);
  return picture.width() > 1 && picture != blank;
}

TEST_F(PackagedContent, EveryFeatureHasThePicturesOfItsShowTypeLyingOnItsMark) {
  std::set<SignShowType> shown;
  for (const NoteSide& note : Fronts()) {
    const QVector2D size = DataOf(note).bnkSize;
    for (const SignInfoResult& sign : SignsOf(note)) {
      SCOPED_TRACE(note.Text() + " " + sign.sign_name.value().Value.toStdString());
      // Hidden signs are checked like the others but do not count as showing their type.
      if (!sign.is_hide) shown.insert(sign.ShowType());
      // The mark lies strictly inside its box, and the box within the note, in fractions of the
      // note's sides.
      EXPECT_TRUE(0 <= sign.sign_min_x && sign.sign_min_x < sign.sign_x && sign.sign_x < sign.sign_max_x &&
                  sign.sign_max_x <= 1);
      EXPECT_TRUE(0 <= sign.sign_min_y && sign.sign_min_y < sign.sign_y && sign.sign_y < sign.sign_max_y &&
                  sign.sign_max_y <= 1);

      // A show type that is not in the table makes at() throw, so a new type needs an entry there.
      // For "-####" the first slot may be empty and slots 2 to 5 must be filled. Slots past the
      // end of the string are not looked at.
      const std::string& needed = kSlots.at(sign.ShowType());
      for (std::size_t slot = 0; slot < needed.size(); ++slot) {
        EXPECT_TRUE(needed[slot] == '-' || sign.SignResources()[slot]) << "slot " << slot + 1;
      }
      // The axes are crossed: sign_y runs along the note's width and sign_x along its height, with
      // the origin in the middle. On a note of 150 by 65, sign_y 0.9 and sign_x 0.5 give (60, 0).
      const QVector2D mark = QVector2D(sign.sign_y - 0.5f, sign.sign_x - 0.5f) * size;
      for (const SignResource& resource : sign.NotNullSignResources()) {
        EXPECT_TRUE(ShowsSomething(TextureManager::GetTexture(resource.res_path)))
            << resource.res_path.toStdString();
        // A resource at the exact origin with a vertical movement limit counts as a highlight and
        // need not lie near the mark. Any other must be within 20 of it, in the units of bnkSize.
        const bool is_highlight = resource.GetPosition().isNull() && resource.move_max_y;
        EXPECT_TRUE(is_highlight || mark.distanceToPoint(resource.GetPosition().toVector2D()) < 20);
      }
    }
  }
  // Every type collected is in the table, or at() would have thrown, so equal sizes mean that each
  // type in the table is shown by some visible sign.
  EXPECT_EQ(shown.size(), kSlots.size());
}

TEST_F(PackagedContent, FeaturesCoverBothSidesAndEveryKindAndIncludeTheSpecialOnes) {
  int hidden_highlights = 0;
  for (const NoteSide& note : Fronts()) {
    SCOPED_TRACE(note.Text());
    const DbBanknoteData data = DataOf(note);
    EXPECT_FALSE(data.SignsFront.empty());
    EXPECT_FALSE(data.SignsBottom.empty());
    std::set<SignType> kinds;
    for (const SignInfoResult& sign : SignsOf(note)) {
      kinds.insert(sign.SignType());
      // Adds 1 for a hidden sign of this show type and 0 for any other.
      hidden_highlights += sign.is_hide && sign.ShowType() == SignShowType::OVMI1DMode;
    }
    // Notes above 10 need at least four kinds of sign, the rest three.
    EXPECT_GE(kinds.size(), note.value > 10 ? 4u : 3u);
  }
  EXPECT_GT(hidden_highlights, 0);
  EXPECT_THAT(DataOf({5000, 2023}).SignsFront, ::testing::Contains(::testing::Field(&Sign::Id, 529)));
}

TEST_F(PackagedContent, TheAnnouncementsAndTheEmptyNewsHistoryArePackaged) {
  for (const QString language : {"Rus", "Eng"}) {
    QStringList clips{"NominalFound", "Verdict/Positive", "Verdict/Negative", "Verdict/TryAgain",
                      "Reader/Instruction"};
    // Notes of the same value share a clip, which is then simply checked once for each of them.
    for (const NoteSide& note : Fronts()) clips << QString("Reader/%1").arg(note.value);
    for (const QString& clip : clips)
      EXPECT_GT(SecondsOf("Audio/" + language + "/" + clip), 0.5) << clip.toStdString();
  }
  // Opened for reading only, so the test leaves the packaged file as it was.
  Sqlite::Connection news(Folders::Packaged() / "notificationhistory.db",
                          Sqlite::Connection::Access::ReadOnly);
  EXPECT_TRUE(news.Query("SELECT Guid FROM Notifications").empty());
}

TEST(Speech, SaysValuesAndYearsAsWordsAndRefusesANumberWithoutThem) {
  // Not const, because a number is taken out below.
  packager::TextSources sources = packager::ReadTextSources(VALMORA_TEXTS);
  EXPECT_EQ(packager::SpokenForm(sources, "Notes/5000-1997", 0),
            "Банкнота номиналом пять тысяч рублей образца тысяча девятьсот девяносто седьмого года");
  EXPECT_EQ(packager::SpokenForm(sources, "Notes/500-2010", 1),
            "The five hundred ruble banknote of twenty ten");
  // The words for 500 stay, so the exception must come from the year.
  sources.numbers.erase("2010");
  EXPECT_THROW(packager::SpokenForm(sources, "Notes/500-2010", 1), std::runtime_error);
}

}  // namespace
}  // namespace valmora
