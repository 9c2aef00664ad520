#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

struct SelItem;

// One item of the menu through which a selection box offers its choices.
struct TKXChoiceMenuEntry {
  enum eKind : std::uint8_t { ckChoice, ckGroup, ckMore };

  eKind kind = ckChoice;
  AnsiString text;
  // The choice's id (choices only).
  std::uint32_t id = 0;
  bool enabled = true;
  // The item starts a new column, with a bar before it.
  bool barBreak = false;
  // The image shown, -1 for none.
  int imageIndex = -1;
  std::vector<TKXChoiceMenuEntry> children;
};

// The text of the item that continues a level which reached the column limit.
const char* MoreChoicesText();

// How many items fit in one column of a screen of that height with items of that text height.
int MenuColumnItemsForScreen(int screenHeight, int textHeight);
// The number of items after which a level goes on in a "Další..." submenu: four fifths of a
// screen column, and never below two, so that each level holds at least one choice.
int MenuColumnLimit(int columnItems);

// The menu of the table: groups become submenus, a level that would reach the column limit
// ends in "Další..." holding the rest of it, and with breakCount non-zero every entry whose
// table position is a multiple of it starts a new column. Continuation by count applies
// unless breakCount is non-zero and below the limit. Images are kept when withImages is set.
std::vector<TKXChoiceMenuEntry> BuildChoiceMenu(const SelItem* table, int columnLimit, int breakCount, bool withImages);
