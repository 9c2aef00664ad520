#pragma once

struct DataItem;

// A few records of the appraisal hold records of classes that higher subsystems declare (the
// title deeds of the identification). This library must not include them, so such a row names
// its sub-class by its registered name, and the class is taken from the class registry once it
// is registered there.
//
// Gives every List, DataObject or DataLink row of the table (ended by a null name) whose
// sub-class is named but not yet bound the class registered under that name. Rows already
// bound, and names not registered yet, are left as they are: a later call binds them.
void BindSubClassesByName(DataItem* rows);
