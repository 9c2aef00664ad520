#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;
struct AppraisalExportContext;

// The title deeds of the appraisal XML: the export object's "Listy vlastnictvi" (current state)
// and "Listy vlastnictvi BS" (future state), copied from the appraisal's identification and
// converted for the XML. The appraisal itself is not changed, so two exports write the same.

// The current state: the deeds chosen by the identification's mode and "LV mode".
void ExportCurrentTitleDeeds(const AppraisalExportContext& context);
// Under the functional-unit identification: the deed of the unregistered items of the current
// state and the deeds of the future state.
void ExportFutureTitleDeeds(const AppraisalExportContext& context);

// A new title deed at the identification's location and street, with the next free deed
// number ("Last LV Index" + 1), which is not stored: the export hands out no numbers.
std::unique_ptr<TKXDataClassObject> NewUnregisteredTitleDeed(TKXDataObject& ident);
