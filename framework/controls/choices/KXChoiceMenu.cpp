/*
 * Turns a flat table of choices into a tree of menu entries. BuildChoiceMenu starts one
 * MenuBuilder, whose Fill calls itself for groups and for the overflow submenu; the calls share
 * position, so each goes on at the row where the last one stopped.
 */
#include "KXChoiceMenu.h"

#include "KXChoiceText.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstddef>

const char* MoreChoicesText() { return "Další..."_cp; }

// A screen 1080 high and text 15 high give 1080 / 16 - 2 = 65 items, from which MenuColumnLimit
// makes 52.
int MenuColumnItemsForScreen(int screenHeight, int textHeight) { return screenHeight / (textHeight + 1) - 2; }

int MenuColumnLimit(int columnItems) { return std::max(2, columnItems * 4 / 5); }

namespace {

struct MenuBuilder {
  const SelItem* table;
  int columnLimit;
  int breakCount;
  bool withImages;
  std::size_t position = 0;

  void Fill(std::vector<TKXChoiceMenuEntry>& level) {
    const bool countBased = !(breakCount != 0 && breakCount < columnLimit);
    int added = 0;
    for (; table[position].id != kSelItemEnd && table[position].id != kSelItemGroupEnd; ++position, ++added) {
      const SelItem& item = table[position];
      if (item.id == kSelItemGroupStart) {
        TKXChoiceMenuEntry group;
        group.kind = TKXChoiceMenuEntry::ckGroup;
        group.text = item.text ? item.text : "";
        group.enabled = table[position + 1].image_index != kSelItemDisabled;
        ++position;
        // Returns with position on the mark that ended the group; the loop's step then passes a
        // group end.
        Fill(group.children);
        level.push_back(std::move(group));
        // A group left open by the table ends the menu with it.
        if (table[position].id == kSelItemEnd) return;
        continue;
      }
      // With a limit of 10 and choices alone, nine stand here and the tenth place opens the
      // submenu, which takes the current row as its first.
      if (countBased && (added + 1) % columnLimit == 0) {
        TKXChoiceMenuEntry more;
        more.kind = TKXChoiceMenuEntry::ckMore;
        more.text = MoreChoicesText();
        Fill(more.children);
        level.push_back(std::move(more));
        return;
      }
      level.push_back(Choice(item));
    }
  }

  TKXChoiceMenuEntry Choice(const SelItem& item) const {
    TKXChoiceMenuEntry choice;
    choice.text = item.text ? item.text : "";
    choice.id = item.id;
    // position counts rows of the whole table, group marks too, not places in this level.
    choice.barBreak = breakCount > 0 && position != 0 && position % std::size_t(breakCount) == 0;
    choice.enabled = item.image_index != kSelItemDisabled;
    if (withImages && item.image_index != kSelItemNoImage && item.image_index != kSelItemDisabled) {
      choice.imageIndex = item.image_index;
    }
    return choice;
  }
};

}  // namespace

std::vector<TKXChoiceMenuEntry> BuildChoiceMenu(const SelItem* table, int columnLimit, int breakCount, bool withImages) {
  std::vector<TKXChoiceMenuEntry> menu;
  if (!table) return menu;
  // A limit of 1 would make Fill open submenu after submenu without passing a row, so at least 2
  // is needed.
  MenuBuilder builder{table, std::max(2, columnLimit), breakCount, withImages};
  builder.Fill(menu);
  return menu;
}
