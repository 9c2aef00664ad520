#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

// The user-data stores that can be moved to another computer and back, and the kinds of
// transfer the export and import dialog offers for them (even kinds import, odd ones export).
enum class TUserDataStore : std::uint8_t {
  Equipment,    // the equipment editor's catalogue
  Journal,      // the expert's journal with its clients
  TextStack,    // the text stack
  Comparables,  // the comparables database
};

struct TExpImpKindTexts {
  const char* title;
  const char* label;
  const char* action;
  bool olderVersionButton;
};

inline constexpr std::uint8_t kExpImpKindCount = 8;

// The texts of a kind; any other kind gets the dialog's design texts.
TExpImpKindTexts ExpImpKindTexts(std::uint8_t kind);
bool IsExportKind(std::uint8_t kind);
TUserDataStore StoreOfKind(std::uint8_t kind);

// The store's files in the user data folder, in the order the archive holds them.
const std::vector<AnsiString>& StoreFileNames(TUserDataStore store);
// The name of the store's archive in the folder of an export.
AnsiString StoreArchiveName(TUserDataStore store);
