#pragma once

#include "core/data/KXDataClass.h"

class TKXDataObject;

// The variable record of the Horácká spořitelna estimate report: the appraiser, the bank of
// the group, the property's texts and kinds, and the unit tables' totals. Nothing in the
// program fills it; it is registered so that a stored record of the class reads back.
extern TKXDataClass DC_HS_ODHAD_V;

// A fresh record: the appraiser's record made and no pages of attachments; the rest empty.
void InitHsEstimateRecord(TKXDataObject* record);

// Declares and registers the class; a further call does nothing. The common records
// (DC_ADRESA, DC_STRING_LIST) must be registered first.
void RegisterHsEstimateClass();
