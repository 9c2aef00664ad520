/*
 * Copies the findings of an appraisal into the "Nalez" record of the export, recoding bit sets and
 * marking values that do not apply as empty. The subject code and property type from the context
 * decide which of the house, flat and storey items are filled. The energy certificate is partly
 * left to a function of the methodology's bank. The sections write separate items straight into
 * the export record, and access parcels are added as copies, so the appraisal's own list is
 * untouched.
 */
#include "services/xmlexport/appraisal/ExportFindings.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/rtf/PlainTextRtf.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// All bits set, the mark for a dword without a value; it is used here for items that do not apply
// to the subject.
constexpr std::uint32_t kNoFindingsDword = 4294967295u;
// The same mark for 16-bit items, such as a year that was not filled in.
constexpr std::uint16_t kNoFindingsWord = 65535;
constexpr std::int16_t kFindingsSubjectUnit = 2003;
constexpr std::int16_t kFindingsSubjectLand = 2004;

// The description, or "Neuvedeno" when the appraisal has none: the XML requires one.
void ExportDescription(TKXDataObject* findings, const char* from, TKXDataObject* export_, const char* to) {
  // A missing source and an empty one are treated alike. Without a target there is nowhere to
  // write, and the call does nothing.
  TWPRtfStorage* source = findings->GetRichText(from);
  TWPRtfStorage* target = export_->GetRichText(to);
  if (!target) return;
  if (source && !source->IsEmpty())
    target->GetRtfText()->Assign(source->GetRtfText());
  else
    target->GetRtfText()->SetRtf(PlainTextRtf("Neuvedeno", "Arial", 20));
}

// Turns the lowest set bit among bits 2 to 5 into a code from 1 to 4: 8 (bit 3) gives 2, and 20
// (bits 2 and 4) gives 1. Other bits are ignored, so 3 gives 0.
std::uint32_t SurroundingsCode(std::uint8_t kind) {
  for (std::uint32_t bit = 2; bit <= 5; ++bit)
    if (kind & (1u << bit)) return bit - 1;
  return 0;
}

// The utilities as the XML codes them: each of its bits from one or two bits of the appraisal's.
std::uint32_t UtilitiesCode(std::uint32_t kinds) {
  struct UtilityBit {
    std::uint32_t resultBit;
    std::uint32_t sourceBits;
  };
  // Each row is a result bit and the source bits that set it. Source 1 (bit 0) and 1024 (bit 10)
  // both give 2, while 9 (bits 0 and 3) gives 2 + 1 = 3.
  constexpr UtilityBit kUtilityBits[] = {
      {0, (1u << 3) | (1u << 13)}, {1, (1u << 0) | (1u << 10)}, {2, (1u << 1) | (1u << 11)},
      {3, (1u << 2) | (1u << 12)}, {4, 1u << 4},                 {5, 1u << 5},
  };
  std::uint32_t code = 0;
  for (const UtilityBit& bit : kUtilityBits)
    if (kinds & bit.sourceBits) code |= 1u << bit.resultBit;
  return code;
}

// 1998 becomes "1998" and the empty mark 65535 an empty text; without the test the mark would be
// exported as a year.
TKXString FindingsYearText(std::uint16_t year) {
  return year == kNoFindingsWord ? TKXString("") : TKXString(std::to_string(year).c_str());
}

void ExportEnergyCertificate(TKXDataObject* n, TKXDataObject* e, const AppraisalExportContext& context) {
  const std::int8_t certificateClass = CertificateClass(n);
  // Widened with its sign before it becomes unsigned, so a class of -1 is written as 4294967295
  // and not as 255.
  e->SetDword("EnergetickyPrukazStavby", std::uint32_t(std::int32_t(certificateClass)));
  // A methodology of 0 or less has no bank to ask, and a bank may have no certificate function; in
  // both cases the class above is all that is written.
  const TBankDescription* bank =
      context.methodology > 0 ? BankOfMethodology(std::uint32_t(context.methodology)) : nullptr;
  if (bank && bank->certificateXml)
    bank->certificateXml(*n, *e, IsCertificateClass(certificateClass), context.methodology, context.subjectCode);
}

void ExportStoreysAndUnits(TKXDataObject* n, TKXDataObject* e, const AppraisalExportContext& context) {
  // For other subjects these four items are not touched at all, whereas ExportHouseAndFlat writes
  // explicit empty values.
  if (context.subjectCode != kFindingsSubjectUnit) return;
  e->SetDword("PocetPP", WordToDword(n->GetWord("Pocet PP")));
  e->SetDword("PocetNP", WordToDword(n->GetWord("Pocet NP")));
  e->SetDword("PocetBytovychJednotek", WordToDword(n->GetWord("Pocet bytu")));
  e->SetDword("PocetNebytovychJednotek", WordToDword(n->GetWord("Pocet nebytu")));
}

// The house and flat blocks are decided separately. A unit fills both, land empties the house
// items, and types 83 and 85 fill the flat items whatever the subject code.
void ExportHouseAndFlat(TKXDataObject* n, TKXDataObject* e, const AppraisalExportContext& context) {
  const bool land = context.subjectCode == kFindingsSubjectLand;
  e->SetString("RokKolaudace", land ? TKXString("") : n->GetString("Datum dokonceni"));
  e->SetDword("RekonstrukceDomu", land ? kNoFindingsDword : ExportReconstructionCode(n->GetDword("Rekonstrukce")));
  e->SetDword("StavebneTechnickyStavDomu", land ? kNoFindingsDword : ExportTechnicalStateCode(n->GetByte("Technicky stav")));
  e->SetString("RokDilciRekonstrukceDomu", land ? TKXString("") : FindingsYearText(n->GetWord("Rok dilci rekonstrukce")));
  e->SetString("RokCelkoveRekonstrukceDomu",
               land ? TKXString("") : FindingsYearText(n->GetWord("Rok celkove rekonstrukce")));
  const bool flat =
      context.subjectCode == kFindingsSubjectUnit || context.propertyType == 83 || context.propertyType == 85;
  e->SetDword("RekonstrukceBytu", flat ? ExportReconstructionCode(n->GetDword("Rekonstrukce J")) : kNoFindingsDword);
  e->SetDword("StavebneTechnickyStavBytu", flat ? ExportTechnicalStateCode(n->GetByte("Technicky stav J")) : kNoFindingsDword);
  e->SetString("RokDilciRekonstrukceBytu", flat ? FindingsYearText(n->GetWord("Rok dilci rekonstrukce J")) : TKXString(""));
  e->SetString("RokCelkoveRekonstrukceBytu",
               flat ? FindingsYearText(n->GetWord("Rok celkove rekonstrukce J")) : TKXString(""));
}

void ExportAccessParcels(TKXDataObject* n, TKXDataObject* e) {
  TKXList* parcels = n->GetList("Pristupove pozemky");
  TKXList* exported = e->GetList("PristupovePozemky");
  if (!parcels || !exported) return;
  for (std::uint16_t i = 0; i < parcels->GetCount(); ++i)
    if (auto* parcel = dynamic_cast<TKXDataClassObject*>(parcels->GetItem(i))) {
      // A copy, because the export list needs a record of its own while the original stays in the
      // appraisal's list.
      auto copy = std::make_unique<TKXDataClassObject>(*parcel);
      // Inserted before it is released, so that a copy is still freed here if Insert throws.
      exported->Insert(copy.get());
      copy.release();
    }
}

}  // namespace

// Both the appraisal and the export object must have a "Nalez" record, as the two pointers are
// used unchecked.
void ExportFindings(const AppraisalExportContext& context) {
  TKXDataObject* n = context.data->GetDataObject("Nalez");
  TKXDataObject* e = context.target->GetDataObject("Nalez");
  ExportDescription(n, "Mistopis TXT", e, "Mistopis");
  ExportDescription(n, "Celkovy popis TXT", e, "CelkovyPopis");
  e->SetDword("PolohaVObci", n->GetDword("Poloha v obci"));
  // The state class picks which of two source items is read. The mask keeps the low six bits, so
  // 69 (64 + 5) is exported as 5.
  e->SetDword("VyuzitiNemovitosti", n->GetByte(context.stateClass == 1 ? "Druh vyuziti" : "Druh vyuziti BS") & 63u);
  e->SetDword("OkoliNemovitosti", SurroundingsCode(n->GetByte("Druh polohy")));
  e->SetDword("DopravniDostupnost", n->GetByte("Druh dopravy"));
  ExportEnergyCertificate(n, e, context);
  ExportStoreysAndUnits(n, e, context);
  ExportHouseAndFlat(n, e, context);
  // The utilities depend on the state class in the same way as the use above, so the two choices
  // must stay in step.
  e->SetDword("NapojeniNaSite",
              UtilitiesCode(n->GetDword(context.stateClass == 1 ? "Druh pripojky" : "Druh pripojky BS")));
  e->SetDword("PristupKPozemku", n->GetDword("Druh pristupu"));
  ExportAccessParcels(n, e);
}
