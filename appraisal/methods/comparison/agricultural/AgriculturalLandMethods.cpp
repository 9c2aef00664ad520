/*
 * Ties the land valuation variants to their record classes, input frames, checks and pricing
 * engines. Rows of ids, texts and callbacks are turned into method entries by BuildZSEntry, which
 * keeps them in a cache owned by the getter. A row's check writes its findings to a consistency
 * list. Its compute callback goes through ComputeZSWith, which gathers a fresh
 * AgriculturalLandContext from the appraisal and hands it to an engine together with the method's
 * data and results. The pricing arithmetic itself stays in the engines.
 */
#include "appraisal/methods/comparison/agricultural/AgriculturalLandMethods.h"

#include <memory>

#include "core/data/KXConsistList.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/IndexCoefficients.h"
#include "appraisal/methods/comparison/agricultural/LandTableGaps.h"
#include "appraisal/methods/comparison/agricultural/LandYieldPricing.h"
#include "appraisal/methods/comparison/agricultural/ParcelDeedTextHook.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "appraisal/methods/comparison/agricultural/SoilQualityPricing.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/valuation/MethodEntryCache.h"
#include "appraisal/review/valuation/ValuationFrames.h"

namespace {

// The market correction, the last index coefficient.
constexpr std::uint16_t kLandMarketCorrection = kLandCoefficientCount - 1;

using AgriculturalLandEngine = double (*)(const AgriculturalLandContext&, TKXDataObject&, TKXDataObject&);

// What one variant needs to be registered. The rows are filled by position, and the two ids as
// well as the two classes are neighbours of the same type, so swapping them would compile without
// complaint. The first id differs in every row here, while the second may be shared: 209 stands in
// the rows of "ZS jtcporov", "ZS bpejporov" and "ZS hrre".
struct ZSVariantRow {
  const char* code;
  std::uint16_t firstId;
  std::uint16_t secondId;
  const char* description;
  TKXDataClass* dataClass;
  TKXDataClass* resultClass;
  TKXVariantCheckRoutine check;
  TKXVariantFrameRoutine frame;
  TKXVariantComputeRoutine compute;
};

// The frame callback receives a method and a form but no kind. Making the kind a template argument
// gives each variant its own plain function that already knows it and fits the row's function
// pointer.
template <ValuationFrameKind kind>
TWinControl* CreateZSFrame(TKXMethod* method, TWinControl* form) {
  return MakeValuationFrame(kind, method, form);
}

// This row and the next stand outside a getter because GetZSPorovMethod joins both in one entry
// and borrows the description of the second.
const ZSVariantRow kZSJtcPorov{"ZS jtcporov",
                               25,
                               209,
                               "Tržní ocenění pozemků indexovou porovnávací metodou JTC"_cp,
                               &DC_ZS_JTCPOROV_POZEMKY,
                               &DC_ZS_JTCPOROV_POZEMKY_V,
                               CheckZSJtcPorov,
                               CreateZSFrame<ValuationFrameKind::ZSJtcPorov>,
                               ComputeZSJtcPorov};
const ZSVariantRow kZSBpejPorov{"ZS bpejporov",
                                24,
                                209,
                                "Tržní ocenění pozemků porovnáním průměrných BPEJ a realizovaných cen"_cp,
                                &DC_ZS_BPEJPOROV_POZEMKY,
                                &DC_ZS_BPEJPOROV_POZEMKY_V,
                                CheckZSBpejPorov,
                                CreateZSFrame<ValuationFrameKind::ZSBpejPorov>,
                                ComputeZSBpejPorov};

// While the cache has a current method, it is returned and the name, description and rows passed
// in are ignored. The cache must therefore belong to one getter: sharing it between two would hand
// the second the first one's method.
TKXMMethod* BuildZSEntry(MethodEntryCache& entry, const char* name, const char* description,
                         std::initializer_list<const ZSVariantRow*> rows) {
  if (TKXMMethod* method = entry.Current()) return method;
  entry.Start(new TKXMMethod(name, 0, description));
  // Variants are added in the order of the rows, after Start has put the method in place. The code
  // of a row fills three of the constructor's arguments.
  for (const ZSVariantRow* row : rows)
    entry.Add(std::make_unique<TKXMVariant>(row->code, row->firstId, row->secondId, row->code, row->description,
                                            row->code, 0, row->dataClass, row->resultClass, row->check, row->frame,
                                            row->compute, false));
  return entry.method;
}

// An entry of one variant, named by its code and described by it.
TKXMMethod* BuildZSEntry(MethodEntryCache& entry, const ZSVariantRow& row) {
  return BuildZSEntry(entry, row.code, row.description, {&row});
}

// Region code × 100 + district code of the cadastral area in the appraisal's lexicon. An empty
// area selects nothing and reads the lexicon's current record.
std::int32_t DistrictKeyOf(TKXReview& review, std::uint32_t cadastralArea) {
  TCOMILexikonT& lexikon = review.Lexikon();
  if (!lexikon.IsBound()) return 0;
  // The selection is made in the appraisal's own lexicon and is not undone here, so a later reader
  // of the current record finds this area.
  if (cadastralArea != kEmptyDword) lexikon.SelectKU(cadastralArea);
  // Asked after the selection, so that the codes below are read from a valid record; otherwise the
  // key is 0, the same as without a bound lexicon.
  if (!lexikon.get_ValidData()) return 0;
  // Region 3 with district 12 gives 312. The two codes stay distinguishable as long as the
  // district is below 100.
  return std::int32_t(lexikon.get_KodKraje()) * 100 + lexikon.get_KodOkresu();
}

// Two of the callbacks hold the review by reference, so the context must not outlive it.
// ComputeZSWith keeps to this by building one for a single engine call.
AgriculturalLandContext LandContextOf(TKXReview& review) {
  AgriculturalLandContext context;
  context.options = ReadAgriculturalLandOptions(OptionGroup(ogCount));
  TKXDataClassObject& root = review.GetRootData();
  // The type of an item is tested before the item is fetched, at both levels of the same name. If
  // either is absent or of another type, titleDeeds stays null, which the context allows.
  if (root.TestData("Listy vlastnictvi") == dtDataObject)
    if (TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi"))
      if (identification->TestData("Listy vlastnictvi") == dtList)
        context.titleDeeds = identification->GetList("Listy vlastnictvi");
  // The writer is looked up anew for every context, so one installed later takes effect at the
  // next computation. Without one the callback stays empty and WriteParcelDeedText leaves the
  // parcel's text alone.
  if (ParcelDeedTextWriter writer = InstalledParcelDeedTextWriter())
    context.parcelDeedText = [writer, &review](TKXDataObject& parcel) { writer(parcel, review); };
  context.officialPrice = OfficialBpejPrice;
  context.districtKey = [&review](std::uint32_t cadastralArea) { return DistrictKeyOf(review, cadastralArea); };
  return context;
}

// Without a document there is no appraisal to build the context from, and without results nowhere
// to store the price; both cases return 0 before the engine is called. The context is a temporary
// that lives until the engine returns.
double ComputeZSWith(AgriculturalLandEngine engine, TKXMethod* method, TKXDataObject* results) {
  if (!method->GetDocument() || !results) return 0;
  return engine(LandContextOf(*method->GetDocument()), method->GetData(), *results);
}

// ComputeHrreLand takes a fourth argument and does not fit AgriculturalLandEngine. This function
// and the next fix that flag, true for grassland and false for arable land, so both variants share
// one engine.
double ComputeGrasslandHrre(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  return ComputeHrreLand(context, data, results, true);
}

double ComputeArableHrre(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  return ComputeHrreLand(context, data, results, false);
}

// A list that does not exist counts the same as one without items, so the checks need no null test
// of their own.
bool IsEmptyLandList(TKXDataObject& data, const char* item) {
  TKXList* list = data.GetList(item);
  return !list || list->GetCount() == 0;
}

}  // namespace

// The only entry here with two variants: "ZS jtcporov" is added first, although the entry's
// description comes from "ZS bpejporov".
TKXMMethod* GetZSPorovMethod() {
  static MethodEntryCache entry;
  return BuildZSEntry(entry, "ZS porov", kZSBpejPorov.description, {&kZSJtcPorov, &kZSBpejPorov});
}

TKXMMethod* GetZSHrreMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS hrre",
                                26,
                                209,
                                "Tržní ocenění pozemků výnosovou metodou HRRE"_cp,
                                &DC_ZS_HRRE_POZEMKY,
                                &DC_ZS_HRRE_POZEMKY_V,
                                CheckZSHrreLand,
                                CreateZSFrame<ValuationFrameKind::ZSHrre>,
                                ComputeZSHrre};
  return BuildZSEntry(entry, row);
}

// Shares its check with "ZS hrre"; the variants part in their records, their frame and the flag
// given to the common engine.
TKXMMethod* GetZSTravaHrreMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS trava hrre",
                                27,
                                210,
                                "Tržní ocenění trvalého travního porostu výnosovou metodou HRRE"_cp,
                                &DC_ZS_TRAVA_HRRE_POZEMKY,
                                &DC_ZS_TRAVA_HRRE_POZEMKY_V,
                                CheckZSHrreLand,
                                CreateZSFrame<ValuationFrameKind::ZSTravaHrre>,
                                ComputeZSTravaHrre};
  return BuildZSEntry(entry, row);
}

TKXMMethod* GetZSViniceVynosMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS vinice vynos",
                                28,
                                211,
                                "Tržní ocenění vinic výnosovou metodou"_cp,
                                &DC_ZS_VINICE_VYNOS_POZEMKY,
                                &DC_ZS_VINICE_VYNOS_POZEMKY_V,
                                CheckZSLand,
                                CreateZSFrame<ValuationFrameKind::ZSViniceVynos>,
                                ComputeZSViniceVynos};
  return BuildZSEntry(entry, row);
}

TKXMMethod* GetZSChmelniceMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS chmelnice",
                                29,
                                212,
                                "Tržní ocenění chmelnic výnosovou metodou"_cp,
                                &DC_ZS_CHMELNICE_POZEMKY,
                                &DC_ZS_CHMELNICE_POZEMKY_V,
                                CheckZSLand,
                                CreateZSFrame<ValuationFrameKind::ZSChmelnice>,
                                ComputeZSChmelnice};
  return BuildZSEntry(entry, row);
}

TKXMMethod* GetZSSadMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS sad",
                                30,
                                213,
                                "Tržní ocenění sadů výnosovou metodou"_cp,
                                &DC_ZS_SAD_POZEMKY,
                                &DC_ZS_SAD_POZEMKY_V,
                                CheckZSLand,
                                CreateZSFrame<ValuationFrameKind::ZSSad>,
                                ComputeZSSad};
  return BuildZSEntry(entry, row);
}

TKXMMethod* GetZSLesMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS les",
                                31,
                                214,
                                "Tržní ocenění lesů"_cp,
                                &DC_ZS_LES_POZEMKY,
                                &DC_ZS_LES_POZEMKY_V,
                                CheckZSLesLand,
                                CreateZSFrame<ValuationFrameKind::ZSLes>,
                                ComputeZSLes};
  return BuildZSEntry(entry, row);
}

TKXMMethod* GetZSOstatniMethod() {
  static MethodEntryCache entry;
  static const ZSVariantRow row{"ZS ostatni",
                                32,
                                215,
                                "Tržní ocenění ostatních pozemků"_cp,
                                &DC_ZS_OSTATNI_POZEMKY,
                                &DC_ZS_OSTATNI_POZEMKY_V,
                                CheckZSLand,
                                CreateZSFrame<ValuationFrameKind::ZSOstatni>,
                                ComputeZSOstatni};
  return BuildZSEntry(entry, row);
}

// Findings go into the list and the return value is 0 either way, so a caller has to look at the
// list. The more specific checks call this one first and carry on after its error, which lets one
// pass report several problems.
int CheckZSLand(TKXMethod* method, TKXConsistList& list) {
  if (IsEmptyLandList(method->GetData(), "Pozemky"))
    list.AddError("Musí být zadán alespoň jeden pozemek."_cp, "Pozemky");
  return 0;
}

namespace {

// The context gets the official price and nothing else: options, title deeds and district key stay
// at their defaults. A table check that comes to need one of those has to have it filled in here.
// Gaps are reported as warnings, not errors, one for each text returned.
void WarnOfMissingLandTableRows(TKXMethod* method, TKXConsistList& list, LandTableUse use) {
  AgriculturalLandContext context;
  context.officialPrice = OfficialBpejPrice;
  for (const AnsiString& gap : MissingLandTableRows(context, method->GetData(), use))
    list.AddWarning(gap.c_str(), "Pozemky");
}

}  // namespace

int CheckZSHrreLand(TKXMethod* method, TKXConsistList& list) {
  CheckZSLand(method, list);
  WarnOfMissingLandTableRows(method, list, LandTableUse::SoilHrre);
  return 0;
}

int CheckZSLesLand(TKXMethod* method, TKXConsistList& list) {
  CheckZSLand(method, list);
  WarnOfMissingLandTableRows(method, list, LandTableUse::Forest);
  return 0;
}

int CheckZSJtcPorov(TKXMethod* method, TKXConsistList& list) {
  CheckZSLand(method, list);
  WarnOfMissingLandTableRows(method, list, LandTableUse::SoilPrice);
  if (IsEmptyLandList(method->GetData(), "Srov_pozemky"))
    list.AddError("Musí být zadán alespoň jeden srovnávací pozemek."_cp, "Srov_pozemky");
  return 0;
}

int CheckZSBpejPorov(TKXMethod* method, TKXConsistList& list) {
  CheckZSLand(method, list);
  WarnOfMissingLandTableRows(method, list, LandTableUse::SoilPrice);
  TKXDataObject& data = method->GetData();
  // All three conditions must hold: the correction was set by hand, it exceeds 1 and its text is
  // empty. A hand-set 1.15 without a reason is an error, while 1.00, or 1.15 with a text, passes.
  // A NaN value compares false and passes as well.
  if (data.GetByte("K_Idx.%", kLandMarketCorrection) == kCoefficientByHand &&
      data.GetDouble("K_Dbl.%", kLandMarketCorrection) > 1 &&
      data.GetString("K_Str.%", kLandMarketCorrection).IsEmpty())
    list.AddError(
        "Pokud je hodnota Korekce tržních vlivů větší než 1.00, musí být tato hodnota zdůvodněna v políčku "
        "\"vlastní:\"."_cp,
        "Pozemky");
  return 0;
}

// The callbacks from here on differ in the engine they name. The detail record has no name in
// their signatures because it is not used; the input comes from the method's own data.
double ComputeZSJtcPorov(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeJtcComparisonLand, method, results);
}
double ComputeZSBpejPorov(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeBpejComparisonLand, method, results);
}
double ComputeZSHrre(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeArableHrre, method, results);
}
double ComputeZSTravaHrre(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeGrasslandHrre, method, results);
}
double ComputeZSViniceVynos(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeVineyardLand, method, results);
}
double ComputeZSChmelnice(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeHopGardenLand, method, results);
}
double ComputeZSSad(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeOrchardLand, method, results);
}
double ComputeZSLes(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeForestLand, method, results);
}
// Another kind of land would need the same set as this one: an engine, a compute callback, a
// check, a frame kind and a row in a getter.
double ComputeZSOstatni(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeZSWith(ComputeOtherLand, method, results);
}
