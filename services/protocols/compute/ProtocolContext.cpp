/*
 * Reads the few appraisal codes on which the protocol computations branch. Realisation mode is
 * derived from the same codes, needing both the bank's SecurityForm trait and building class 3, so
 * the context is a snapshot and does not follow later edits.
 */
#include "services/protocols/compute/ProtocolContext.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankRegistry.h"

bool IsRealisationMode(std::int16_t methodology, std::uint8_t buildingClass) {
  return BankHasTrait(TBankTrait::SecurityForm, methodology) && buildingClass == 3;
}

ProtocolContext ProtocolContextOf(TKXDataObject& root) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  ProtocolContext context;
  context.appraisalKind = root.GetByte("Druh odhadu");
  context.methodology = codes.methodology;
  context.buildingClass = codes.stateClass;
  context.realisationMode = IsRealisationMode(codes.methodology, codes.stateClass);
  return context;
}
