// The panel that slides over a catalogue screen with a title, a long description and their narration.
#pragma once

#include "foundation/audio/audio_control_script.h"
#include "foundation/database/string_db_helper.h"
#include "foundation/layout/imposer.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/widgets/label.h"

namespace valmora {

class DescriptionPanelController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Animator* animator MEMBER Animator)
  Q_PROPERTY(int animatorLayer MEMBER AnimatorLayer)
  Q_PROPERTY(valmora::Label* bnkName MEMBER BnkName)
  Q_PROPERTY(valmora::Node* scrollViewContainer MEMBER ScrollViewContainer)
  Q_PROPERTY(valmora::Label* bnkDescription MEMBER BnkDescription)
  Q_PROPERTY(float currentPosition MEMBER CurrentPosition NOTIFY currentPositionChanged)
  Q_PROPERTY(float panelWidth MEMBER PanelWidth)
  Q_PROPERTY(float panelHeight MEMBER PanelHeight)
  Q_PROPERTY(valmora::Node* scrollableTransform MEMBER ScrollableTransform)
  Q_PROPERTY(valmora::AbstractBaseImposer* signInfoScreenImposer MEMBER SignInfoScreenImposer)
  Q_PROPERTY(valmora::Node* canvasContent MEMBER CanvasContent)
  Q_PROPERTY(valmora::Node* audioPlayer MEMBER AudioPlayer)
  Q_PROPERTY(valmora::AudioControlScript* audioControlScript MEMBER AudioControlScript)
  Q_PROPERTY(valmora::Node* buttonAudioPlay MEMBER ButtonAudioPlay)
  Q_PROPERTY(valmora::Node* buttonAudioStop MEMBER ButtonAudioStop)
  Q_PROPERTY(valmora::Node* appHelpPanelBg MEMBER AppHelpPanelBg)

 public:
  // A narration that is playing starts again with the new texts.
  void InitDescription(const StringResource& title, const StringResource& description);

  Q_INVOKABLE void Show();
  Q_INVOKABLE void Hide();
  Q_INVOKABLE void PlayAudio();
  Q_INVOKABLE void StopAudio();

  // On the feature screen: makes the note's area give way to the panel.
  void UpdatePanelOffsets();

  int AnimatorLayer = 0;
  bool IsShow = false;
  Node* AppHelpPanelBg = nullptr;  // Optional: kept as high as the header.

 signals:
  void currentPositionChanged();

 protected:
  void Start() override { AudioPlayer->SetActive(false); }
  void Update() override;

 private:
  void ShowPlayer(bool shown);
  void FitHeader();

  valmora::Animator* Animator = nullptr;
  Label* BnkName = nullptr;
  Node* ScrollViewContainer = nullptr;
  Label* BnkDescription = nullptr;
  float CurrentPosition = 0;  // 0 closed, 1 open.
  float PanelWidth = 0;
  float PanelHeight = 0;
  Node* ScrollableTransform = nullptr;
  AbstractBaseImposer* SignInfoScreenImposer = nullptr;
  Node* CanvasContent = nullptr;
  Node* AudioPlayer = nullptr;
  valmora::AudioControlScript* AudioControlScript = nullptr;
  Node* ButtonAudioPlay = nullptr;
  Node* ButtonAudioStop = nullptr;

  QStringList _audioFiles;
  StringResource _description;
  std::optional<Clock::time_point> initTextDt;  // When the label was blanked, until it gets its text.
  double lastPos = -1;
};

// Keeps a block as high as its title and its description together.
class DescriptionContentScaler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* name MEMBER Name)
  Q_PROPERTY(valmora::Node* description MEMBER Description)
  Q_PROPERTY(valmora::Node* descriptionContent MEMBER DescriptionContent)

 protected:
  void Update() override;

 private:
  Node* Name = nullptr;
  Node* Description = nullptr;
  Node* DescriptionContent = nullptr;
};

}  // namespace valmora
