/*
 * Reads three codes from the title page and derives the group, subject and class codes from them.
 */
#include "document/common/AppraisalCodes.h"

#include "core/data/KXDataObject.h"
#include "document/methodology/MethodologyTables.h"
#include "document/methodology/PropertyTypeRules.h"

bool AppraisalCodes::IsUnitValuation() const {
  // Types 83 and 85 are sets of units and count whatever their subject code.
  return subject == psUnit || propertyType == 83 || propertyType == 85;
}

AppraisalCodes ReadAppraisalCodes(TKXDataObject& root) {
  AppraisalCodes codes{};
  // Keeps the low 16 bits as a signed number: 65535 becomes -1.
  codes.methodology = std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika")));
  codes.methodologyGroup = MethodologyGroup(codes.methodology);
  codes.propertyType = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  codes.propertyGroup = PropertyTypeGroup(codes.propertyType);
  codes.subject = PropertySubjectCode(codes.propertyType);
  codes.stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  return codes;
}
