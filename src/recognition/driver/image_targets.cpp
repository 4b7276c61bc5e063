/*
 * Holds the table of notes that have an image target and translates between a note and its
 * target's name. ArBanknoteTarget registers with the tracker under that name and logs when the
 * target is found or lost.
 */
#include "recognition/driver/image_targets.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {
namespace {

// The table has 23 pairs of nominal and year, which give 46 notes, each front directly before its
// back.
std::vector<Banknote> ListNotes() {
  using enum Modification;
  const std::pair<Nominal, std::vector<Modification>> series[] = {
      {Nominal::Bnk5, {Year1997}},
      {Nominal::Bnk10, {Year1997, Year2004}},
      {Nominal::Bnk50, {Year1997, Year2004}},
      {Nominal::Bnk100, {Year1997, Year2004, Year2014, Year2015, Year2018, Year2022}},
      {Nominal::Bnk200, {Year2017}},
      {Nominal::Bnk500, {Year1997, Year2004, Year2010}},
      {Nominal::Bnk1000, {Year1997, Year2004, Year2010, Year2025}},
      {Nominal::Bnk2000, {Year2017}},
      {Nominal::Bnk5000, {Year1997, Year2010, Year2023}},
  };
  std::vector<Banknote> notes;
  for (const auto& [nominal, years] : series) {
    for (const Modification year : years) {
      notes.push_back({nominal, year, Side::Front});
      notes.push_back({nominal, year, Side::Back});
    }
  }
  return notes;
}

}  // namespace

// Built once, at the first call, so references and iterators into it stay valid.
const std::vector<Banknote>& NotesWithTargets() {
  static const std::vector<Banknote> notes = ListNotes();
  return notes;
}

std::string TargetNameOf(const Banknote& note) {
  return Format("{0}-{1}-{2}", note.GetNominalLong(), note.GetModificationLong(), note.GetSideLong());
}

// Nothing is parsed: the name of each listed note is formatted and compared, so both directions
// agree by construction.
Banknote NoteOfTarget(std::string_view name) {
  const auto note = std::ranges::find(NotesWithTargets(), name, TargetNameOf);
  return note == NotesWithTargets().end() ? Banknote() : *note;
}

std::string TargetText(const Banknote& note) {
  return Format("[{0};{1};{2}]", note.Nominal, note.Modification, note.Side);
}

ArBanknoteTarget::ArBanknoteTarget(std::shared_ptr<tracker::ARSession> session, const Banknote& note)
    : ImageTargetController(std::move(session), TargetNameOf(note)),
      Target{note.Nominal, note.Modification, note.Side} {
  // The lambdas call virtual methods, so a derived class's override is reached. They hold this, so
  // the object must stay at its address.
  TargetFound = [this] { OnFound(); };
  TargetLost = [this] { OnLost(); };
}

void ArBanknoteTarget::OnFound() { Log::Info(Format("Target {0} Found", TargetText(Target.Banknote()))); }

void ArBanknoteTarget::OnLost() { Log::Info(Format("Target {0} Lost", TargetText(Target.Banknote()))); }

}  // namespace valmora
