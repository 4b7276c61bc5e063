/*
 * Creases and fingers are painted straight onto the photo as see-through strokes. Points are
 * chosen in note coordinates, 0 to 1 each way, and go through the mapping into pixels; widths are
 * shares of the note's height in pixels, so marks keep their proportions at any zoom. DrawStroke
 * does the blending, and later strokes lie over earlier ones, so the order of calls matters.
 */
#include "simulator/handling.h"

#include <opencv2/imgproc.hpp>
#include <vector>

namespace valmora::simulator {
namespace {

double NoteHeight(const Mapping& image_from_note) {
  return cv::norm(image_from_note(cv::Point2f(0.5F, 1)) - image_from_note(cv::Point2f(0.5F, 0)));
}

// A line with round ends that lets what is under it show through.
void DrawStroke(cv::Mat& image, cv::Point from, cv::Point to, double width, cv::Scalar colour,
                double opacity) {
  const int thickness = std::max(1, cvRound(width));
  const cv::Point margin(thickness / 2 + 2, thickness / 2 + 2);
  // The two points may come in any order. The margin makes room for the round ends and the
  // smoothed rim.
  const cv::Rect ends(from, to);
  const cv::Rect box = cv::Rect(ends.tl() - margin, ends.br() + margin) & cv::Rect({}, image.size());
  if (box.empty()) return;
  cv::Mat part = image(box);
  cv::Mat painted = part.clone();
  cv::line(painted, from - box.tl(), to - box.tl(), colour, thickness, cv::LINE_AA);
  // Beside the line both pictures are equal and the weights add up to 1, so those pixels keep
  // their value.
  cv::addWeighted(painted, opacity, part, 1 - opacity, 0, part);
}

}  // namespace

void DrawCreases(cv::Mat& image, const Mapping& image_from_note, double wear, Random random) {
  const double height = NoteHeight(image_from_note);
  const int creases = static_cast<int>(random.UpTo(wear * 8));
  for (int crease = 0; crease < creases; ++crease) {
    // The first one is the fold of a wallet.
    const double start = crease == 0 ? 0.5 : random.In({0.1, 0.9});
    const double lean = random.Within(crease == 0 ? 0.01 : 0.09);
    const cv::Scalar colour = cv::Scalar::all(random.Chance(0.7) ? 235 : 90);
    constexpr int kPieces = 6;
    cv::Point2f previous = image_from_note(cv::Point2d(start, 0));
    for (int piece = 1; piece <= kPieces; ++piece) {
      const double down = 1.0 * piece / kPieces;
      // Short pieces let the crease follow a curled note; one straight stroke would cut across the
      // bend.
      const cv::Point2f next = image_from_note(cv::Point2d(start + lean * down + random.Within(0.002), down));
      DrawStroke(image, previous, next, height * 0.003, colour, random.In({0.2, 0.6}) * wear);
      previous = next;
    }
  }
}

void DrawFingers(cv::Mat& image, const Mapping& image_from_note, double reach, Random random) {
  const double height = NoteHeight(image_from_note);
  const double red = random.In({110, 240});
  const cv::Scalar skin(red * random.In({0.55, 0.7}), red * random.In({0.7, 0.8}), red);
  for (int fingers = 1 + random.Index(2); fingers > 0; --fingers) {
    const bool at_an_end = random.Chance(0.7);
    const double edge = random.Index(2);
    const double along = random.In({0.15, 0.85});
    const cv::Point2d on_edge = at_an_end ? cv::Point2d(edge, along) : cv::Point2d(along, edge);
    const cv::Point2d inside = at_an_end ? cv::Point2d(0.5, along) : cv::Point2d(along, 0.5);
    const cv::Point2d contact = image_from_note(on_edge);
    cv::Point2d outward = contact - cv::Point2d(image_from_note(inside));
    outward /= cv::norm(outward);

    const double width = height * random.In({0.2, 0.3});
    // `tip` is the centre of the round end, which reaches half a width further in. With height
    // 400, width 100, reach 0.5 and a draw of 1, the centre lies 150 pixels inside the edge and
    // the fingertip 200.
    const cv::Point2d tip = contact + outward * (width / 2 - height * reach * random.In({0.3, 1}));
    const cv::Point2d towards_hand = (outward + random.Direction() * 0.4) * height;
    DrawStroke(image, tip, tip + towards_hand * 1.5, width * 1.12, cv::Scalar::all(0), 0.15);
    // Ever narrower and lighter strokes make it round.
    for (const double share : {1.0, 0.92, 0.8, 0.62, 0.4}) {
      // Wide comes first, or it would bury the rest. The shade rises from 0.75 of the skin colour
      // at the rim to about 1 in the middle.
      DrawStroke(image, tip, tip + towards_hand * 1.5, width * share, skin * (1.05 - 0.3 * share * share), 1);
    }
    DrawStroke(image, tip, tip + towards_hand * 0.07, width * 0.6, skin + cv::Scalar(35, 20, 20), 0.7);
  }
}

}  // namespace valmora::simulator
