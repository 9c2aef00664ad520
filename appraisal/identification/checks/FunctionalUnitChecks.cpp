/*
 * Decides whether a functional unit holds what its kind of property requires and whether the rows
 * of unregistered properties are filled in. The definition check counts the matching items over
 * all the deeds and reports the first requirement missed, so it adds at most one error. The check
 * of unregistered properties reports everything missing on each row. Both write their errors to
 * the consistency list and return false when they added one.
 */
#include "appraisal/identification/checks/FunctionalUnitChecks.h"

#include "core/data/KXConsistList.h"
#include "appraisal/identification/checks/FunctionalUnitCheckParts.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

using namespace fccheck;

namespace {

// Items of the named list over all deeds that pass the test.
template <class Test>
std::uint32_t CountItems(TKXList* lvs, const char* listName, Test test) {
  std::uint32_t count = 0;
  ForEachItemOf(lvs, listName, [&](TKXDataObject& item) {
    if (test(item)) ++count;
  });
  return count;
}

// A used parcel or building right that a building is part of counts as a building even when it
// was removed from the unit.
bool CountsAsBuilding(TKXDataObject& item) { return item.GetBool("IsUsed") && item.GetBool("StavbaJeSoucasti"); }

// The first requirement of the definition that the unit misses, or null.
const char* DefinitionShortfall(TKXDataObject& titlePage, TKXList* lvs, std::uint16_t propertyType) {
  // The kind of property sets the minimum: a building, a unit or a parcel. Other kinds have no
  // minimum of their own and go straight to the building right test.
  switch (PropertySubjectCode(std::int16_t(propertyType))) {
    case psBuilding:
      if (CountFunctionalUnitBuildings(lvs) == 0)
        return "V definici funkčního celku musí být uvedena nejméně jedna stavba."_cp;
      break;
    case psUnit:
      if (CountFunctionalUnitItems(lvs, "Jednotky") == 0)
        return "V definici funkčního celku musí být uvedena nejméně jedna jednotka."_cp;
      break;
    case psLand:
      if (CountFunctionalUnitItems(lvs, "Pozemky") == 0)
        return "V definici funkčního celku musí být uveden nejméně jeden pozemek."_cp;
      break;
    default:
      break;
  }
  // Applies on top of the minimum above and is reached only when that one is met, so a unit
  // lacking both first hears of the missing item.
  if (titlePage.GetBool("Is pravo stavby") && CountFunctionalUnitItems(lvs, "Prava stavby") == 0)
    return "V definici funkčního celku musí být uvedeno nejméně jedno právo stavby. Pokud se nejedná o ocenění "
           "práva stavby zrušte na kartě Titulní strana zašktnutí pole Právo stavby."_cp;
  return nullptr;
}

// Adds the error for the row unless the property holds the value.
bool RequireOnRow(bool holds, std::size_t row, const char* what, TKXConsistList& consistList) {
  // The row number is the one the user sees, counted from 1.
  if (holds) return true;
  const AnsiString text = "Na řádku č. "_cp + std::to_string(row) + " neregistrovaných nemovitostí musí být uveden "_cp +
                          what + "\r\n";
  consistList.AddError(text.c_str(), "");
  return false;
}

}  // namespace

std::uint32_t CountFunctionalUnitItems(TKXList* lvs, const char* listName) {
  return CountItems(lvs, listName, IsCounted);
}

// A unit with one counted building and one used parcel that a building is part of gives 2. Such a
// parcel alone is enough for a building appraisal, even with "FCDelItem" set, although
// CountFunctionalUnitItems would then leave it out of the parcels.
std::uint32_t CountFunctionalUnitBuildings(TKXList* lvs) {
  return CountFunctionalUnitItems(lvs, "Stavby") + CountItems(lvs, "Pozemky", CountsAsBuilding) +
         CountItems(lvs, "Prava stavby", CountsAsBuilding);
}

bool CheckFunctionalUnitDefinition(TKXDataObject& titlePage, TKXList* lvs, std::uint16_t propertyType,
                                   TKXConsistList& consistList) {
  const char* shortfall = DefinitionShortfall(titlePage, lvs, propertyType);
  if (!shortfall) return true;
  consistList.AddError(shortfall, "");
  return false;
}

bool CheckUnregisteredProperties(TKXList* properties, TKXConsistList& consistList) {
  bool result = true;
  // A null list has no rows and passes.
  const std::uint16_t count = properties ? properties->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject* property = titledeed::RecordAt(properties, i);
    // The row number comes from the position in the list, so a skipped entry does not shift the
    // numbers of the rows after it.
    if (!property) continue;
    const std::size_t row = std::size_t(i) + 1;
    // The three tests are joined with &=, which does not short-circuit, so a row lacking all three
    // values gets three errors at once. An index counts as missing when it equals kEmptyDword.
    result &= RequireOnRow(IsSet(property->GetDword("IdxLV")), row, "odkaz na list vlastnictví."_cp, consistList);
    result &= RequireOnRow(IsSet(property->GetDword("TypNemovitosti")), row, "Druh nemovitosti."_cp, consistList);
    result &= RequireOnRow(!Text(*property, "Popis").empty(), row, "Popis neregistrované nemovitosti."_cp,
                           consistList);
  }
  return result;
}
