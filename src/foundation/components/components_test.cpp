/*
 * Builds small templates on a test stage and checks what the components make of them: node sizes,
 * the drag threshold, positions and drawn pixels. Expected numbers follow from the sizes given in
 * each template or screen.
 */
#include "foundation/components/ui_utils.h"
#include "platform/engine/widgets/raw_image.h"
#include "support/stage.h"

namespace valmora {
namespace {

using SmallComponents = Stage;

TEST_F(SmallComponents, SizeTheirNodeAfterItsParent) {
  // In the first case the width is 1000 - 2 * 20 = 960 and the height half of that. In the second,
  // 600 / 2 gives the width. Filling both sides ignores the ratio. With no side filled, a ratio of
  // 2 narrows 300 to 400 / 2 = 200, while 0.5 changes nothing.
  const std::pair<const char*, QPointF> cases[] = {
      {"SmartFit { fillWidth: true; margin: 20; aspectRatio: 0.5 }", {960, 480}},
      {"SmartFit { fillHeight: true; aspectRatio: 2 }", {300, 600}},
      {"SmartFit { fillWidth: true; fillHeight: true; margin: 50; aspectRatio: 9 }", {900, 500}},
      {"SmartFit { aspectRatio: 2 }", {200, 400}},
      {"SmartFit { aspectRatio: 0.5 }", {300, 400}},
      {"SetSizesFromParrent { isRotate: true }", {600, 1000}}};
  for (const auto& [component, size] : cases) {
    Show(QString("Node { sizeDelta: '1000,600'; Node { objectName: 'A'; sizeDelta: '300,400'; %1 } }")
             .arg(component),
         {"Valmora.Foundation"});
    EXPECT_EQ(Get("A").SizeDelta(), size) << component;
  }
}

TEST_F(SmallComponents, ScreenPositionsAndTheDragThresholdFollowTheScreen) {
  PowerOn({.window_size = {1080, 2340}}, [] { return false; });
  Show(
      "SetCurrentDragThreshold { dragThreshold: 10 } Node { objectName: 'A'; anchorMin: '0.5,0'; anchorMax: "
      "'1,0.5' }",
      {"Valmora.Foundation"});
  // 10 * 2340 / 2560 is 9.14, which rounds to 9.
  EXPECT_EQ(Input::DragThreshold(), 9);
  // The point is a quarter of the way along both axes. The node covers the right half and the
  // lower half, so x is (0.25 - 0.5) / 0.5 = -0.5, outside it, and y is 0.25 / 0.5 = 0.5.
  const QPointF at = UiUtils::GetPositionOnUi({270, 585}, *SceneManager::ActiveScene(), Get("A"));
  EXPECT_NEAR(at.x(), -0.5, 1e-6);
  EXPECT_NEAR(at.y(), 0.5, 1e-6);
}

TEST_F(SmallComponents, PicturesAndMasksComeFromThePackage) {
  const TemporaryPackagedFolder data;
  QImage left_half(16, 8, QImage::Format_ARGB32);
  left_half.fill(Qt::transparent);
  // Fills columns 0 to 7 of all 8 rows, so the left half is opaque and the right half stays
  // transparent.
  for (int i = 0; i < 64; ++i) left_half.setPixelColor(i % 8, i / 8, Qt::red);
  const QString file = QString::fromStdString(data.Path() / "half.png");
  left_half.save(file);

  Show(QString(R"(
      RawImage { objectName: "Sprite"; InitSpriteFromResources { imagePath: "half.png" } }
      RawImage { id: top; anchorMin: "0,0.6"; anchorMax: "1,1"
                 InitTextureForMaterial { material: top.material; textureName: "_MaskTex"; texturePath: "half.png" }
                 SetTextureScale { material: top.material; scaleValue: 2 } }
      Image { id: picture; source: "file:%1"; visible: false }
      Rectangle { y: 2000; width: 1440; height: 560; layer.enabled: true; layer.effect: MaskedText { mask: picture } })")
           .arg(file),
       {"Valmora.Foundation"});
  EXPECT_EQ(Get("Sprite").SizeDelta(), QPointF(16, 8));
  const QImage drawn = Grab();
  // Each pair of points has one where the mask is opaque, which shows white, and one where it is
  // transparent, which shows black.
  for (const auto& [point, color] : {std::pair(QPoint(60, 100), Qt::white),
                                     {{200, 100}, Qt::black},
                                     {{200, 900}, Qt::white},
                                     {{400, 900}, Qt::black}}) {
    EXPECT_EQ(drawn.pixelColor(point), QColor(color)) << point.x() << "," << point.y();
  }
}

}  // namespace
}  // namespace valmora
