/*
 * Gathers the appraisal's basic codes into one context, so that the export's sections share the
 * same values.
 */
#include "services/xmlexport/appraisal/AppraisalExportContext.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"

// The appraisal must not be null, as it is read at once; target is only stored.
AppraisalExportContext MakeAppraisalExportContext(TKXReview* appraisal, TKXDataClassObject* target) {
  AppraisalExportContext context;
  context.appraisal = appraisal;
  context.data = &appraisal->GetRootData();
  context.titlePage = context.data->GetDataObject("Titulni strana");
  context.propertyType = context.data->GetWord("Titulni strana.Typ nemovitosti");
  context.propertyTypeGroup = std::uint8_t(PropertyTypeGroup(std::int16_t(context.propertyType)));
  context.subjectCode = std::int16_t(PropertySubjectCode(std::int16_t(context.propertyType)));
  // Keeps the low byte: 258 (0x102) becomes 2. The state class is derived from this shortened
  // value, so it has to be set first.
  context.buildingType = std::uint8_t(context.data->GetDword("Titulni strana.Typ stavby"));
  context.stateClass = BuildingStateClass(context.buildingType);
  context.methodology = std::int16_t(context.data->GetDword("Titulni strana.Metodika"));
  context.methodologyGroup = std::int16_t(MethodologyGroup(context.methodology));
  context.target = target;
  return context;
}
