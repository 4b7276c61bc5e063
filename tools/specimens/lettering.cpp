#include "specimens/lettering.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <QString>
#include <QTransform>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace valmora::specimens {
namespace {

// Keeps the letters of a fitted word apart when a camera blurs them.
constexpr double kFittedTracking = 0.05;

struct FontFile {
  const char* path;  // below the fonts folder
  const char* package;
};

// In the order of Face.
constexpr std::array<FontFile, 3> kFontFiles = {{
    {"truetype/paratype/PTF75F.ttf", "fonts-paratype"},
    {"truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf", "fonts-roboto-unhinted"},
    {"truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf", "fonts-roboto-unhinted"},
}};

std::filesystem::path FontsFolder() {
  const char* folder = std::getenv("VALMORA_FONTS");
  return folder != nullptr ? folder : "/usr/share/fonts";
}

QPointF PointOf(const FT_Vector* point) { return QPointF(point->x, -point->y); }
QPainterPath& PathOf(void* path) { return *static_cast<QPainterPath*>(path); }

QPainterPath Trace(FT_Outline& outline) {
  const FT_Outline_Funcs steps = {
      .move_to =
          [](const FT_Vector* to, void* path) {
            PathOf(path).closeSubpath();
            PathOf(path).moveTo(PointOf(to));
            return 0;
          },
      .line_to =
          [](const FT_Vector* to, void* path) {
            PathOf(path).lineTo(PointOf(to));
            return 0;
          },
      .conic_to =
          [](const FT_Vector* control, const FT_Vector* to, void* path) {
            PathOf(path).quadTo(PointOf(control), PointOf(to));
            return 0;
          },
      .cubic_to =
          [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
            PathOf(path).cubicTo(PointOf(first), PointOf(second), PointOf(to));
            return 0;
          },
  };
  QPainterPath path;
  FT_Outline_Decompose(&outline, &steps, &path);
  path.closeSubpath();
  return path;
}

// The open font files, shared by all threads.
class Fonts {
 public:
  Fonts() { FT_Init_FreeType(&library_); }
  ~Fonts() { FT_Done_FreeType(library_); }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // One outline for each letter, in its place on the line.
  std::vector<QPainterPath> Set(std::string_view text, Face face, double tracking) {
    const std::lock_guard lock(mutex_);
    const FT_Face font = Open(face);
    FT_Load_Char(font, 'H', FT_LOAD_NO_SCALE);
    const double scale = 1.0 / font->glyph->metrics.height;

    std::vector<QPainterPath> letters;
    double pen = 0;
    for (const uint code : QString::fromUtf8(text.data(), text.size()).toUcs4()) {
      FT_Load_Char(font, code, FT_LOAD_NO_SCALE);
      letters.push_back(QTransform(scale, 0, 0, scale, pen, 0).map(Trace(font->glyph->outline)));
      pen += font->glyph->metrics.horiAdvance * scale + tracking;
    }
    return letters;
  }

 private:
  FT_Face Open(Face face) {
    FT_Face& font = open_[face];
    const FontFile& file = kFontFiles.at(static_cast<size_t>(face));
    const std::filesystem::path path = FontsFolder() / file.path;
    if (font == nullptr && FT_New_Face(library_, path.c_str(), 0, &font) != 0) {
      throw std::runtime_error("The font " + path.string() + " is missing: install " + file.package);
    }
    return font;
  }

  std::mutex mutex_;
  FT_Library library_ = nullptr;
  std::map<Face, FT_Face> open_;
};

std::vector<QPainterPath> SetLetters(std::string_view text, Face face, double tracking) {
  static Fonts fonts;
  return fonts.Set(text, face, tracking);
}

QPainterPath Joined(const std::vector<QPainterPath>& letters) {
  QPainterPath line;
  line.setFillRule(Qt::WindingFill);
  for (const QPainterPath& letter : letters) line.addPath(letter);
  return line;
}

QTransform BoxFromLine(const QPainterPath& line, const QRectF& box) {
  const QRectF ink = line.boundingRect();
  const double stretch = ink.isEmpty() ? 1 : box.width() / ink.width();
  return {stretch, 0, 0, box.height(), box.left() - ink.left() * stretch, box.bottom()};
}

}  // namespace

QPainterPath TextOutline(std::string_view text, Face face, double tracking) {
  return Joined(SetLetters(text, face, tracking));
}

QPainterPath FittedText(std::string_view text, Face face, const QRectF& box) {
  const QPainterPath line = TextOutline(text, face, kFittedTracking);
  return BoxFromLine(line, box).map(line);
}

QRectF LettersBox(std::string_view text, Face face, const QRectF& box, int first, int count) {
  const std::vector<QPainterPath> letters = SetLetters(text, face, kFittedTracking);
  const QRectF ink = letters.at(first).boundingRect() | letters.at(first + count - 1).boundingRect();
  return BoxFromLine(Joined(letters), box).mapRect(QRectF(ink.left(), -1, ink.width(), 1));
}

}  // namespace valmora::specimens
