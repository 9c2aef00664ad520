#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class QWidget;
class TFPorovTrhFrame;
class TKXDataObject;
class TKXList;
struct TBankComparison;

// What the market comparison frame hands the window that edits one comparable.
struct ComparableWindowRequest {
  TFPorovTrhFrame* frame;
  // The comparable and the list it stands in ("Seznam" of the frame's method data).
  TKXDataObject* comparable;
  TKXList* comparables;
  int row;
  // "Nazev", " - porovnatelná nemovitá věc - řádek ", row + 1; empty: the window keeps its own.
  AnsiString caption;
  // The property's subject code and the method's comparison kind ("Typ srovnani").
  std::uint16_t subjectCode;
  std::uint8_t comparisonKind;
  // The methodology's comparison rules; null when it has none.
  const TBankComparison* rules;
  // A comparable precedes this one.
  bool hasPrevious;
  // The window gives its name field the focus once it is shown.
  bool focusName;
};

// Makes, shows and registers the window and returns it; null when none was opened. The frame
// keeps the window and destroys it (without its closing routine) before the comparable is
// deleted or the frame goes, so that it never shows freed data. The frame's signal
// ComparableGoing tells the same to whoever listens, just before.
using ComparableWindowOpener = std::function<QWidget*(const ComparableWindowRequest& request)>;

// Installed by the library of the comparable window; an empty opener withdraws it.
void SetComparableWindowOpener(ComparableWindowOpener opener);
const ComparableWindowOpener& GetComparableWindowOpener();
