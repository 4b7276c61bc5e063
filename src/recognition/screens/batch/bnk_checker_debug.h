// A developer's screen: runs the detector over a folder of photos of one note, and counts the answers.
#pragma once

#include <memory>

#include "platform/engine/clock.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/controls.h"
#include "platform/engine/widgets/label.h"
#include "recognition/screens/batch/batch_run.h"

namespace valmora {

// Holds the widgets and the latest run. The fields belong to the screen's thread; what it shares
// with the worker is the BatchRun alone.
class BnkCheckerDebug : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::InputField* directoryInput MEMBER DirectoryInput)
  Q_PROPERTY(valmora::Dropdown* nominalDropdown MEMBER NominalDropdown)
  Q_PROPERTY(valmora::Dropdown* sideDropdown MEMBER SideDropdown)
  Q_PROPERTY(valmora::Slider* progressSlider MEMBER ProgressSlider)
  Q_PROPERTY(valmora::Label* progressText MEMBER ProgressText)
  Q_PROPERTY(valmora::Label* resultText MEMBER ResultText)
  Q_PROPERTY(valmora::Node* startButton MEMBER StartButton)
  Q_PROPERTY(valmora::Node* stopButton MEMBER StopButton)

 public:
  Q_INVOKABLE void OnStartClick();
  // The worker still finishes the photo in hand.
  Q_INVOKABLE void OnStopClick();
  // The note chosen in the dropdowns. OnStartClick refuses it while its nominal or side is
  // Unknown.
  Banknote GetBanknote() const;

 protected:
  void Update() override;
  // The worker may outlive the screen for the length of one photo, which is fine because it
  // co-owns its run.
  void OnDestroy() override { OnStopClick(); }

 private:
  void OnStartShow();
  void OnStopShow();
  void UpdateResultTexts();
  void OnCompleteJob();

  InputField* DirectoryInput = nullptr;
  Dropdown *NominalDropdown = nullptr, *SideDropdown = nullptr;
  Slider* ProgressSlider = nullptr;
  Label *ProgressText = nullptr, *ResultText = nullptr;
  Node *StartButton = nullptr, *StopButton = nullptr;

  // Null until the first start. A stopped run stays here, so its counts remain on show.
  std::shared_ptr<BatchRun> run_;
  Clock::time_point startTime;
  // Empty until all photos of the current run are done. A run stopped earlier leaves it empty.
  std::optional<Clock::time_point> endTime;
  Clock::time_point lastUpdateTime = Clock::Now();
};

}  // namespace valmora
