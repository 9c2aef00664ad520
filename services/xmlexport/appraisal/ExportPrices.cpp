/*
 * Fills "Ceny" from the recapitulation and, for the construction part, from the cost assessment.
 * The state class steers the work: class 1 has no construction assessment and no future values, so
 * those items get the marks for no value instead of being skipped. Plain amounts are copied
 * through tables of item pairs, while codes and periods are derived. The construction regime is
 * settled last among the construction items, because its default depends on what was written
 * before.
 */
#include "services/xmlexport/appraisal/ExportPrices.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

namespace {

// The kinds of the purchase price's document by their book codes.
const CodeTextItem kPurchaseDocumentKinds[] = {{0, "BKSN"}, {1, "BKSP"}, {2, "KSN"},  {3, "KSP"},
                                               {4, "KSKN"}, {5, "SDEL"}, {6, "REZS"}, {0, nullptr}};

// The target item comes first, the source item second. Both are plain strings, so a swapped pair
// would compile and read the wrong item.
struct PriceItem {
  const char* to;
  const char* from;
};

void CopyPriceDoubles(TKXDataObject& source, TKXDataObject& target, std::initializer_list<PriceItem> items) {
  for (const PriceItem& item : items) target.SetDouble(item.to, source.GetDouble(item.from));
}

void ExportPurchasePrice(TKXDataObject& rek, TKXDataObject& c) {
  CopyPriceDoubles(rek, c,
                   {{"ObvyklaCenaStavajici", "Obvykla cena SS"},
                    {"ObvyklaCenaBudouci", "Obvykla cena BS"},
                    {"ObvyklaCenaBudouciMinimalni", "Obvykla cena min"},
                    {"KupniCena", "Kupni cena"},
                    {"VkladInvestic", "Investice SS"}});
  const TKXString& kind = rek.GetBookCode("Druh dokladu");
  // The kind is stored in the book as a text and exported as the number paired with it in the
  // table, such as 2 for "KSN".
  c.SetDword("KupniCenaDruhDokladu",
             std::uint32_t(CodeOfText(std::string_view(kind.c_str(), kind.Length()), kPurchaseDocumentKinds)));
  c.SetString("KupniCenaZeDne", rek.GetString("Kupni cena ze dne"));
}

// The buildings under reconstruction: those the assessment lists for an appraisal with a units
// overview, else the building valued first.
void ExportReconstructedBuildings(const AppraisalExportContext& context, TKXDataObject& pn, TKXDataObject& c) {
  TKXList* buildings = c.GetList("StavbyVRekonstrukci");
  if (HasUnitOverview(*context.data)) {
    // The assessment's list is taken over as a whole; no single building is looked up in this
    // case.
    if (buildings) buildings->Assign(pn.GetList("StavbyVRekonstrukci"));
    return;
  }
  TKXDataObject* building = context.appraisal->FindMethodData("SG_OBJEKTY", false);
  // Without a valued building no reference is added.
  if (!building) return;
  auto reference = NewListRecord(c, "StavbyVRekonstrukci");
  // The record carries only the index of the building on the title deeds, not its data.
  reference->SetDword("StavbaLVIndex", building->GetDword("IdxStavbaLV"));
  AppendExportRecord(buildings, std::move(reference));
}

void ExportConstructionAssessment(const AppraisalExportContext& context, TKXDataObject& pn, TKXDataObject& c) {
  // Class 1 still writes the four codes and the date, as no value and as an empty text, so values
  // left in the target from before cannot go out.
  if (context.stateClass == 1) {
    for (const char* item :
         {"ZpusobProvedeniVystavby", "RelevantnostRozpoctu", "PosouzeniRezimuVystavby", "VelkaRenovace"})
      c.SetDword(item, kExportNoDword);
    c.SetString("DatumPovoleniVystavby", TKXString(""));
  } else {
    c.SetDword("ZpusobProvedeniVystavby", pn.GetDword("ZpusobProvedeni"));
    c.SetDword("RelevantnostRozpoctu", pn.GetDword("RelevantnostRozpoctu"));
    const std::uint32_t regime = pn.GetDword("StavebniRad");
    // Regime 6 is exported as 2; the other codes pass unchanged.
    c.SetDword("PosouzeniRezimuVystavby", regime == 6 ? 2 : regime);
    // The date needs regime 2 in the source and a permit marked as presented (1). The source code
    // is tested here, so a 6 exported as 2 brings no date.
    const bool permit = regime == 2 && pn.GetDword("StavebniPovoleniPredlozeno") == 1;
    c.SetString("DatumPovoleniVystavby", permit ? pn.GetString("DatumZahajeniRizeni") : TKXString(""));
    ExportReconstructedBuildings(context, pn, c);
    c.SetDword("VelkaRenovace", pn.GetDword("VelkaRenovace"));
  }
  // This reads the item back, so it must stay after both branches. A bank that requires the regime
  // gets 5 in place of no value, for state class 1 too; a regime already given is kept.
  if (context.methodology > 0 &&
      BankHasTrait(TBankTrait::ConstructionRegimeRequired, std::uint32_t(context.methodology)) &&
      c.GetDword("PosouzeniRezimuVystavby") == kExportNoDword)
    c.SetDword("PosouzeniRezimuVystavby", 5);
}

// Months to sell by the saleability; another saleability gives none.
void ExportSaleability(TKXDataObject& rek, TKXDataObject& c) {
  const std::uint32_t saleability = rek.GetDword("Prodejnost");
  c.SetDword("ProdejnostNemovitosti", saleability);
  // Saleability 0, 1 and 2 give 6, 12 and 18 months. The test also keeps the unsigned mark for no
  // value out of the multiplication, where it would wrap around.
  if (saleability <= 2) c.SetDword("ProdejniDoba", 6 * (saleability + 1));
}

// One table serves both states: the suffix completes the source name, so "Vecna celkem" with "BS"
// reads "Vecna celkem BS". The target names are the same in both state objects.
void ExportStateValues(TKXDataObject& rek, TKXDataObject& state, const char* suffix, bool absent) {
  const PriceItem items[] = {{"VecnaHodnota", "Vecna celkem"},
                             {"ReprodukcniHodnota", "Reprodukcni"},
                             {"ReprodukcniHodnotaProPojisteni", "Reprodukcni poj"},
                             {"ReprodukcniHodnotaHlavniStavby", "Reprodukcni stavby"},
                             {"PorovnavaciHodnota", "Porovnavaci"},
                             {"VynosovaHodnota", "Vynosova"},
                             {"HodnotaPozemku", "Vecna poz"}};
  for (const PriceItem& item : items) {
    const std::string from = std::string(item.from) + " " + suffix;
    // An absent state gets the mark for no value in every item, even if the recapitulation still
    // holds figures for it.
    state.SetDouble(item.to, absent ? kExportNoDouble : rek.GetDouble(from.c_str()));
  }
}

}  // namespace

void ExportPrices(const AppraisalExportContext& context) {
  // The recapitulation and the target's "Ceny" must exist, as both are used without a test; only
  // the assessment may be missing.
  TKXDataObject& rek = *context.data->GetDataObject("Rekapitulace");
  TKXDataObject* assessment = context.data->GetDataObject("Posouzeni nakladu");
  TKXDataObject& c = *context.target->GetDataObject("Ceny");
  ExportPurchasePrice(rek, c);
  // A record without a class stands in for a missing assessment, so the construction step can take
  // a reference and needs no null branch.
  TKXDataClassObject noAssessment(nullptr);
  ExportConstructionAssessment(context, assessment ? *assessment : noAssessment, c);
  ExportSaleability(rek, c);
  CopyPriceDoubles(rek, *c.GetDataObject("CenoveUkazatele"),
                   {{"HodnotaGaraze", "JCZP Garaze"},
                    {"HodnotaVenkovnichUprav", "JCZP Venkovni upravy"},
                    {"ProcentoVenkovnichUprav", "JCZP Venkovni upravy sazba"},
                    {"HodnotaPredzahradek", "JCZP Pozemky"},
                    {"JCZapocitatelnePlochy", "JCZP Jednotkova cena"}});
  CopyExportRichText(rek, "Vyhodnoceni kupni ceny", c, "VyjadreniKupniCena");
  CopyExportRichText(rek, "Zduvodneni ceny", c, "ZduvodneniObvyklaCena");
  ExportStateValues(rek, *c.GetDataObject("StavajiciStav"), "SS", false);
  // Only class 1 counts as having no future state; for the other classes the future figures are
  // copied as they stand.
  ExportStateValues(rek, *c.GetDataObject("BudouciStav"), "BS", context.stateClass == 1);
}
