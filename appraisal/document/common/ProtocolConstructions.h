#pragma once

#include <cstddef>

class TKXDataClass;
class TKXDataObject;

// Appends the constructions every new protocol and protocol building start with to the list
// item, one new record of the row class each (with its own defaults): the construction's name
// under nameItem, its usual share of the whole building in per cent under shareItem (the shares
// add up to 100) and its number from 0 under "Konstrukce".
void AppendProtocolConstructions(TKXDataObject* owner, const char* list, TKXDataClass* rowClass, const char* nameItem,
                                 const char* shareItem);

// Appends the first count of those constructions (at most all of them) with their names and
// shares alone, as the valuations of the mortgage bank's earlier appraisal record start.
void AppendConstructionShares(TKXDataObject* owner, const char* list, TKXDataClass* rowClass, const char* nameItem,
                              const char* shareItem, std::size_t count);
