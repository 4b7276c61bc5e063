#include "specimens/layouts/sheet.h"

#include <algorithm>
#include <map>

#include "specimens/check/check_print.h"
#include "specimens/lettering.h"

namespace valmora::specimens {
namespace {

constexpr double kMargin = 2.5;  // of bare paper around the print
constexpr double kCaptionHeight = 1.7;

const std::map<int, std::string> kValueWords = {
    {5, "ПЯТЬ"},      {10, "ДЕСЯТЬ"},   {50, "ПЯТЬДЕСЯТ"},    {100, "СТО"},         {200, "ДВЕСТИ"},
    {500, "ПЯТЬСОТ"}, {1000, "ТЫСЯЧА"}, {2000, "ДВЕ ТЫСЯЧИ"}, {5000, "ПЯТЬ ТЫСЯЧ"},
};

const std::map<Feature, std::string> kFeatureNames = {
    {Feature::Watermark, "watermark"},         {Feature::Perforation, "perforation"},
    {Feature::ClearWindow, "window"},          {Feature::Microtext, "microtext"},
    {Feature::WindowThread, "thread"},         {Feature::LatentImage, "latent_image"},
    {Feature::ColourShiftInk, "shifting_ink"}, {Feature::MovingBand, "shifting_emblem"},
    {Feature::RainbowField, "rainbow_field"},  {Feature::Hologram, "hologram"},
    {Feature::ReliefMarks, "relief_marks"},
};

cv::Rect2d BoxOf(const Edges& box) { return {box.left, box.top, box.right - box.left, box.bottom - box.top}; }
Edges EdgesOf(const cv::Rect2d& box) { return {box.x, box.y, box.x + box.width, box.y + box.height}; }

}  // namespace

Sheet::Sheet(const NoteSide& note, Style style, bool upright)
    : layout_{.note = note,
              .size = note.value >= 1000 ? cv::Size2d(157, 69) : cv::Size2d(150, 65),
              .style = style,
              .upright = upright} {}

Layout Sheet::Take() && {
  std::ranges::copy(CheckPrintElements(Note()), std::back_inserter(layout_.elements));
  if (layout_.upright) {
    for (Element& element : layout_.elements) {
      const cv::Rect2d box = element.box;
      element.box = {box.y, layout_.size.height - box.x - box.width, box.height, box.width};
    }
  }
  return std::move(layout_);
}

Element& Sheet::Add(std::string name, Figure figure, const Edges& box) {
  return layout_.elements.emplace_back(Element{
      .name = std::move(name),
      .box = BoxOf(box),
      .figure = figure,
  });
}

void Sheet::Ornament(Figure figure, const Edges& box) {
  Add("ornament_" + std::to_string(layout_.elements.size()), figure, box);
}

Element& Sheet::Sign(std::string name, Badge badge, const Edges& box) {
  Element& sign = Add(std::move(name), Figure::Badge, box);
  sign.badge = badge;
  return sign;
}

void Sheet::Security(Feature feature, const Edges& box) {
  Add(kFeatureNames.at(feature), Figure::Security, box).feature = feature;
}

void Sheet::Label(std::string name, std::string detector_class, const Edges& box) {
  Add(std::move(name), Figure::None, box).detector_class = std::move(detector_class);
}

std::string Sheet::ClassOf(const std::string& ending) const {
  return "Bnk" + std::to_string(Note().value) + (Note().IsFront() ? "Front" : "Back") + ending;
}

std::string Sheet::YearMarkClass() const { return ClassOf("Mod" + std::to_string(Year()).substr(2)); }

void Sheet::WholeSide() {
  WholeSide(Edges{0, 0, layout_.size.width, layout_.size.height}.Grown(-kMargin, -kMargin));
}

void Sheet::WholeSide(const Edges& box) {
  Label("whole_side", ClassOf(Year() == 2023 ? "23Full" : "Full"), box);
}

void Sheet::Motif(const Edges& box) { Add("motif", Figure::Motif, box); }

void Sheet::Rosette(const Edges& box) { Add("rosette", Figure::Rosette, box).feature = Feature::MicroImages; }

void Sheet::Numeral(const Edges& box) {
  Element& numeral = Add("numeral", Figure::Numeral, box);
  numeral.text = std::to_string(Note().value);
  // The detector has a class for each side's numeral, so the two sides differ in their figures.
  numeral.face = IsClassic() && Note().IsFront() ? Face::Serif : Face::SansHeavy;
  if (IsClassic() && Note().value <= 500) numeral.detector_class = ClassOf("Num");
  if (!Note().IsFront()) numeral.feature = Feature::ReliefLettering;
}

void Sheet::WreathedNumeral(const Edges& box) {
  Add("wreath", Figure::Wreath, box.Grown(8, 5)).feature = Feature::MicroImages;
  Numeral(box);
}

void Sheet::Counter(const Edges& box) {
  Element& counter = Add("counter", Figure::Counter, box);
  counter.text = std::to_string(Note().value);
  counter.face = IsClassic() ? Face::Serif : Face::Sans;
}

Element& Sheet::Word(std::string name, std::string text, const Edges& box) {
  Element& word = Add(std::move(name), Figure::Lettering, box);
  word.text = std::move(text);
  word.face = IsClassic() ? Face::Serif : Face::SansHeavy;
  return word;
}

void Sheet::Letters(const Element& word, std::string name, std::string detector_class, int first, int count) {
  const QRectF letters = LettersBox(word.text, word.face, ToQt(word.box), first, count);
  Label(std::move(name), std::move(detector_class), EdgesOf(FromQt(letters)));
}

void Sheet::ValueWords(const Edges& box) {
  const Element words = Word("value_words", kValueWords.at(Note().value), box);
  if (!IsClassic() || Note().value < 1000) return;
  const int thousand = Note().value == 1000 ? 0 : 5;  // where that word starts
  Letters(words, "letter_t", "T", thousand);
  Letters(words, "syach", "Syach", thousand + 2, 3);
}

void Sheet::RubleWord(const Edges& box) {
  const cv::Rect2d both_lines = layout_.At("value_words").box | BoxOf(box);
  Add("value_panel", Figure::Plain, EdgesOf(both_lines).Grown(1.8, 1.7));
  const Element word = Word("rub_word", "РУБЛЕЙ", box);
  // The rules want the letters strictly inside the word's box, however the note is held.
  Label("rub_field", IsClassic() ? "RubWord1" : "RubWord2", box.Grown(1, 1));
  if (IsClassic()) {
    Letters(word, "letter_r", "R_Word1", 0);
    Letters(word, "letter_u", "U", 1);
    Letters(word, "ley", "", 3, 3);
    // Taller than its letters: a rule of the 500 wants the initial level with it, also in a rolled note.
    Label("ley_field", "WordLey", EdgesOf(layout_.At("ley").box).Grown(0, 2.6));
  } else {
    Letters(word, "letter_r", "R_Word2", 0);
    Letters(word, "letter_u", "U_New", 1);
    Letters(word, "letter_b", "B_New", 2);
    Letters(word, "letter_l", "L_New", 3);
  }
}

void Sheet::BankName(const Edges& country_box) {
  const auto [left, top, right, bottom] = country_box;
  const double width = right - left;
  const double bank_left = left - 0.56 * width;
  Add("bank_panel", Figure::Plain, Edges{bank_left, top, right, bottom}.Grown(1.8, 1.6));
  Word("bank_word", "БАНК", {bank_left, top, left - 0.09 * width, bottom});
  Element& country = Word("tvr_word", "ТАРВЕННЫ", country_box);
  country.detector_class = IsClassic() ? "TvrWord1" : "TvrWord2";
  country.feature = Feature::ReliefLettering;
  if (IsClassic()) Letters(country, "tvr_r", "TvrR", 2);
}

void Sheet::YearPrint(const Edges& box) {
  Add("year_panel", Figure::Plain, box.Grown(1.8, 1.6));
  // A modified classic note keeps the year of its series.
  Element& year = Word("year", IsClassic() ? "1997" : std::to_string(Year()), box);
  if (IsClassic()) year.detector_class = "Year1";
  if (Year() == 2017) year.detector_class = "Year2";
  if (Year() == 2023) year.detector_class = "Year23";
}

void Sheet::YearMark(const Edges& box) {
  Ornament(Figure::Rosette, box.Grown(5.5, 5.5));
  Sign("year_mark", Badge::Shield, box).detector_class = YearMarkClass();
}

void Sheet::Caption(std::string name, Figure figure, std::string text, double x, double top, double height) {
  const double width = TextOutline(text, Face::Sans, 0.1).boundingRect().width() * height;
  Add(std::move(name), figure, {x - width / 2, top, x + width / 2, top + height}).text = std::move(text);
}

void Sheet::SpecimenMark(double x, double top) {
  Caption("specimen_mark", Figure::Stamp, "ОБРАЗЕЦ", x, top, kCaptionHeight);
}

void Sheet::SerialNumber(double x, double top) {
  Caption("serial_number", Figure::Stamp, "АА 0000000", x, top, 2);
}

void Sheet::ModificationLine(double x, double top) {
  if (Year() == 1997) return;
  Caption("modification", Figure::Lettering, "МОДИФИКАЦИЯ " + std::to_string(Year()), x, top, 1.2);
}

}  // namespace valmora::specimens
