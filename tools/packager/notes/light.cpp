// What appears when a note is held to the light.
#include <QTransform>

#include "packager/notes/brushes.h"
#include "packager/notes/painters.h"

namespace valmora::packager {
namespace {

const Colour kLampLight(0.90f, 0.98f, 1.0f);
const Colour kThickPaper(0.14f, 0.19f, 0.25f);

// A shadow inside the paper, drawn under the print that shows through from the other side.
Picture InsidePaper(const Patch& patch, const Mask& shadow) {
  Picture picture = patch.Png(patch.Tint(kThickPaper), shadow);
  picture.layer = -1;
  return picture;
}

// What is formed in the paper reads the right way from the front only.
QPainterPath SeenFromItsSide(const Subject& subject, const QPainterPath& shape) {
  if (subject.layout.note.IsFront()) return shape;
  return QTransform(-1, 0, 0, 1, 2 * subject.box.center().x(), 0).map(shape);
}

// Digits of 3 by 5 holes, row by row from the top. No value needs others.
const char* HolesOf(char digit) {
  switch (digit) {
    case '1':
      return ".#."
             "##."
             ".#."
             ".#."
             "###";
    case '2':
      return "###"
             "..#"
             "###"
             "#.."
             "###";
    case '5':
      return "###"
             "#.."
             "###"
             "..#"
             "###";
    default:
      return "###"
             "#.#"
             "#.#"
             "#.#"
             "###";
  }
}

QPainterPath PerforatedValue(int value) {
  QPainterPath holes;
  int left = 0;
  for (const char digit : std::to_string(value)) {
    for (int i = 0; i < 15; ++i) {
      if (HolesOf(digit)[i] == '#') holes.addEllipse(QPointF(left + i % 3, i / 3), 0.27, 0.27);
    }
    left += 4;
  }
  return holes;
}

Picture Diffracted(const Subject& subject, const QPainterPath& figure, double phase) {
  const Patch patch(subject.layout, subject.box, 24);
  const QPointF centre = subject.box.center();
  const double reach = std::min(subject.box.width(), subject.box.height());
  const Colours spectrum = patch.Tint(
      [&](QPointF at) { return Rainbow(phase + QLineF(centre, at).length() / reach * 1.8) * 0.88; });
  const Mask shape = patch.Fill(Fitted(figure, Shrunk(subject.box, 0.68)));
  return patch.Png(spectrum, cv::max(shape, patch.Blur(shape, 0.5) * 0.7));
}

}  // namespace

Display PaintWatermark(const Subject& subject) {
  const QRectF field = Shrunk(AtMost(subject.box, {30, 34}), 0.9);
  QRectF emblem_box = field;
  emblem_box.setHeight(std::min(field.height() * 0.74, field.width()));
  QRectF value_box = Shrunk(field, 0.7);
  value_box.setHeight(std::min(field.height() * 0.18, 4.5));
  const double gap = field.height() * 0.07;
  emblem_box.translate(0, (field.height() - emblem_box.height() - gap - value_box.height()) / 2);
  value_box.moveTop(emblem_box.bottom() + gap);

  const Patch patch(subject.layout, Grown(field, 4), 12);
  const Mask emblem = patch.Fill(SeenFromItsSide(subject, Fitted(ValueEmblem(subject.Value()), emblem_box)));
  const Mask figures = patch.Fill(SeenFromItsSide(subject, Fitted(ValueFigures(subject.Value()), value_box)));

  // The emblem is modelled like a cushion lit from the upper left, inside a halo of thinner paper.
  const Mask height = patch.Blur(Ramp(patch.Depth(emblem), 0, 2.2), 0.3);
  const Mask slope = patch.Shift(height, {-0.3, -0.3}) - patch.Shift(height, {0.3, 0.3});
  const Mask halo = patch.Blur(emblem, 1.5).mul(1 - emblem);
  const Mask tone = patch.Blur(slope * 1.3 - emblem * 0.3 + halo * 1.1 + figures * 1.1, 0.13);

  // Printed ink stops the light, however thin the paper under it is.
  const Mask unprinted = Ramp(Brightness(patch.Note()), 0.35, 0.8);
  return {.pictures = {InsidePaper(patch, Ramp(-tone, 0, 1.15)),
                       patch.Png(patch.Tint(kLampLight), Ramp(tone, 0, 1).mul(unprinted))},
          .frame = field};
}

Display PaintPerforation(const Subject& subject) {
  const Patch patch(subject.layout, Grown(subject.box, 2.5), 28);
  const QPainterPath pattern = Along(PerforatedValue(subject.Value()), subject.box);
  const Mask holes = patch.Fill(SeenFromItsSide(subject, Fitted(pattern, Shrunk(subject.box, 0.88))));
  // The eye adapts to the bright holes, so the paper around them seems darker.
  const Mask dazzle = patch.Blur(patch.Fill(subject.box), 1) * 0.3;
  const Mask glow = holes + patch.Blur(holes, 0.25) * 0.9;
  return {.pictures = {InsidePaper(patch, dazzle), patch.Png(patch.Tint(kLampLight), glow)}};
}

Display PaintWindowRainbow(const Subject& subject) {
  return {.pictures = {Diffracted(subject, ValueEmblem(subject.Value()), 0),
                       Diffracted(subject, ValueFigures(subject.Value()), 0.4)}};
}

Display PaintWindowFigures(const Subject& subject) {
  return {.pictures = {Diffracted(subject, RubleSigns(), 0.7), Diffracted(subject, Rings(), 0.1)}};
}

}  // namespace valmora::packager
