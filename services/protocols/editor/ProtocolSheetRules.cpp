/*
 * Decides what the construction sheet shows and lets the user edit, from the protocol's budget
 * byte, the line's own values and the realisation mode. Column visibility holds for the whole
 * sheet, while a cell's state is worked out line by line.
 */
#include "services/protocols/editor/ProtocolSheetRules.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

ProtocolCellState ConstructionCellState(TKXDataObject& protocol, TKXDataObject& line, std::uint8_t column,
                                        bool realisationMode) {
  // Comes before the column rules, so a line without a completion value is read-only even in
  // columns 5 and 6, where the switch could answer hidden.
  if (is_NaN(line.GetDouble("Rozestavenost"))) return pcsReadOnly;
  switch (column) {
    case 0:
      return protocol.GetByte("Rozpocet zmenen") == 1 ? pcsEditable : pcsReadOnly;
    case 1:
    case 3:
    case 7:
      return pcsReadOnly;
    case 5:
      return realisationMode ? pcsEditable : pcsHidden;
    case 6:
      // Outside realisation mode the completion is editable whatever "Realizace" holds.
      return realisationMode && line.GetByte("Realizace") == 0 ? pcsHidden : pcsEditable;
    default:
      return pcsEditable;
  }
}

bool ConstructionColumnShown(TKXDataObject& protocol, std::uint8_t column, std::uint8_t costKind, bool realisationMode) {
  switch (column) {
    case 4:
      return protocol.GetByte("Rozpocet zmenen") != 2 && (costKind == 4 || costKind == 6);
    case 5:
      return realisationMode;
    case 8:
      return false;
    default:
      return true;
  }
}

bool CanInsertOrDeleteLines(TKXDataObject& protocol) { return protocol.GetByte("Rozpocet zmenen") == 1; }
