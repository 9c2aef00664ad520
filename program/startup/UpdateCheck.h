#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class TTaxaroVersion;

// The update information: an ini file on the maker's server telling whether a newer program
// or web automation library exists, what changed, where the installer lies, how large it is
// and what its SHA-256 digest is, which notices users should read and which online services
// are blocked (see docs/update-information.md).

// What a check hands back.
struct UpdateFindings {
  // "TXASize".
  std::int64_t installerSize = 0;
  // "TXAVersion" as written ("není" when missing).
  AnsiString foundVersion;
  // The size in decimal followed by " bajtů".
  AnsiString sizeText;
  // Set only when an entry of [URL] applies, together with the digest that [SHA256] gives
  // under the same key (empty when it gives none).
  AnsiString installerAddress;
  AnsiString installerSha256;
};

// Results of a check.
enum : int { ucFailed = -1, ucNothing = 0, ucNotices = 1, ucNewer = 100 };

// The address of the update information: https on the update host of the services file (empty
// when none is set) unless set otherwise (tests point it at their own server). Set returns the
// one it replaces.
AnsiString UpdateInfoAddress();
AnsiString SetUpdateInfoAddress(AnsiString address);

// Asks the installed web automation library for its version text (empty when it is missing
// or cannot tell). Set returns the query it replaces.
using WebDeskVersionQuery = std::function<AnsiString()>;
WebDeskVersionQuery SetWebDeskVersionQuery(WebDeskVersionQuery query);

// Downloads the update information, reloads the service blocks from it and, with a line list,
// lists the notices and what changed in every newer version. Failures give ucFailed and,
// with showMessages, a message box. A cancel flag that turns true ends the download.
int CheckForUpdate(std::vector<AnsiString>* lines, UpdateFindings& found, bool showMessages,
                   const std::atomic<bool>* cancel = nullptr);

// The same for the version history: with allVersions every version's notes are listed and the
// last [URL] entry that applies gives the installer.
int CheckForUpdateWithHistory(std::vector<AnsiString>* lines, UpdateFindings& found, bool showMessages,
                              bool allVersions);
