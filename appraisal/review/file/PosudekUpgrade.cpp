/*
 * Brings a freshly read appraisal up to the current way of entering dimensions and property
 * identification. NeedsDimensionUpgrade judges by the version that saved the file whether
 * UpgradeDimensionEntries should run; that one rewrites the first method of each present-state
 * object in place. AskToRenewIdentification does not depend on the version but on the methodology
 * and the stored identification mode, and leaves the choice to the user.
 */
#include "appraisal/review/file/PosudekUpgrade.h"

#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "core/TaxaroVersion.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cmath>
#include <string_view>

namespace {

TKXDataObject* FirstMethodData(TKXObject& object) {
  TKXList& methods = object.Methods();
  return methods.GetCount() ? &static_cast<TKXMethod*>(methods.GetItem(0))->GetData() : nullptr;
}

// The floors replace the area list only when there is an area to take over: an older file
// whose area list is empty keeps its floors and built-up area as they are. Answers whether
// floors were made.
bool MakeFloorsFromAreas(TKXDataObject& data) {
  if (data.GetByte("Jednotka typ") == 2) return false;
  TKXList* areas = data.GetList("Vymera list");
  // A reference to the record's own list pointer; when it is null there is nowhere to put floors
  // and the record stays unchanged.
  TKXList*& floors = data.GetList("Podlazi");
  if (!areas || areas->GetCount() == 0 || !floors) return false;
  floors->Clear(true);
  double builtUp = 0.0;
  for (std::uint16_t i = 0; i < areas->GetCount(); ++i) {
    auto* area = static_cast<TKXDataObject*>(areas->GetItem(i)->GetInternalData());
    auto* floor = new TKXDataClassObject(&DC_PODLAZI_VECNA);
    floor->SetByte("Idx", std::uint8_t(i));
    floor->SetString("Nazev", area->GetString("Nazev"));
    // The expression is carried over, not just its result, so the user's calculation stays
    // editable.
    floor->SetExpression("Plocha", area->GetExpression("OP"));
    floor->SetByte("Typ", 0);
    const long double value = floor->GetExpression("Plocha").Evaluate();
    // One NaN would turn the whole sum into NaN, so such a floor is kept but not counted: 50, NaN
    // and 30 give 80.
    if (!std::isnan(value)) builtUp += double(value);
    floors->Insert(floor);
  }
  data.SetDouble("Zastavena plocha", builtUp);
  return true;
}

// Only unit type 1 is changed, so running this again does nothing.
void MeasureInSquareMetres(TKXDataObject& data) {
  if (data.GetByte("Jednotka typ") != 1) return;
  data.SetByte("Jednotka typ", 4);
  data.SetString("Jednotka", "m2");
}

}  // namespace

bool NeedsDimensionUpgrade(const TTaxaroVersion& savedBy) {
  const TTaxaroVersion floorsBy(2, 1, 92, "", 0);
  // This one version sorts before the limit but is exempt, and only when it matches exactly.
  const TTaxaroVersion earlyFloors(2, 1, 88, "", 3);
  return savedBy < floorsBy && savedBy != earlyFloors;
}

void UpgradeDimensionEntries(TKXReview& document) {
  // Only the present state is upgraded; future-state objects keep their entries.
  TKXList* objects = document.Objects(false);
  bool floorsMade = false;
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    TKXDataObject* data = FirstMethodData(*object);
    if (!data || !object->GetSection()) continue;
    const std::string_view section = object->GetSection()->code;
    // The call stands left of the || so that it runs for every building; the other way round, the
    // first success would skip the rest.
    if (section == "SG_OBJEKTY") floorsMade = MakeFloorsFromAreas(*data) || floorsMade;
    if (section == "SG_OSTATNI" || section == "SG_PRISLUSENSTVI") MeasureInSquareMetres(*data);
  }
  // Shown once however many buildings changed; a change of unit alone brings no message.
  if (floorsMade)
    ShowMessageBox("Ve věcné hodnotě došlo k úpravě zadávání rozměrů. Doporučujeme zkontrolovat zadaná data."_cp,
                   "Upozornění"_cp, MB_ICONWARNING);
}

void AskToRenewIdentification(TKXReview& document) {
  TKXDataClassObject& root = document.GetRootData();
  const auto code = std::int16_t(root.GetDword("Titulni strana.Metodika") & 0xFFFF);
  const TBankSending* row = MethodologySendInfo(code);
  // Mode 2 marks an identification that needs no renewal, so nothing is asked.
  if (!row || !row->deedListsPerState || root.GetByte("Listy vlastnictvi.Identifikace mode") == 2) return;
  const int answer = ShowMessageBox(
      "Načítáte odhad s identifikací nemovitosti vytvořenou starým systémem. Pro vytvoření aktualizovaného odhadu je "
      "potřeba identifikaci nemovitosti vytvořit znovu. Přejete si nyní smazat zastaralou identifikaci nemovitosti?"
      "\n\nPokud zvolíte NE, program se otevře v původním formátu, ale vygenerovaný soubor možná nepůjde odevzdat do "
      "systému REV. Tento režim je vhodný pro dohlídky či pro náhled původního odhadu."_cp,
      "Dotaz programu Taxaro"_cp, MB_ICONQUESTION | MB_YESNO);
  if (answer == IDYES) ClearLvLists(*root.GetDataObject("Listy vlastnictvi"));
  // A refusal stores 3, which the test above does not exempt, so a file saved that way asks again
  // when it is next opened.
  root.SetByte("Listy vlastnictvi.Identifikace mode", answer == IDYES ? 2 : 3);
}
