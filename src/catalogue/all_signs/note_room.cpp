/*
 * Works out, every frame, how far the marks on a note must shift to part and how far the note must
 * rise above a button. The two Update methods gather sizes and rectangles from the scene and leave
 * the arithmetic to SpreadApart and LiftClearOf, which touch no node. Both start from values that
 * their own results do not alter, so the layout settles instead of creeping from frame to frame.
 */
#include "catalogue/all_signs/note_room.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "catalogue/all_signs/all_signs_scene_imposer.h"
#include "catalogue/all_signs/all_signs_widgets.h"

namespace valmora {
namespace {

// Parting one pair can press two others together, so the rounds repeat. A crowd that has not
// settled by the last round keeps the places it has then.
constexpr int kMostRounds = 64;
// In layout units: nearer than this counts as touching, and a move smaller than it is not made.
constexpr double kTolerance = 0.01;

double Length(QPointF v) { return std::hypot(v.x(), v.y()); }

// The node's rectangle in the frame of `frame`, y up.
QRectF RectIn(const Node& node, const Node& frame) {
  const std::array<QPointF, 4> corners = node.ScreenCorners();
  QPointF low = frame.FromScreen(corners[0]);
  QPointF high = low;
  for (const QPointF corner : corners) {
    const QPointF at = frame.FromScreen(corner);
    low = {std::min(low.x(), at.x()), std::min(low.y(), at.y())};
    high = {std::max(high.x(), at.x()), std::max(high.y(), at.y())};
  }
  // The low corner goes in as the top left one, so top() is the lower edge.
  return {low, high};
}

}  // namespace

std::vector<QPointF> SpreadApart(const std::vector<QPointF>& points, const std::vector<double>& diameters) {
  std::vector<QPointF> placed = points;
  for (int round = 0; round < kMostRounds; ++round) {
    bool moved = false;
    for (std::size_t a = 0; a < placed.size(); ++a) {
      for (std::size_t b = a + 1; b < placed.size(); ++b) {
        const QPointF between = placed[b] - placed[a];
        const double distance = Length(between);
        // Diameters of 100 and 60 need 80 between the centres; at 50 apart they overlap by 30, and
        // each mark moves 15.
        const double overlap = (diameters[a] + diameters[b]) / 2 - distance;
        if (overlap <= kTolerance) continue;
        // Marks on one point part sideways, the first to the left.
        const QPointF away = distance > kTolerance ? between / distance : QPointF(1, 0);
        placed[a] -= away * (overlap / 2);
        placed[b] += away * (overlap / 2);
        moved = true;
      }
    }
    if (!moved) break;
  }
  for (std::size_t i = 0; i < placed.size(); ++i) placed[i] -= points[i];
  return placed;
}

void MarkSpreader::Update() {
  const Node* holder = GetNode();
  std::vector<Node*> marks;
  std::vector<QPointF> points;
  std::vector<double> diameters;
  for (Node* child : holder->Children()) {
    if (!child->IsActive() || !child->GetComponent<SignButton>()) continue;
    marks.push_back(child);
    // An anchor of 0.25 on a holder 800 wide is 200, in the same units as the diameters.
    points.emplace_back(child->AnchorMin().x() * holder->width(), child->AnchorMin().y() * holder->height());
    diameters.push_back(std::max(child->width(), child->height()));
  }
  const std::vector<QPointF> offsets = SpreadApart(points, diameters);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (Length(marks[i]->AnchoredPosition() - offsets[i]) > kTolerance)
      marks[i]->SetAnchoredPosition(offsets[i]);
  }
}

double LiftClearOf(const QRectF& area, double aspect, const QRectF& button, double gap) {
  const double width = std::min(area.width(), area.height() * aspect);
  const double height = width / aspect;
  const QRectF note(area.center() - QPointF(width, height) / 2, QSizeF(width, height));
  const QRectF kept_clear = button.adjusted(-gap, -gap, gap, gap);
  if (!note.intersects(kept_clear)) return 0;
  // With the area's lower edge at 100, a button that reaches up to 200 and a gap of 20, the lift
  // is 120.
  return std::max(0.0, kept_clear.bottom() - area.top());
}

void NoteClearance::Update() {
  Node* note = GetNode();
  const Node* area = note->ParentNode();
  const Node* frame = area ? area->ParentNode() : nullptr;
  if (!imposer_ || !button_ || !frame) return;
  // The area as it lies unzoomed and unpanned: zoom pushes each of its edges outward.
  const double zoom = imposer_->ZoomCf();
  // At a zoom of 100 and no pan, edges at -100 and 1300 come back to 0 and 1200.
  const QRectF unzoomed =
      RectIn(*area, *frame).adjusted(zoom, zoom, -zoom, -zoom).translated(-imposer_->Delta());
  // A hidden button takes no room, and the note gets its whole area back.
  const double lift = button_->IsActiveInHierarchy()
                          ? LiftClearOf(unzoomed, note->AspectRatio(), RectIn(*button_, *frame), gap_)
                          : 0;
  if (std::abs(note->OffsetMin().y() - lift) > kTolerance) note->SetOffsetMin({0, lift});
}

}  // namespace valmora
