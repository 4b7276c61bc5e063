/*
 * Checks reading, copying and picture decoding against real files. The fixture gives each test its
 * own packaged and writable folders, so a test writes its input to the first and looks for copies
 * in the second.
 */
#include <gmock/gmock.h>

#include "foundation/files/asset_path.h"
#include "foundation/files/texture_manager.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
 protected:
  TemporaryPackagedFolder packaged_;
  TemporaryWritableFolder writable_;
};

TEST_F(Files, AreReadWholeOrAsEmpty) {
  WriteFile(packaged_.Path() / "a/b.txt", "\xEF\xBB\xBFтекст");
  EXPECT_EQ(AssetPath::GetFileText("a/b.txt"), "текст");
  // The bytes keep the mark that the text loses: 3 for the mark and 2 for each of the 5 Cyrillic
  // letters.
  EXPECT_EQ(AssetPath::GetFileBytes("a/b.txt").size(), 13u);
  EXPECT_TRUE(AssetPath::GetFileBytes("missing").empty());
  // "a" is the folder made for b.txt, so it exists but has no content to read.
  EXPECT_TRUE(AssetPath::GetFileText("a").empty());
}

TEST_F(Files, ACopyIsMadeOnceAndReplacedOnlyOnRequest) {
  WriteFile(packaged_.Path() / "a/b.db", "first");
  const fs::path copy = AssetPath::GetAndroidFilePath("a/b.db");
  EXPECT_EQ(copy, writable_.Path() / "a/b.db");

  WriteFile(packaged_.Path() / "a/b.db", "the second");
  // The packaged file now has 10 bytes, yet the existing copy of 5 is returned untouched. The
  // direct call below compares 5 with 10 and replaces it.
  EXPECT_EQ(fs::file_size(AssetPath::GetAndroidFilePath("a/b.db")), 5u);
  AssetPath::CopyAndroidFile("a/b.db");
  EXPECT_EQ(fs::file_size(copy), 10u);
}

TEST_F(Files, AFailedCopyLeavesNothingToBeKept) {
  WriteFile(packaged_.Path() / "empty.db", "");
  WriteFile(packaged_.Path() / "full.db", "content");
  // /dev/full can be opened but refuses every write. The link stands where the partial file goes,
  // so the copy fails after opening, and the cleanup removes the link and not the device.
  fs::create_symlink("/dev/full", writable_.Path() / "full.db.part");
  for (const char* name : {"missing.db", "empty.db", "full.db"}) {
    EXPECT_THAT([&] { AssetPath::GetAndroidFilePath(name); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
  }
  // The first two names fail before anything is created; for the third this proves that the
  // partial file is gone.
  EXPECT_TRUE(fs::is_empty(writable_.Path()));
}

TEST_F(Files, PicturesAreFoundByTheirDatabasePaths) {
  EXPECT_EQ(TextureManager::GetImagePath("a\\b"), "a/b.jpg");
  EXPECT_EQ(TextureManager::GetImagePath("a.PNG"), "a.PNG");
  // ".jpeg" is not among the known endings, so the path gains one.
  EXPECT_EQ(TextureManager::GetImagePath("a.jpeg"), "a.jpeg.jpg");

  QImage picture(6, 4, QImage::Format_Grayscale8);
  picture.fill(Qt::gray);
  ASSERT_TRUE(picture.save(QString::fromStdString(packaged_.Path() / "note.jpg")));
  EXPECT_EQ(TextureManager::GetTexture("note").size(), QSize(6, 4));
  // The picture was saved with 8 bits per pixel, so 32 shows that it was converted.
  EXPECT_EQ(TextureManager::GetTexture("note").depth(), 32);
  // Half the width halves the height as well: 6 by 4 becomes 3 by 2.
  EXPECT_EQ(TextureManager::GetThumbnail("note", 3).size(), QSize(3, 2));
  EXPECT_EQ(TextureManager::GetTexture("").size(), QSize(1, 1));
  EXPECT_EQ(TextureManager::GetTexture("missing").size(), QSize(1, 1));
  EXPECT_THROW(TextureManager::GetResourceTexture("missing.png"), std::runtime_error);
}

TEST_F(Files, ManyPicturesComeInTheirOrder) {
  std::vector<QString> paths;
  // Each picture has its own width, so a result in the wrong place shows as a wrong size.
  for (int width = 1; width <= 24; ++width) {
    QImage picture(width, 2, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    paths.push_back(QString("p%1.png").arg(width));
    ASSERT_TRUE(picture.save(QString::fromStdString(packaged_.Path() / paths.back().toStdString())));
  }
  // Positions 5 and 6 now give clear pixels, and the pictures after them must still line up with
  // their paths.
  paths.insert(paths.begin() + 5, {"", "missing"});
  const std::vector<QImage> pictures = TextureManager::GetTextures(paths);
  ASSERT_EQ(pictures.size(), paths.size());
  for (std::size_t index = 0; index < paths.size(); ++index) {
    EXPECT_EQ(pictures[index].size(), TextureManager::GetTexture(paths[index]).size()) << index;
  }
  EXPECT_TRUE(TextureManager::GetTextures({}).empty());
}

}  // namespace
}  // namespace valmora
