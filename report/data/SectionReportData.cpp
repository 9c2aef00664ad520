/*
 * Turns the appraisal's records into the flags, headings and texts that the risk, recapitulation,
 * yield and title deed chapters print. Each filler reads the appraisal codes from root, lets the
 * methodology and, in places, the bank group decide what is offered, and writes the outcome into
 * result. The fillers share no state and do not depend on one another's order. The deed filler
 * also writes into the owners' own records inside the appraisal, so it changes root as well as
 * result.
 */
#include "report/data/SectionReportData.h"

#include "appraisal/sections/recap/RecapitulationPrices.h"
#include "appraisal/sections/risks/RiskReportData.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/IdentificationReportTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/data/RiskConclusions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Gives null for a null list, an index past the end or an empty slot, so callers test one pointer.
// The cast is unchecked: the list must hold data objects.
TKXDataObject* SectionRecordAt(TKXList* list, std::uint16_t index) {
  TKXBasic* element = list && index < list->GetCount() ? list->GetItem(index) : nullptr;
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// A list the record lacks counts the same as an empty one, and the first list with a row ends the
// search.
bool AnyAnalysisListFilled(TKXDataObject& record, std::initializer_list<const char*> lists) {
  for (const char* name : lists)
    if (TKXList* list = record.GetList(name); list && list->GetCount() > 0) return true;
  return false;
}

// The owner's flag of each "TypVlastnictviCode" (3 to 6 also set "PS").
constexpr const char* kOwnershipFlags[] = {"FO", "PO", "SJM", "PPS", "BPS", "JPS", "PSPS"};

void FillOwnerReportFlags(TKXDataObject& owner) {
  // Clearing comes first because the code below sets flags and never resets them; an owner changed
  // from one kind to another would otherwise carry both.
  for (const char* flag : kOwnershipFlags) owner.SetBool(flag, false);
  owner.SetBool("PS", false);
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  // The code is the index into the table: 2 sets "SJM" alone, 4 sets "BPS" and then "PS" below. A
  // code of 7 or more leaves all the flags false.
  if (kind < std::size(kOwnershipFlags)) owner.SetBool(kOwnershipFlags[kind], true);
  if (kind >= 3 && kind <= 6) owner.SetBool("PS", true);
  owner.SetString("Vlastnik txt", FormatPersonName(owner.GetDataObject("Vlastnik")));
  owner.SetString("Vlastnik2 txt", FormatPersonName(owner.GetDataObject("Vlastnik 2")));
}

// A deed prints when it has its number or holds an item entered on it.
bool DeedPrints(TKXDataObject& deed) {
  if (titledeed::HasDeedNumber(deed)) return true;
  for (const char* items : {"Pozemky", "Stavby", "Jednotky", "Prava stavby", "Vlastnici"})
    if (TKXList* list = deed.GetList(items); list && list->GetCount() > 0) return true;
  return false;
}

}  // namespace

void FillRiskReport(TKXDataObject& root, TKXDataObject& result) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  result.SetBool("IsRatingRizika", MethodologyRiskSectionFlags(codes.methodology)->rating);
  // The two marks are read differently: the flood flag needs exactly 1, while the zone flag needs
  // more than 1, so a zone mark of 1 still gives false.
  result.SetBool("IsPovoden", root.GetByte("Rizika.Povoden") == 1);
  result.SetBool("IsZaplavovaZona", root.GetByte("Rizika.Rizika misto.#0") > 1);
  // Changes just the location category's heading and its description heading; the other three
  // categories keep fixed wording.
  const bool physical = GroupHasTrait(TBankTrait::PhysicalRiskHeadings, codes.methodologyGroup);
  result.SetString("Rizika pravo nadpis", "Rizika spojená s právním stavem nemovité věci"_cp);
  result.SetString("Rizika misto nadpis",
                   physical ? "Fyzická rizika"_cp : "Rizika spojená s umístěním nemovité věci"_cp);
  result.SetString("Rizika bremeno nadpis", "Věcná břemena a obdobná zatížení"_cp);
  result.SetString("Rizika stav nadpis", "Rizika ostatní"_cp);
  result.SetString("Rizika pravo nadpis popis", "Popis rizik spojených s právním stavem nemovité věci"_cp);
  result.SetString("Rizika misto nadpis popis",
                   physical ? "Popis fyzických rizik"_cp : "Popis rizik spojených s umístěním nemovité věci"_cp);
  result.SetString("Rizika bremeno nadpis popis", "Popis věcných břemen a obdobných zatížení"_cp);
  result.SetString("Rizika stav nadpis popis", "Popis ostatních rizik"_cp);
  // The headings above are set even when the appraisal has no risk record; the lists and closing
  // sentences then stay as result had them.
  if (TKXDataObject* risks = root.GetDataObject("Rizika")) {
    FillRiskReportData(&root, risks, &result);
    // Must follow FillRiskReportData, because the conclusions look at the lists that call puts
    // into result and may empty some of them.
    FillRiskConclusions(*risks, result);
  }
}

// Walks the book up to the row whose code is null, so a book must end with such a row. A null book
// gives the empty text. The returned pointer belongs to the book and must not be freed.
const char* DocumentKindText(const BookCodeItem* book, const char* code) {
  for (const BookCodeItem* row = book; row && row->code; ++row)
    if (std::strcmp(row->code, code) == 0) return row->text;
  return "";
}

void FillRecapitulationReport(TKXDataObject& root, const BookCodeItem* generalDocuments, TKXDataObject& result) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const TBankRecapitulation& row = *MethodologyRecapitulationFlags(codes.methodology);
  TKXDataObject* recapitulation = root.GetDataObject("Rekapitulace");
  // Without a recapitulation record nothing is written to result, not even the panels that depend
  // on the methodology alone.
  if (!recapitulation) return;
  bool purchasePrice = row.purchasePrice;
  const double price = recapitulation->GetDouble("Kupni cena");
  TWPRtfStorage* evaluation = recapitulation->GetRichText("Vyhodnoceni kupni ceny");
  // The panel is dropped when there is neither a price nor a comment on it. A price under 0.5 in
  // size counts as none: 0.4 with an empty evaluation hides the panel, while 0.4 with a written
  // evaluation keeps it.
  if ((is_NaN(price) || std::fabs(price) < 0.5) && (!evaluation || evaluation->IsEmpty())) purchasePrice = false;
  result.SetBool("IsKupniCena", purchasePrice);
  // Outside groups 1 to 4 the flag is not written at all, so result keeps the value it came with.
  if (codes.propertyGroup >= 1 && codes.propertyGroup <= 4) result.SetBool("IsCenoveUkazatele", row.priceIndicators);
  // One number drives four flags: 1 gives the pledge suitability heading, 2 the standard heading
  // together with the conditions editor, 3 the standard heading alone, 4 the special assumptions
  // heading. Other values give none of them.
  const std::uint8_t heading = row.commentHeading;
  result.SetBool("IsKomentarNadpisStandard", heading == 2 || heading == 3);
  result.SetBool("IsKomentarNadpisZvlastniPredpoklady", heading == 4);
  result.SetBool("IsKomentarNadpisVhodnostZastavy", heading == 1);
  result.SetBool("IsPodminkyVhodnostiEditor", heading == 2);
  result.SetBool("IsPozitivaNegativa", row.strengthsWeaknesses);
  result.SetBool("IsVariantyCeny", row.priceVariants);
  result.SetBool("IsCenyVEuro", row.pricesInEuro);
  result.SetBool("IsRD", codes.propertyGroup == 1 || codes.propertyGroup == 4);
  const TBankDescription* bank = BankOfGroup(codes.methodologyGroup);
  // A bank that types the document kind has no code to look up, so the typed text is taken as it
  // is and the books are skipped.
  if (bank && bank->typedDocumentKind) {
    result.SetString("Druh dokladu txt", recapitulation->GetString("Druh dokladu manual"));
    return;
  }
  const AnsiString code = recapitulation->GetBookCode("Druh dokladu");
  // The bank's own book replaces the general one entirely; a code missing from it is not sought in
  // generalDocuments.
  const BookCodeItem* book = bank && bank->purchaseDocumentKinds ? bank->purchaseDocumentKinds : generalDocuments;
  result.SetString("Druh dokladu txt", DocumentKindText(book, code.c_str()));
}

void FillAnalysisReport(TKXDataObject& root, TKXDataObject& result) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  TKXDataObject* analysis = root.GetDataObject("Analyza");
  bool filled = false;
  // The flag starts false and is written in any case, so a missing analysis or a methodology
  // without rent analysis clears it. The second group of lists counts just when the rent roll is
  // in use; rows left in them otherwise do not raise the flag.
  if (analysis && MethodologySendInfo(codes.methodology)->rentAnalysis) {
    filled = AnyAnalysisListFilled(*analysis, {"Vynosy obytne", "Vynosy kancelar", "Vynosy sklady", "Vynosy provoz",
                                       "Vynosy vyroba", "Vynosy ostatni", "Vynosy pozemky"}) ||
             (UsesRentRoll(root) && AnyAnalysisListFilled(*analysis, {"Vynosy obchodni", "Vynosy logisticke",
                                                              "Vynosy parkovani", "Vynosy ostatni jednotky"}));
  }
  result.SetBool("IsAnalyzaNajemneho", filled);
}

void FillDeedReport(TKXDataObject& root, TKXDataObject& result) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  if (!identification) return;
  // Mode 0 means a single deed is in use; it also limits the owner loop at the end of this
  // function.
  const bool oneDeed = identification->GetByte("LV mode") == 0;
  result.SetBool("IsLVSimpleJednotka", codes.subject == psUnit && oneDeed);
  if (MethodologySendInfo(codes.methodology)->deedListsPerState)
    PrepareFutureLvReportTexts(*identification);
  else
    PrepareLvReportTexts(*identification);
  TKXList* deeds = identification->GetList("Listy vlastnictvi");
  const std::vector<TKXDataObject*> all = titledeed::RecordsOf(deeds);
  // Looks through the whole deed list, also in mode 0, unlike the owner loop below.
  result.SetBool("IsLVObsah",
                 std::any_of(all.begin(), all.end(), [](TKXDataObject* deed) { return DeedPrints(*deed); }));
  const std::uint16_t count = deeds ? deeds->GetCount() : 0;
  // With three deeds, mode 0 visits index 0 alone and other modes visit 0 to 2. The test for count
  // above 0 keeps mode 0 from visiting a first deed that does not exist.
  for (std::uint16_t d = 0; d < (oneDeed && count > 0 ? 1 : count); ++d) {
    TKXDataObject* deed = SectionRecordAt(deeds, d);
    TKXList* owners = deed ? deed->GetList("Vlastnici") : nullptr;
    for (std::uint16_t o = 0; owners && o < owners->GetCount(); ++o)
      if (TKXDataObject* owner = SectionRecordAt(owners, o)) FillOwnerReportFlags(*owner);
  }
}
