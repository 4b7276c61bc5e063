/*
 * Finds, reads and decodes pictures. GetTexture and GetTextures both end in GetThumbnail, which
 * takes the bytes from AssetPath and answers an empty path or a failed decode with a clear pixel.
 * GetResourceTexture stands apart: it looks among the built-in resources and throws when it finds
 * nothing.
 */
#include "foundation/files/texture_manager.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <stdexcept>
#include <thread>

#include "foundation/files/asset_path.h"
#include "platform/base/log.h"

namespace valmora::TextureManager {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32;
// More decoders than this would only wait for the disk and for each other.
constexpr unsigned kMostDecoders = 8;

QImage ClearPixel() {
  QImage pixel(1, 1, kFormat);
  pixel.fill(Qt::transparent);
  return pixel;
}

}  // namespace

QString GetImagePath(const QString& path) {
  constexpr std::array kEndings{".jpg", ".png", ".JPG", ".PNG"};
  // The ending may stand anywhere in the path, and its case counts: "a.PNG" stays as it is, while
  // "a.Png" becomes "a.Png.jpg".
  const bool has_ending =
      std::ranges::any_of(kEndings, [&](const char* ending) { return path.contains(ending); });
  return QString(has_ending ? path : path + ".jpg").replace('\\', '/');
}

// No picture is wider than the largest int, so the scaling is skipped.
QImage GetTexture(const QString& path) { return GetThumbnail(path, std::numeric_limits<int>::max()); }

std::vector<QImage> GetTextures(std::span<const QString> paths) {
  // Sized before the threads start, so each writes to its own elements and nothing is moved under
  // them.
  std::vector<QImage> pictures(paths.size());
  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    // The atomic increment hands each index to one thread only. A thread stops at its first index
    // past the end.
    for (std::size_t index = next++; index < paths.size(); index = next++) {
      pictures[index] = GetTexture(paths[index]);
    }
  };
  // The calling thread counts as one decoder: 3 paths on 8 cores give 2 helpers. The core count
  // may be reported as 0; then there are no helpers and the caller decodes everything.
  const unsigned decoders =
      std::min({static_cast<unsigned>(paths.size()), std::thread::hardware_concurrency(), kMostDecoders});
  {
    // The helpers are joined where this block ends, so the pictures are complete before they are
    // returned.
    std::vector<std::jthread> helpers;
    for (unsigned helper = 1; helper < decoders; ++helper) helpers.emplace_back(decode);
    decode();
  }
  return pictures;
}

QImage GetThumbnail(const QString& path, int width) {
  if (path.isEmpty()) return ClearPixel();
  const std::string file = GetImagePath(path).toStdString();
  const auto bytes = AssetPath::GetFileBytes(file);
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer);
  // The size comes from the header, before any decoding. When it is unknown its width is -1, and
  // the picture is read unscaled. Keeping the original height as the limit lets the width decide:
  // 6 by 4 at width 3 becomes 3 by 2.
  if (const QSize size = reader.size(); size.width() > width) {
    reader.setScaledSize(size.scaled(width, size.height(), Qt::KeepAspectRatio));
  }
  QImage picture = reader.read();
  if (picture.isNull()) {
    Log::Warning("Cannot read the picture " + file);
    return ClearPixel();
  }
  // An opaque picture already has four channels, and is cheaper to draw as it is.
  if (picture.format() != QImage::Format_RGB32) picture.convertTo(kFormat);
  return picture;
}

QImage GetResourceTexture(const QString& path) {
  // Everything from the first dot on is cut, including a ".jpg" that GetImagePath has just added.
  const QString name = GetImagePath(path).section('.', 0, 0);
  // The drawing is tried first, so it wins over a PNG of the same name.
  for (const char* ending : {".svg", ".png"}) {
    const QString resource = ":/" + name + ending;
    if (QFile::exists(resource)) return QImage(resource);
  }
  throw std::runtime_error("No built-in picture " + name.toStdString());
}

}  // namespace valmora::TextureManager
