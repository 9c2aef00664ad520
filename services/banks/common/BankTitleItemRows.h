#pragma once

#include "core/data/KXDataClass.h"

#include <vector>

// The rows of a title page's item class, one valued building, which every bank's title page
// lists the same way: its heading, the two states' flags and records, and their texts. Saved
// files and templates find the items by name, so the order is the banks' own.

// What a bank's item adds: the unit's label and share ("CpCj", "SPodil 1", "SPodil 2") after the
// heading, and whether "Pozemek" and "Rozestavenost" are written with the record or live only at
// run time.
struct TBankTitleItemShape {
  bool unitShare;
  bool savedLand;
};

// The rows, ended by the table's end; each class needs a table of its own, whose rows it keeps
// for the whole run.
std::vector<DataItem> BankTitleItemRows(TBankTitleItemShape shape);
