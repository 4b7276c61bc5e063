/*
 * Draws surfaces, clutter, text and a make-believe note from random numbers. Wood, Stone and Cloth
 * add up layers of smooth noise from Clouds into a one-channel relief, which Shaded turns into
 * colour; the other pictures draw shapes, words or curves over a ground, and NoteLikePrint uses
 * both ways. The functions share no state but the caller's Random, so one more or one fewer draw
 * changes what comes after it for the same seed.
 */
#include "simulator/textures.h"

#include <array>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace valmora::simulator {
namespace {

constexpr std::array kFonts{cv::FONT_HERSHEY_SIMPLEX, cv::FONT_HERSHEY_DUPLEX, cv::FONT_HERSHEY_COMPLEX,
                            cv::FONT_HERSHEY_TRIPLEX};
constexpr std::array kNumerals{"5", "10", "50", "100", "200", "500", "1000", "2000", "5000", "1997", "2010"};

// `base` plus `shade` times each value of the one-channel `relief`.
cv::Mat Shaded(const cv::Mat& relief, cv::Scalar base, cv::Scalar shade) {
  std::array<cv::Mat, 3> planes;
  for (int channel = 0; channel < 3; ++channel) {
    // The conversion rounds and clips to 0 to 255: a relief of 2 with base 240 and shade 10 gives
    // 255.
    relief.convertTo(planes[channel], CV_8U, shade[channel], base[channel]);
  }
  cv::Mat picture;
  cv::merge(planes, picture);
  return picture;
}

// Gives a numeral, or two to eight letters that are all capitals or all small. Small Cyrillic
// letters stop after the sixteenth, because the next ones have another leading byte.
std::string Word(Random& random, bool cyrillic) {
  if (random.Chance(0.15)) return kNumerals[random.Index(kNumerals.size())];
  const bool capitals = random.Chance(0.4);
  std::string word;
  for (int letters = 2 + random.Index(7); letters > 0; --letters) {
    if (cyrillic) {
      // The first 48 letters from the capital A share their leading byte in UTF-8.
      word += {'\xD0', static_cast<char>(capitals ? 0x90 + random.Index(32) : 0xB0 + random.Index(16))};
    } else {
      word += static_cast<char>((capitals ? 'A' : 'a') + random.Index(26));
    }
  }
  return word;
}

void DrawWords(cv::Mat& picture, cv::Point start, int words, double height, cv::Scalar ink, Random& random) {
  const int font = kFonts[random.Index(kFonts.size())];
  std::string line;
  // Only FONT_HERSHEY_COMPLEX gets Cyrillic words, since putText has the glyphs for it and would
  // print question marks in the other fonts.
  for (; words > 0; --words) line += Word(random, font == cv::FONT_HERSHEY_COMPLEX) + ' ';
  const int weight = 1 + static_cast<int>(height * random.UpTo(0.14));
  // Hershey capitals are about 22 pixels high at scale 1, so a height of 44 needs scale 2. `start`
  // is the left end of the baseline, not the top.
  cv::putText(picture, line, start, font, height / 22, ink, weight, cv::LINE_AA);
}

void DrawShape(cv::Mat& picture, int kind, cv::Point2d centre, cv::Size2d size, double angle,
               cv::Scalar colour) {
  const cv::RotatedRect box(centre, size, static_cast<float>(angle));
  if (kind == 0) return cv::ellipse(picture, box, colour, cv::FILLED, cv::LINE_AA);
  if (kind == 1) return cv::ellipse(picture, box, colour, 2, cv::LINE_AA);
  std::array<cv::Point2f, 4> corners;
  box.points(corners.data());
  // Without its last corner the box becomes a right-angled triangle, half its area.
  const std::vector<cv::Point> outline(corners.begin(), corners.end() - (kind == 2 ? 1 : 0));
  cv::fillConvexPoly(picture, outline, colour, cv::LINE_AA);
}
// One more than the highest kind that DrawShape tells apart; 3 is the whole box.
constexpr int kShapeKinds = 4;

void DrawRosette(cv::Mat& picture, cv::Point2d centre, double radius, cv::Scalar ink, Random& random) {
  const int petals = 6 + random.Index(14);
  const double depth = random.In({0.15, 0.4});
  for (int strand = 0; strand < 6; ++strand) {
    std::vector<cv::Point> curve;
    for (double angle = 0; angle < CV_2PI; angle += 0.02) {
      // Swings between radius * (1 - 2 * depth) and radius, so a depth of 0.4 reaches in to a
      // fifth of the radius. A whole number of petals makes the curve meet itself after a full
      // turn, and each strand is shifted by one radian.
      const double reach = radius * (1 - depth + depth * std::sin(petals * angle + strand));
      curve.push_back(centre + cv::Point2d(std::cos(angle), std::sin(angle)) * reach);
    }
    cv::polylines(picture, curve, true, ink, 1, cv::LINE_AA);
  }
}

}  // namespace

cv::Mat Clouds(cv::Size size, cv::Size cells, Random& random) {
  // The noise has one value for each cell, and enlarging it makes the bumps: more cells mean finer
  // ones. Neither count may be 0.
  cv::Mat clouds(cells, CV_32F);
  random.Generator().fill(clouds, cv::RNG::NORMAL, 0, 1);
  cv::resize(clouds, clouds, size, 0, 0, cv::INTER_CUBIC);
  return clouds;
}

cv::Mat Wood(cv::Size size, Random& random) {
  cv::Mat_<float> rings = Clouds(size, {3, 6}, random);
  const double spacing = random.In({9, 30});
  // forEach may run on several threads, so the body touches only its own value and must not draw
  // from `random`.
  rings.forEach([&](float& value, const int* at) {
    // The phase grows down the rows, so rings run across the picture, and a noise of 1 bends them
    // by 1.2 spacings. The cube below narrows the rings.
    const double phase = at[0] / spacing + value * 1.2;
    value = static_cast<float>(std::pow(0.5 + 0.5 * std::sin(CV_2PI * phase), 3));
  });
  // Fibres about 50 pixels long and 2 high, along the grain. The width must be at least 50, or
  // there would be no cells.
  cv::Mat relief = Clouds(size, {size.width / 50, size.height / 2}, random) * 0.45 - rings;
  relief += Clouds(size, {3, 14}, random) * 0.5;
  const double red = random.In({80, 225});
  const cv::Scalar base(red * random.In({0.4, 0.58}), red * random.In({0.66, 0.78}), red);
  return Shaded(relief, base, base * random.In({0.06, 0.13}));
}

cv::Mat Stone(cv::Size size, Random& random) {
  cv::Mat relief = cv::Mat::zeros(size, CV_32F);
  const double roughness = random.In({0.4, 1});
  double weight = 1;
  // Each layer is three times finer and weaker by `roughness`: a width of 400 gives 4, 12, 36 and
  // 108 cells, with weights 1, 0.5, 0.25 and 0.125 for a roughness of 0.5.
  for (int cells = 4; cells <= size.width / 2; cells *= 3, weight *= roughness) {
    relief += Clouds(size, {cells, cells}, random) * weight;
  }
  return Shaded(relief, random.Colour({30, 230}, 25), random.Colour({2, 18}, 2));
}

cv::Mat Cloth(cv::Size size, Random& random) {
  const int threads = size.width / (2 + random.Index(3));
  // Bumps narrow one way and long the other make the two crossing sets of threads.
  cv::Mat relief = Clouds(size, {threads, 12}, random) + Clouds(size, {12, threads}, random);
  if (random.Chance(0.5)) {
    const int checks = 8 + random.Index(24);
    // A comparison gives 0 or 255, so the halves add up to about 0, 128 or 255, which the division
    // by 25 turns into 0, 5 or 10 steps of relief.
    const cv::Mat stripes =
        (Clouds(size, {checks, 1}, random) > 0) / 2 + (Clouds(size, {1, checks}, random) > 0) / 2;
    // The inputs differ in depth, so cv::add must be told the type of the result.
    cv::add(relief, stripes / 25, relief, cv::noArray(), CV_32F);
  }
  return Shaded(relief, random.Colour({40, 190}, 55), random.Colour({3, 8}, 3));
}

cv::Mat Clutter(cv::Size size, Random& random) {
  cv::Mat picture(size, CV_8UC3, random.Colour({20, 240}, 30));
  // Goes from large to small, so that later marks do not bury the earlier ones whole. A width of
  // 600 gives 79 marks.
  for (double extent = size.width * 0.5; extent > 12; extent *= 0.96) {
    const cv::Scalar colour = random.Colour({20, 235}, 70);
    const cv::Point2d centre = random.PointIn(size);
    if (random.Chance(0.2)) {
      DrawWords(picture, centre, 2, extent / 5 + 6, colour, random);
    } else {
      const cv::Size2d shape{extent, extent * random.In({0.05, 1})};
      const int kind = random.Index(kShapeKinds);
      DrawShape(picture, kind, centre, shape, random.UpTo(180), colour);
    }
  }
  return picture;
}

cv::Mat RepeatingPattern(cv::Size size, Random& random) {
  const int period = 14 + random.Index(80);
  cv::Mat tile(period, period, CV_8UC3, random.Colour({30, 245}, 40));
  for (int shapes = 1 + random.Index(4); shapes > 0; --shapes) {
    const cv::Point2d centre = random.PointIn(tile.size());
    const cv::Size2d shape{period * random.In({0.3, 1.5}), period * random.In({0.1, 0.7})};
    const int kind = random.Index(kShapeKinds);
    const double angle = 45 * random.Index(4);
    DrawShape(tile, kind, centre, shape, angle, random.Colour({10, 240}, 60));
  }
  cv::Mat picture;
  const int border = random.Chance(0.5) ? cv::BORDER_WRAP : cv::BORDER_REFLECT;
  // Borders fill up the size by repeating or mirroring the tile. A tile larger than the size gets
  // none, and the cut below trims it.
  cv::copyMakeBorder(tile, picture, 0, std::max(0, size.height - period), 0, std::max(0, size.width - period),
                     border);
  return picture(cv::Rect({}, size));
}

cv::Mat PageOfText(cv::Size size, Random& random) {
  cv::Mat page(size, CV_8UC3, random.Colour({205, 250}, 8));
  const cv::Scalar ink = random.Colour({10, 70}, 25);
  const double body = random.In({8, 24});
  for (double baseline = 0; baseline < size.height;) {
    const double height = random.Chance(0.12) ? body * 2.5 : body;
    // Moves down before drawing, by the line's own height, so that the first line is not above the
    // page and a heading clears the line before it.
    baseline += height * 1.7;
    DrawWords(page, cv::Point2d(10, baseline), cvCeil(size.width / height / 5), height, ink, random);
  }
  return page;
}

cv::Mat NoteLikePrint(cv::Size size, Random& random) {
  const cv::Scalar paper = random.Colour({215, 235}, 15);
  const cv::Scalar ink = random.Colour({45, 95}, 50);
  const cv::Scalar tint = (paper + ink) / 2;
  cv::Mat print = Shaded(Clouds(size, {5, 2}, random), paper, random.Colour({0, 0}, 12));

  const double wavelength = random.In({8, 30});
  // Neighbouring waves differ by 7 / 30 of a radian, so their gaps vary between about 5.6 and 8.4
  // pixels and they never cross.
  for (int row = 0; row < size.height; row += 7) {
    std::vector<cv::Point> wave;
    for (int x = 0; x < size.width; x += 6)
      wave.emplace_back(x, row + 6 * std::sin(x / wavelength + row / 30.0));
    cv::polylines(print, wave, false, (paper + tint) / 2, 1, cv::LINE_AA);
  }
  // Starts at 0.4 of the width at most and is 0.4 wide, so it stays inside the print.
  const cv::Rect motif(cvRound(size.width * random.In({0.15, 0.4})), size.height / 5, size.width * 2 / 5,
                       size.height * 3 / 5);
  cv::Mat engraving;
  cv::extractChannel(Clutter(motif.size(), random), engraving, 1);
  // Maps 0 to the ink and 255 to the paper: with 60 and 230, a level of 128 becomes 145.
  Shaded(engraving, ink, (paper - ink) / 255).copyTo(print(motif));
  for (int rosette = 0; rosette < 5; ++rosette) {
    const cv::Point2d centre = random.PointIn(size);
    DrawRosette(print, centre, size.height * random.In({0.1, 0.3}), tint, random);
  }
  cv::rectangle(print, cv::Rect(16, 16, size.width - 32, size.height - 32), ink, 3);
  // Drawn once, so that both places show the same numeral.
  const char* numeral = kNumerals[random.Index(kNumerals.size())];
  for (const cv::Point2d at : {cv::Point2d(0.04, 0.22), cv::Point2d(0.72, 0.9)}) {
    cv::putText(print, numeral, cv::Point2d(at.x * size.width, at.y * size.height), cv::FONT_HERSHEY_TRIPLEX,
                size.height / 150.0, ink, size.height / 60, cv::LINE_AA);
  }
  cv::putText(print, "РУБЛЕЙ", {size.width / 3, size.height * 9 / 10}, cv::FONT_HERSHEY_COMPLEX,
              size.height / 260.0, ink, 3, cv::LINE_AA);
  DrawWords(print, {size.width / 3, size.height / 7}, 3, size.height / 14.0, ink, random);
  return print;
}

}  // namespace valmora::simulator
