#pragma once

#include <cstdint>
#include <span>

// The pages of the options dialog in the order of their tabs (hidden pages included): the
// page's name, its tab caption, the group of the options record its frame edits (none for the
// services page), the group a reset of the page restores and whether the user can reach it.
struct OptionsPage {
  const char* name;
  const char* caption;
  const char* dataPath;
  std::uint8_t resetGroup;
  bool visible;
};

std::span<const OptionsPage> OptionsPages();

// Page indices by which the dialog and its callers name the pages.
enum OptionsPageIndex : int {
  opProgram = 0,
  opUser = 1,
  opAdresare = 2,
  opStranka = 3,
  opBanky = 4,
  opTisk = 5,
  opColor = 6,
  opVypocet = 7,
  opKomunikace = 8,
  opZnaleckyDenik = 9,
  opDPN = 10,
  opBrowser = 11,
  opMetodiky = 12,
  opSluzby = 13,
};
