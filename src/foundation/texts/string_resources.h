// The fixed texts of the screens, in the language in effect.
#pragma once

#include <QObject>
#include <QString>

#include "foundation/model/sign_type.h"

namespace valmora {

// A namespace of its own lets templates name the keys through its meta-object.
namespace TextKeys {
Q_NAMESPACE

enum class StringResources {
  Null,
  Autodetect,
  Settings,
  AppName,
  AboutBnk,
  LumenSign,
  LoupeSign,
  InclineSign,
  TouchSign,
  CheckSign,
  MoveCameraOnBnk,
  AlignFrameWithBnk,
  AppNotAcceptSign,
  NotShowAny,
  Description,
  Audio,
  Action,
  Frames,
  Relief,
  SignsOfAuthenticity,
  Language,
  CurrentLanguage,
  NightMode,
  AutoRotate,
  ShowHelps,
  HowCheckAuthenticity,
  Instruction,
  License,
  AboutApp,
  MoveCameraOnBanknoteImagePath,
  SignAcceptedImagePath,
  SignNotAcceptedImagePath,
  BanknoteNotFoundImagePath,
  Rub2000,
  Rub200,
  BnkDescription,
  Camera,
  AutoDetectDescription,
  AppSettingsDescription,
  MeridaneLogoImage,
  ExploreTheBanknote,
  DetermineNominalBanknote,
  Continue,
  View,
  Manual,
  AboutAppDescription,
  LumenSignActionHelp,
  LoupeSignActionHelp,
  InclineSignActionHelp,
  TouchSignActionHelp,
  Rub,
  Hide,
  RotateBanknote,
  HowItWork,
  Debug,
  Auto,
  Rubles,
  IdentifyBanknote,
  NotAccessToTheCamera,
  DynamicLumenSign,
  DynamicLoupeSign,
  DynamicInclineSign,
  DynamicTouchSign,
  Support,
  MainPage,
  InfoPage,
  GoToBanknote,
  RecognizeResult,
  BanknoteSigns,
  AppNotAcceptSignLong,
  AnotherBanknote,
  Accept,
  NotAccept,
  LicenseAgreementText,
  Feedback,
  SignCheckRecomendationsText,
  TryItYourself,
  DisplayOrientaion,
  Portrait,
  Landscape,
  AppHelp1,
  AppHelp2,
  AppHelp3,
  AppHelp4,
  AppHelp5,
  AppHelp6,
  AppHelp7,
  AppHelp8,
  AppHelp9,
  AppHelp10,
  AppHelp11,
  Next,
  StepOf,
  OpenLinkInBrowser,
  Yes,
  No,
  Bnk10RubBackTurnOver,
  AppNotAcceptSignLongLine1,
  AppNotAcceptSignLongLine2,
  OpenAppSettings,
  NotAccesToCameraAndFiles,
  NotAccesToCamera,
  NotAccesToFiles,
  BnkNominalAndModificationFound,
  CheckSignBtnText,
  SearchSignFeatures,
  AppNotGarantSignCheck,
  SignsDefined,
  SignsNotDefined,
  TryAgain,
  Repeat,
  SignCheckHelp1Text,
  SignCheckHelp24Text,
  SignCheckHelp3Text,
  FeaturesSearchResult,
  AppHelp12,
  Close,
  NegResultInfoText,
  BnkNotFound,
  BnkModificationWarningText,
  BnkWarningText,
  TryAgainResultInfoText,
  SendReviewBtnText,
  DoYouLikeReviewText,
  Review,
  Later,
  News,
  Message,
  Cancel,
  DeleteNewsWarningText,
  NotificationSettings,
  DateFrom,
  NotificationSettingsWarning,
  OpenNotificationSettingsButton,
  Bnk100RubBackTurnOver,
};
Q_ENUM_NS(StringResources)

}  // namespace TextKeys

using TextKeys::StringResources;

// A value that is no key gives its number in square brackets.
namespace StringResourcesEng {
QString GetResource(StringResources key);
}
namespace StringResourcesRus {
QString GetResource(StringResources key);
}

// English when that is the language in effect, otherwise Russian.
namespace StringResourcesHelper {
QString GetResource(StringResources key);
}

namespace SignTypeConverters {

// "Look" and "Check by looking"; empty for no type.
QString GetSignTypeDescription(SignType type);
QString GetSignTypeDynamicDescription(SignType type);

}  // namespace SignTypeConverters
}  // namespace valmora
