/*
 * Random things are laid over the note one after another, and a mask keeps track of what they
 * hide. DrawOccluders picks a spot in note coordinates, maps it to the photo, draws a kind and
 * hands the spot to that kind's painter, with the note's height in pixels as the measure for
 * sizes. Most painters build their thing from layers, back to front, through Paint, which blends a
 * shape into the image and marks it as covered if it is opaque enough. Card pastes a pattern and
 * marks the mask itself.
 */
#include "simulator/occluders.h"

#include <algorithm>
#include <array>
#include <opencv2/imgproc.hpp>

#include "simulator/textures.h"

namespace valmora::simulator {
namespace {

// Both are references, so painters change the caller's matrices. They must have the same size,
// since one box cuts a part out of each.
struct Canvas {
  cv::Mat& image;
  cv::Mat& covered;
};

// Fills the shapes that `draw(picture, colour)` paints, blending them in with `opacity`.
template <typename Draw>
void Paint(const Canvas& canvas, const cv::Scalar& colour, double opacity, const Draw& draw) {
  // The shape is drawn as a mask of the whole image, which clips it at the borders; the blending
  // after that is confined to its bounding box. A shape wholly outside leaves the mask empty.
  cv::Mat shape = cv::Mat::zeros(canvas.image.size(), CV_8U);
  draw(shape, cv::Scalar(255));
  cv::Rect box = cv::boundingRect(shape);
  if (box.empty()) return;
  cv::Mat part = canvas.image(box);
  cv::Mat weight;
  shape(box).convertTo(weight, CV_32F, opacity / 255);
  cv::Mat weights;
  cv::merge(std::vector<cv::Mat>(3, weight), weights);
  cv::Mat below;
  part.convertTo(below, CV_32FC3);
  // Floats hold colours above 255 until the conversion back clamps them, so callers may brighten a
  // colour past white.
  const cv::Mat blended = below + (cv::Mat(part.size(), CV_32FC3, colour) - below).mul(weights);
  blended.convertTo(part, CV_8UC3);
  // What shows through a translucent thing is not hidden.
  if (opacity > 0.6) {
    cv::Mat covered = canvas.covered(box);
    // The comparison yields 255 or 0, and the maximum keeps the marks of earlier layers and
    // occluders.
    cv::max(covered, shape(box) > 127, covered);
  }
}

constexpr int kShift = 3;  // Points carry three bits of fraction.
// Goes with `kShift` in the drawing call: 10.3 becomes 82, which is read as 10.25. Without the
// shift the shape would land eight times too far out.
cv::Point Pixel(cv::Point2d point) {
  return {cvRound(point.x * (1 << kShift)), cvRound(point.y * (1 << kShift))};
}

cv::Scalar AnyColour(Random& random) { return {random.UpTo(255), random.UpTo(255), random.UpTo(255)}; }

cv::Scalar SkinOrGlove(Random& random) {
  if (random.Chance(0.2)) return AnyColour(random);
  const double red = random.In({45, 245});
  return {red * random.In({0.5, 0.75}), red * random.In({0.65, 0.85}), red};
}

// A finger or a thumb: a rounded bar from its tip towards the hand, lit from one side.
void Finger(const Canvas& canvas, cv::Point2d tip, cv::Point2d towards_hand, double width, Random& random) {
  const cv::Scalar skin = SkinOrGlove(random);
  const cv::Point2d end = tip + towards_hand;
  const auto bar = [&](double share) {
    // `share` is copied because it ends with the call to `bar`; the rest is captured by reference
    // and outlives the use in Paint.
    return [&, share](cv::Mat& shape, cv::Scalar ink) {
      cv::line(shape, Pixel(tip), Pixel(end), ink, std::max(1, cvRound(width * share)), cv::LINE_AA, kShift);
    };
  };
  // An opacity of 0.2 stays under the limit for `covered`, so the shadow darkens the note without
  // hiding it. It goes first, for the finger to lie on top.
  Paint(canvas, cv::Scalar::all(0), 0.2, [&](cv::Mat& shape, cv::Scalar ink) {
    const cv::Point2d offset = cv::Point2d(random.Within(0.1), random.Within(0.1)) * width;
    cv::line(shape, Pixel(tip + offset), Pixel(end + offset), ink, cvRound(width * 1.15), cv::LINE_AA,
             kShift);
  });
  for (const double share : {1.0, 0.9, 0.75, 0.55, 0.35})
    Paint(canvas, skin * (1.08 - 0.3 * share * share), 1, bar(share));
  if (random.Chance(0.6)) {
    // The nail.
    const cv::Point2d along = towards_hand / cv::norm(towards_hand);
    // At exactly 0.6 the nail adds no marks of its own; the opaque bars beneath have made them
    // already.
    Paint(canvas, skin + cv::Scalar(30, 25, 25), 0.6, [&](cv::Mat& shape, cv::Scalar ink) {
      cv::line(shape, Pixel(tip + along * width * 0.25), Pixel(tip + along * width * 0.55), ink,
               std::max(1, cvRound(width * 0.5)), cv::LINE_AA, kShift);
    });
  }
}

// A pen or a pencil lying across the note, with a highlight along it.
void Pen(const Canvas& canvas, cv::Point2d middle, double height, Random& random) {
  // Half the length: the pen runs this far both ways from its middle.
  const cv::Point2d along = random.Direction() * (height * random.In({0.4, 1.6}));
  const double width = height * random.In({0.025, 0.07});
  const cv::Scalar colour = AnyColour(random);
  const auto line = [&](cv::Point2d from, cv::Point2d to, double thickness) {
    return [&, from, to, thickness](cv::Mat& shape, cv::Scalar ink) {
      cv::line(shape, Pixel(from), Pixel(to), ink, std::max(1, cvRound(thickness)), cv::LINE_AA, kShift);
    };
  };
  Paint(canvas, colour, 1, line(middle - along, middle + along, width));
  // The highlight's colour cannot overflow: 255 becomes 253, and 0 becomes 100.
  Paint(canvas, colour * 0.6 + cv::Scalar::all(100), 0.5,
        line(middle - along * 0.98, middle + along * 0.98, width * 0.3));
  // The tip.
  Paint(canvas, colour * 0.5, 1, line(middle + along, middle + along * 1.08, width * 0.5));
}

// A coin: a metal disc with a rim and a worn relief.
void Coin(const Canvas& canvas, cv::Point2d centre, double height, Random& random) {
  const double radius = height * random.In({0.07, 0.2});
  const double shine = random.In({90, 230});
  const cv::Scalar metal = random.Chance(0.5)
                               ? cv::Scalar::all(shine)
                               : cv::Scalar(shine * 0.45, shine * 0.75, shine * random.In({0.85, 1}));
  const auto disc = [&](cv::Point2d at, double size) {
    return [&, at, size](cv::Mat& shape, cv::Scalar ink) {
      // The radius needs the same three bits of fraction as the centre, hence the 8.
      cv::circle(shape, Pixel(at), cvRound(size * 8), ink, cv::FILLED, cv::LINE_AA, kShift);
    };
  };
  Paint(canvas, metal * 0.7, 1, disc(centre, radius));
  Paint(canvas, metal, 1, disc(centre, radius * 0.86));
  for (int relief = 0; relief < 4; ++relief) {
    // Relief stays on the face: it reaches at most 0.5 + 0.3 = 0.8 of the radius, against 0.86 for
    // the face.
    const cv::Point2d at = centre + random.Direction() * random.UpTo(radius * 0.5);
    Paint(canvas, metal * random.In({0.75, 1.15}), 0.7, disc(at, radius * random.In({0.1, 0.3})));
  }
}

// The corners of a rotated box, in whole pixels from `origin`.
std::vector<cv::Point> CornersOf(const cv::RotatedRect& area, cv::Point origin = {}) {
  cv::Point2f corners[4];
  area.points(corners);
  std::vector<cv::Point> points;
  for (const cv::Point2f& corner : corners) points.push_back(cv::Point(corner) - origin);
  return points;
}

// A sticker or a label: a rotated box or oval, plain or printed.
void Sticker(const Canvas& canvas, cv::Point2d centre, double height, Random& random) {
  const cv::Size2f size(static_cast<float>(height * random.In({0.06, 0.35})),
                        static_cast<float>(height * random.In({0.06, 0.35})));
  const cv::RotatedRect area(centre, size, static_cast<float>(random.UpTo(180)));
  const bool oval = random.Chance(0.4);
  const auto fill = [&](const cv::RotatedRect& part) {
    return [&, part](cv::Mat& shape, cv::Scalar ink) {
      if (oval) {
        cv::ellipse(shape, part, ink, cv::FILLED, cv::LINE_AA);
      } else {
        cv::fillConvexPoly(shape, CornersOf(part), ink, cv::LINE_AA);
      }
    };
  };
  Paint(canvas, AnyColour(random), 1, fill(area));
  for (int print = random.Index(4); print > 0; --print) {
    const cv::RotatedRect part(
        centre + cv::Point2d(random.Within(0.3) * size.width, random.Within(0.3) * size.height),
        size * static_cast<float>(random.In({0.15, 0.5})), area.angle);
    Paint(canvas, AnyColour(random), 1, fill(part));
  }
}

// A card, a receipt, a sleeve or a cut-out of another print: a rotated piece of paper, cloth or wood with a
// pattern of its own, lines and letters that could pass for the note's.
void Card(const Canvas& canvas, cv::Point2d centre, double height, Random& random) {
  const cv::Size2d size(height * random.In({0.08, 0.6}), height * random.In({0.05, 0.35}));
  const cv::RotatedRect area(centre, size, static_cast<float>(random.UpTo(180)));
  const cv::Rect box = area.boundingRect() & cv::Rect({}, canvas.image.size());
  // Also guards the scale below, which divides by the shorter side; a card off the image has an
  // empty box.
  if (box.width < 2 || box.height < 2) return;
  // Drawn at a size of its own and fitted to the card, for patterns of every fineness.
  const double scale = random.In({96, 480}) / std::min(box.width, box.height);
  const cv::Size drawn(cvRound(box.width * scale), cvRound(box.height * scale));
  using Drawing = cv::Mat (*)(cv::Size, Random&);
  constexpr std::array<Drawing, 6> kPatterns{PageOfText, NoteLikePrint, RepeatingPattern,
                                             Cloth,      Wood,          Clutter};
  cv::Mat pattern = kPatterns[random.Index(static_cast<int>(kPatterns.size()))](drawn, random);
  cv::resize(pattern, pattern, box.size(), 0, 0, cv::INTER_AREA);
  cv::Mat shape = cv::Mat::zeros(box.size(), CV_8U);
  cv::fillConvexPoly(shape, CornersOf(area, box.tl()), cv::Scalar(255), cv::LINE_AA);
  cv::Mat part = canvas.image(box);
  // The pattern must have the image's type; otherwise `copyTo` would give `part` new memory and
  // the image would stay as it was.
  pattern.copyTo(part, shape > 127);
  cv::Mat covered = canvas.covered(box);
  cv::max(covered, shape > 127, covered);
}

// Any other thing: a smooth blob of any colour, opaque or not.
void Blob(const Canvas& canvas, cv::Point2d centre, double height, Random& random) {
  const double radius = height * random.In({0.04, 0.3});
  const int corners = 5 + random.Index(8);
  std::vector<cv::Point> outline;
  for (int corner = 0; corner < corners; ++corner) {
    const double angle = CV_2PI * corner / corners;
    // Angles rise steadily while the reach varies, so the outline may be dented but does not cross
    // itself.
    const double reach = radius * random.In({0.45, 1});
    outline.push_back(Pixel(centre + cv::Point2d(std::cos(angle), std::sin(angle)) * reach));
  }
  Paint(canvas, AnyColour(random), random.Chance(0.7) ? 1 : random.In({0.4, 0.9}),
        [&](cv::Mat& shape, cv::Scalar ink) {
          cv::fillPoly(shape, std::vector{outline}, ink, cv::LINE_AA, kShift);
        });
}

}  // namespace

void DrawOccluders(cv::Mat& image, cv::Mat& covered, const Mapping& image_from_note, int most,
                   const std::vector<cv::Rect2f>& aims, double aimed, Random random) {
  // A mask that is passed in is kept and added to, so marks from several calls gather in it.
  if (covered.empty()) covered = cv::Mat::zeros(image.size(), CV_8U);
  const Canvas canvas{image, covered};
  const double height =
      cv::norm(image_from_note(cv::Point2f(0.5F, 1)) - image_from_note(cv::Point2f(0.5F, 0)));
  // With `most` at 3 this gives one to three; at 0 or below it still gives one.
  for (int occluder = 1 + random.Index(std::max(1, most)); occluder > 0; --occluder) {
    cv::Point2d in_note = random.PointIn({1, 1});
    if (!aims.empty() && random.Chance(aimed)) {
      const cv::Rect2f& aim = aims[random.Index(static_cast<int>(aims.size()))];
      in_note = cv::Point2d(aim.x, aim.y) + cv::Point2d(random.UpTo(aim.width), random.UpTo(aim.height));
    }
    const cv::Point2d at = image_from_note(cv::Point2f(in_note));
    // One draw shares out the kinds: 45% fingers, 13% pens, 10% coins, 12% stickers, 11% cards and
    // 9% blobs.
    const double kind = random.UpTo(1);
    if (kind < 0.45) {
      // From the nearest edge or from anywhere, as a hand holds or points.
      const cv::Point2d outward = random.Chance(0.6)
                                      ? at - cv::Point2d(image_from_note(cv::Point2f(0.5F, 0.5F)))
                                      : random.Direction();
      // `kind` is below 0.45 here, so a third of the fingers are thumbs.
      const bool thumb = kind < 0.15;
      const double width = height * (thumb ? random.In({0.22, 0.4}) : random.In({0.1, 0.28}));
      // A spot right at the note's middle has no outward direction; the floor avoids dividing by
      // zero, and the random lean then sets the direction alone.
      const cv::Point2d towards_hand =
          (outward / std::max(1e-6, cv::norm(outward)) + random.Direction() * 0.3);
      Finger(canvas, at, towards_hand * height * random.In({1, 2.5}), width, random);
    } else if (kind < 0.58) {
      Pen(canvas, at, height, random);
    } else if (kind < 0.68) {
      Coin(canvas, at, height, random);
    } else if (kind < 0.8) {
      Sticker(canvas, at, height, random);
    } else if (kind < 0.91) {
      Card(canvas, at, height, random);
    } else {
      Blob(canvas, at, height, random);
    }
  }
}

}  // namespace valmora::simulator
