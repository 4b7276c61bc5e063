// The image targets of the recognition scenes: one for each side of each modification.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/model/banknote.h"
#include "platform/tracker/ar_session.h"
#include "recognition/detection/lib_ar_target.h"

namespace valmora {

const std::vector<Banknote>& NotesWithTargets();

// The tracker's name for the note's target, "5000-2010-1", and back. Any other name gives a note of Unknowns.
std::string TargetNameOf(const Banknote& note);
Banknote NoteOfTarget(std::string_view name);

// "[Bnk5000;Year2010;Front]"
std::string TargetText(const Banknote& note);

// A target that only logs when it is found and lost.
class ArBanknoteTarget : public tracker::ImageTargetController {
 public:
  ArBanknoteTarget(std::shared_ptr<tracker::ARSession> session, const Banknote& note);

  LibARTarget Target;

 protected:
  virtual void OnFound();
  virtual void OnLost();
};

}  // namespace valmora
