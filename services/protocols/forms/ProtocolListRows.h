#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>
#include <vector>

class TKXBasic;
class TKXDataObject;
class TKXList;

// What the protocol list of the page "Dohlídky" shows and decides, without its window.

// The caption of the value column: "NHZP" under methodology 1 and its group, "obvyklá cena"
// under every other code, 9999 (no methodology yet) included.
AnsiString ProtocolValueColumnCaption(std::uint16_t methodology);

// The five cells of a protocol's row: number, date, completion ("37,50 %"), usual price
// ("1 234 567 Kč") and note, in the system's number format.
std::array<AnsiString, 5> ProtocolRowCells(TKXDataObject& protocol);

// Why a protocol may not be inserted into the appraisal (its root record), as the numbers of
// the messages to show in their order; empty when the insertion is allowed.
std::vector<int> ProtocolInsertionRefusals(TKXDataObject& root);
AnsiString ProtocolInsertionRefusalText(int message);

// An appraisal's protocol opened from the list takes the appraisal's usual price (0 when the
// appraisal has none); a standalone protocol keeps its own.
void TakeAppraisalPriceIntoProtocol(TKXDataObject& root, TKXDataObject& protocol);

// Puts each of the two protocols at the other's place in the list; false when either is not
// in it.
bool SwapProtocolsInList(TKXList& list, TKXBasic* first, TKXBasic* second);
