/*
 * Turns the appraisal's codes into the flags and wordings that templates branch on. The root
 * record's codes are read once into TFlagInputs; each setter then writes its own group of items
 * into one fresh DC_INIT_V record, some of them reading further items from the root. BaseInit is
 * the entry from a report: it finds the appraisal on the stack, has the record filled and hands it
 * to the stack.
 */
#include "report/functions/TemplateFlags.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/functions/ReportLookups.h"
#include "report/functions/ReportPrepClasses.h"
#include "appraisal/review/model/Posudek.h"

#include <algorithm>
#include <iterator>

namespace {

// The row is the document kind and the columns follow the field order of TDocumentTypeWording, so
// rows and columns must not be reordered. Kinds 0 and 1 share the same text in every form.
constexpr TDocumentTypeWording kDocumentWordings[] = {
    {"NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP"},
    {"NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP"},
    {"obvyklá cena"_cp, "Obvyklá cena"_cp, "OC", "obvyklou cenou", "obvyklé ceny"_cp, "obvyklých cen"_cp},
    {"tržní hodnota"_cp, "Tržní hodnota"_cp, "TH", "tržní hodnotou"_cp, "tržní hodnoty"_cp, "tržních hodnot"_cp},
};
constexpr TDocumentTypeWording kNoWording = {"", "", "", "", "", ""};

// What the flags are computed from, read once from the appraisal's root record.
struct TFlagInputs {
  std::uint32_t m;
  std::uint32_t g;
  std::uint32_t c;
  std::uint32_t t;
  std::uint32_t pg;
  std::uint32_t s;
  std::uint32_t k;
};

// The methodology keeps only its low 16 bits and the building type its low 8, so a stored
// 0x00010005 reads as methodology 5. The group is derived from m, and pg, s and k from t, so those
// two must be read first.
TFlagInputs ReadInputs(TKXDataObject& root) {
  TFlagInputs in{};
  in.m = root.GetDword("Titulni strana.Metodika") & 0xFFFFu;
  in.g = MethodologyGroup(std::int16_t(in.m));
  in.c = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby") & 0xFFu);
  in.t = root.GetWord("Titulni strana.Typ nemovitosti");
  in.pg = PropertyTypeGroup(std::int16_t(in.t));
  in.s = PropertySubjectCode(std::int16_t(in.t));
  in.k = PropertyKindCode(std::int16_t(in.t));
  return in;
}

// The flags the banks' descriptions name; the record's flags start cleared.
void SetBankFlags(TKXDataObject& flags, TKXDataObject& root, const TFlagInputs& in) {
  // A group without a bank sets no group flags. Null entries in the flag lists are unused places
  // and are skipped.
  if (const TBankDescription* bank = BankOfGroup(in.g))
    for (const char* flag : bank->groupFlags)
      if (flag) flags.SetBool(flag, true);
  const TBankMethodology* entry = FindBankMethodology(in.m);
  // A methodology without an entry keeps the group flags set above and gets neither template nor
  // detail flags.
  if (!entry) return;
  for (const char* flag : entry->templateFlags)
    if (flag) flags.SetBool(flag, true);
  // The two detail flags exclude each other: MetodikaDetail 1 sets the first, and any other value,
  // 0 included, sets the second. Just the first name is tested for null, so an entry must name
  // both or leave the first null.
  if (entry->detailFlags[0]) {
    const bool first = root.GetDword("Titulni strana.MetodikaDetail") == 1;
    flags.SetBool(entry->detailFlags[0], first);
    flags.SetBool(entry->detailFlags[1], !first);
  }
}

// The three flags exclude each other; a class other than 1, 2 or 3 leaves them all false.
void SetBuildingStateFlags(TKXDataObject& flags, const TFlagInputs& in) {
  flags.SetBool("IsStavajici", in.c == 1);
  flags.SetBool("IsNovostavba", in.c == 2);
  flags.SetBool("IsRekonstrukce", in.c == 3);
}

void SetPropertyKindFlags(TKXDataObject& flags, TKXDataObject& root, const TFlagInputs& in) {
  const std::uint32_t t = in.t;
  const std::uint32_t pg = in.pg;
  const std::uint32_t s = in.s;
  const bool building = s == psBuilding || s == psComplex;
  const bool apartmentBuilding = pg == 7 || pg == 9;
  const bool complex = pg == 8 || pg == 12;
  const bool developer = t >= 171 && t <= 174;
  const TBankDescription* bank = BankOfGroup(in.g);
  // Without a known bank this is false, so types 161 and 165 are then not treated as agricultural
  // land.
  const bool bankLand = bank && bank->agriculturalLand;
  // The same type can be land for one bank and residential for another. Type 161 with a bank that
  // has agriculturalLand gives IsPuda true and IsRezidencniNemovitost false; with another bank
  // IsPuda is false and, unless pg is 8 or 12, the property counts as residential.
  const bool hsLand = (t == 161 || t == 165) && bankLand;
  flags.SetBool("IsStavba", building);
  flags.SetBool("IsStavbaOrAreal", building || in.k == pkCommercial);
  flags.SetBool("IsJednotka", s == psUnit);
  flags.SetBool("IsJednotkaOrBD", s == psUnit || apartmentBuilding);
  flags.SetBool("IsPozemek", s == psLand);
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // A missing title page gives false; the test keeps the null pointer from being dereferenced.
  flags.SetBool("IsPravoStavby", titlePage && HasBuildingRight(*titlePage));
  flags.SetBool("IsBytovyDum", apartmentBuilding);
  flags.SetBool("IsSkupinaBytu", t == 83 || t == 85);
  // Type 84 is left out here but still counts as IsAreal when its group is 8, since that flag
  // looks at the group alone.
  flags.SetBool("IsSkupina", pg == 8 && t != 84);
  flags.SetBool("IsRentRoll", UsesRentRoll(root));
  flags.SetBool("IsRezidencniNemovitost", !hsLand && !complex && !developer);
  flags.SetBool("IsPuda", t == 161 && bankLand);
  flags.SetBool("IsPudaNew", t == 165 && bankLand);
  flags.SetBool("IsAreal", complex);
  flags.SetBool("IsDeveloperskyProjekt", developer);
  // The developer range 171 to 174 is split in two halves, so exactly one of the next two flags is
  // true whenever IsDeveloperskyProjekt is.
  flags.SetBool("IsDeveloperskyProjektRD", t == 171 || t == 172);
  flags.SetBool("IsDeveloperskyProjektBD", t == 173 || t == 174);
  flags.SetBool("IsZapocitatelnePlochy", pg >= 1 && pg <= 4);
  flags.SetBool("IsPrintKoncese", MethodologyRecapitulationFlags(std::int16_t(in.m))->concession);
  flags.SetBool("IsMaCasti", root.GetByte("Titulni strana.Druh casti") != 0);
}

void SetWordings(TKXDataObject& flags, TKXDataObject& root) {
  const TDocumentTypeWording& wording = DocumentTypeWording(root.GetByte("Titulni strana.Typ dokumentu"));
  flags.SetString("$oc", wording.nominative);
  flags.SetString("$OC", wording.capitalised);
  flags.SetString("$OCS", wording.abbreviation);
  flags.SetString("$ocou", wording.instrumental);
  flags.SetString("$ocle", wording.genitiveSingular);
  flags.SetString("$ocych", wording.genitivePlural);
  flags.SetString("TypDokumentu1ps", wording.nominative);
  flags.SetString("TypDokumentu2ps", wording.genitiveSingular);
  // Takes the genitive singular because the nominative plural has the same form in these wordings.
  flags.SetString("TypDokumentu1pp", wording.genitiveSingular);
}

void SetOverviewFlags(TKXDataObject& flags, TKXDataObject& root) {
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  flags.SetBool("IsSamoProt", kind == 2 || kind == 3);
  // Just the low byte holds the list type; a value such as 0x100 counts as no list.
  flags.SetBool("PrehledJednotek", (root.GetDword("Prehled jednotek.Typ seznamu jednotek") & 0xFFu) != 0);
  flags.SetBool("PrehledJednotekBS", (root.GetDword("Prehled jednotek BS.Typ seznamu jednotek") & 0xFFu) != 0);
}

// The last visited title deed with units decides; with "LV mode" 0 only the first is visited.
bool FirstUnitsShareKind(TKXDataObject& root) {
  const TKXList* deeds = root.GetList("Listy vlastnictvi.Listy vlastnictvi");
  if (!deeds) return false;
  const bool everyDeed = root.GetByte("Listy vlastnictvi.LV mode") != 0;
  // The minimum keeps an empty list at 0 visits, so item 0 is never asked for when there is none.
  const std::uint16_t visited = everyDeed ? deeds->GetCount() : std::min<std::uint16_t>(deeds->GetCount(), 1);
  bool share = false;
  for (std::uint16_t i = 0; i < visited; ++i) {
    TKXBasic* element = deeds->GetItem(i);
    auto* deed = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    const TKXList* units = deed ? deed->GetList("Jednotky") : nullptr;
    // A deed without units leaves the answer of the earlier deeds standing. With all deeds visited
    // and first units of code 1, none and 2, the answer goes true, stays true and ends false.
    if (!units || units->GetCount() == 0) continue;
    TKXBasic* first = units->GetItem(0);
    auto* unit = first ? static_cast<TKXDataObject*>(first->GetInternalData()) : nullptr;
    share = unit && unit->GetDword("TypPodiluCode") == 1;
  }
  return share;
}

}  // namespace

// The parameter is unsigned, so one comparison covers the whole range; a negative number converted
// to it becomes large and gets the empty wordings. The reference points to static data and stays
// valid.
const TDocumentTypeWording& DocumentTypeWording(std::uint32_t documentKind) {
  return documentKind < std::size(kDocumentWordings) ? kDocumentWordings[documentKind] : kNoWording;
}

// The caller owns the record. DC_INIT_V must be registered before this call, because the record is
// built from that class.
std::unique_ptr<TKXDataClassObject> SetTemplateFlags(TKXReview& review) {
  auto flags = std::make_unique<TKXDataClassObject>(&DC_INIT_V);
  TKXDataObject& root = review.GetRootData();
  const TFlagInputs inputs = ReadInputs(root);
  SetBankFlags(*flags, root, inputs);
  SetBuildingStateFlags(*flags, inputs);
  SetPropertyKindFlags(*flags, root, inputs);
  SetWordings(*flags, root);
  SetOverviewFlags(*flags, root);
  flags->SetBool("IsTypPodilu", FirstUnitsShareKind(root));
  return flags;
}

TKXDataObject* BaseInit(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  // The stack takes over ownership here; the returned pointer is for use, not for deleting.
  return review ? stack.AdoptRunRecord(SetTemplateFlags(*review)) : nullptr;
}
