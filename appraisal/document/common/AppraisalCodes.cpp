/*
 * Reads three title-page items from the root record and derives the group, subject and state codes
 * from them, so callers branch on one consistent set.
 */
#include "appraisal/document/common/AppraisalCodes.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

bool AppraisalCodes::IsUnitValuation() const {
  return subject == psUnit || propertyType == 83 || propertyType == 85;
}

AppraisalCodes ReadAppraisalCodes(TKXDataObject& root) {
  // Keeps the low 16 bits and reads them as signed: 70000 becomes 4464, and 40000 becomes -25536.
  AppraisalCodes codes{};
  codes.methodology = std::int16_t(std::uint16_t(ItemPath<"Titulni strana", "Metodika">().GetDword(root)));
  codes.methodologyGroup = MethodologyGroup(codes.methodology);
  codes.propertyType = std::int16_t(ItemPath<"Titulni strana", "Typ nemovitosti">().GetWord(root));
  codes.propertyGroup = PropertyTypeGroup(codes.propertyType);
  codes.subject = PropertySubjectCode(codes.propertyType);
  codes.stateClass = BuildingStateClass(ItemPath<"Titulni strana", "Typ stavby">().GetDword(root));
  return codes;
}
