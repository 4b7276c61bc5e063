// The outside addresses that the application leads to. These are configuration: a release sets its own.
#pragma once

#include <QString>
#include <map>

namespace valmora::Addresses {

inline constexpr char kStorePage[] = "market://details?id=example.tarvenna.valmora";

// Pages by the link ids of a fixed text.
using Links = std::map<QString, QString>;

inline const Links kLicenseLinks{
    {"KrvLicenseLink", "https://tarvenna.example/ru/licence"},
    {"KrvLicenseLinkEng", "https://tarvenna.example/en/licence"},
    {"KrvLink", "https://tarvenna.example/ru"},
    {"KrvLinkEng", "https://tarvenna.example/en"},
    {"KrvUnfitLink", "https://tarvenna.example/ru/banknotes/unfit"},
    {"KrvUnfitLinkEng", "https://tarvenna.example/en/banknotes/unfit"},
};

inline const Links kAboutLinks{
    {"KrvBanknotesLink", "https://tarvenna.example/ru/banknotes/5000"},
    {"EngKrvBanknotesLink", "https://tarvenna.example/en/banknotes/5000"},
    {"KrvLink", "https://tarvenna.example/ru"},
    {"EngKrvLink", "https://tarvenna.example/en"},
    {"MeridaneLink", "https://meridane.example/ru"},
    {"EngMeridaneLink", "https://meridane.example/en"},
};

}  // namespace valmora::Addresses
