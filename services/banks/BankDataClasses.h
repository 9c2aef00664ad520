#pragma once

// The report records of the registered banks, each bank's registered by its description in the
// place it states, and the records several banks share (SPZ exports, supervisions, the price
// index) in theirs; a further call declares nothing again. The cost method's records and the
// common records must be registered first.
void RegisterBankDataClasses();

// What the registered banks give the rest of the program once their classes are registered
// (the report registers the banks' report functions and the appraisal's check finds their checks
// in the registry).
void InstallBankModules();
