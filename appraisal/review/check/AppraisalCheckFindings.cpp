/*
 * Adds an error to the consistency list for each required entry of the title page, risks and
 * findings records that is missing or out of range. CheckContextOf must run first: it reads the
 * methodology and property type from the root record, and the three Check functions use the result
 * to choose which entries a bank or a kind of property demands. CheckFindings hands the energy
 * certificate on to one or both bank-specific checks, chosen by traits of the methodology group.
 * Each error carries the name of an item as its source.
 */
#include "core/data/KXConsistList.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

namespace {

// Texts used in more than one place, so that the same gap reads the same whichever energy check
// finds it.
const char* const kCertificateMissing = "Na kartě Nález a místopis musí být vyplněna položka Energetický průkaz stavby."_cp;
const char* const kCertificateDate = "Musí být vyplněna položka Energetický průkaz stavby ze dne."_cp;
const char* const kReferenceArea = "Musí být vyplněna položka Energeticky vztažná plocha."_cp;
const char* const kSpecificConsumption = "Musí být vyplněna položka Celková dodaná energie."_cp;
const char* const kPrimaryEnergy = "Musí být vyplněna položka Primární energie z neobnovitelných zdrojů."_cp;

// Emptiness is asked first because a NaN compares false with any limit and would pass as large
// enough. The limit itself is accepted: with 0.005, 0.005 passes and 0.004 does not.
bool EmptyOrBelow(TKXDataObject& record, const char* item, double limit) {
  return IsEmptyItem(record, item) || record.GetDouble(item) < limit;
}

// The condition is evaluated by the caller before the call, so a test that goes through a pointer
// needs its own null check within the expression.
void AddErrorIf(bool condition, TKXConsistList& list, const char* message, const char* source) {
  if (condition) list.AddError(message, source);
}

// The certificate's class, 1 to 7; the low byte taken as signed, so an empty value gives -1.
std::int8_t CertificateClass(TKXDataObject& findings) {
  return std::int8_t(findings.GetDword("Energeticky prukaz") & 0xFF);
}

// Both 0 and the -1 of an empty value fall outside; CheckBankOneEnergy tells these two apart
// itself.
bool HasCertificateClass(std::int8_t c) { return c >= 1 && c <= 7; }

// Three outcomes: class 1 to 7 asks for the certificate's details, 0 asks for the reason why there
// is none, and any other value, such as -1, reports the certificate entry as missing.
void CheckBankOneEnergy(TKXDataObject& n, TKXConsistList& list) {
  const std::int8_t c = CertificateClass(n);
  if (!HasCertificateClass(c)) {
    AddErrorIf(c != 0, list, kCertificateMissing, "Energeticky prukaz");
    AddErrorIf(c == 0 && IsEmptyItem(n, "Duvod nezajisteni"), list,
          "Na kartě Nález a místopis musí být vyplněna položka Důvod nezajištění PENB."_cp, "Duvod nezajisteni");
    // Without a class there are no details to demand, so one gap does not bring a string of
    // further errors.
    return;
  }
  AddErrorIf(IsEmptyItem(n, "Energeticky prukaz ze dne"), list, kCertificateDate, "Energeticky prukaz ze dne");
  AddErrorIf(EmptyOrBelow(n, "Energeticky vztazna plocha", 0.005), list, kReferenceArea, "Energeticky vztazna plocha");
  // Stricter at the edge than EmptyOrBelow: exactly 0.005 is refused here, and the negated
  // comparison refuses a NaN as well.
  AddErrorIf(IsEmptyItem(n, "Merna spotreba energie") || !(n.GetDouble("Merna spotreba energie") > 0.005), list,
        kSpecificConsumption, "Merna spotreba energie");
  AddErrorIf(IsEmptyItem(n, "Primarni energie"), list, kPrimaryEnergy, "Primarni energie");
  // The reference value is skipped when the low byte of the decree item is 1 or when NoRefEnergy
  // is set; any other decree value still requires it.
  if ((n.GetDword("Vyhlaska PENB") & 0xFF) != 1 && !n.GetBool("NoRefEnergy"))
    AddErrorIf(EmptyOrBelow(n, "Referencni energie", 0.005), list,
          "Musí být vyplněna položka Referencni primární energie z neobnovitelných zdrojů."_cp, "Referencni energie");
}

// Milder than CheckBankOneEnergy: a missing class raises nothing, and the numbers need only be
// filled in, with no lower limit. The certificate's registration number is asked for only here.
void CheckBankTwoEnergy(TKXDataObject& n, TKXConsistList& list) {
  if (!HasCertificateClass(CertificateClass(n))) return;
  AddErrorIf(IsEmptyItem(n, "Energeticky prukaz ze dne"), list, kCertificateDate, "Energeticky prukaz ze dne");
  AddErrorIf(IsEmptyItem(n, "Energeticky vztazna plocha"), list, kReferenceArea, "Energeticky vztazna plocha");
  AddErrorIf(IsEmptyItem(n, "Merna spotreba energie"), list, kSpecificConsumption, "Merna spotreba energie");
  AddErrorIf(IsEmptyItem(n, "Primarni energie"), list, kPrimaryEnergy, "Primarni energie");
  AddErrorIf(IsEmptyItem(n, "Evidencni cislo prukazu PENB"), list, "Musí být vyplněna položka Evidenční číslo průkazu."_cp,
        "Evidencni cislo prukazu PENB");
}

// Fills date as a side effect; callers use it only after a true result.
bool ReadsAsDate(TKXDataObject& title, const char* item, TKXDateTime& date) {
  return date.DateFromString(title.GetString(item), edfAny);
}

}  // namespace

TCheckContext CheckContextOf(TKXDataObject& root) {
  TCheckContext context;
  // Keeps the low 16 bits and reads them as signed, so 0xFFFFFFFF becomes -1. The group below is
  // derived from this code, and the property group and subject from the type, so these two are
  // read before them.
  context.code = std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika")));
  context.group = MethodologyGroup(context.code);
  context.type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  context.propertyGroup = PropertyTypeGroup(context.type);
  context.subject = PropertySubjectCode(context.type);
  context.stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  return context;
}

void CheckTitlePage(TKXDataObject& t, const TCheckContext& context, TKXConsistList& list) {
  AddErrorIf(IsEmptyItem(t, "Cislo odhadu"), list, "Na kartě Titulní strana musí být vyplněno číslo odhadu."_cp, "Cislo odhadu");
  AddErrorIf(IsEmptyItem(t, "Datum zapocteni"), list, "Musí být vyplněna položka Podle stavu ke dni."_cp, "Datum zapocteni");
  AddErrorIf(IsEmptyItem(t, "Datum vyhotoveni"), list, "Musí být vyplněno datum vyhotovení."_cp, "Datum vyhotoveni");
  TKXDateTime counted, made;
  // The dates are compared only when both texts can be read; otherwise one of them would hold no
  // value from the record. Equal dates pass.
  if (ReadsAsDate(t, "Datum zapocteni", counted) && ReadsAsDate(t, "Datum vyhotoveni", made))
    AddErrorIf(counted.GetValue() > made.GetValue(), list, "Datum vyhotovení musí být mladší než datum - Podle stavu ke dni."_cp, "Datum vyhotoveni");
  // Either name is enough; when both are empty, the error points to the surname.
  AddErrorIf(t.GetString("Objednatel.Prijmeni").IsEmpty() && t.GetString("Objednatel.Spolecnost").IsEmpty(), list,
        "Musí být vyplněno příjmení objednatele nebo název společnosti."_cp, "Objednatel.Prijmeni");
  // The order's identifier is asked where the title page's filing group shows it.
  const TBankMethodology* entry = FindBankMethodology(std::uint32_t(context.code));
  // A methodology without a bank entry gives null here and is never asked for the workflow
  // identifier. The lookup widens the code with its sign, so -1 is searched as 0xFFFFFFFF.
  const bool workflowShown = entry && entry->title.bankFields == TitleBankFields::MortgageFiling && entry->title.filingDetails;
  AddErrorIf(workflowShown && t.GetDword("MetodikaDetail") == 2 && IsEmptyItem(t, "HB ID Workflow"), list,
        "Musí být vyplněna položka Hash ID Workflow."_cp, "HB ID Workflow");
}

void CheckRisks(TKXDataObject& root, const TCheckContext& context, TKXConsistList& list) {
  TKXDataObject* risks = SubRecord(root, "Rizika");
  // An appraisal without a risks record gets no error from this section.
  if (!risks) return;
  // Which byte values count as an answer depends on the methodology code, so the raw byte is
  // passed on undecoded.
  AddErrorIf(!FloodZoneAnswered(context.code, risks->GetByte("Rizika misto.#0")), list,
        "Na kartě Rizika musí být vyplněn přepínač Nemovitost situována v záplavovém území."_cp, "Rizika misto");
}

void CheckFindings(TKXDataObject& n, const TCheckContext& context, TKXConsistList& list) {
  // Null when the methodology has no row of its own; the lease and access-parcel rules are then
  // skipped.
  const TBankFindings* row = MethodologyFindingsFlags(context.code);
  // A subject may be neither building, unit nor land. The energy checks below exclude only land,
  // so they also cover such a subject.
  const bool building = context.subject == psBuilding || context.subject == psUnit;
  const bool land = context.subject == psLand;
  AddErrorIf(row && row->leaseAsked && IsEmptyItem(n, "Nemovitost pronajata"), list,
        "Na kartě Nález a místopis musí být vyplněn přepínač Pronájem nemovitosti."_cp, "Nemovitost pronajata");
  if (row && row->accessParcelsValidated)
    ForEachRow(n.GetList("Pristupove pozemky"), [&](TKXDataObject& parcel) {
      // Leaves only this row's callback; the remaining parcels are still checked, and each
      // unverified one gets its own error with its parcel number.
      if (parcel.GetBool("IsValidated")) return;
      TKXString message("Na kartě Nález a místopis musí být ověřen přístupový pozemek p.č. "_cp);
      message += parcel.GetString("Parcelni cislo");
      message += ".";
      list.AddError(message, TKXString("Pristupove pozemky"));
    });
  AddErrorIf(n.GetDword("Druh pristupu") == 0, list,
        "Na kartě Nález a místopis musí být vyplněna položka Přístup a příjezd k pozemku."_cp, "Druh pristupu");
  AddErrorIf(building && IsEmptyItem(n, "Technicky stav"), list,
        "Na kartě Nález a místopis musí být vyplněn technický stav stavby."_cp, "Technicky stav");
  AddErrorIf(context.subject == psUnit && IsEmptyItem(n, "Technicky stav J"), list,
        "Na kartě Nález a místopis musí být vyplněn technický stav jednotky."_cp, "Technicky stav J");
  // The state class decides which item holds the use, and the same name serves as the error's
  // source, so that it points to the item that was tested.
  const char* use = context.stateClass != 1 ? "Druh vyuziti BS" : "Druh vyuziti";
  // Only the low six bits count as an answer: 0x40 alone gives 0 and is reported, 0x41 gives 1 and
  // passes.
  AddErrorIf(building && (n.GetByte(use) & 0x3F) == 0, list,
        "Na kartě Nález a místopis musí být vyplněna položka Využití."_cp, use);
  if (!land && GroupHasTrait(TBankTrait::CertificateRequired, context.group)) {
    AddErrorIf(IsEmptyItem(n, "Energeticky prukaz"), list, kCertificateMissing, "Energeticky prukaz");
    const std::uint32_t certificate = n.GetDword("Energeticky prukaz");
    // An empty certificate was reported just above, so it is kept from also raising the date
    // error; a filled-in 0 needs no date.
    AddErrorIf(certificate != kEmptyDword && certificate != 0 && IsEmptyItem(n, "Energeticky prukaz ze dne"), list,
          kCertificateDate, "Energeticky prukaz ze dne");
  }
  // Property group 12 is exempt from this check only; the certificate rule above and the
  // energy-demand check below still apply to it.
  if (!land && context.propertyGroup != 12 && GroupHasTrait(TBankTrait::ReferenceEnergyChecked, context.group))
    CheckBankOneEnergy(n, list);
  if (!land && GroupHasTrait(TBankTrait::EnergyDemandChecked, context.group)) CheckBankTwoEnergy(n, list);
  // Bits 2 to 5 hold the answer: 0x03 masks to 0 and is reported, 0x04 passes.
  AddErrorIf((n.GetByte("Druh polohy") & 0x3C) == 0, list,
        "Na kartě Nález a místopis musí být vyplněna položka Okolí."_cp, "Druh polohy");
  AddErrorIf(IsEmptyItem(n, "Poloha v obci"), list,
        "Na kartě Nález a místopis musí být vyplněna položka Poloha v obci."_cp, "Poloha v obci");
  AddErrorIf(context.subject == psUnit && IsEmptyItem(n, "Pocet PP"), list,
        "Na kartě Nález a místopis musí být vyplněn počet podzemních podlaží."_cp, "Pocet PP");
  AddErrorIf(context.subject == psUnit && IsEmptyItem(n, "Pocet NP"), list,
        "Na kartě Nález a místopis musí být vyplněn počet nadzemních podlaží."_cp, "Pocet NP");
  // The two land entries count as unanswered when their byte is 0.
  AddErrorIf(land && n.GetByte("Typ pozemku") == 0, list,
        "Na kartě Nález a místopis musí být vyplněna položka Typ pozemků."_cp, "Typ pozemku");
  AddErrorIf(land && n.GetByte("Vyuziti pozemku") == 0, list,
        "Na kartě Nález a místopis musí být vyplněna položka Využití pozemku."_cp, "Vyuziti pozemku");
}
