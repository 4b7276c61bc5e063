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
  for (int i = 0; i < 32; ++i) mask.setPixel(i % 8, i / 8, 0);
  Get<RawImage>("A").SetTexture(picture);
  Get<RawImage>("A").GetMaterial()->SetTexture("_MaskTex", mask);

  const QImage drawn = Grab();
  EXPECT_EQ(drawn.pixelColor(270, 100), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(270, 860), QColor(Qt::green));
}

TEST_F(Widgets, ATapFindsTheLinkUnderIt) {
  Show(R"(Label { objectName: "A"; width: 1440; rich: true; fontSize: 200; property string tapped
                  text: 'plain\n<link="Home">link</link>'; onLinkTapped: id => tapped += id })");
  Tap(QPointF(40, 40));
  Tap(QPointF(40, 130));
  EXPECT_EQ(Get("A").property("tapped").toString(), "Home");
}

TEST_F(Widgets, ALayoutGroupLinesUpWhatIsShown) {
  Show(R"(Node { objectName: "Group"; dock: Node.Top; fitHeight: true
                 LayoutGroup { spacing: 10; topPadding: 5; bottomPadding: 20 }
                 Node { sizeDelta: "50,100" } Node { sizeDelta: "50,999"; active: false }
                 Node { objectName: "Last"; sizeDelta: "50,200" } })");
  EXPECT_EQ(Get("Last").y(), 115);
  EXPECT_EQ(Get("Group").height(), 335);
}

TEST_F(Widgets, ADragScrollsInsteadOfClicking) {
  Show(R"(ScrollView { objectName: "View"; dock: Node.Fill; property int clicks
                       Button { width: 1440; height: 9000; onClicked: ++parent.parent.parent.clicks } })");
  Drag({270, 800}, {270, 300});
  Step(3s);
  EXPECT_GT(Get("View").property("contentY").toDouble(), 1000);
  EXPECT_EQ(Get("View").property("clicks").toInt(), 0);
}

}  // namespace
}  // namespace valmora
