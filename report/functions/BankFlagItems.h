#pragma once

#include "core/data/KXDataClass.h"

#include <span>
#include <vector>

// The items of the report's flags record: its own (without the end of the
// table) and the flags the registered banks name, each in the place a bank
// states for it, ended by the table's end. A flag the record holds already is
// not declared again.
std::vector<DataItem> FlagItemsWithBanks(std::span<const DataItem> own);

// Appends to the declared flags record the flags the registered banks name that it lacks, those
// of banks registered after it was declared, after its items.
void AddBankFlagItems(TKXDataClass& record);
