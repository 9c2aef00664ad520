#pragma once

class TLandValuationDocument;

// Fills the agricultural and forest land objects of the land valuation from every title deed of
// the identification's "Listy vlastnictvi", whatever "LV mode" says. Each deed has one object per
// land kind found on it ("Ext Data" the deed's "Id", named "LV <number>, k.ú. <area>"); each used
// parcel becomes one land record per soil-quality unit, and one more for the area its units leave
// uncovered, in the list "Pozemky" of every method of the object of its land kind. The records
// carry the deed's cadastral area ("Kod KU") and the owners' summed share; the owners without
// "IsUsed" do not count when the methodology identifies by title deeds per functional unit.
//
// Only the lists of the objects of deeds still present are emptied and refilled; everything
// else of an object stays as the appraiser left it. Parcels of no known land kind give no
// record. A soil-quality code that is not a whole number raises EConvertError and ends the fill
// there. Nothing happens without a document.
void FillLandValuationFromLv(TLandValuationDocument* document);
