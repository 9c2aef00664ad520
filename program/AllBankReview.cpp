/*
 * Assembles the general bank methodology and answers the existing one when the registry already
 * has it. Small helpers build it from the inside out: a slot joins a valuation method with chosen
 * variants, a section groups slots, and the section table lists them all. Variants are looked up
 * by code in the method entries of other modules, so those entries must be installed before the
 * first build. The records, the check, the window builder and the pages are attached to the same
 * object.
 */
#include "program/AllBankReview.h"

#include "program/AllBankPages.h"
#include "program/AppraisalWindowHooks.h"
#include "program/PendingMethodEntries.h"
#include "program/ReviewPreparation.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/valuation/CostMethodVariants.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include <initializer_list>
#include <string_view>

namespace {

// Serves both as the key of the registry lookup and as the code the new methodology is made with;
// were the two to differ, the lookup would not find what was built.
constexpr char kCode[] = "REV_ALL_BANK";

// Adapts the check to the pointer signature the methodology stores. The review is dereferenced at
// once, so it must not be null.
int CheckAllBankReview(TKXReview* review, TKXConsistList& list) { return CheckGeneralAppraisal(*review, list); }

// The cost method's variants carry the texts of their slot; the other slots offer their
// variants with the module's own texts.
struct VariantTexts {
  const char* code;
  const char* caption;
  const char* description;
};

// The order of the rows matters: CostSlot takes them from the top. A count of 3 leaves out "Vecna
// Simple", and a count of 1 offers "Vecna THU" alone.
const VariantTexts kCostVariantTexts[] = {
    {"Vecna THU", "Věcná hodnota dle THU"_cp, "Ocenění staveb věcnou hodnotou dle THU"_cp},
    {"Vecna AC", "Věcná hodnota dle vyhlášky"_cp, "Ocenění staveb věcnou hodnotou dle cenového předpisu"_cp},
    {"Vecna Rozpocet", "Věcná hodnota dle rozpočtu"_cp, "Ocenění staveb věcnou hodnotou podle rozpočtu"_cp},
    {"Vecna Simple", "Zjednodušená věcná hodnota"_cp, "Ocenění staveb věcnou hodnotou zjednodušeným způsobem"_cp},
};

// Compares the text of the codes, not their addresses, and takes the first match. An unknown code
// gives null, so a code spelled differently from the module's is not reported here. The entry
// itself must not be null.
TKXMVariant* EntryVariant(TKXMMethod* entry, const char* code) {
  for (TKXMVariant* variant : entry->variants)
    if (std::string_view(variant->code) == code) return variant;
  return nullptr;
}

// Every cost slot shares the one method entry and differs in its code, caption and number of
// variants. variantCount must not exceed the four rows of kCostVariantTexts, as the loop does not
// check it.
TKXMethodDesc* CostSlot(const char* code, const char* caption, std::size_t variantCount) {
  auto* slot = new TKXMethodDesc(code, caption);
  slot->method = GetVecnaMethod();
  slot->alwaysTakesPart = 1;
  for (std::size_t i = 0; i < variantCount; ++i) {
    const VariantTexts& texts = kCostVariantTexts[i];
    slot->AddVariant(EntryVariant(slot->method, texts.code), texts.caption, texts.description);
  }
  return slot;
}

// Variants are added in the order of the list. The null caption and description stand for the
// module's own texts, unlike the cost slots, which pass theirs.
TKXMethodDesc* Slot(const char* code, const char* caption, bool always, TKXMMethod* entry,
                    std::initializer_list<const char*> variants) {
  auto* slot = new TKXMethodDesc(code, caption);
  slot->method = entry;
  slot->alwaysTakesPart = always ? 1 : 0;
  for (const char* variant : variants) slot->AddVariant(EntryVariant(entry, variant), nullptr, nullptr);
  return slot;
}

// The one caption fills both of the section's last two text arguments.
TKXMSection* Section(const char* name, const char* code, const char* caption,
                     std::initializer_list<TKXMethodDesc*> descs) {
  auto* section = new TKXMSection(name, code, caption, caption);
  section->methodDescs.assign(descs);
  return section;
}

// A land slot always takes part, and its method comes through the entry function set for that
// PendingMethod. RegisterClasses sets these functions before it builds the methodology; the
// variants are looked up at once, so setting them later would be too late for the slots.
TKXMethodDesc* LandSlot(const char* code, const char* caption, PendingMethod method,
                        std::initializer_list<const char*> variants) {
  return Slot(code, caption, true, GetPendingMethodEntry(method), variants);
}

// Replaces the whole section list. The codes "SG_OBJEKTY", "SG_POZEMKY", "SG_POROVNANI" and
// "SG_VYNOSY" are also written in the page table, so a change here must be made there as well.
// Arable land and grassland use the same comparison method with the same two variants but have
// different yield methods. The market comparison and yield slots are the ones that do not always
// take part.
void AddSections(TKXMReview& methodology) {
  const char* comparison = "Porovnávací metoda"_cp;
  const char* yield = "Výnosová metoda"_cp;
  methodology.sections = {
      Section("ObjektyAll", "SG_OBJEKTY", "Ocenění nákladovou metodou"_cp,
              {CostSlot("VecnaHodnota", "Věcná hodnota hlavních staveb"_cp, 4)}),
      Section("ObjektyAllOstatni", "SG_OSTATNI", "Ocenění ostatních staveb nákladovou metodou"_cp,
              {CostSlot("VecnaHodnotaOstatni", "Věcná hodnota ostatních staveb"_cp, 3)}),
      Section("ObjektyAllPrislusenstvi", "SG_PRISLUSENSTVI", "Ocenění příslušenství nákladovou metodou"_cp,
              {CostSlot("VecnaHodnotaPrislusenstvi", "Věcná hodnota příslušenství"_cp, 1)}),
      Section("PozemkyAll", "SG_POZEMKY", "Ocenění pozemků"_cp,
              {LandSlot("PozemkyTrh", "Porovnávací cena"_cp, PendingMethod::PozemkyPM, {"Pozemky PM"})}),
      Section("PorovnaniAll", "SG_POROVNANI", "Ocenění porovnávací metodou"_cp,
              {Slot("PorovnavaciTrh", "Tržní porovnávací cena"_cp, false,
                    GetPendingMethodEntry(PendingMethod::PorovnavaciTrh),
                    {"POROVNAVACI_HODNOTA_VAR", "POROVNAVACI_HODNOTA_BD_VAR"})}),
      Section("VynosovaAll", "SG_VYNOSY", "Ocenění výnosovou metodou"_cp,
              {Slot("VynosTrh", "Tržní výnosová cena"_cp, false, GetVynosovaMethod(),
                    {"VYNOSOVA_HODNOTA_VAR0", "VYNOSOVA_HODNOTA_VAR1", "VYNOSOVA_HODNOTA_VAR2",
                     "VYNOSOVA_HODNOTA_VAR3", "VYNOSOVA_HODNOTA_VAR4", "VYNOSOVA_HODNOTA_VAR5",
                     "VYNOSOVA_HODNOTA_VAR_BD", "VYNOSOVA_HODNOTA_VAR1_CKOM", "VYNOSOVA_HODNOTA_VAR2_CKOM"})}),
      Section("Orná půda"_cp, "SG_ORNA_PUDA", "Ocenění orné půdy"_cp,
              {LandSlot("ZP-Porov-OP", comparison, PendingMethod::ZSPorov, {"ZS bpejporov", "ZS jtcporov"}),
               LandSlot("ZP-Vynos-OP", yield, PendingMethod::ZSHrre, {"ZS hrre"})}),
      Section("Trvalý travní porost"_cp, "SG_TRAVNI_POROST", "Ocenění trvalých travních porostů"_cp,
              {LandSlot("ZP-Porov-TTP", comparison, PendingMethod::ZSPorov, {"ZS bpejporov", "ZS jtcporov"}),
               LandSlot("ZP-Vynos-TTP", yield, PendingMethod::ZSTravaHrre, {"ZS trava hrre"})}),
      Section("Vinice", "SG_VINICE", "Ocenění vinic"_cp,
              {LandSlot("ZP-Vynos-VIN", yield, PendingMethod::ZSViniceVynos, {"ZS vinice vynos"})}),
      Section("Chmelnice", "SG_CHMELNICE", "Ocenění chmelnic"_cp,
              {LandSlot("ZP-Vynos-CHM", yield, PendingMethod::ZSChmelnice, {"ZS chmelnice"})}),
      Section("Sady", "SG_SADY", "Ocenění sadů včetně trvalých porostů"_cp,
              {LandSlot("ZP-Vynos-SAD", yield, PendingMethod::ZSSad, {"ZS sad"})}),
      Section("Lesy", "SG_LESY", "Ocenění lesů a lesních porostů"_cp,
              {LandSlot("ZP-Vynos-LES", yield, PendingMethod::ZSLes, {"ZS les"})}),
      Section("Ostatní zemědělské pozemky"_cp, "SG_OSTATNI_ZP", "Ocenění ostatních zemědělských pozemků"_cp,
              {LandSlot("ZP-Vynos-OSTATNI", yield, PendingMethod::ZSOstatni, {"ZS ostatni"})}),
  };
}

}  // namespace

TKXMReview* BuildAllBankReview() {
  // Keeps a repeated call from building a second methodology under the same code and from
  // appending its sections and pages twice.
  if (TKXMReview* existing = TKXRegReviewHierarchy::FindMethodology(kCode)) return existing;
  auto* methodology =
      new TKXMReview(3840, kCode, "Taxaro All", "Ocenění pro bankovní účely."_cp, PrepareReviewData);
  methodology->shortKind = "Odhad";
  methodology->SetDataClasses(&DC_REVIEW_DATA, &DC_STATIC_DATA_ALL_BANK);
  // This is the forwarding function, not the window maker itself, so the user interface may
  // install or replace its builder after the methodology has been built.
  methodology->windowBuilder = CreateAppraisalWindow;
  methodology->check = CheckAllBankReview;
  AddSections(*methodology);
  AddAllBankPages(*methodology);
  return methodology;
}
