// How the feature screen presents a feature: where it looks, what it plays and what comes next.
#pragma once

#include <QPointF>
#include <span>

#include "foundation/database/sign_info.h"

namespace valmora {

// The point of the note picture that is brought to the middle, as fractions from its lower-left corner.
QPointF PivotOf(const SignInfoResult& sign);

// The state of the picture's animator that shows the feature; empty when there is none.
QString PreviewStateOf(const SignInfoResult& sign);

// In dynamic mode the picture of these keeps still, as the phone does the tilting.
bool KeepsStill(SignShowType type);

// The id `step` places on from `id`, round the ends; `id` itself when it is not among `ids`.
std::int64_t Neighbour(std::span<const std::int64_t> ids, std::int64_t id, int step);

}  // namespace valmora
