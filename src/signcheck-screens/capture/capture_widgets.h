// The small components of the check screen.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

namespace SignCheckVq {
struct FindResult;
}

// Holds a packaged picture in its raw image only while that is shown: the screen has a dozen large ones.
class PictureWhileShown : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString path MEMBER path_)

 protected:
  void Awake() override { Load({}); }
  void OnEnable() override { Load(path_); }
  void OnDisable() override { Load({}); }

 private:
  void Load(const QString& path) const;

  QString path_;
};

// Colours its button's "RawImage" and "Text [lbl]" by whether the button can be pressed.
class CheckBanknoteButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Update() override;
};

// The debug panel's five points: green when won, red when lost, yellow when not measured.
class SignCheckResultRowsController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* atomRow MEMBER AtomRow)
  Q_PROPERTY(valmora::RawImage* bwRow MEMBER BWRow)
  Q_PROPERTY(valmora::RawImage* patternRow MEMBER PatternRow)
  Q_PROPERTY(valmora::RawImage* macroRow MEMBER MacroRow)
  Q_PROPERTY(valmora::RawImage* sparkRow MEMBER SPARKRow)

 public:
  std::array<RawImage*, 5> AllRows() const { return {AtomRow, BWRow, PatternRow, MacroRow, SPARKRow}; }
  void UpdateSignCheckResultRows(const SignCheckVq::FindResult& result);

 private:
  RawImage *AtomRow = nullptr, *BWRow = nullptr, *PatternRow = nullptr, *MacroRow = nullptr,
           *SPARKRow = nullptr;
};

}  // namespace valmora
