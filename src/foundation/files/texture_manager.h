// Packaged pictures by path. Every call reads and decodes afresh.
#pragma once

#include <QImage>
#include <QString>
#include <span>
#include <vector>

namespace valmora {

// A picture kept with its path, so that a screen reads it once.
struct LoadedTexture {
  QString TexturePath;
  QImage Texture;
};

namespace TextureManager {

// The path with forward slashes; one that names neither a JPEG nor a PNG gains ".jpg".
QString GetImagePath(const QString& path);

// The picture, in four channels. An empty path, or a file that does not decode, gives one clear pixel.
QImage GetTexture(const QString& path);

// The pictures of all the paths, in their order, as GetTexture gives them. They are decoded side by side,
// so that a screen that needs many at once waits for the longest rather than for all of them.
std::vector<QImage> GetTextures(std::span<const QString> paths);

// The same, decoded no wider than `width` pixels, which is quicker.
QImage GetThumbnail(const QString& path, int width);

// A picture built into the program: "Image/Icon/a.png" is the resource ":/Image/Icon/a", a vector drawing
// or a PNG. Throws when there is none.
QImage GetResourceTexture(const QString& path);

}  // namespace TextureManager
}  // namespace valmora
