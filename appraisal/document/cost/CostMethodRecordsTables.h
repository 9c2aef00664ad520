#pragma once

#include "core/data/KXDataItemRows.h"

// Rows of the cost-method class tables. The tables are constant-initialised, so a table may
// name any class of the family whatever the order in which the classes are declared.
namespace costmethod {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Each declares its group of classes in registration order.
void DeclareDepreciationClasses();
void DeclareOwnershipShareClasses();
void DeclareAreaClasses();
void DeclareElementClasses();
void DeclareCostFloorClass();
void DeclareEnergyClasses();
void DeclareVariantClasses();
// Binds the variant inputs' sub-classes that a higher library registers.
void BindVariantSubClasses();

}  // namespace costmethod
