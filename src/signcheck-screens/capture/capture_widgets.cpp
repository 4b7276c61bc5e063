/*
 * Keeps the check screen's small widgets in step with its state: pictures are loaded and dropped
 * as they are shown and hidden, the button's colours are set again on each update, and the result
 * rows are coloured when a new result is passed in.
 */
#include "signcheck-screens/capture/capture_widgets.h"

#include "foundation/files/texture_manager.h"
#include "platform/engine/widgets/label.h"
#include "signcheck/result/find_result.h"

namespace valmora {
namespace {

// A missing measurement outranks the outcome: won but not measured is still yellow.
QColor ColourOfPoint(bool won, bool measured = true) {
  if (!measured) return Qt::yellow;
  return won ? Qt::green : Qt::red;
}

}  // namespace

void PictureWhileShown::Load(const QString& path) const {
  // The cast is to a reference, so a node that is not a RawImage throws std::bad_cast.
  dynamic_cast<RawImage&>(*GetNode()).SetTexture(TextureManager::GetTexture(path));
}

void CheckBanknoteButton::Update() {
  const Node& button = *GetNode();
  const QColor colour = button.isEnabled() ? QColor(0, 255, 233) : QColor(143, 161, 173);
  // A child that is missing or of another type is skipped.
  if (auto* image = qobject_cast<RawImage*>(button.Find("RawImage"))) image->SetColor(colour);
  if (auto* label = qobject_cast<Label*>(button.Find("Text [lbl]"))) label->SetColor(colour);
}

void SignCheckResultRowsController::UpdateSignCheckResultRows(const SignCheckVq::FindResult& result) {
  AtomRow->SetColor(ColourOfPoint(result.HasWaveAtomPoint()));
  // Inverted, because a black and white image loses this point.
  BWRow->SetColor(ColourOfPoint(!result.IsBlackWhiteImage()));
  PatternRow->SetColor(ColourOfPoint(result.HasPatternPoint()));
  // Both counts must be non-zero to count as measured: 3 and 0 give yellow.
  MacroRow->SetColor(ColourOfPoint(result.HasMicroelementsPoint(),
                                   result.MicroelementsCount && result.MicroelementsAvailableCount));
  SPARKRow->SetColor(ColourOfPoint(result.SparkResult(), result.IsSparkCalculate));
}

}  // namespace valmora
