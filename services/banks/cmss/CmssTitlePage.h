#pragma once

#include <cstdint>
#include <memory>

#include "core/data/KXDataClass.h"
#include "platform/rtl/text/AnsiString.h"

class TDataStack;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;

// The building society's title page (methodology 25): one row per valued building and the
// page's record, filled by "TitulniCMSS". Both exist only while a report is made.
extern TKXDataClass DC_TITULNI_ITEM_CMSS_V;
extern TKXDataClass DC_TITULNI_CMSS_V;

// Declares and registers the row class and then the page's; a further call does nothing. The
// cost method's records and the common records must be registered first.
void RegisterCmssDataClasses();

// "Cislo odhadu txt", also the appraisal's identifier at the ePodatelna: the bare appraisal
// number for the kinds 2 and 3, otherwise the personal number "CMSS.Osobni cislo", "/", the
// last two characters of the date the appraisal was made, "/" and the number ("55/23/9").
AnsiString CmssAppraisalNumberText(TKXDataObject& root);

// One valued building of the page for the state class (1, 2 or 3): the cost method's data and
// results of the states the class shows, with their texts; for class 3 the future state is the
// first future building valued on the same building of the title deeds.
std::unique_ptr<TKXDataClassObject> FillCmssBuildingItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass);

void FillCmssTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new title page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* CmssTitlePageData(TDataStack& stack);
