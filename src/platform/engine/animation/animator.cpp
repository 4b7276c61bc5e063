/*
 * Moves properties and emits cues as the engine's clock advances. Play puts a clip on its layer
 * and lets its curves bind their properties; each frame then advances the layer's time, applies
 * the curves and emits the cues that were passed. Time is counted in runs of the clip, so 1 is one
 * full duration. A clip's Begin has to come before its Apply, which writes through what Begin has
 * bound.
 */
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/engine/clock.h"

namespace valmora {

void Curve::Begin() {
  driven_ = QQmlProperty(target_, property_);
  if (!driven_.isWritable()) Log::Warning("A curve cannot write \"" + property_.toStdString() + "\"");
  initial_ = driven_.read().toDouble();
}

// With values 0, 100, 0 at times 0, 0.2, 1 and linear easing, time 0.1 is halfway to the second
// value and writes 50.
void Curve::Apply(double time) {
  if (values_.isEmpty() || !driven_.isWritable()) return;
  qsizetype passed = 0;
  while (passed + 1 < values_.size() && TimeOf(passed + 1) <= time) ++passed;

  double value = ValueOf(passed);
  if (driven_.propertyType() == QMetaType::Bool) {
    driven_.write(value != 0);
    return;
  }
  // The loop stopped because the next time is still ahead, and this one is behind, so the divisor
  // is above 0. Before the first time, the first value holds.
  if (passed + 1 < values_.size() && time > TimeOf(passed)) {
    const double progress = (time - TimeOf(passed)) / (TimeOf(passed + 1) - TimeOf(passed));
    const QEasingCurve easing(static_cast<QEasingCurve::Type>(easing_));
    value = std::lerp(value, ValueOf(passed + 1), easing.valueForProgress(progress));
  }
  driven_.write(value);
}

// Without times, three values fall at 0, 0.5 and 1. Index 0 is handled apart because a single
// value would divide 0 by 0.
double Curve::TimeOf(qsizetype index) const {
  return times_.value(index,
                      index == 0 ? 0 : static_cast<double>(index) / static_cast<double>(values_.size() - 1));
}

double Curve::ValueOf(qsizetype index) const {
  return index == 0 && from_current_ ? initial_ : values_[index];
}

void Clip::Begin() {
  for (QObject* part : parts_) {
    if (auto* curve = qobject_cast<Curve*>(part)) curve->Begin();
  }
}

void Clip::Apply(double time) {
  // A clip without a duration shows its end at once. A looping one at 2.25 shows 0.25.
  const double within = DurationMs <= 0 ? 1 : Loops ? time - std::floor(time) : std::min(time, 1.0);
  for (QObject* part : parts_) {
    if (auto* curve = qobject_cast<Curve*>(part)) curve->Apply(within);
  }
}

QList<Cue*> Clip::CuesBetween(double from, double to) const {
  QList<Cue*> due;
  for (QObject* part : parts_) {
    auto* cue = qobject_cast<Cue*>(part);
    if (!cue) continue;
    // The latest moment of the cue up to `to`: a looping cue at 0.5 with `to` 2.7 gives 2.5. The
    // bound of 0 keeps a cue that is still ahead in the first run from landing before it.
    const double moment = cue->At + (Loops ? std::max(0.0, std::floor(to - cue->At)) : 0);
    if (from < moment && moment <= to) due.append(cue);
  }
  std::ranges::stable_sort(due, {}, &Cue::At);
  return due;
}

void Animator::Play(const QString& state, double normalized_time) {
  const auto clip = std::ranges::find(clips_, state, &Clip::Name);
  if (clip == clips_.end()) {
    Log::Warning("The animator has no state \"" + state.toStdString() + "\"");
    return;
  }
  // Creates the layer at need. A cue may do this while Animate walks the map, because inserting
  // into a std::map leaves iterators and references valid.
  Layer& layer = layers_[(*clip)->Layer];
  // The weight is kept; the higher count tells a running Advance that its clip was replaced.
  layer = {*clip, normalized_time, layer.weight, true, layer.plays + 1};
  layer.clip->Begin();
  if (IsEnabled()) Show(layer);
}

float Animator::LayerWeight(int layer) const {
  return layers_.contains(layer) ? layers_.at(layer).weight : 0;
}

QString Animator::CurrentState(int layer) const {
  return layers_.contains(layer) && layers_.at(layer).clip ? layers_.at(layer).clip->Name : QString();
}

double Animator::NormalizedTime(int layer) const {
  return layers_.contains(layer) ? layers_.at(layer).time : 0;
}

void Animator::Awake() {
  // A state that was played before this call wins over the default.
  if (!default_state_.isEmpty() && CurrentState().isEmpty()) Play(default_state_);
}

void Animator::OnEnable() {
  // Play shows nothing while the animator is disabled, so the values are applied here.
  for (const auto& [index, layer] : layers_) Show(layer);
}

void Animator::Animate() {
  for (auto& [index, layer] : layers_) {
    if (layer.clip) Advance(layer);
  }
}

void Animator::Show(const Layer& layer) const {
  if (layer.clip && layer.weight > 0) layer.clip->Apply(layer.time);
}

void Animator::Advance(Layer& layer) {
  const Clip& clip = *layer.clip;
  // CuesBetween leaves out its lower end. Starting a hair earlier lets a cue at the starting time,
  // such as 0, come once.
  const double before = std::exchange(layer.fresh, false) ? std::nextafter(layer.time, -1.0) : layer.time;
  layer.time += clip.DurationMs > 0 ? Speed * Clock::DeltaTime() * 1000 / clip.DurationMs : 1;
  // Nothing moved, as at speed 0, or the clip had already ended before this frame. The frame that
  // crosses 1 still goes on, which writes the final values and gives the last cues.
  if (layer.time == before || (before >= 1 && !clip.Loops)) return;
  Show(layer);

  // A cue may start another state, or end this animator.
  const int plays = layer.plays;
  for (Cue* cue : clip.CuesBetween(before, layer.time)) {
    if (layer.plays == plays && IsActiveAndEnabled()) emit cue->reached();
  }
}

void PlayState(const Node* node, const QString& state) {
  if (auto* animator = node ? node->GetComponent<Animator>() : nullptr) animator->Play(state);
}

}  // namespace valmora
