// The check screen's controller: which note is checked, and the analysis running in the background.
#pragma once

#include <functional>
#include <future>

#include "signcheck-screens/capture/sign_checker_ui.h"
#include "signcheck/sign_checkers.h"

namespace valmora {

// Name it before SignCheckerUI, whose help needs the selected note.
class SignChecker : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::SignCheckerUI* signCheckerUI MEMBER ui_)

 public:
  // Starts the analysis. Its worker shares the modules and the photos, so the screen may go at any time.
  // False for an unknown note, without a straight photo or modules, and while another check runs.
  bool CheckSign(cv::Mat straight, cv::Mat tilted);
  bool IsNeedTwoPositionsForScan() const { return ui_->SelectedNote() != nullptr; }
  // False when the analysis could not be loaded with the screen; the screen then says so, and takes no photo.
  bool CanCheck() const { return modules_ != nullptr; }

  Q_INVOKABLE void OnResultPanelRightClick() { ui_->ResultPanel->SetActive(false); }
  Q_INVOKABLE void OnResultPanelNotRightClick() { ui_->ResultPanel->SetActive(false); }

  Nominal CurrentBnkNominal = Nominal::Unknown;
  // What the worker runs; a test may hold it back.
  std::function<decltype(SignCheckVq::RunSignCheck)> Analysis = SignCheckVq::RunSignCheck;

 protected:
  void Awake() override { modules_ = std::make_shared<SignCheckVq::SignCheckModules>(); }
  void Start() override;
  void Update() override;

 private:
  void FollowSelector();

  SignCheckerUI* ui_ = nullptr;
  std::shared_ptr<SignCheckVq::SignCheckModules> modules_;  // Null when a network could not be read.
  std::future<SignCheckVq::FindResult> _findResult;         // Valid from CheckSign to the hand-off.
};

}  // namespace valmora
