/*
 * Builds the question that asks the user to confirm the items entered by hand. The methodology's
 * flags decide whether anything is asked at all, then the building type and the presence of the
 * identification are tested, and only then are the deeds in use walked for lines. The lines are
 * gathered in a list of their own, so the fixed text around them is added only once at least one
 * exists.
 */
#include "appraisal/identification/verification/LvCadastreVerification.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The manual items of the deeds in use, one line each; units only under the forms with units.
void ManualItemsListItems(TKXDataObject& identification, std::vector<AnsiString>& lines) {
  const std::uint8_t formType = identification.GetByte("LV form type");
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification)) {
    for (TKXDataObject* building : titledeed::RecordsOf(deed->GetList("Stavby")))
      if (building->GetBool("IsUsed") && building->GetBool("IsManual"))
        lines.push_back("Stavba "_cp + BuildingLabel(&identification, *building, true, true, false));
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky")))
      if (parcel->GetBool("IsUsed") && parcel->GetBool("IsManual"))
        lines.push_back("Parcela "_cp + ParcelLabel(&identification, *parcel, true, false));
    // Under any form type but 1 and 2 the deed ends here, so with type 3 a unit entered by hand is
    // not listed. A unit needs only IsManual, while a building or parcel needs IsUsed as well.
    if (formType != 1 && formType != 2) continue;
    for (TKXDataObject* unit : titledeed::RecordsOf(deed->GetList("Jednotky")))
      if (unit->GetBool("IsManual")) lines.push_back("Jednotka "_cp + UnitLabel(&identification, *unit, true, false));
  }
}

}  // namespace

bool CollectManualItems(TKXDataObject& root, std::vector<AnsiString>& messages) {
  // The methodology is the low 16 bits of the stored number: 0x00010005 gives 5.
  const TBankIdentification* flags =
      MethodologyIdentFlags(std::int16_t(root.GetDword("Titulni strana.Metodika") & 0xFFFF));
  if (!flags || !flags->collectsManualItems) return false;
  // Cleared only after the methodology test, so every return of false below leaves the list empty.
  messages.clear();
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  if (BuildingStateClass(root.GetDword("Titulni strana.Typ stavby")) != 1 || !identification) return false;
  std::vector<AnsiString> items;
  ManualItemsListItems(*identification, items);
  if (items.empty()) return false;
  messages.push_back("V identifikaci nemovitosti jsou následující dílčí nemovitosti zadané v manuálním režimu:"_cp);
  messages.push_back("");
  messages.insert(messages.end(), items.begin(), items.end());
  for (const char* line :
       {"", "Pokud jsou nemovitosti evidovany v katastru nemovitostí a fungují webové služby dálkového přístupu do "
            "KN, jedná se pravděpodobně o chybné zadání."_cp,
        "", "Pro upřesnění doporučujeme prostudovat uživatelskou příručku, kapitola 4.2 Karta Identifikace nemovité "
            "věci."_cp,
        "", "Opravdu je nutné nemovitosti zadávat v manuálním režimu?"_cp})
    messages.push_back(line);
  return true;
}
