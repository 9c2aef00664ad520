#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <string>

// The interbank data package (a ZIP archive) that carries the climate-risk provider's document:
// the document is the last entry whose name begins with "risk_package" (exact case).

// The most a package's risk document may hold; a larger entry is refused unread.
inline constexpr std::uint64_t kRiskPackageEntryLimit = 16u * 1024u * 1024u;

// The package's risk document into json. False with the Czech message to show (under the
// title "Chyba při načítání datového balíčku") when the package holds none or cannot be read.
bool ReadRiskPackage(std::string archive, std::string& json, TKXString& error);
