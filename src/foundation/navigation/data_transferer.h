// What survives a change of screen. It lasts as long as the process; main thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

#include "foundation/model/sign_type.h"

namespace valmora {

namespace BackTargets {
Q_NAMESPACE
QML_NAMED_ELEMENT(Scenes)

enum class Scenes {
  FirstScene,
  DetectScene,
  AllSignsScene,
  SignInfoScene,
  SettingsScene,
  AppInfoScene,
  SignCheckScene,
  DetectResultScene
};
Q_ENUM_NS(Scenes)
}  // namespace BackTargets

using BackTargets::Scenes;

// A note as texts, each empty when none is chosen.
struct BanknoteData {
  QString Nominal;       // "5000"
  QString Modification;  // "2010"
  QString Side;          // "1" for the front, "2" for the back.
  SignType SelectedSignType = SignType::Null;

  // Keeps the selected type.
  void SetNote(const QString& nominal, const QString& modification, const QString& side) {
    *this = {nominal, modification, side, SelectedSignType};
  }
  bool operator==(const BanknoteData&) const = default;
};

namespace DataTransferer {

// Where the next going back leads.
inline std::optional<Scenes> BackScene;
// The note being looked at, and the id of its chosen feature.
inline BanknoteData TransferObject;
inline std::optional<std::int64_t> SignInfoObject;
inline bool IsLoadLicenseAgreementSceneFromAppInfo = false;

}  // namespace DataTransferer

// The check's screens add the verdict to this holder.
namespace SignCheckResultTransferObject {
// The verdict screen is entered by going back, so it stays silent.
inline bool IsBackActionForSignCheckResult = false;
}  // namespace SignCheckResultTransferObject

}  // namespace valmora
