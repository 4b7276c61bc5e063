/*
 * Shows nodes from template text on a stage and compares where they end up, as Qt item rectangles
 * or as screen pixels from the lower-left corner. The expected rectangles assume a canvas of 1440
 * by 2560. Each test shows its own template and then works on the node A.
 */
#include "support/stage.h"

namespace valmora {
namespace {

using Nodes = Stage;

QRectF Place(const Node& node) { return {node.position(), node.size()}; }

TEST_F(Nodes, AnchorsPivotAndOffsetsPlaceARectangleWithYUp) {
  // In the first case the centre (720, 1280) plus (10, 20) less half the size is (630, 1250) with
  // y up, and 2560 - 1250 - 100 gives 1210 with y down.
  const std::pair<const char*, QRectF> cases[] = {
      {"sizeDelta: '200,100'; anchoredPosition: '10,20'", {630, 1210, 200, 100}},
      {"dock: Node.Top; sizeDelta: '-40,270'", {20, 0, 1400, 270}},
      {"offsetMax: '-30,-40'; offsetMin: '10,20'; pivot: '0,1'; dock: Node.Fill", {10, 40, 1400, 2500}},
      {"anchorMax: '1,0.25'; anchorMin: '0.5,0'", {720, 1920, 720, 640}},
      {"dock: Node.Fill; aspectMode: Node.FitInside; aspectRatio: 2", {0, 920, 1440, 720}},
      {"dock: Node.Fill; aspectMode: Node.Envelope; aspectRatio: 1", {-560, 0, 2560, 2560}},
      {"dock: Node.Top; fitHeight: true; implicitHeight: 77", {0, 0, 1440, 77}},
      {"x: 5; y: 6; width: 7; height: 8", {5, 6, 7, 8}},
  };
  for (const auto& [layout, place] : cases) {
    Show(QString("Node { objectName: 'A'; %1 }").arg(layout));
    EXPECT_EQ(Place(Get("A")), place) << layout;
  }
}

TEST_F(Nodes, ACornerMovesAloneAndAFreeNodeIsTakenOverWhereItStands) {
  Show("Node { objectName: 'A'; x: 100; y: 200; width: 300; height: 400 }");
  Node& node = Get("A");
  EXPECT_EQ(node.LocalPosition(), QVector3D(-470, 880, 0));
  node.SetOffsetMin(node.OffsetMin() + QPointF(50, 100));
  EXPECT_EQ(Place(node), QRectF(150, 200, 250, 300));
}

TEST_F(Nodes, TheCanvasKeepsItsAreaOnEveryScreen) {
  PowerOn({.window_size = {1080, 2340}}, [] { return false; });
  Show("Node { objectName: 'A'; dock: Node.Fill }");
  EXPECT_NEAR(Get("A").width() * Get("A").height(), 1440 * 2560, 1);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(Get("A").ScreenCorners()[2].toPoint(), QPoint(2340, 1080));
}

TEST_F(Nodes, TurnsAreAboutThePivotAndSeenInPerspective) {
  Show(
      "Node { objectName: 'A'; sizeDelta: '800,400'; eulerAngles: '0,0,90'; localScale: '2,1,1'; OneSided {} "
      "}");
  Node& node = Get("A");
  // The scale makes 200 of 100 and the turn points it up, so the point is (720, 1480) on the
  // canvas; at 0.375 pixels per unit that is (270, 555).
  EXPECT_EQ(node.ToScreen({100, 0}).toPoint(), QPoint(270, 555));
  EXPECT_EQ(node.FromScreen({270, 555}).toPoint(), QPoint(100, 0));

  node.SetEulerAngles({0, 40, 0});
  const auto corners = node.ScreenCorners();
  EXPECT_GT(corners[2].y() - corners[3].y(), corners[1].y() - corners[0].y()) << "the right side is nearer";
  // Past 90 degrees the node shows its back, which OneSided is expected to hide by the next step.
  node.SetEulerAngles({0, 100, 0});
  Step();
  EXPECT_EQ(node.opacity(), 0);
}

}  // namespace
}  // namespace valmora
