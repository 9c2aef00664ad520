#pragma once

#include <cstdint>

class TKXDataObject;

// The construction sheet of the protocol editor (lines of "Konstrukce P"): columns 0 name,
// 1 share, 2 description, 3 adjusted share, 4 price, 5 "Realizace", 6 completion, 7 "%",
// 8 a hidden check column.

// A cell's state as the sheet's enable event answers it.
enum ProtocolCellState : std::uint8_t { pcsEditable = 0, pcsReadOnly = 1, pcsHidden = 2 };

ProtocolCellState ConstructionCellState(TKXDataObject& protocol, TKXDataObject& line, std::uint8_t column,
                                        bool realisationMode);
// Whether the column shows: the price only for a budget not left unchanged ("Rozpocet zmenen"
// not 2) with manually set constructions (costKind 4 or 6), "Realizace" only in realisation
// mode, the check column never.
bool ConstructionColumnShown(TKXDataObject& protocol, std::uint8_t column, std::uint8_t costKind, bool realisationMode);
// Lines of both sheets are inserted and deleted only while the budget is changed.
bool CanInsertOrDeleteLines(TKXDataObject& protocol);
