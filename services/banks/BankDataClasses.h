#pragma once

// The report records of the banks' title pages and supervisions (RB, LB, CRED, CKOM) and the
// records of LB's ZAZI export, the HS bank's SPZ exports and its estimate record, in the order
// each bank declares them; a further call declares nothing again. The cost method's records and
// the common records must be registered first.
void RegisterBankDataClasses();

// What the banks give the rest of the program once their classes are registered: the HS bank's
// title-deed text of the land methods' parcels (the report registers the banks' report functions
// and the appraisal's check finds their checks in the registry).
void InstallBankModules();
