/*
 * Turns the answers of the "Nalez" section into the flags, codes and worded texts that a report
 * prints. FillFindingsReport reads the appraisal codes once and passes the section, those codes
 * and the result record to one filler per topic. The reconstruction and energy fillers also write
 * derived values back into the section, so it is changed by making a report. Which energy parts
 * appear depends on the bank found through the methodology group. Captions come from the choice
 * tables, and multiple-choice answers are bit masks spelled out by JoinFindingsBits.
 */
#include "report/data/FindingsReportData.h"

#include "appraisal/sections/findings/FindingsChoices.h"
#include "appraisal/sections/findings/PropertyStateRules.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "report/data/EnglishReportTexts.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using FindingsBitText = std::pair<unsigned, const char*>;

// A value missing from the table and an item without text both give an empty string, so callers
// can store the answer without a null check.
AnsiString FindingsCaption(const SelItem* table, std::uint32_t id) {
  const SelItem* item = FindSelItem(id, table);
  return item && item->text ? AnsiString(item->text) : AnsiString();
}

// The Czech text, or under the English profile its English twin, of a value the table holds.
AnsiString FindingsCaptionIn(const AnsiString& czech, const char* english, bool inEnglish) {
  // The Czech caption decides whether the value has a text at all: when it is empty the answer
  // stays empty even if an English text exists. A null English text falls back to the Czech one.
  return inEnglish && !czech.empty() && english ? AnsiString(english) : czech;
}

// The texts of the bits that are on, in the order given, joined by ", ".
AnsiString JoinFindingsBits(std::uint32_t bits, std::initializer_list<FindingsBitText> texts) {
  AnsiString joined;
  for (const auto& [bit, text] : texts) {
    // Bits that have no entry in the list are ignored, so a mask may carry other answers too. With
    // the building's reconstruction list, 0x16 has bits 1, 2 and 4 on and gives "střecha, okna,
    // dveře"; bit 1 has no text there.
    if (!(bits & (1u << bit))) continue;
    // The test is on the text built so far rather than on the position, so skipped entries leave
    // no stray separator at the front.
    if (!joined.empty()) joined += ", ";
    joined += text;
  }
  return joined;
}

void FillFindingsPanels(TKXDataObject& root, TKXDataObject& findings, const AppraisalCodes& codes,
                        TKXDataObject& result) {
  const TBankFindings& panels = *MethodologyFindingsFlags(codes.methodology);
  result.SetBool("IsPanelPronajem", panels.leaseAsked);
  // The lease description needs both a methodology that asks about leases and an answer above 1;
  // the answers 0 and 1 keep it off.
  result.SetBool("IsPanelPronajemPopis", panels.leaseAsked && findings.GetByte("Nemovitost pronajata") > 1);
  result.SetBool("IsPanelPravoStavby", codes.propertyGroup == 18);
  result.SetBool("IsAnalyzaOceneni", panels.valuationApproach);
  result.SetBool("IsKatastralniSpecifikace", panels.cadastralDetails && findings.GetBool("Is Majetkopravni vztah"));
  result.SetBool("IsCelkovyPopis", panels.description);
  // Co-ownership is judged from the ownership sheets under the root, not from the findings, which
  // is why this filler needs the root as well.
  result.SetBool("IsPridatneSpoluvlastnictvi", HasAdditionalCoOwnership(root.GetDataObject("Listy vlastnictvi")));
  result.SetBool("IsOverovatPristupovePozemky", panels.accessParcelsValidated);
  // Every state class other than 1 turns this on, so a new class would count as having it until
  // this test is changed.
  result.SetBool("IsBS", codes.stateClass != 1);
  result.SetBool("SD", !findings.GetString("Datum dokonceni").IsEmpty());
}

// The findings' energy panel of the methodology's bank, which decides what the report gives of
// the reconstructions and the certificate.
TBankEnergyPanel EnergyPanelOf(const AppraisalCodes& codes) {
  // A group without a bank reads as the panel None. The callers compare with one particular panel,
  // so their extra items are then simply not written.
  const TBankDescription* bank = BankOfGroup(codes.methodologyGroup);
  return bank ? bank->energyPanel : TBankEnergyPanel::None;
}

// Property groups 2 and 3 take the reconstruction bits and years from the items ending in "J", the
// others from the plain ones. That choice governs only the flags and the two dates; the worded
// texts at the end are made for both sets of items whatever the group.
void FillFindingsReconstruction(TKXDataObject& findings, const AppraisalCodes& codes, TKXDataObject& result) {
  const bool unit = codes.propertyGroup == 2 || codes.propertyGroup == 3;
  const std::uint32_t bits = findings.GetDword(unit ? "Rekonstrukce J" : "Rekonstrukce");
  const std::uint16_t totalYear = findings.GetWord(unit ? "Rok celkove rekonstrukce J" : "Rok celkove rekonstrukce");
  const std::uint16_t partialYear = findings.GetWord(unit ? "Rok dilci rekonstrukce J" : "Rok dilci rekonstrukce");
  // The tests below only switch things on, so flags and dates start from the off state. Without
  // this, a box unticked since the last report would leave its old year in the section.
  result.SetBool("RS", false);
  result.SetBool("ZS", false);
  findings.SetString("Datum zmeny", "");
  findings.SetString("Datum rekonstrukce", "");
  // Bits 0 and 1 are tested independently, so both dates can be filled. Bits 0x3 with the years
  // 1998 and 2010 give "Datum zmeny" 1998 and "Datum rekonstrukce" 2010.
  if (bits & 0x1) {
    result.SetBool("ZS", true);
    // An empty year keeps the date text empty while the flag stays on, so the report can still
    // state the reconstruction without printing the empty marker as a number.
    if (!is_NaN(totalYear)) findings.SetString("Datum zmeny", IntToStr(unsigned(totalYear)));
  }
  if (bits & 0x2) {
    result.SetBool("RS", true);
    if (!is_NaN(partialYear)) findings.SetString("Datum rekonstrukce", IntToStr(unsigned(partialYear)));
  }
  if (EnergyPanelOf(codes) == TBankEnergyPanel::EnergyDemand) {
    // This panel reads the building's item even for a unit, so these bits can differ from the ones
    // used above.
    const std::uint32_t building = findings.GetDword("Rekonstrukce");
    result.SetBool("IsDilci", building & 0x02);
    result.SetBool("IsRS", building & 0x04);
    result.SetBool("IsRF", building & 0x08);
    result.SetBool("IsRO", building & 0x10);
    result.SetBool("IsRI", building & 0x20);
    result.SetString("Zaskleni txt", FindingsCaption(GlazingItems, findings.GetDword("Zaskleni")));
  }
  const std::uint32_t building = findings.GetDword("Rekonstrukce");
  // The detail bits count only while bit 1, the partial reconstruction, is on. A mask of 0x14
  // therefore gives an empty text although bits 2 and 4 are set, and details left under an
  // unticked box are not printed.
  result.SetString("Dilci rekonstrukce txt",
                   building & 0x2 ? JoinFindingsBits(building, {{2, "střecha"_cp},
                                                                {3, "fasáda, zateplení"_cp},
                                                                {4, "okna, dveře"_cp},
                                                                {5, "interiér"_cp}})
                                  : AnsiString());
  const std::uint32_t ofUnit = findings.GetDword("Rekonstrukce J");
  // The unit numbers its parts differently from the building: bit 4 means floors here and windows
  // with doors there. The two lists must not be merged or exchanged.
  result.SetString("Dilci rekonstrukce J txt",
                   ofUnit & 0x2 ? JoinFindingsBits(ofUnit, {{2, "sociální zařízení"_cp},
                                                            {3, "kuchyňská linka"_cp},
                                                            {4, "podlahy"},
                                                            {5, "okna"},
                                                            {6, "dveře"_cp}})
                                : AnsiString());
}

AnsiString AccessParcelNumbers(TKXDataObject& findings) {
  AnsiString joined;
  TKXList* parcels = findings.GetList("Pristupove pozemky");
  // The null test sits in the loop condition, so a section without the list gives an empty text,
  // which AccessRiskText reads as no parcels.
  for (std::uint16_t i = 0; parcels && i < parcels->GetCount(); ++i) {
    TKXBasic* element = parcels->GetItem(i);
    // The cast is unchecked and relies on the list holding data objects only.
    auto* parcel = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    if (!parcel) continue;
    if (i > 0) joined += ", ";
    joined += AnsiString(parcel->GetString("Parcelni cislo"));
  }
  return joined;
}

void FillFindingsLocation(TKXDataObject& findings, bool english, TKXDataObject& result) {
  result.SetString("Pozemky", AccessParcelNumbers(findings));
  const std::uint32_t position = findings.GetDword("Poloha v obci");
  result.SetString("Poloha v obci txt",
                   FindingsCaptionIn(GroupedChoiceCaption(PositionInMunicipalityItems, position),
                                     EnglishPositionInMunicipality(position), english));
  // Bits 0 and 1 have no text in this list and print nothing. These joined texts stay Czech under
  // the English profile as well, because only the position above has an English twin here.
  result.SetString("Poloha vzhledem k uzivani txt",
                   JoinFindingsBits(findings.GetByte("Druh polohy"), {{2, "bytová zóna"_cp},
                                                                      {3, "průmyslová zóna"_cp},
                                                                      {4, "nákupní zóna"_cp},
                                                                      {5, "ostatní"_cp}}));
  // One byte carries both answers: bits 0 to 2 belong to the first text and bits 3 and 4 to the
  // second. A value of 0x0A gives "železnice" in the first and "dálnice/silnice I. tř" in the
  // second.
  const std::uint8_t transport = findings.GetByte("Druh dopravy");
  result.SetString("Dostupnost pesky txt",
                   JoinFindingsBits(transport, {{0, "MHD"}, {1, "železnice"_cp}, {2, "autobus"}}));
  result.SetString("Dostupnost autem txt",
                   JoinFindingsBits(transport, {{3, "dálnice/silnice I. tř"_cp}, {4, "silnice II., III. třídy"_cp}}));
}

const SelItem* MissingCertificateReasons(std::uint32_t methodologyGroup) {
  const TBankDescription* bank = BankOfGroup(methodologyGroup);
  // A missing bank and a bank without its own list of reasons are treated alike, so the caption
  // lookup has a table to search in both cases.
  return bank && bank->missingCertificateReasons ? bank->missingCertificateReasons : NoMissingCertificateItems;
}

void FillFindingsStates(TKXDataObject& findings, const AppraisalCodes& codes, bool english, TKXDataObject& result) {
  for (const char* item : {"Technicky stav", "Technicky stav J"}) {
    const std::uint8_t state = findings.GetByte(item);
    // The result's item name is built from the section's, so "Technicky stav J" is stored as
    // "Technicky stav J txt"; renaming one side breaks the pair.
    result.SetString((std::string(item) + " txt").c_str(),
                     FindingsCaptionIn(FindingsCaption(TechnicalStateItems, state), EnglishTechnicalState(state), english));
  }
  const std::uint32_t unitLabel = findings.GetDword("Energeticky prukaz J");
  result.SetString("Energeticky prukaz J txt", FindingsCaptionIn(FindingsCaption(CertificateCategoryItems, unitLabel),
                                                                 EnglishCertificateCategory(unitLabel), english));
  // The range 1 to 7 must agree with the one in FillFindingsEnergy, which sets the matching flag
  // for the building's certificate.
  result.SetBool("Is Energeticky prukaz J", unitLabel >= 1 && unitLabel <= 7);
  const std::uint32_t label = findings.GetDword("Energeticky prukaz");
  result.SetString("Energeticky prukaz txt", FindingsCaptionIn(FindingsCaption(CertificateCategoryItems, label),
                                                               EnglishCertificateCategory(label), english));
  result.SetString("Duvod nezajisteni txt", FindingsCaption(MissingCertificateReasons(codes.methodologyGroup),
                                                            findings.GetDword("Duvod nezajisteni")));
  if (EnergyPanelOf(codes) == TBankEnergyPanel::EuTaxonomy) {
    result.SetBool("IsRB", true);
    result.SetString("Kriterium taxonomie txt",
                     FindingsCaption(TaxonomyCriterionItems, findings.GetDword("Kriterium taxonomie")));
    // Every criterion but 4 turns this on, an unanswered one included. Under other energy panels
    // the three items of this block are left as the record had them.
    result.SetBool("IsNeniRok", findings.GetDword("Kriterium taxonomie") != 4);
  }
}

void FillFindingsEnergy(TKXDataObject& findings, const AppraisalCodes& codes, TKXDataObject& result) {
  const std::uint32_t answer = findings.GetDword("Energeticky prukaz");
  // Only the low byte is tested, as a signed number, so 0xFF becomes -1 and falls out of the range
  // together with 0. The full answer is kept beside it because the comparison with the empty value
  // needs all 32 bits.
  const std::int8_t label = std::int8_t(answer & 0xFF);
  if (label < 1 || label > 7) {
    // Left "Neuvedeno", the certificate was never assessed: no certificate is no fact then.
    result.SetBool("IsNon Energeticky prukaz", answer != kEmptyDword);
    // Without a valid label the three energy report flags are cleared explicitly and the function
    // ends, so neither the decree nor the energy total is touched.
    for (const char* flag : {"IsESG_HS", "IsESG_HB", "IsESG_RB"}) result.SetBool(flag, false);
    return;
  }
  result.SetBool("Is Energeticky prukaz", true);
  const double area = findings.GetDouble("Energeticky vztazna plocha");
  const double demand = findings.GetDouble("Merna spotreba energie");
  // The total goes into the section, not into the result. An area of 150 and a demand of 120 give
  // 18; when either is empty, the total already stored stays.
  if (!is_NaN(area) && !is_NaN(demand)) findings.SetDouble("Celkova dodana energie", area * demand * 0.001);
  const TBankDescription* bank = BankOfGroup(codes.methodologyGroup);
  const TBankEnergyReport report = bank ? bank->energyReport : TBankEnergyReport::None;
  const std::uint32_t decree = findings.GetDword("Vyhlaska PENB");
  if (report == TBankEnergyReport::ReferenceEnergy) {
    // A report kind other than None can only have come from a bank, so the pointer is not null
    // here. The bank itself names the flag to switch on.
    result.SetBool(bank->energyReportFlag, true);
    result.SetString("Vyhlaska PENB txt", FindingsCaption(CertificateDecreeItems, decree));
    // Decree 1 suppresses the reference energy on its own; with other decrees the section's
    // "NoRefEnergy" does.
    result.SetBool("IsReferencniEnergie", decree != 1 && !findings.GetBool("NoRefEnergy"));
    result.SetBool("IsVykonZdroju", !(codes.propertyGroup >= 1 && codes.propertyGroup <= 5));
  } else if (report == TBankEnergyReport::MainSource) {
    result.SetBool(bank->energyReportFlag, true);
    result.SetString("Vyhlaska PENB txt", FindingsCaption(CertificateDecreeItems, decree));
    result.SetString("Hlavni zdroj energie txt",
                     FindingsCaption(MainEnergySourceItems, findings.GetDword("Hlavni zdroj energie")));
  }
}

// The utilities connected in the current state, one bit each as the findings' own boxes number
// them: the box of a public connection (bits 10 to 13 for water, sewer, gas and electricity)
// connects its utility as much as the own one does.
std::uint32_t ConnectedUtilities(std::uint32_t utilities) { return (utilities & 0x3F) | ((utilities >> 10) & 0x0F); }

// The access as the findings answer it: nothing before the kind of access is chosen, and the
// secured access names the parcels it runs over, ending before "přes pozemky" without them.
AnsiString AccessRiskText(std::uint32_t access, const AnsiString& parcels) {
  if (access == 0) return AnsiString();
  // The comparison is with exactly 16. Every other nonzero value is worded as secured access, with
  // the parcels appended if there are some: "12/3, 15" ends the sentence as "je zajištěn přes
  // pozemky 12/3, 15".
  if (access == 16) return "- Není zajištěn přístup k nemovitosti přímo z veřejné komunikace"_cp;
  const AnsiString secured = "+ Přístup k nemovitosti přímo z veřejné komunikace je zajištěn"_cp;
  return parcels.empty() ? secured : secured + " přes pozemky "_cp + parcels;
}

void FillFindingsAccess(TKXDataObject& findings, TKXDataObject& result) {
  // A mask of 0x0C01 has bit 0 of the own connections and bits 10 and 11 of the public ones;
  // shifted down, these become bits 0 and 1, and the stored result is 0x03.
  result.SetDword("Pripojeno", ConnectedUtilities(findings.GetDword("Druh pripojky")));
  // Bit 5 of the connections is the access answer, stored as 1 for yes and 2 for no. It is read
  // from the raw mask, and the public bits folded in above never reach it.
  result.SetByte("Pristup k pozemkum", findings.GetDword("Druh pripojky") & 0x20 ? 1 : 2);
  result.SetByte("Pristup k pozemkum BS", findings.GetDword("Druh pripojky BS") & 0x20 ? 1 : 2);
  const std::uint32_t access = findings.GetDword("Druh pristupu");
  result.SetString("RizikoPristupu", AccessRiskText(access, AccessParcelNumbers(findings)));
  TWPRtfStorage* description = findings.GetRichText("Druh pristupu popis");
  // The mask 0x1E covers bits 1 to 4, so an access of 0 or 1 hides the description even when one
  // was written. The null test must precede the check for an empty text.
  result.SetBool("IsPristupPopis", (access & 0x1E) && description && !description->IsEmpty());
  // Empty counts are skipped, so one missing answer does not put its empty marker into the sum.
  // With both missing the result is 0.
  std::uint32_t floors = 0;
  for (const char* item : {"Pocet PP", "Pocet NP"})
    if (const std::uint16_t count = findings.GetWord(item); !is_NaN(count)) floors += count;
  result.SetDword("Pocet podlazi", floors);
}

}  // namespace

void FillFindingsReport(TKXDataObject& root, TKXDataObject& result) {
  TKXDataObject* findings = root.GetDataObject("Nalez");
  // Without the findings section the result is left exactly as it was passed in, with no flags set
  // to false.
  if (!findings) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  FillFindingsPanels(root, *findings, codes, result);
  FillFindingsReconstruction(*findings, codes, result);
  // The profile is read once, so the location and the state texts of one report come out in the
  // same language.
  const bool english = IsEnglishReportProfile();
  FillFindingsLocation(*findings, english, result);
  FillFindingsStates(*findings, codes, english, result);
  FillFindingsEnergy(*findings, codes, result);
  FillFindingsAccess(*findings, result);
}
