#pragma once

#include "core/data/KXDataItemRows.h"

// Rows of the title-deed class tables. The tables are constant-initialised, so a table may
// name any class of the family whatever the order in which the classes are declared.
namespace titledeed {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Each declares its group of classes in registration order.
void DeclareReferenceClasses();
void DeclareItemClasses();
void DeclareSectionClasses();
void DeclareDeedClasses();

}  // namespace titledeed
