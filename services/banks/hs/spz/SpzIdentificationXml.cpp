/*
 * Turns the appraisal's title deeds and selected valuation results into the identification XML
 * that accompanies an SPZ text. Each deed is copied into a fresh pack and adapted there: owners
 * are split and completed, unselected rows dropped, codes translated and empty fields given the
 * values the reader expects. The valuation figures are then added, and the pack goes through the
 * exporter shared by the bank services. The variant decides which building code list and which
 * total value are used. The caller learns from the result whether a stream was handed over.
 */
#include "services/banks/hs/spz/SpzIdentificationXml.h"

#include "services/banks/common/BankPropertyPlace.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/csob/mortgage/xml/IdentKnTree.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/hs/spz/SpzWriter.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"

namespace {

// Text already present is kept, so the order of calls matters: the first value to fill an item
// wins over later ones.
void SetSpzTextWhenEmpty(TKXDataObject& record, const char* item, const char* text) {
  if (record.GetString(item).IsEmpty()) record.SetString(item, text);
}

// Blanks around a company number go, and its first "/".
void CleanSpzIdentCompanyNumber(TKXDataObject& owner, const char* item) {
  TKXString number = owner.GetString(item);
  // Trimming comes before the slash is removed, so " 123/45 " becomes "12345". With two slashes
  // the second stays: "12/34/5" gives "1234/5".
  number.Trim();
  AnsiString text = number;
  if (const std::size_t slash = text.find('/'); slash != AnsiString::npos) text.erase(slash, 1);
  owner.SetString(item, text);
}

// The bank's reader wants a value in each of these, "0" or "null" when the deed has none.
void FillSpzIdentOwnerPlaceholders(TKXDataObject& owner) {
  SetSpzTextWhenEmpty(owner, "Id", "0");
  SetSpzTextWhenEmpty(owner, "Adresa", "null");
  SetSpzTextWhenEmpty(owner, "Vlastnik.ICO", "0");
  SetSpzTextWhenEmpty(owner, "Nazev", "null");
}

// The second spouse as an owner of their own, placed right after the first.
std::unique_ptr<TKXDataClassObject> SpzSecondSpouse(TKXDataClassObject& owner) {
  // Starts from a copy of the whole owner record, so everything the spouses have in common is
  // carried over; only the person, the address and the name are then replaced.
  auto spouse = std::make_unique<TKXDataClassObject>(owner);
  TKXDataObject* second = owner.GetDataObject("Vlastnik 2");
  if (TKXDataObject* first = spouse->GetDataObject("Vlastnik"); first && second) first->Assign(second);
  // Set unconditionally, unlike for the first spouse, because the copy may already hold the first
  // spouse's address and name.
  spouse->SetString("Adresa", FormatAddressLine(second));
  spouse->SetString("Nazev", FormatPersonName(second));
  FillSpzIdentOwnerPlaceholders(*spouse);
  return spouse;
}

void PrepareSpzIdentOwners(TKXList* owners) {
  for (std::uint16_t i = 0; owners && i < owners->GetCount(); ++i) {
    auto* owner = dynamic_cast<TKXDataClassObject*>(owners->GetItem(i));
    if (!owner) continue;
    // Both numbers are cleaned before a possible split, so the second spouse's record takes over a
    // number that is already clean of blanks.
    CleanSpzIdentCompanyNumber(*owner, "Vlastnik.ICO");
    CleanSpzIdentCompanyNumber(*owner, "Vlastnik 2.ICO");
    // The code is read once and kept, because the item is overwritten with the translated value
    // below while the test for spouses still needs the original.
    const std::uint32_t ownership = owner->GetDword("TypVlastnictviCode");
    if (ownership == kSpouses) {
      TKXDataObject* first = owner->GetDataObject("Vlastnik");
      // Address and name are derived before the placeholders are filled in; the other way round
      // "null" would already occupy the items and the real values would never get in.
      SetSpzTextWhenEmpty(*owner, "Adresa", FormatAddressLine(first).c_str());
      SetSpzTextWhenEmpty(*owner, "Nazev", FormatPersonName(first).c_str());
      // release() gives the new record up to the list, right behind its owner, so the spouses stay
      // next to each other in the export.
      owners->InsertAfter(SpzSecondSpouse(*owner).release(), owner);
    }
    owner->SetDword("TypVlastnictviCode", std::uint32_t(KnCodeValue(LvOwnershipKinds, ownership)));
    FillSpzIdentOwnerPlaceholders(*owner);
    // Steps over the spouse just inserted. That record is a copy with the same ownership code, and
    // visiting it would insert yet another spouse.
    if (ownership == kSpouses) ++i;
  }
}

// The rows not chosen for the identification leave the list; visit sees the others.
template <typename Visit>
void KeepSpzIdentRows(TKXList* rows, Visit&& visit) {
  // The index moves on only when a row stays. With rows A, B and C and B not selected, removing B
  // at index 1 brings C to index 1, where the next pass finds it; an unconditional increment would
  // skip C.
  for (std::uint16_t i = 0; rows && i < rows->GetCount();) {
    auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i));
    if (row && row->GetByte("IsPomocnaIdent") == 0) {
      // Extract takes the row out of the list and leaves it to be deleted here.
      delete rows->Extract(i);
      continue;
    }
    if (row) visit(*row);
    ++i;
  }
}

// Replaces the document's code by the export's code in the same item, so it may run only once per
// row; a second pass would look up an already translated value.
void SetSpzIdentCode(TKXDataObject& row, const char* item, const KnCodeRow* codes) {
  row.SetDword(item, std::uint32_t(KnCodeValue(codes, row.GetDword(item))));
}

void PrepareSpzIdentDeed(TKXDataObject& deed, TSpzIdentVariant variant) {
  const KnCodeRow* buildingTypes = variant == TSpzIdentVariant::Protocol ? LvBuildingKinds : KnBuildingTypesBasic;
  // The building type list depends on the variant, while the list of uses is common to both.
  KeepSpzIdentRows(deed.GetList("Stavby"), [buildingTypes](TKXDataObject& building) {
    SetSpzIdentCode(building, "TypStavbyCode", buildingTypes);
    SetSpzIdentCode(building, "ZpusobVyuzitiCode", KnBuildingUses);
    for (const char* item : {"Id", "IdLV", "CP", "CastObce"}) SetSpzTextWhenEmpty(building, item, "0");
    // An unfilled number is a marker and not a zero, so it is turned into 0 explicitly.
    if (is_NaN(building.GetDword("CastObceCode"))) building.SetDword("CastObceCode", 0);
  });
  KeepSpzIdentRows(deed.GetList("Jednotky"), [](TKXDataObject& unit) {
    // Units get a fixed type and no use: the codes and texts from the deed are overwritten, not
    // translated.
    unit.SetDword("TypJednotkyCode", 1);
    unit.SetString("TypJednotky", "");
    unit.SetDword("ZpusobVyuzitiCode", kEmptyDword);
    unit.SetString("ZpusobVyuziti", "");
    for (const char* item : {"Id", "IdLV", "CisloStavby", "CisloJednotky"}) SetSpzTextWhenEmpty(unit, item, "0");
  });
  KeepSpzIdentRows(deed.GetList("Pozemky"), [](TKXDataObject& parcel) {
    SetSpzIdentCode(parcel, "CislovaniCode", KnParcelNumberingKinds);
    SetSpzIdentCode(parcel, "TypParcelyCode", KnParcelTypes);
    SetSpzIdentCode(parcel, "PuvodParcelyCode", KnSimplifiedEvidenceOrigins);
    SetSpzIdentCode(parcel, "DruhPozemkuCode", KnLandKinds);
    SetSpzIdentCode(parcel, "ZpusobVyuzitiCode", KnLandUses);
    SetSpzIdentCode(parcel, "UrceniVymeryCode", KnAreaDeterminationMethods);
    for (const char* item : {"Id", "IdLV", "PCKmen"}) SetSpzTextWhenEmpty(parcel, item, "0");
    if (is_NaN(parcel.GetDword("Vymera"))) parcel.SetDword("Vymera", 0);
  });
}

void AddSpzIdentDeeds(TKXDataObject& root, TSpzIdentVariant variant, TKXDataObject& pack) {
  TKXList* target = pack.GetList("ListyVlastnictvi");
  if (!target) return;
  // Removes whatever the new pack's list holds, so the export contains only the deeds added below.
  target->Clear(true);
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  TKXList* source = deeds ? deeds->GetList("Listy vlastnictvi") : nullptr;
  if (!source) return;
  // In mode 0 only the first entry of the source list is considered, even if it holds more. If
  // that entry is not a deed record, nothing is exported.
  const bool firstOnly = deeds->GetByte("LV mode") == 0;
  const bool unit = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) == psUnit;
  const bool withoutOwners = root.GetBool("IsXMLLoaded");
  for (std::uint16_t i = 0; i < source->GetCount() && !(firstOnly && i > 0); ++i) {
    auto* deed = dynamic_cast<TKXDataClassObject*>(source->GetItem(i));
    if (!deed) continue;
    // The deed is copied before anything is changed, because the steps below delete rows and
    // overwrite codes, which must not reach the appraisal's own record.
    auto copy = std::make_unique<TKXDataClassObject>(*deed);
    titledeed::ClearPlaceholderPlace(*copy);
    // With a single deed the name comes from the enclosing record, except for a unit, which keeps
    // the name in its own deed.
    if (firstOnly && !unit) copy->SetString("Nazev", deeds->GetString("Nazev"));
    // When the appraisal is marked as loaded from XML, the deed goes out with an empty owner list
    // and the preparation of owners is skipped.
    if (withoutOwners)
      copy->GetList("Vlastnici")->Clear(true);
    else
      PrepareSpzIdentOwners(copy->GetList("Vlastnici"));
    PrepareSpzIdentDeed(*copy, variant);
    target->Insert(copy.release());
  }
}

// An unfilled byte is the document's unfilled number.
std::uint32_t SpzIdentByteValue(std::uint8_t value) { return is_NaN(value) ? kEmptyDword : value; }

void FillSpzIdentValues(TKXReview& appraisal, TKXDataObject& root, TSpzIdentVariant variant, TKXDataObject& pack) {
  // Class 1 selects the "SS" values and every other class the "BS" values. Together with the
  // variant this gives four possible totals: class 1 in the protocol, for example, takes
  // "Rekapitulace.Reprodukcni SS", and in the other variant "Rekapitulace.Reprodukcni poj SS".
  const bool current = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby")) == 1;
  const char* total = variant == TSpzIdentVariant::Protocol
                          ? (current ? "Rekapitulace.Reprodukcni SS" : "Rekapitulace.Reprodukcni BS")
                          : (current ? "Rekapitulace.Reprodukcni poj SS" : "Rekapitulace.Reprodukcni poj BS");
  pack.SetDouble("ReprodukcniHodnotaCelkem", root.GetDouble(total));
  pack.SetDouble("ReprodukcniHodnotaHlavniStavby",
                 root.GetDouble(current ? "Rekapitulace.Reprodukcni stavby SS" : "Rekapitulace.Reprodukcni stavby BS"));
  // Without a building method these four items are not set and keep what the new pack contains.
  if (TKXMethod* building = FindFirstMethodOfObject(&appraisal, "Objects", "SG_OBJEKTY")) {
    TKXDataObject& data = building->GetData();
    pack.SetDouble("Opotrebeni", data.GetDouble("Opotrebeni.Opotrebeni"));
    pack.SetDword("Vytapeni", data.GetDword("Vytapeni"));
    pack.SetDword("ZpusobProvedeniVystavby", data.GetDword("ZpusobProvedeni"));
    pack.SetDword("RelevantnostRozpoctu", data.GetDword("RelevantnostRozpoctu"));
  }
  // The source is a byte and the target a 32-bit number. A plain widening would turn the byte's
  // unfilled marker into an ordinary value, so it goes through the conversion.
  pack.SetDword("StavebneTechnickyStav", SpzIdentByteValue(root.GetByte("Nalez.Technicky stav")));
  pack.SetDword("RatingRizika", SpzIdentByteValue(root.GetByte("Rizika.Rating rizika")));
  pack.SetDword("PolohaVObci", root.GetDword("Nalez.Poloha v obci"));
  pack.SetDword("ProdejnostNemovitosti", root.GetDword("Rekapitulace.Prodejnost"));
  pack.SetDword("EnergetickyPrukazStavby", root.GetDword("Nalez.Energeticky prukaz"));
  pack.SetDouble("ZapocitatelnaPlocha", root.GetDouble("Rekapitulace.JCZP Plocha"));
  pack.SetDouble("JednotkovaCenaZapPlochy", root.GetDouble("Rekapitulace.JCZP Jednotkova cena"));
  pack.SetDouble("HodnotaGarazi", root.GetDouble("Rekapitulace.JCZP Garaze"));
  pack.SetDouble("HodnotaVenkovnichUprav", root.GetDouble("Rekapitulace.JCZP Venkovni upravy"));
  pack.SetDouble("ProcentoVenkovnichUprav", root.GetDouble("Rekapitulace.JCZP Venkovni upravy sazba"));
}

}  // namespace

// Only the result Document comes with a stream in xml; in the other two cases xml is left as the
// caller passed it. A failed export is reported to the user here, whereas NoDocument is returned
// without a message.
TSpzIdentResult BuildSpzIdentificationXml(TKXReview& appraisal, TSpzIdentVariant variant,
                                          std::unique_ptr<TMemoryStream>& xml) {
  TKXDataObject& root = appraisal.GetRootData();
  auto pack = std::make_unique<TKXDataClassObject>(&DC_XMLPACK);
  AddSpzIdentDeeds(root, variant, *pack);
  FillSpzIdentValues(appraisal, root, variant, *pack);
  TKXXSDExporter* exporter = BankServices() ? BankServices()->Exporter() : nullptr;
  // The exporter gets a plain pointer; the pack stays owned by this function and lives until its
  // end, past the generation of the stream.
  if (!exporter || !exporter->ExportToXml(IdentKnXsdRoot(), pack.get(), false)) {
    ShowMessageBox(exporter ? exporter->GetErrors() : AnsiString(), "Chyba", MB_OK);
    return TSpzIdentResult::Failed;
  }
  TMemoryStream* stream = nullptr;
  const bool generated = exporter->GenerateMemoryStream(stream);
  // Takes ownership before the result is tested, so a stream created by an unsuccessful generation
  // is freed as well.
  std::unique_ptr<TMemoryStream> owned(stream);
  if (!generated) return TSpzIdentResult::NoDocument;
  xml = std::move(owned);
  return TSpzIdentResult::Document;
}
