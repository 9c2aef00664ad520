#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <map>

class TParagraph;
class TTextHeader;

// Tab kinds in the dialog's order: left, right, centre, decimal.
enum TTabStopKind : std::uint8_t { tsLeft, tsRight, tsCenter, tsDecimal };

// One stop the tab-stop dialog knows.
struct TabStopEntry {
  // An unchanged stop of the paragraph, a new one, an existing stop to be deleted, a new stop
  // deleted again.
  enum TState : std::uint8_t { tsUnchanged = 0, tsNew = 1, tsDeleted = 2, tsNewDeleted = 3 };

  double Position = 0;  // centimetres
  std::uint8_t Kind = tsLeft;
  std::uint8_t State = tsUnchanged;
  int StoredPosition = 0;  // twips of an existing stop, 0 for a new one
};

// The stops of one paragraph as the dialog edits them. Entries are numbered in the order they
// arise and are never removed, only their state changes, so the paragraph sees only the net
// result when they are applied.
class TTabStopList {
 public:
  // Entries for the paragraph's stops, in the order of the text's tab table.
  void LoadFrom(const TTextHeader& header, const TParagraph& paragraph);

  const std::map<int, TabStopEntry>& Entries() const { return entries_; }
  const TabStopEntry& Entry(int number) const { return entries_.at(number); }

  // The entry for a position and kind: a deleted one revived, or a new one; -1 when the
  // position is not above 0 or the stop exists already.
  int FindOrAddTabStop(double position, int kind);
  void MarkTabStopDeleted(int number);
  // Adds the new stops and removes the deleted ones at their exact positions; the header's
  // snapping to the grid is off meanwhile.
  void Apply(TTextHeader& header, TParagraph& paragraph) const;

 private:
  std::map<int, TabStopEntry> entries_;
};

// Adds a stop to the paragraph or removes it (position in twips, dialog kind). While the
// header rounds tabs a new stop is snapped to the ruler's grid.
void SetTabPos(TTextHeader& header, TParagraph& paragraph, int twips, int kind, bool remove);

// The list line of a stop: "%8.2f cm".
AnsiString TabStopLine(double position);

// Sets the default tab step from the box's text (1440 twips when it is no number); answers
// whether it changed.
bool ApplyTabDefault(TTextHeader& header, const AnsiString& text);
