/*
 * Edits a paragraph's tab stops as a list of entries with states and writes only the net changes
 * back. The header holds one table of stops, and a paragraph marks the slots it uses in a bit set.
 * LoadFrom turns the marked slots into entries, the find and delete calls move entries between
 * states, and Apply passes the new and deleted ones to SetTabPos.
 */
#include "framework/editor/dialogs/TabStopList.h"

#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Format.h"
#include "platform/wp/model/WPTextHeader.h"

#include <cmath>

namespace {

// The grid new stops are snapped to while the header rounds tabs: a quarter centimetre.
constexpr int kTabGrid = 142;

// The dialog and the model order right and centre differently, so kinds are mapped through a
// table; the mask keeps the index within its four entries.
std::uint8_t ModelKind(int kind) {
  static constexpr std::uint8_t kinds[] = {tkLeft, tkRight, tkCenter, tkDecimal};
  return kinds[kind & 3];
}

std::uint8_t DialogKind(std::uint8_t kind) {
  static constexpr std::uint8_t kinds[] = {tsLeft, tsCenter, tsRight, tsDecimal};
  return kinds[kind & 3];
}

}  // namespace

void TTabStopList::LoadFrom(const TTextHeader& header, const TParagraph& paragraph) {
  entries_.clear();
  const auto& tabs = header.Tabs();
  for (int slot = 0; slot < kTabCount && slot < int(tabs.size()); ++slot) {
    if (!paragraph.Attr.Tabs.test(std::size_t(slot))) continue;
    const TTabStop& tab = tabs[std::size_t(slot)];
    TabStopEntry entry;
    entry.Position = DisplayCentimeters(tab.Pos);
    entry.Kind = DialogKind(tab.Kind);
    // The shown position is a converted display value, so the exact twips are kept for finding the
    // stop again on removal.
    entry.StoredPosition = tab.Pos;
    entries_.emplace(int(entries_.size()), entry);
  }
}

int TTabStopList::FindOrAddTabStop(double position, int kind) {
  // Written as a negation so that NaN is refused as well.
  if (!(position > 0)) return -1;
  for (auto& [number, entry] : entries_) {
    // Positions are compared exactly, so the caller must pass a value rounded the same way as the
    // loaded ones.
    if (entry.Position != position || entry.Kind != kind) continue;
    if (entry.State == TabStopEntry::tsDeleted) {
      // Back to unchanged rather than new, so Apply leaves the original stop alone.
      entry.State = TabStopEntry::tsUnchanged;
      return number;
    }
    if (entry.State == TabStopEntry::tsNewDeleted) {
      entry.State = TabStopEntry::tsNew;
      return number;
    }
    return -1;
  }
  TabStopEntry entry;
  entry.Position = position;
  entry.Kind = std::uint8_t(kind);
  entry.State = TabStopEntry::tsNew;
  // The size serves as the next free number only because entries are never erased.
  const int number = int(entries_.size());
  entries_.emplace(number, entry);
  return number;
}

void TTabStopList::MarkTabStopDeleted(int number) {
  const auto found = entries_.find(number);
  if (found == entries_.end()) return;
  std::uint8_t& state = found->second.State;
  if (state == TabStopEntry::tsUnchanged) state = TabStopEntry::tsDeleted;
  else if (state == TabStopEntry::tsNew) state = TabStopEntry::tsNewDeleted;
}

void TTabStopList::Apply(TTextHeader& header, TParagraph& paragraph) const {
  const bool roundTabs = header.RoundTabs;
  // SetTabPos would otherwise snap new stops to the grid; the header's own setting is restored at
  // the end.
  header.RoundTabs = false;
  for (const auto& [number, entry] : entries_) {
    if (entry.State == TabStopEntry::tsNew)
      SetTabPos(header, paragraph, WPCentimeterToTwips(entry.Position), entry.Kind, false);
    else if (entry.State == TabStopEntry::tsDeleted)
      SetTabPos(header, paragraph, entry.StoredPosition, entry.Kind, true);
  }
  header.RoundTabs = roundTabs;
}

void SetTabPos(TTextHeader& header, TParagraph& paragraph, int twips, int kind, bool remove) {
  const std::uint8_t modelKind = ModelKind(kind);
  if (remove) {
    const auto& tabs = header.Tabs();
    for (int slot = 0; slot < kTabCount && slot < int(tabs.size()); ++slot)
      if (tabs[std::size_t(slot)] == TTabStop{twips, modelKind}) paragraph.Attr.Tabs.reset(std::size_t(slot));
    return;
  }
  // Rounds to the nearest grid line: 300 twips is 2.11 steps, so it becomes 2 * 142 = 284.
  if (header.RoundTabs) twips = int(std::lround(double(twips) / kTabGrid)) * kTabGrid;
  const int slot = header.AddTab({twips, modelKind});
  // A slot outside the bit set's range is ignored, and the paragraph stays as it was.
  if (slot >= 0 && slot < kTabCount) paragraph.Attr.Tabs.set(std::size_t(slot));
}

AnsiString TabStopLine(double position) { return Format("%8.2f cm", position); }

bool ApplyTabDefault(TTextHeader& header, const AnsiString& text) {
  const int step = WPCentimeterToTwips(DialogNumber(text, WPTwipsToCentimeter(1440)));
  if (step == header.TabDefault) return false;
  header.TabDefault = step;
  return true;
}
