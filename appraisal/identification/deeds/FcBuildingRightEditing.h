#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// The rules of the functional unit's building-right dialog over a right (DC_LV_PRAVO_STAVBY)
// of the identification's future state, without its window.

// "Ucely prava stavby": the "Nazev" of every purpose row, joined by ", " (an empty name too).
void FcRightPurposesChanged(TKXDataObject& right);

// The parcels a right may burden: every parcel of the current state with its deed and area,
// then the parcels of the future state's deed without number that were not removed.
ChoiceTable FcRightParcelChoices(TKXDataObject& identification);

// The parcel row's "ParcelaIdx" was chosen: the parcel (of the current state, else the future
// one) gets the right's "Index" in "PravoStavbyIdx", and the row its number ("PCKmen",
// "PCPoddeleni", "ParcelniCislo") and the number of the deed that holds it ("LV").
void FcRightParcelChosen(TKXDataObject& identification, TKXDataObject& right, TKXDataObject& row);

// The right's own number after its parcel rows changed: that of its only row, "..." for several.
void FcRightParcelRowsChanged(TKXDataObject& right);

// The close checks, in both modes: the purposes written and one of them named, then the share;
// empty when the right passes.
AnsiString FcRightCloseCheck(TKXDataObject& right);
