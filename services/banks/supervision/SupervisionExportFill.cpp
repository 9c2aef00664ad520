/*
 * Fills the supervision export record from the appraisal: title page, location, risks, parties,
 * the appraised object, values and finally the title deeds. FillSupervisionExport reads the
 * property's subject and state class once and hands them to the steps, which use them to choose
 * between current and future figures. The steps write straight into the caller's record and return
 * nothing, and most items without a source are left as they were. The record should be new,
 * because networks and deeds are appended to its lists.
 */
#include "services/banks/supervision/SupervisionExportFill.h"

#include "appraisal/sections/risks/RiskItems.h"
#include "services/banks/supervision/SupervisionCodes.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"

namespace {

// The purposes under which the supervisor enters the cost, comparison and yield values.
bool SupervisionEntersOwnValues(std::uint8_t purpose) { return purpose == 8 || purpose == 9; }

// The person's town is stored as "Mesto" but goes to the municipality item of the address; the
// other items keep their names behind the prefix "Adresa".
void CopySupervisionAddress(TKXDataObject& source, TKXDataObject& address) {
  address.SetString("Adresa Ulice", source.GetString("Ulice"));
  address.SetString("Adresa CP", source.GetString("CP"));
  address.SetString("Adresa CO", source.GetString("CO"));
  address.SetString("Adresa PSC", source.GetString("PSC"));
  address.SetString("Adresa Obec", source.GetString("Mesto"));
}

// Finds the deed of the appraised building and takes the property's address from it. The building
// is looked up with false, as for the current state, whatever the state class is. Without the
// building or its deed the function returns early, and the property's name is then not written
// either.
void FillSupervisionPropertyAddress(TKXReview& review, const SupervisionExportSubject& subject,
                                    TKXDataObject& record) {
  TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", false);
  if (!building) return;
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  TKXDataObject& address = *record.GetDataObject("Nemovitost Adresa");
  std::uint32_t index = building->GetDword("IdxStavbaLV");
  // Required by the finders for their explanation of a miss; the text is not shown, and a miss
  // simply leaves "Adresa CP" unset.
  AnsiString message;
  if (subject.subject == psUnit) {
    if (TKXDataObject* unit = FindUnitByIndex(deeds, index, message)) {
      // For a unit, "IdxStavbaLV" holds the unit's index, while the deed is searched below by the
      // building's. If index 7 finds a unit whose StavbaIdx is 3, the search goes on with 3. When
      // no unit is found, the original index is used.
      index = unit->GetDword("StavbaIdx");
      address.SetString("Adresa CP", unit->GetString("CisloStavby"));
    }
  } else if (TKXDataObject* found = FindBuildingByIndex(deeds, index, message)) {
    address.SetString("Adresa CP", found->GetString("CPAll"));
  }
  TKXDataObject* deed = FindLvOfItem(deeds, index);
  if (!deed) return;
  record.SetString("Nemovitost Nazev", root.GetString("Titulni strana.Nemovitost.Nazev"));
  address.SetString("Adresa PSC", deed->GetString("PSC"));
  address.SetString("Adresa Ulice", deed->GetString("Ulice"));
  address.SetString("Adresa CO", deed->GetString("Cislo orientacni"));
  // A deed still in the placeholder place names no municipality.
  if (titledeed::HasChosenPlace(*deed)) address.SetString("Adresa Obec", deed->GetString("Obec TXT"));
}

// Copies the ordering party's names and address; an appraisal without that object leaves them
// unset.
void FillSupervisionOrderer(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* orderer = root.GetDataObject("Titulni strana.Objednatel");
  if (!orderer) return;
  record.SetString("Objednatel Jmeno", orderer->GetString("Jmeno"));
  record.SetString("Objednatel Prijmeni", orderer->GetString("Prijmeni"));
  record.SetString("Objednatel Spolecnost", orderer->GetString("Spolecnost"));
  const TKXString& before = orderer->GetString("Titul pred");
  // The record has one item for a title, so the one before the name wins and the one after it is
  // used just when the first is empty.
  record.SetString("Objednatel Titul", before.IsEmpty() ? orderer->GetString("Titul za") : before);
  CopySupervisionAddress(*orderer, *record.GetDataObject("Objednatel Adresa"));
}

void FillSupervisionAppraiserId(TKXDataObject& root, TKXDataObject& record) {
  // Both conditions are needed for the user's own id: the "EO data" object must exist and "Druh
  // odhadu" must be 1. In every other case the fixed number from kSupervisionNoAppraiserId is
  // written.
  const bool external = root.GetDataObject("EO data") && root.GetByte("Druh odhadu") == 1;
  record.SetString("Id externi odhadce", external ? root.GetString("User Id") : TKXString(kSupervisionNoAppraiserId));
}

}  // namespace

// Derives the two facts that steer the other steps: what kind of property is appraised, and the
// class of its building's state. The code below treats class 1 as the current state and class 3 as
// the future one.
SupervisionExportSubject ReadSupervisionExportSubject(TKXDataObject& root) {
  return {PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))),
          BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"))};
}

void FillSupervisionTitle(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject& title = *root.GetDataObject("Titulni strana");
  record.SetString("Cislo odhadu", title.GetString("Cislo odhadu"));
  // The appraisal has one number and one date of completion, and each is exported twice, as the
  // external appraisal's and as the appraisal's own.
  record.SetString("Cislo externiho odhadu", title.GetString("Cislo odhadu"));
  record.SetString("Datum externiho odhadu", title.GetString("Datum vyhotoveni"));
  record.SetString("Datum vyhotoveni", title.GetString("Datum vyhotoveni"));
  record.SetString("Datum zapocteni", title.GetString("Datum zapocteni"));
  record.SetString("Datum prohlidky", title.GetString("Datum prohlidky"));
  const std::uint16_t propertyType = title.GetWord("Typ nemovitosti");
  record.SetByte("Predmet oceneni", SupervisionSubjectCode(propertyType));
  record.SetByte("Typ odhadu", SupervisionAppraisalType(title.GetDword("Typ stavby")));
  record.SetByte("Druh objektu", SupervisionObjectKind(propertyType));
  // Keeps the lowest six bits and drops any flags above them, so 65 is exported as 1.
  record.SetDword("Ucel uveru", title.GetDword("Ucel uveru") & 63);
}

void FillSupervisionLocation(TKXDataObject& root, const SupervisionExportSubject& subject, TKXDataObject& record) {
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  record.SetString("Rok kolaudace", findings.GetString("Datum dokonceni"));
  // The item is a single byte, so just the low eight bits of the stored number are taken.
  record.SetByte("Mistopis Poloha v obci", std::uint8_t(findings.GetDword("Poloha v obci") & 0xFF));
  record.SetByte("Mistopis Poloha v okoli", findings.GetByte("Druh polohy"));
  const std::uint8_t transport = findings.GetByte("Druh dopravy");
  // One byte holds two sets of flags: bits 0 to 2 for access on foot, bits 3 and 4 for access by
  // car. They are masked but not shifted, so 18 gives 2 on foot and 16 by car.
  record.SetByte("Mistopis Dostupnost pesky", transport & 7);
  record.SetByte("Mistopis Dostupnost autem", transport & 24);
  const std::uint32_t networks =
      findings.GetDword(subject.stateClass == 1 ? "Druh pripojky" : "Druh pripojky BS");
  // Turns the bit mask into list records that hold bit positions, not bit values: a mask of 5 adds
  // two records, 0 and 2. Bits from 15 up are ignored, and an empty mask adds no record.
  for (std::uint8_t bit = 0; bit < 15; ++bit)
    if (networks & (1u << bit)) AppendListRecord(&record, "Mistopis Napojeni na site")->SetByte("Mistopis Sit", bit);
}

void FillSupervisionParties(TKXReview& review, const SupervisionExportSubject& subject, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  FillSupervisionPropertyAddress(review, subject, record);
  FillSupervisionOrderer(root, record);
  FillSupervisionAppraiserId(root, record);
}

// Exports the measures and wear of the appraised building, taken from its future variant for state
// class 3 and from the current one otherwise. Without that building nothing is written, not even
// the land area.
void FillSupervisionObject(TKXReview& review, const SupervisionExportSubject& subject, TKXDataObject& record) {
  const bool future = subject.stateClass == 3;
  TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", future);
  if (!building) return;
  record.SetDouble("Objekt Obestaveny prostor", building->GetDouble("Obestaveny prostor"));
  record.SetDouble("Objekt Uzitna plocha", building->GetDouble("Zapocitatelna plocha"));
  record.SetDouble("Objekt Zastavena plocha", building->GetDouble("Zastavena plocha"));
  record.SetWord("Objekt Stari", building->GetWord("Opotrebeni.Stari"));
  record.SetWord("Objekt Zivotnost", building->GetWord("Opotrebeni.Celkova zivotnost"));
  record.SetDouble("Objekt Opotrebeni", building->GetDouble("Opotrebeni.Opotrebeni"));
  record.SetDouble("Objekt Rozestavenost", building->GetDouble("Rozestavenost"));
  // The land is read with false in both cases, so a future building is still exported with the
  // current land area.
  if (TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false))
    record.SetDouble("Objekt Plocha pozemku", land->GetDouble("Plocha celkem"));
  // The description lies in the data of the object itself and not in its method data, which is why
  // a second lookup is needed.
  if (TKXObject* object = review.FindObject("SG_OBJEKTY", future))
    record.SetRichString("Objekt Popis", object->GetData().GetRichString("Description"));
}

// Writes the recapitulated prices first and the supervision's figures after them. The order
// matters, because the supervision may overwrite three of the prices.
void FillSupervisionValues(TKXDataObject& root, const SupervisionExportSubject& subject, TKXDataObject& record) {
  TKXDataObject& recap = *root.GetDataObject("Rekapitulace");
  record.SetDouble("Ceny Obvykla SS", recap.GetDouble("Obvykla cena SS"));
  record.SetDouble("Ceny Obvykla BS", recap.GetDouble("Obvykla cena BS"));
  record.SetDouble("Ceny Obvykla BS minim", recap.GetDouble("Obvykla cena min"));
  record.SetDouble("Ceny Kupni", recap.GetDouble("Kupni cena"));
  // Just class 1 takes the SS figures; any other class, not only 3, takes the BS ones.
  const bool current = subject.stateClass == 1;
  record.SetDouble("Ceny Vecna", recap.GetDouble(current ? "Vecna celkem SS" : "Vecna celkem BS"));
  record.SetDouble("Ceny Porovnavaci", recap.GetDouble(current ? "Porovnavaci SS" : "Porovnavaci BS"));
  record.SetDouble("Ceny Vynosova", recap.GetDouble(current ? "Vynosova SS" : "Vynosova BS"));
  record.SetDouble("Ceny Hodnota pozemku", recap.GetDouble(current ? "Vecna poz SS" : "Vecna poz BS"));
  record.SetRichString("Ceny Vyjadreni kupni", recap.GetRichString("Vyhodnoceni kupni ceny"));
  record.SetRichString("Ceny Zduvodneni obvykla", recap.GetRichString("Zduvodneni ceny"));

  TKXDataObject* user = OptionGroup(ogUser);
  record.SetString("Supervize Supervizor",
                   TKXString(FormatPersonName(user ? user->GetDataObject("Znalec") : nullptr)));
  TKXDataObject* supervision = root.GetDataObject("SupervizeBH");
  // Without a supervision the record keeps the recapitulated prices, and the supervisor's name is
  // already written.
  if (!supervision) return;
  record.SetString("Supervize Bonita", supervision->GetString("Bonita str"));
  record.SetWord("Supervize Zivotnost do", supervision->GetWord("Doba zivotnosti"));
  record.SetString("Supervize Ucel posouzeni", supervision->GetString("Ucel posouzeni str"));
  record.SetDouble("Supervize Poplatek", supervision->GetDouble("Poplatek"));
  record.SetString("Supervize Zpracovatel CTP", supervision->GetString("Zpracovatel CTP zkratka"));
  record.SetString("Supervize Datum oceneni", supervision->GetString("Datum supervize"));
  record.SetDouble("Supervize ZH soucasna", supervision->GetDouble("Zastava SS"));
  record.SetDouble("Supervize ZH budouci", supervision->GetDouble("Zastava BS"));
  record.SetDouble("Supervize ZH minimalni", supervision->GetDouble("Zastava MIN"));
  record.SetDouble("Supervize Vecna hodnota", supervision->GetDouble("Vecna hodnota"));
  record.SetDouble("Supervize Vynosova hodnota", supervision->GetDouble("Vynosova hodnota"));
  // For purposes 8 and 9 the cost, comparison and yield values set above are replaced by the
  // supervisor's own. The land value has no such counterpart and stays as recapitulated.
  if (SupervisionEntersOwnValues(supervision->GetByte("Ucel posouzeni"))) {
    record.SetDouble("Ceny Vecna", supervision->GetDouble("Vecna hodnota"));
    record.SetDouble("Ceny Porovnavaci", supervision->GetDouble("Porovnavaci hodnota"));
    record.SetDouble("Ceny Vynosova", supervision->GetDouble("Vynosova hodnota"));
  }
  record.SetRichString("Supervize Popis", supervision->GetRichString("Podminky"));
  // ExportSupervisionPdfAndXml sets this number anew for each contract, so the record has to be
  // filled again for every file.
  record.SetDword("Cislo Smlouvy", supervision->GetDword("Cislo smlouvy XML"));
}

// Needs a root with "Titulni strana", "Nalez" and "Rekapitulace", which the steps dereference
// without a test. The lexicon may be null; just the deeds' workplace code is then missing.
void FillSupervisionExport(TKXReview& review, ILexikon* lexicon, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const SupervisionExportSubject subject = ReadSupervisionExportSubject(root);
  FillSupervisionTitle(root, record);
  FillSupervisionLocation(root, subject, record);
  if (TKXDataObject* risks = root.GetDataObject("Rizika")) CollectRiskItems(&root, risks, record.GetList("Rizika"));
  FillSupervisionParties(review, subject, record);
  FillSupervisionObject(review, subject, record);
  FillSupervisionValues(root, subject, record);
  record.SetString("Cislo Nemovitostni Karty", "");
  // The general price is marked as having no value by NaN, which a reader can tell from a price of
  // 0; the actual prices are in the "Ceny" items.
  record.SetDouble("Obvykla cena", KX_NaN);
  FillSupervisionDeeds(root, subject, lexicon, record);
}
