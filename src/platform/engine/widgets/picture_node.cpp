/*
 * Draws a textured rectangle with a chosen fragment shader. Show copies the values of a Material
 * into the node's PictureMaterial and fetches shared textures; when the scene graph renders,
 * PictureShader writes those values to the uniform buffer and binds the textures. The nodes'
 * materials own the textures jointly, and the cache only watches them.
 */
#include "platform/engine/widgets/picture_node.h"

#include <QQuickWindow>
#include <QSGMaterial>
#include <QSGTexture>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace valmora {
namespace {

// The uniform block of the picture shaders.
struct Uniforms {
  float matrix[16];
  QVector4D color;  // Premultiplied.
  QVector4D floats;
  QVector2D mask_scale;
  // Fills 104 bytes up to 112, since the matrix columns after it have to start at a multiple of
  // 16.
  float padding[2];
  // A 3 by 3 matrix, column by column, each padded to four floats.
  std::array<float, 12> window_from_uv;
};

// QTransform computes x' = m11 * x + m21 * y + dx, so its rows become the shader's columns. The
// perspective parts are dropped, so the transform has to be affine.
std::array<float, 12> Columns(const QTransform& transform) {
  return {static_cast<float>(transform.m11()), static_cast<float>(transform.m12()), 0, 0,
          static_cast<float>(transform.m21()), static_cast<float>(transform.m22()), 0, 0,
          static_cast<float>(transform.dx()),  static_cast<float>(transform.dy()),  1, 0};
}

// Images that show the same picture share one texture.
std::shared_ptr<QSGTexture> TextureOf(QQuickWindow& window, const QImage& picture, bool mipmap) {
  // Static, because a new image each time would have a new cache key and never share its texture.
  static const QImage kWhite = [] {
    QImage white(1, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
  }();
  static std::map<std::pair<qint64, bool>, std::weak_ptr<QSGTexture>> textures;

  const QImage& shown = picture.isNull() ? kWhite : picture;
  // Filtering is set on the texture itself, so the same picture with and without mipmaps needs
  // two.
  const std::pair key(shown.cacheKey(), mipmap);
  if (const auto known = textures.find(key); known != textures.end() && !known->second.expired()) {
    return known->second.lock();
  }
  // Clears dead entries whenever one is added, so the map does not grow with every picture ever
  // shown.
  std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(shown));
  texture->setFiltering(QSGTexture::Linear);
  texture->setMipmapFiltering(mipmap ? QSGTexture::Linear : QSGTexture::None);
  textures[key] = texture;
  return texture;
}

class PictureMaterial : public QSGMaterial {
 public:
  // Without the flag the renderer would take the node for opaque and ignore its alpha.
  explicit PictureMaterial(QString shader) : shader_(std::move(shader)) { setFlag(Blending); }

  QSGMaterialType* type() const override {
    static std::map<QString, QSGMaterialType> types;
    // The renderer shares shaders between materials of one type, so each shader name needs its
    // own. A map's entries stay in place as it grows, which keeps the pointer valid.
    return &types[shader_];
  }
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode /*mode*/) const override;

  Uniforms uniforms{};
  std::array<std::shared_ptr<QSGTexture>, Material::kSlots> textures;

 private:
  QString shader_;
};

class PictureShader : public QSGMaterialShader {
 public:
  explicit PictureShader(const QString& shader) {
    setShaderFileName(VertexStage, ":/shaders/picture.vert.qsb");
    setShaderFileName(FragmentStage, ":/shaders/" + shader + ".qsb");
  }

  bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial* /*old*/) override {
    // Works on a copy, so that the opacity is not multiplied into the material again at each draw.
    Uniforms uniforms = static_cast<PictureMaterial*>(material)->uniforms;
    std::memcpy(uniforms.matrix, state.combinedMatrix().constData(), sizeof uniforms.matrix);
    uniforms.color *= state.opacity();
    QByteArray& data = *state.uniformData();
    // A shader may declare a shorter block and gets just its beginning, so new members belong at
    // the end.
    std::memcpy(data.data(), &uniforms, std::min<std::size_t>(sizeof uniforms, data.size()));
    return true;
  }

  // The samplers start at binding 1 in the order of Material::Slot, hence the subtraction.
  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* material,
                          QSGMaterial* /*old*/) override {
    *texture = static_cast<PictureMaterial*>(material)->textures.at(binding - 1).get();
    (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
  }
};

QSGMaterialShader* PictureMaterial::createShader(QSGRendererInterface::RenderMode /*mode*/) const {
  return new PictureShader(shader_);
}

}  // namespace

PictureNode::PictureNode(const QString& shader) : shader_(shader) {
  setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4));
  setMaterial(new PictureMaterial(shader));
  setFlags(OwnsGeometry | OwnsMaterial);
}

void PictureNode::Show(QQuickWindow& window, const Material& source, const QColor& color, QSizeF size,
                       bool mipmap, const QTransform& window_from_uv) {
  auto& drawn = *static_cast<PictureMaterial*>(material());
  // Red at half alpha becomes (0.5, 0, 0, 0.5).
  drawn.uniforms.color = QVector4D(color.redF(), color.greenF(), color.blueF(), 1) * color.alphaF();
  drawn.uniforms.floats = source.Floats();
  drawn.uniforms.mask_scale = source.MaskScale();
  drawn.uniforms.window_from_uv = Columns(window_from_uv);
  for (const Material::Slot slot : {Material::MainTex, Material::MaskTex, Material::AlphaTex}) {
    // The new texture is fetched before the old one is let go, so an unchanged picture finds its
    // own again.
    drawn.textures[slot] = TextureOf(window, source.GetTexture(slot), mipmap);
  }
  QSGGeometry::updateTexturedRectGeometry(geometry(), {{}, size}, {0, 0, 1, 1});
  markDirty(DirtyGeometry | DirtyMaterial);
}

}  // namespace valmora
