#include "services/xmlexport/protocol/ProtocolExportContext.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"

ProtocolExportContext MakeProtocolExportContext(TKXReview* appraisal, TKXDataObject* protocol,
                                                TKXDataClassObject* target) {
  // The appraisal's figures are those the appraisal XML reads.
  const AppraisalExportContext common = MakeAppraisalExportContext(appraisal, target);
  ProtocolExportContext context;
  context.appraisal = appraisal;
  context.data = common.data;
  context.titlePage = common.titlePage;
  context.protocol = protocol;
  context.target = target;
  context.copy = target->GetDataObject("Protokol");
  context.propertyType = common.propertyType;
  context.propertyTypeGroup = common.propertyTypeGroup;
  context.subjectCode = common.subjectCode;
  context.stateClass = common.stateClass;
  context.methodology = common.methodology;
  context.methodologyGroup = common.methodologyGroup;
  TKXDataObject* banks = OptionGroup(ogBanky);
  context.internal = context.methodologyGroup == 1 && banks && banks->GetBool("HS.IsInterni");
  return context;
}
