#pragma once

#include "core/data/KXDataItemRows.h"

// Rows of the unit-overview and yield class tables. The tables are constant-initialised, so a
// table may name any class of the family whatever the order in which the classes are declared.
namespace unityield {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Each declares its classes in registration order.
void DeclareOverviewItemClass();
// The comparable unit and the two kinds of unit type.
void DeclareUnitTypeClasses();
void DeclareOverviewClass();
void DeclareSizeCoefficientClass();
void DeclareYieldClasses();

}  // namespace unityield
