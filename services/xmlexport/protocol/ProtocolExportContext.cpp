/*
 * Gathers what the export steps read into one struct, so that each step needs a single argument.
 * Subject, state and methodology come from MakeAppraisalExportContext; the protocol, its copy
 * inside the export object and the internal flag are added here. The tree stays null for the
 * caller to set.
 */
#include "services/xmlexport/protocol/ProtocolExportContext.h"

#include "appraisal/document/methodology/BankRegistry.h"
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
  const TBankDescription* bank = BankOfGroup(std::uint32_t(context.methodologyGroup));
  const char* option = bank ? bank->internalProtocolsOption : nullptr;
  TKXDataObject* banks = OptionGroup(ogBanky);
  // True only when the group has a bank, that bank names an option, the bank options exist and the
  // option is set; a missing link gives false.
  context.internal = option && banks && banks->GetBool(option);
  return context;
}
