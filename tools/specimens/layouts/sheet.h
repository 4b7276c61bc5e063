// The vocabulary in which the sides are laid out. Boxes are given as the note is read, so those of
// an upright note are turned when the layout is taken.
#pragma once

#include <string>

#include "specimens/layout.h"

namespace valmora::specimens {

// A box by its edges, in millimetres.
struct Edges {
  double left;
  double top;
  double right;
  double bottom;

  Edges Grown(double across, double down) const {
    return {left - across, top - down, right + across, bottom + down};
  }
};

class Sheet {
 public:
  Sheet(const NoteSide& note, Style style, bool upright = false);

  const NoteSide& Note() const { return layout_.note; }
  cv::Size2d Size() const { return layout_.size; }
  int Year() const { return layout_.note.year; }
  void MakePolymer() { layout_.polymer = true; }
  Layout Take() &&;

  // The reference holds until the next element is added.
  Element& Add(std::string name, Figure figure, const Edges& box);
  // An element that nothing looks up; it gets a numbered name.
  void Ornament(Figure figure, const Edges& box);
  Element& Sign(std::string name, Badge badge, const Edges& box);
  void Security(Feature feature, const Edges& box);
  // Marks a box for the detector.
  void Label(std::string name, std::string detector_class, const Edges& box);

  // The detector's class for this side that ends so: "Bnk50Front" + "Num".
  std::string ClassOf(const std::string& ending) const;
  // The class of this modification's mark: "Bnk50FrontMod97".
  std::string YearMarkClass() const;

  // The whole printed side, unless a rule needs bare paper beside the box.
  void WholeSide();
  void WholeSide(const Edges& box);
  void Motif(const Edges& box);
  void Rosette(const Edges& box);
  void Numeral(const Edges& box);
  // The numeral in a wreath of lathe work.
  void WreathedNumeral(const Edges& box);
  void Counter(const Edges& box);
  // The value in words and then, on one panel with it, the word for rubles. Both mark the letters
  // that the detector looks for.
  void ValueWords(const Edges& box);
  void RubleWord(const Edges& box);
  // The bank's name: the country word fills the box, and the word for bank stands left of it.
  void BankName(const Edges& country_box);
  void YearPrint(const Edges& box);
  // The modification's own badge: a shield whose slots lean one way for each year.
  void YearMark(const Edges& box);

  // Small print in its natural width, centred on `x`.
  void Caption(std::string name, Figure figure, std::string text, double x, double top, double height);
  void SpecimenMark(double x, double top);
  void SerialNumber(double x, double top);
  // Names the year of a modified classic note, and nothing on a first issue.
  void ModificationLine(double x, double top);

 private:
  bool IsClassic() const { return layout_.style == Style::Classic; }
  Element& Word(std::string name, std::string text, const Edges& box);
  // Marks some letters of a word.
  void Letters(const Element& word, std::string name, std::string detector_class, int first, int count = 1);

  Layout layout_;
};

// The sides of each style.
Layout ClassicFront(const NoteSide& note);
Layout ClassicBack(const NoteSide& note);
Layout ModernSide(const NoteSide& note);
Layout CommemorativeSide(const NoteSide& note);

}  // namespace valmora::specimens
