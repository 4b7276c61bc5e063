// The layout components that templates of description panels can use.
#include "platform/engine/device/screen.h"
#include "support/stage.h"

namespace valmora {
namespace {

class PanelLayout : public Stage {
 protected:
  void ShowWith(const QString& content) { Show(content, {"Valmora.Feature", "Valmora.Description"}); }
};

TEST_F(PanelLayout, TextsFitTheirPanelAndTheContentStaysAboveIt) {
  ShowWith(R"(
    Node { id: panel; sizeDelta: "1000,800" }
    Node { id: padded; LayoutGroup { leftPadding: 30; rightPadding: 50; topPadding: 20 } }
    Node { id: name; objectName: "Name"; sizeDelta: "0,160" }
    Node { id: text; sizeDelta: "0,500" }
    Node { id: title; objectName: "Title"; sizeDelta: "0,10" }
    Node { id: scroll; sizeDelta: "0,0" }
    Node { id: content; objectName: "Content"; dock: Node.Fill }
    Node { id: block; objectName: "Block"; dock: Node.Top }
    SignDescriptionPanelController {
        textSignName: name; textSignDescription: text; scrollView: scroll; shadow: scroll
        descriptionContent: padded; objectTextDescription: panel; canvasContent: content; panelPosition: 0.5
    }
    StaticSignDescriptionPanelController {
        scrollView: panel; descriptionContent: padded; title: title; description: title
    }
    DescriptionContentScaler { name: name; description: text; descriptionContent: block })");
  // The panel is 1000 wide, and paddings of 30 and 50 leave 920. The height of 160 stays as it
  // was.
  EXPECT_EQ(Get("Name").SizeDelta(), QPointF(920, 160));
  EXPECT_EQ(Get("Title").width(), 920);
  // Closed, the panel shows 160 + 2 * 20 = 200. Half of the remaining 600 adds 300, and the bottom
  // bar 274.
  EXPECT_EQ(Get("Content").OffsetMin(), QPointF(0, 200 + 300 + 274));
  EXPECT_EQ(Get("Block").height(), 720);
}

TEST_F(PanelLayout, AnElementFollowsAnInsetInWholeUnits) {
  ShowWith(R"(
    Node { id: other; objectName: "Other"; dock: Node.Fill }
    Node { id: element; objectName: "Element"; dock: Node.Right }
    MagneeteLeftToRight { elTransform: element; magneeteTo: other })");
  // The second inset differs from the first by half a unit, which is too little to be followed, so
  // the width stays 200. The third differs by 2 and is taken over.
  for (const auto& [inset, width] : {std::pair(200.0, 200), {200.5, 200}, {202.0, 202}}) {
    // The right offset is negative when the edge moves inwards; the component turns the sign back
    // to get the room.
    Get("Other").SetOffsetMax({-inset, 0});
    Step();
    EXPECT_EQ(Get("Element").width(), width);
  }
}

TEST_F(PanelLayout, ChildrenShareTheScreenAlongItsLongSide) {
  ShowWith(R"(SignInfoOrientation {} Node { objectName: "First" } Node {})");
  Step(2 * kFrame);
  EXPECT_EQ(Get("First").size(), QSizeF(1440, 1280));
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // Both turns are needed: the component notices the change by the screen's orientation but takes
  // the new direction from the way the device is held.
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(Get("First").size(), QSizeF(1280, 1440));
}

}  // namespace
}  // namespace valmora
