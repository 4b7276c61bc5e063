/*
 * Sizes the nodes of a description panel from the measures of other nodes, taking a layout group's
 * paddings off the width of the texts. The sliding panel repeats this on each update, the fixed
 * one does it once at its start, and the element that follows another acts when the room has
 * changed by a unit or more.
 */
#include "catalogue/feature/panel_sizing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/widgets/layout.h"

namespace valmora {
namespace {

constexpr double kBottomBarHeight = 274;

void FitTexts(std::initializer_list<Node*> texts, double width, const LayoutGroup& group) {
  for (Node* text : texts) text->SetWidthDelta(width - group.LeftPadding - group.RightPadding);
}

}  // namespace

void SignDescriptionPanelController::Update() {
  const LayoutGroup& group = *DescriptionContent->GetComponent<LayoutGroup>();
  const double width = ObjectTextDescription->width();
  Shadow->SetWidthDelta(width);
  ScrollView->SetWidthDelta(width);
  FitTexts({TextSignName, TextSignDescription}, width, group);

  const double open = ObjectTextDescription->height();
  // A title taller than the panel would make the closed height exceed the open one and turn the
  // slide round, hence the limit.
  const double closed = std::min(TextSignName->height() + 2 * group.TopPadding, open);
  CanvasContent->SetOffsetMin({0, closed + (open - closed) * PanelPosition + kBottomBarHeight});
}

void StaticSignDescriptionPanelController::Start() {
  FitTexts({Title, Description}, ScrollView->width(), *DescriptionContent->GetComponent<LayoutGroup>());
}

void MagneeteLeftToRight::Update() {
  if (!ElTransform || !MagneeteTo) return;
  const double room = -MagneeteTo->OffsetMax().x();
  // The starting value of -1 is a full unit away from 0, so even a room of 0 is applied the first
  // time.
  if (std::abs(lastOffsetRight - room) < 1) return;
  lastOffsetRight = room;
  ElTransform->SetWidthDelta(room);
}

}  // namespace valmora
