/*
 * Loads small QML scenes onto the test stage, drives them with steps, taps and drags, and then
 * checks pixels of a grabbed picture or properties of named nodes. Scenes are laid out on a canvas
 * 1440 units wide but grabbed 540 pixels wide, so a length in QML is multiplied by 0.375 to find
 * it in the picture.
 */
#include <QQuickWindow>
#include <QTest>

#include "platform/engine/engine.h"
#include "platform/engine/widgets/raw_image.h"
#include "support/stage.h"

namespace valmora {
namespace {

using Widgets = Stage;

TEST_F(Widgets, APictureIsTintedAndCutOutByItsMask) {
  Show("background: 'blue'; RawImage { objectName: 'A'; dock: Node.Fill; color: 'yellow' }");
  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(Qt::cyan);
  QImage mask = picture;
  // Clears the first 32 pixels, which are the upper four rows of eight: pixel 10, for example,
  // lies at column 2, row 1. The lower half stays opaque.
  for (int i = 0; i < 32; ++i) mask.setPixel(i % 8, i / 8, 0);
  Get<RawImage>("A").SetTexture(picture);
  Get<RawImage>("A").GetMaterial()->SetTexture("_MaskTex", mask);

  const QImage drawn = Grab();
  // The cleared half of the mask lets the background through. Below it, yellow times cyan leaves
  // only the green channel.
  EXPECT_EQ(drawn.pixelColor(270, 100), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(270, 860), QColor(Qt::green));
}

TEST_F(Widgets, ARoundWindowShowsItsPicturesInItsCircleWhereverTheyMove) {
  // The window is 450 pixels wide at the middle of the screen, and the picture twice as wide: red, then
  // green.
  Show(R"(background: 'blue'
          RoundWindow { sizeDelta: '1200,1200'
                        Node { objectName: 'Copy'; RawImage { objectName: 'A'; sizeDelta: '2400,2400' } } })");
  QImage picture(8, 2, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  for (int x = 4; x < 8; ++x)
    picture.setPixel(x, 0, qRgb(0, 255, 0)), picture.setPixel(x, 1, qRgb(0, 255, 0));
  Get<RawImage>("A").SetTexture(picture);
  // A hidden window's grab makes the whole scene graph anew; a shown one's redraws only what has changed.
  QQuickWindow& window = Engine::Current().Window();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const auto expect_cut = [this](QColor middle) {
    const QImage drawn = Grab();
    EXPECT_EQ(drawn.pixelColor(270, 480), middle);
    // Inside the square, outside the circle.
    for (const QPoint corner : {QPoint(55, 265), QPoint(485, 265), QPoint(55, 695), QPoint(485, 695)}) {
      EXPECT_EQ(drawn.pixelColor(corner), QColor(Qt::blue)) << corner.x() << "," << corner.y();
    }
    // Darker towards the rim.
    const int rim = std::max(drawn.pixelColor(68, 480).red(), drawn.pixelColor(68, 480).green());
    EXPECT_GT(rim, 200);
    EXPECT_LT(rim, 240);
  };
  // The shift of 300 units is 112.5 pixels, so the border between red and green moves from 270 to
  // 382.5 and the middle is red. The opposite shift puts it at 157.5, and the middle is green.
  Get("Copy").SetAnchoredPosition({300, 0});
  Step();
  expect_cut(Qt::red);
  Get("Copy").SetAnchoredPosition({-300, 0});
  Step();
  expect_cut(QColor(0, 255, 0));
}

TEST_F(Widgets, ATapFindsTheLinkUnderIt) {
  Show(R"(Label { objectName: "A"; width: 1440; rich: true; fontSize: 200; property string tapped
                  text: 'plain\n<link="Home">link</link>'; onLinkTapped: id => tapped += id })");
  // The first tap hits the plain line and must add nothing. Taps are appended to the property, so
  // a wrong or doubled one would show in the string.
  Tap(QPointF(40, 40));
  Tap(QPointF(40, 130));
  EXPECT_EQ(Get("A").property("tapped").toString(), "Home");
}

TEST_F(Widgets, ALayoutGroupLinesUpWhatIsShown) {
  Show(R"(Node { objectName: "Group"; dock: Node.Top; fitHeight: true
                 LayoutGroup { spacing: 10; topPadding: 5; bottomPadding: 20 }
                 Node { sizeDelta: "50,100" } Node { sizeDelta: "50,999"; active: false }
                 Node { objectName: "Last"; sizeDelta: "50,200" } })");
  // The hidden node takes neither height nor spacing: 5 + 100 + 10 = 115, and 115 + 200 + 20 = 335
  // for the group.
  EXPECT_EQ(Get("Last").y(), 115);
  EXPECT_EQ(Get("Group").height(), 335);
}

TEST_F(Widgets, ADragScrollsInsteadOfClicking) {
  Show(R"(ScrollView { objectName: "View"; dock: Node.Fill; property int clicks
                       Button { width: 1440; height: 9000; onClicked: ++parent.parent.parent.clicks } })");
  // The finger moves up 500 pixels, about 1333 units, and stays on the tall button throughout, so
  // a click would be counted if the view did not claim the drag.
  Drag({270, 800}, {270, 300});
  Step(3s);
  EXPECT_GT(Get("View").property("contentY").toDouble(), 1000);
  EXPECT_EQ(Get("View").property("clicks").toInt(), 0);
}

}  // namespace
}  // namespace valmora
