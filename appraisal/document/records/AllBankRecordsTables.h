#pragma once

#include "core/data/KXDataItemRows.h"

// Rows of the general methodology's class tables, constant-initialised so that a table may
// name any class of the family whatever the order of declaration.
namespace allbank {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

extern DataItem adrXmlBwItems[];
extern DataItem vlastnikBwItems[];
extern DataItem pozemekBwItems[];
extern DataItem obsoleteItems[];
extern DataItem typProstoruItems[];
extern DataItem typyProstorItems[];
extern DataItem reviewDataItems[];
extern DataItem staticDataItems[];

}  // namespace allbank
