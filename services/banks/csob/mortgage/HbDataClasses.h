#pragma once

// Declares and registers the mortgage bank's thirty classes (supervision and key records,
// report records, protocols and the appraisal record of earlier versions) in the bank's order;
// a further call does nothing. The common and cost-method records must be registered first.
void RegisterHbDataClasses();
