// Named states that move properties along curves and give cues, on the engine's clock.
//
//   Animator {
//       Clip {
//           name: "MenuShowing"; duration: 250
//           Curve { target: panel; property: "anchoredPosition.x"; values: [-900, 0] }
//           Cue { at: 1; onReached: controller.OnMenuShown() }
//       }
//   }
#pragma once

#include <QEasingCurve>
#include <QQmlListProperty>
#include <QQmlProperty>
#include <map>

#include "platform/engine/scene/component.h"

namespace valmora {

// Moves one property through its values. A boolean keeps each value until the next.
class Curve : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* target MEMBER target_)
  Q_PROPERTY(QString property MEMBER property_)
  Q_PROPERTY(QList<double> values MEMBER values_)
  // When each value is reached, 0 to 1; evenly spread when left out.
  Q_PROPERTY(QList<double> times MEMBER times_)
  // An Easing type, applied between each two values.
  Q_PROPERTY(int easing MEMBER easing_)
  // Starts from the property's present value in place of the first.
  Q_PROPERTY(bool fromCurrent MEMBER from_current_)

 public:
  void Begin();
  void Apply(double time);

 private:
  double TimeOf(qsizetype index) const;
  double ValueOf(qsizetype index) const;

  QObject* target_ = nullptr;
  QString property_;
  QList<double> values_;
  QList<double> times_;
  int easing_ = QEasingCurve::InOutSine;
  bool from_current_ = false;
  QQmlProperty driven_;
  double initial_ = 0;
};

// An animation event.
class Cue : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double at MEMBER At)

 public:
  double At = 1;  // 0 to 1.

 signals:
  void reached();
};

// One state of an animator.
class Clip : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name MEMBER Name)
  Q_PROPERTY(double duration MEMBER DurationMs)
  Q_PROPERTY(int layer MEMBER Layer)
  Q_PROPERTY(bool loop MEMBER Loops)
  Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
  Q_CLASSINFO("DefaultProperty", "parts")

 public:
  QQmlListProperty<QObject> Parts() { return {this, &parts_}; }

  void Begin();
  void Apply(double time);
  // The cues that lie after `from` and up to `to`, counted in runs of the clip.
  QList<Cue*> CuesBetween(double from, double to) const;

  QString Name;
  double DurationMs = 0;
  int Layer = 0;
  bool Loops = false;

 private:
  QList<QObject*> parts_;
};

// Each layer plays one clip. A clip that has ended leaves its last values and writes no more.
class Animator : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<valmora::Clip> clips READ Clips)
  Q_PROPERTY(QString defaultState MEMBER default_state_)
  Q_PROPERTY(double speed MEMBER Speed)
  Q_CLASSINFO("DefaultProperty", "clips")

 public:
  QQmlListProperty<Clip> Clips() { return {this, &clips_}; }

  // Starts the state on its clip's layer and applies its values at once. An unknown state is logged.
  Q_INVOKABLE void Play(const QString& state, double normalized_time = 0);

  // A layer above 0 starts with weight 0, and shows its clip only while its weight is above 0.
  void SetLayerWeight(int layer, float weight) { layers_[layer].weight = weight; }
  float LayerWeight(int layer) const;

  // Empty and 0 before the layer's first state. The time counts runs of the clip and goes on past 1.
  QString CurrentState(int layer = 0) const;
  double NormalizedTime(int layer = 0) const;

  double Speed = 1;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Animate() override;

 private:
  struct Layer {
    Clip* clip = nullptr;
    double time = 0;
    float weight = 0;
    bool fresh = false;  // Its cues at the starting time are still to come.
    int plays = 0;
  };

  void Show(const Layer& layer) const;
  void Advance(Layer& layer);

  QList<Clip*> clips_;
  QString default_state_;
  std::map<int, Layer> layers_{{0, {.weight = 1}}};
};

// Plays a state of the node's animator; nothing without a node or an animator.
void PlayState(const Node* node, const QString& state);

}  // namespace valmora
