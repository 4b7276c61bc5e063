// Draws the frames of the feature screen's try-it hints: package_hints HAND.svg DATA_FOLDER
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <iostream>
#include <numbers>

namespace {

// A frame is drawn in a square from -50 to 50, for a dark card.
constexpr int kFramePixels = 384;
const QColor kCard("#0b1f28");
const QColor kPaper("#62d2cc");
const QColor kLight("#f2c40f");

struct Frame {
  QPainter& painter;
  QSvgRenderer& hand;
  double phase;  // Once round the circle in a loop.
};

QPen Stroke(const QColor& color, double width = 2) { return {color, width, Qt::SolidLine, Qt::RoundCap}; }

// 40 by 20 about the origin. Its emblem shines as much as `glow`, 0 to 1.
void DrawNote(QPainter& painter, double glow) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPaper);
  painter.drawRoundedRect(QRectF(-20, -10, 40, 20), 2, 2);
  painter.setPen(Stroke(kCard, 1.2));
  // The first two lines of print end at -2, the last at -7, like the short last line of a
  // paragraph.
  for (const double y : {-4, 0, 4}) painter.drawLine(QPointF(-15, y), QPointF(y < 4 ? -2 : -7, y));
  QColor shine = kLight;
  // At 0 the fill is fully transparent and only the emblem's outline remains.
  shine.setAlphaF(static_cast<float>(glow));
  painter.setBrush(shine);
  painter.drawEllipse(QPointF(10, 0), 5, 5);
}

// Leaves its tilt and scale on the painter, so callers draw the phone last or save the painter
// first.
void DrawPhone(QPainter& painter, double tilt_degrees, double glow) {
  constexpr double kViewDistance = 130;
  const double tilt = tilt_degrees * std::numbers::pi / 180;
  // Turns the phone about its horizontal axis in perspective: points are divided by 1 - y *
  // sin(tilt) / 130. At 48 degrees the half-width of 19 comes out as about 16 at the top edge and
  // 23.4 at the bottom, so the lower edge seems nearer. The final `true` combines this with the
  // caller's transform instead of replacing it.
  painter.setTransform({1, 0, 0, 0, std::cos(tilt), -std::sin(tilt) / kViewDistance, 0, 0, 1}, true);
  painter.setPen(Stroke(Qt::white, 2.4));
  painter.setBrush(kCard);
  painter.drawRoundedRect(QRectF(-19, -33, 38, 66), 6, 6);
  painter.drawLine(-4, 27, 4, 27);
  painter.scale(0.75, 0.75);
  DrawNote(painter, glow);
}

void DrawLumen(const Frame& frame) {
  QPainter& painter = frame.painter;
  // Runs from 0 at phase 0 to 1 at half a turn and back, without a jump where the loop closes.
  const double raised = (1 - std::cos(frame.phase)) / 2;
  painter.save();
  painter.translate(0, -30);
  painter.setPen(Stroke(kLight));
  painter.setBrush(kLight);
  painter.drawEllipse(QPointF(), 7, 7);
  // Ten turns of 36 degrees make a full circle. The rays lengthen as the phone rises.
  for (int ray = 0; ray < 10; ++ray) {
    painter.rotate(36);
    painter.drawLine(QPointF(12, 0), QPointF(14 + 4 * raised, 0));
  }
  painter.restore();
  // The phone climbs from y = 28 to y = 6 while its tilt falls from 65 degrees to 0 and its emblem
  // lights up. Halfway it is at 17, tilted by 32.5.
  painter.translate(0, 28 - 22 * raised);
  painter.scale(0.85, 0.85);
  DrawPhone(painter, 65 * (1 - raised), raised);
}

void DrawLoupe(const Frame& frame) {
  QPainter& painter = frame.painter;
  // The lens runs round a flat ellipse, from -24 to 16 across and 7 either way in height.
  const QPointF lens(20 * std::cos(frame.phase) - 4, 7 * std::sin(frame.phase));
  painter.save();
  painter.scale(2.1, 2.1);
  DrawNote(painter, 0);
  painter.restore();

  QPainterPath glass;
  glass.addEllipse(lens, 17, 17);
  painter.save();
  painter.setClipPath(glass);
  painter.fillPath(glass, kCard);
  // Keeps the spot under the lens's centre in place while the note grows 1.7 times. With the lens
  // at x = 16, that spot is drawn at 1.7 * 16 - 0.7 * 16 = 16 again.
  painter.translate(-0.7 * lens);
  painter.scale(2.1 * 1.7, 2.1 * 1.7);
  DrawNote(painter, 1);
  painter.restore();
  // Drawn after restore(), since the clip would cut off the outer half of the rim.
  painter.strokePath(glass, Stroke(Qt::white, 3));
  painter.setPen(Stroke(Qt::white, 5));
  painter.drawLine(lens + QPointF(14, 14), lens + QPointF(27, 27));
}

void DrawIncline(const Frame& frame) {
  QPainter& painter = frame.painter;
  painter.setPen(Stroke(kPaper));
  for (const double side : {-1, 1}) {
    QPainterPath arrow({side * 34, -18});
    arrow.quadTo(side * 46, 0, side * 34, 18);
    for (const double end : {-1, 1}) {
      // Each arrowhead is a stroke of its own through the end of the curve, and `end` mirrors it
      // from bottom to top.
      arrow.moveTo(side * 34.5, end * 11);
      arrow.lineTo(side * 34, end * 18);
      arrow.lineTo(side * 40.5, end * 15.5);
    }
    painter.drawPath(arrow);
  }
  // The emblem is dark when the phone is level and brightest at either extreme of the swing.
  DrawPhone(painter, 48 * std::sin(frame.phase), std::abs(std::sin(frame.phase)));
}

void DrawTouch(const Frame& frame) {
  QPainter& painter = frame.painter;
  const QPointF fingertip(20 * std::sin(frame.phase) - 5, -16);
  painter.save();
  painter.translate(0, -16);
  painter.scale(2.1, 2.1);
  DrawNote(painter, 0);
  painter.restore();
  painter.setPen(Stroke(kLight));
  for (const double radius : {8, 13}) painter.drawEllipse(fingertip, radius, radius);
  // Places the hand so that the point 15 from the left and 6 from the top of its box lies on the
  // fingertip.
  frame.hand.render(&painter, QRectF(fingertip - QPointF(15, 6), QSizeF(42, 63)));
}

// The name serves as both folder and file prefix: Lumen/Lumen1.png to Lumen/Lumen9.png.
constexpr struct {
  const char* name;
  int frames;
  void (*draw)(const Frame&);
} kHints[] = {
    {"Lumen", 9, DrawLumen}, {"Loupe", 9, DrawLoupe}, {"Incline", 10, DrawIncline}, {"Touch", 14, DrawTouch}};

}  // namespace

int main(int argc, char** argv) {
  QSvgRenderer hand;
  if (argc != 3 || !hand.load(QString(argv[1]))) {
    std::cerr << "Usage: package_hints HAND.svg DATA_FOLDER\n";
    return 2;
  }
  for (const auto& [name, frames, draw] : kHints) {
    const QDir folder(QString("%1/Image/UI/SignInfoScreen/DynamicHelps/%2").arg(argv[2], name));
    folder.mkpath(".");
    for (int index = 0; index < frames; ++index) {
      QImage picture(kFramePixels, kFramePixels, QImage::Format_ARGB32_Premultiplied);
      // A new QImage has undefined pixels, so it must be cleared before anything is painted.
      picture.fill(Qt::transparent);
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setWindow(-50, -50, 100, 100);
      // The last frame stops one step short of the full turn, which would repeat the first. With 9
      // frames the steps are 40 degrees and the last is at 320.
      draw({painter, hand, 2 * std::numbers::pi * index / frames});
      // Painting has to end before the picture is saved.
      painter.end();
      const QString file = folder.filePath(QString("%1%2.png").arg(name).arg(index + 1));
      if (!picture.save(file)) {
        std::cerr << "Cannot write " << file.toStdString() << '\n';
        return 1;
      }
    }
  }
}
