#pragma once

#include <cstdint>

// The kinds of transfer the user-data export and import dialog is opened for, one import and
// one export for each store (equipment catalogue, expert's journal, text stack, comparables
// database; even kinds import, odd ones export), and the texts each shows.

struct TExpImpKindTexts {
  const char* title;
  const char* label;
  const char* action;
  bool olderVersionButton;
};

inline constexpr std::uint8_t kExpImpKindCount = 8;

// The texts of a kind; any other kind gets the dialog's design texts.
TExpImpKindTexts ExpImpKindTexts(std::uint8_t kind);
