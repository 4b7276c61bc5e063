/*
 * Makes the background for a window of a photo, either at random or from a given picture.
 * RandomBackground picks a plain colour or a stock picture, may recolour it, and places it turned
 * and scaled. StretchedBackground fits a picture to the whole photo. Both describe the placement
 * as a matrix from photo to picture coordinates, and Sample draws just the window's part with it.
 */
#include "simulator/backgrounds.h"

#include <array>
#include <mutex>
#include <opencv2/imgcodecs.hpp>
#include <stdexcept>
#include <string>

#include "simulator/textures.h"

namespace valmora::simulator {
namespace {

// Below VALMORA_PHOTOGRAPHS, the examples of the package opencv-doc.
constexpr std::array kPhotographs{"alphamat/input_images/plant.jpg",
                                  "data/aero1.jpg",
                                  "data/aero3.jpg",
                                  "data/aloeL.jpg",
                                  "data/apple.jpg",
                                  "data/baboon.jpg",
                                  "data/basketball1.png",
                                  "data/board.jpg",
                                  "data/box_in_scene.png",
                                  "data/building.jpg",
                                  "data/butterfly.jpg",
                                  "data/cards.png",
                                  "data/chicky_512.png",
                                  "data/ela_original.jpg",
                                  "data/fruits.jpg",
                                  "data/graf1.png",
                                  "data/home.jpg",
                                  "data/left01.jpg",
                                  "data/leuvenA.jpg",
                                  "data/orange.jpg",
                                  "data/pca_test1.jpg",
                                  "data/rubberwhale1.png",
                                  "data/smarties.png",
                                  "data/squirrel_cls.jpg",
                                  "data/starry_night.jpg",
                                  "data/stuff.jpg",
                                  "data/sudoku.png",
                                  "hfs/data/000.jpg",
                                  "text/scenetext01.jpg",
                                  "text/scenetext02.jpg",
                                  "text/scenetext04.jpg",
                                  "text/scenetext05.jpg"};
constexpr std::array kTextures{Wood, Stone, Cloth, Clutter, RepeatingPattern, PageOfText};
// 32 photographs and 8 variants of each of the 6 textures make 80 pictures.
constexpr size_t kPictureCount = kPhotographs.size() + 8 * kTextures.size();

cv::Mat MakePicture(size_t index) {
  if (index >= kPhotographs.size()) {
    // The index is the seed, so a texture with a given index comes out the same each time. Index
    // 32 is the first texture, and 32 % 6 = 2 makes it Cloth.
    Random random(index);
    return kTextures[index % kTextures.size()]({640, 640}, random);
  }
  const std::string path = std::string(VALMORA_PHOTOGRAPHS "/") + kPhotographs[index];
  cv::Mat photograph = cv::imread(path);
  if (photograph.empty()) throw std::runtime_error("Cannot read " + path + "; is opencv-doc installed?");
  return photograph;
}

// Drawing a background for each photo would take longer than the photo, so a stock is varied instead.
const cv::Mat& StockPicture(size_t index) {
  static std::array<cv::Mat, kPictureCount> pictures;
  static std::array<std::once_flag, kPictureCount> made;
  // Threads may ask for the same picture at once; one makes it while the others wait. If making it
  // throws, the flag stays unset and the next call tries again. The result is shared, so its
  // pixels must not be changed.
  std::call_once(made[index], [&] { pictures[index] = MakePicture(index); });
  return pictures[index];
}

cv::Mat Sample(const cv::Mat& picture, const cv::Matx23d& picture_from_photo, const Window& window) {
  // The photo position of the middle of the window's first pixel. From there, one window pixel is
  // a step of 1 / scale in the photo.
  const cv::Point2d first = window.ToPhoto({0.5, 0.5});
  const cv::Matx33d photo_from_window(1 / window.scale, 0, first.x, 0, 1 / window.scale, first.y, 0, 0, 1);
  cv::Mat sampled;
  // The matrix already leads from the output to the picture, hence WARP_INVERSE_MAP; without it
  // OpenCV would invert the matrix first. Places beyond the picture's edge are filled with its
  // mirror image.
  cv::warpAffine(picture, sampled, picture_from_photo * photo_from_window, window.size,
                 cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REFLECT);
  return sampled;
}

}  // namespace

cv::Mat RandomBackground(const Window& window, Random random) {
  if (random.Chance(0.15)) {
    const double tint = random.Chance(0.5) ? 0 : 50;
    return {window.size, CV_8UC3, random.Colour({0, 255}, tint)};
  }
  cv::Mat picture = StockPicture(random.Index(kPictureCount));
  if (random.Chance(0.6)) {
    const cv::Scalar gain = random.Colour({0.55, 1.1}, 0.15);
    const cv::Scalar lift = random.Colour({0, 30}, 15);
    // Each channel is multiplied by its gain and raised by its lift. With a gain of 1.1 and a lift
    // of 20, 240 becomes 284 and is stored as 255.
    const cv::Matx34d recolour(gain[0], 0, 0, lift[0], 0, gain[1], 0, lift[1], 0, 0, gain[2], lift[2]);
    // A separate matrix, because `picture` shares its pixels with the stock.
    cv::Mat recoloured;
    cv::transform(picture, recoloured, recolour);
    picture = recoloured;
  }
  // The step in the picture for one unit to the right in the photo. With direction (1, 0), factor
  // 1, a picture 640 wide and a photo 1280 wide it is (0.5, 0).
  const cv::Point2d axis = random.Direction() * random.In({0.5, 1.3}) * picture.cols / window.photo.width;
  const cv::Point2d middle = cv::Point2d(window.photo.width, window.photo.height) / 2;
  // A box of half the picture's size, moved in by a quarter, keeps the point in the central part:
  // from 160 to 480 for a side of 640.
  const cv::Point2d looked_at =
      random.PointIn(picture.size() / 2) + cv::Point2d(picture.cols, picture.rows) / 4;
  // A rotation with scaling, whose last column is chosen so that the middle of the photo lands on
  // looked_at.
  return Sample(picture,
                {axis.x, -axis.y, looked_at.x - axis.x * middle.x + axis.y * middle.y,  //
                 axis.y, axis.x, looked_at.y - axis.y * middle.x - axis.x * middle.y},
                window);
}

cv::Mat StretchedBackground(const cv::Mat& picture, const Window& window) {
  // The two directions have their own scales, so the picture's proportions give way to the
  // photo's.
  const double across = 1.0 * picture.cols / window.photo.width;
  const double down = 1.0 * picture.rows / window.photo.height;
  // Pixel middles have whole coordinates in the picture, so its outer edge is at -0.5. With 100
  // columns and a photo 200 wide, 0 maps to -0.5 and 200 to 99.5.
  return Sample(picture, {across, 0, -0.5, 0, down, -0.5}, window);
}

}  // namespace valmora::simulator
