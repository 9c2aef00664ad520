#pragma once

class TKXDataObject;

// The building's energy performance certificate in a protocol, taken from the appraisal.

// Copies the certificate's items from the main building's method data, where they sit in its
// record "PENB".
void CopyEnergyDataFromMethod(TKXDataObject& protocol, TKXDataObject& methodData);
// Copies them from the appraisal's findings ("Nalez"); then the total delivered energy when
// the area and the specific consumption are both filled, and the texts of the category and of
// the decree when their codes are in the tables.
void CopyEnergyDataFromFindings(TKXDataObject& protocol, TKXDataObject& findings);
