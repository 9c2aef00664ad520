/*
 * Fills the title page and the protocol identification from the appraisal's root record and its
 * valued objects. The title page filler builds an item for the first valued building, or for each
 * one in property group 8, sums their areas and garages, then adds the parties, deed data,
 * construction and flags. The protocol filler works from the last protocol and wraps the shared
 * identification, adding the type, parties and energy texts. The state class decides throughout
 * whether the present building, the future one or both speak. Missing records mostly leave their
 * part of the output untouched.
 */
#include "report/data/TitlePageReportData.h"

#include "report/data/EnglishReportTexts.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/OwnerLines.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "report/data/CadastralReportData.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <memory>
#include <vector>

namespace {

// The first text is the full wording and the second the short caption the title item prints. Rows
// are found by their id, so 8 can stand between 3 and 4 in its group. Group rows carry no short
// caption.
const SelItem kHsHeatingChoices[] = {
    {1, "dálkové (zdroj mimo budovu)"_cp, "dálkové"_cp, kSelItemNoImage},
    {kSelItemGroupStart, "ústřední / etážové"_cp, nullptr, kSelItemNoImage},
    {2, "plyn", "ústř. plyn"_cp, kSelItemNoImage},
    {3, "elektřina"_cp, "ústř. el."_cp, kSelItemNoImage},
    {8, "tepelné čerpadlo"_cp, "ústř. TČ"_cp, kSelItemNoImage},
    {4, "tuhá paliva"_cp, "ústř. TP"_cp, kSelItemNoImage},
    {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
    {kSelItemGroupStart, "lokální"_cp, nullptr, kSelItemNoImage},
    {5, "plyn", "lokál. plyn"_cp, kSelItemNoImage},
    {6, "elektřina"_cp, "lokál. el."_cp, kSelItemNoImage},
    {7, "tuhá paliva"_cp, "lokál. TP"_cp, kSelItemNoImage},
    {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
    kSelItemEndRow,
};

// Pairs a building type with its wording in both report languages; the type is the search key, so
// rows need not be consecutive.
struct ValuationTypeRow {
  std::uint32_t buildingType;
  const char* czech;
  const char* english;
};

// Land knows just types 1 and 4; the other types give an empty text when the subject is land.
constexpr ValuationTypeRow kLandValuationTypes[] = {
    {1, "současný stav"_cp, "current status"},
    {4, "současný a budoucí stav"_cp, "current and future status"},
};

constexpr ValuationTypeRow kBuildingValuationTypes[] = {
    {1, "ocenění stávajícího stavu"_cp, "evaluation of the current state"},
    {2, "ocenění novostavby ve výstavbě"_cp, "evaluation of a new building under construction"},
    {3, "ocenění novostavby dokončené"_cp, "evaluation new buildings completed"},
    {4, "ocenění stavu v rekonstrukci"_cp, "evaluation under renovation"},
    {5, "ocenění stavu s probíhajícími změnami"_cp, "evaluation with ongoing changes"},
};

// The position is the stored saleability code, from 0 to 2, so the order of the rows must not
// change.
constexpr const char* kSaleabilityTexts[] = {
    "prodejná do 6 měsíců"_cp,
    "prodejná od 6 do 12 měsíců"_cp,
    "prodejná nad 1 rok"_cp,
};

// An unknown id and a row without the wanted caption both give an empty text, so callers can write
// the result straight into a field.
AnsiString TitleChoiceText(const SelItem* table, std::uint32_t id, bool shortCaption) {
  const SelItem* item = FindSelItem(id, table);
  if (!item) return {};
  const char* text = shortCaption ? item->alt_text : item->text;
  return text ? AnsiString(text) : AnsiString();
}

// Does nothing when the item has no sub-record of that name.
void CopyTitleRecord(TKXDataObject& item, const char* name, TKXDataObject& source) {
  if (TKXDataObject* target = item.GetDataObject(name)) target->Assign(&source);
}

// "Dispozice", "Orientace", "Vytapeni" and "Konstrukce" texts of a state ("" or " BS").
void FillTitleStateTexts(TKXDataObject& item, TKXDataObject& data, TKXDataObject& results, const char* state) {
  // The suffix goes between the field name and " txt": an empty state writes "Dispozice txt",
  // while " BS" writes "Dispozice BS txt". One function can so serve both halves of an item.
  const AnsiString suffix = state;
  item.SetString(("Dispozice" + suffix + " txt").c_str(), results.GetString("Typ txt"));
  item.SetString(("Orientace" + suffix + " txt").c_str(), results.GetString("Orientace txt"));
  // Layout and orientation come ready worded from the results, whereas heating and construction
  // are stored as codes in the input data and are worded here, heating in its short form.
  item.SetString(("Vytapeni" + suffix + " txt").c_str(),
                 TitleChoiceText(kHsHeatingChoices, data.GetDword("Vytapeni"), true));
  item.SetString(("Konstrukce" + suffix + " txt").c_str(),
                 TitleChoiceText(CharacteristicItems(), data.GetDword("Konstrukcni charakteristika"), false));
}

// The type of "Methods" is checked first so that an object without a bundle of methods gives null
// instead of being asked for method 0.
TKXMethod* FirstTitleMethod(TKXObject& object) {
  return object.GetData().TestData("Methods") == dtBundle ? object.GetMethod(0) : nullptr;
}

// The future building valued on the same unit as the present one.
TKXMethod* FutureTitleMethod(TKXReview& review, std::uint32_t unitIndex) {
  TKXMethod* found = nullptr;
  // The first match wins. The callback has no way to end the walk, so once found is set it just
  // returns for the remaining objects.
  ForEachObject(review, true, [&](TKXObject& object) {
    if (found || SectionCodeOf(object) != "SG_OBJEKTY") return;
    TKXMethod* method = FirstTitleMethod(object);
    // Present and future buildings are paired by the unit index both methods store, not by their
    // position in the review.
    if (method && method->GetData().GetDword("IdxStavbaLV") == unitIndex) found = method;
  });
  return found;
}

// Empty values are skipped because a single NaN area would turn the whole total into NaN, and an
// empty garage count would be added as if it were a number.
void AddTitleTotals(TKXDataObject& item, std::uint32_t& garages, double& floorArea, double& countedArea) {
  const std::uint16_t itemGarages = item.GetWord("SS.Pocet garazi");
  if (!is_NaN(itemGarages)) garages += itemGarages;
  const double itemFloorArea = item.GetDouble("SS.PP");
  if (!is_NaN(itemFloorArea)) floorArea += itemFloorArea;
  const double itemCountedArea = item.GetDouble("DS.Zapocitatelna plocha");
  if (!is_NaN(itemCountedArea)) countedArea += itemCountedArea;
}

// Expects "Items" to come in empty: rows already there count as printed buildings and, outside
// group 8, would keep new ones from being added.
void FillTitleItems(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXList* items = record.GetList("Items");
  TKXDataClass* itemClass = record.GetListClass("Items");
  if (!items || !itemClass) return;
  std::uint32_t garages = 0;
  double floorArea = 0.0;
  double countedArea = 0.0;
  bool ended = false;
  ForEachObject(review, false, [&](TKXObject& object) {
    if (ended || SectionCodeOf(object) != "SG_OBJEKTY") return;
    TKXMethod* method = FirstTitleMethod(object);
    if (!method) return;
    // Outside group 8 the page shows one building. The second valued object sets ended, which
    // skips the rest, so the totals cover just the buildings that have an item. With three valued
    // objects, group 8 gives three items and group 2 gives one.
    if (items->GetCount() > 0 && codes.propertyGroup != 8) {
      ended = true;
      return;
    }
    auto item = std::make_unique<TKXDataClassObject>(itemClass);
    // Must run before the totals are added, since AddTitleTotals reads the "SS" and "DS"
    // sub-records that this call fills.
    FillHsTitleItem(review, *method, codes.stateClass, *item);
    item->SetString("Zahlavi", PropertyTypeCaption(codes.propertyType));
    AddTitleTotals(*item, garages, floorArea, countedArea);
    // The list takes over the item here; until then the unique pointer owns it and frees it if
    // filling fails.
    items->Insert(item.release());
  });
  // Written even when no building was found, in which case the three totals are 0.
  record.SetDword("PG", garages);
  record.SetDouble("PPC", floorArea);
  record.SetDouble("ZPC", countedArea);
}

// The contractor is the active user from the program options; without one the record keeps its
// contractor fields as they are.
void FillTitleContractor(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* user = ActiveUserOptions(&root);
  if (!user) return;
  TKXDataObject* expert = user->GetDataObject("Znalec");
  // The expert's record goes in first because the lines below write the user's own numbers,
  // telephone and e-mail into the same "Zhotovitel" record; in the other order the assignment
  // could overwrite them.
  if (TKXDataObject* contractor = record.GetDataObject("Zhotovitel"); contractor && expert) contractor->Assign(expert);
  record.SetString("Zhotovitel.ICO", user->GetString("IC"));
  record.SetString("Zhotovitel.DIC", user->GetString("DIC"));
  record.SetString("Zhotovitel.Telefon", user->GetString("Telefon"));
  record.SetString("Zhotovitel.Email", user->GetString("e-mail"));
  record.SetString("Zhotovitel jmeno", FormatClientName(expert));
  record.SetString("Zhotovitel adresa", FormatAddressLine(expert));
  record.SetString("Mesto6pad", user->GetString("Město v 6 pádě"_cp));
}

void FillTitleClientAndOrderer(TKXDataObject& titlePage, TKXDataObject& record) {
  TKXDataObject* client = titlePage.GetDataObject("Klient");
  TKXDataObject* orderer = titlePage.GetDataObject("Objednatel");
  record.SetString("Klient jmeno", FormatClientName(client));
  record.SetString("Klient adresa", FormatAddressLine(client));
  // The orderer's name goes through OrdererNameText to carry the order's number and date, while
  // the client's is the plain formatted name.
  record.SetString("Objednatel jmeno", OrdererNameText(titlePage));
  record.SetString("Objednatel adresa", FormatAddressLine(orderer));
}

std::uint32_t AttachmentPageCount(TKXDataObject& root) {
  std::uint32_t pages = 0;
  TKXList* attachments = root.GetList("Podklady.Podklady");
  for (std::uint16_t i = 0; attachments && i < attachments->GetCount(); ++i) {
    TKXBasic* element = attachments->GetItem(i);
    auto* attachment = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    // Pages count just for documents marked as an attachment: 3 marked, 5 unmarked and 2 marked
    // pages give 5.
    if (attachment && attachment->GetBool("Příloha"_cp)) pages += attachment->GetDword("Počet stran"_cp);
  }
  return pages;
}

// Each flag tests a different group number, so at most one is true, and a group not tested here
// leaves all six false. They are all written, which clears earlier values.
void FillTitleFlags(std::uint32_t propertyGroup, TKXDataObject& record) {
  record.SetBool("IsRD", propertyGroup == 1);
  record.SetBool("IsChata", propertyGroup == 4);
  record.SetBool("IsOstatni", propertyGroup == 19);
  record.SetBool("IsGaraz", propertyGroup == 5);
  record.SetBool("IsByt", propertyGroup == 2);
  record.SetBool("IsNebyt", propertyGroup == 3);
}

// The construction characteristic of the building, of the future building for a separate
// future state.
// The heating of a building in the words of the cost method's report texts.
AnsiString TitleHeatingText(TKXDataObject& building, HeatingList list, bool english) {
  const std::uint32_t heating = building.GetDword("Vytapeni");
  const AnsiString czech = TitleChoiceText(HeatingItems(list), heating, true);
  // The English wording is sought just when the Czech list knows the code, and the Czech caption
  // stands in when there is no English one. A code the list lacks therefore stays empty in both
  // languages.
  const char* twin = english && !czech.empty() ? EnglishHeatingCaption(heating) : nullptr;
  return twin ? AnsiString(twin) : czech;
}

// The construction and heating of the valued building; a separate future state's building
// speaks for the page, and its heating is always that of the general table.
void FillTitleConstruction(TKXReview& review, const AppraisalCodes& codes, bool english, TKXDataObject& record) {
  if (TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", false)) {
    record.SetDword("Konstrukce", building->GetDword("Konstrukcni charakteristika"));
    // In state class 2 the building found above is itself the future state, so its construction is
    // written to both fields.
    if (codes.stateClass == 2) record.SetDword("Konstrukce BS", building->GetDword("Konstrukcni charakteristika"));
    // Group 1 and type 81 are worded from heating list A, other properties from list C.
    const bool familyHouse = codes.propertyGroup == 1 || codes.propertyType == 81;
    record.SetString("Vytapeni txt",
                     TitleHeatingText(*building, familyHouse ? HeatingList::A : HeatingList::C, english));
  }
  // For class 3 the present building has already filled "Konstrukce" and the heating text. The
  // future building adds "Konstrukce BS" and overwrites the heating, so this part must stay last.
  // If no future building is found, the present one's heating remains.
  if (codes.stateClass != 3) return;
  if (TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true)) {
    record.SetDword("Konstrukce BS", future->GetDword("Konstrukcni charakteristika"));
    record.SetString("Vytapeni txt", TitleHeatingText(*future, HeatingList::C, english));
  }
}

// The last protocol and the title deeds it identifies the property by.
struct ProtocolIdentity {
  // Both pointers refer to records inside the appraisal and are not owned here. The protocol can
  // be set while deeds is null, so callers test each of them.
  TKXDataObject* protocol = nullptr;
  TKXDataObject* deeds = nullptr;
};

ProtocolIdentity LastProtocolIdentity(TKXDataObject& root, const AppraisalCodes& codes) {
  ProtocolIdentity identity;
  TKXList* protocols = root.GetList("Protokoly");
  if (!protocols || protocols->GetCount() == 0) return identity;
  // The last protocol is the last row of the list; no date or number is compared.
  TKXBasic* last = protocols->GetItem(protocols->GetCount() - 1);
  identity.protocol = last ? static_cast<TKXDataObject*>(last->GetInternalData()) : nullptr;
  if (!identity.protocol) return identity;
  // A protocol has two places for its identification, and the methodology together with the root
  // record decides which one is read.
  const bool fromXml = UsesLvIdentificationMode(MethodologySendInfo(codes.methodology), root);
  identity.deeds = identity.protocol->GetDataObject(fromXml ? "IdentXML" : "IdentCasual");
  return identity;
}

// The full name of the property type in the HB bank's list of the title page.
AnsiString HbPropertyTypeFullName(std::int16_t type) {
  // Types 71 and 72 are worded here and never reach the list search below.
  if (type == 71) return "Bytový dům - rozdělený na jednotky - bez nebytových prostor"_cp;
  if (type == 72) return "Bytový dům - rozdělený na jednotky - s nebytovými prostory"_cp;
  const std::vector<SelItem> offered = PropertyTypeSelItems(21, 0, false);
  // The id limit keeps group rows, whose ids start at kSelItemGroupStart, from being taken for a
  // property type. The full name is the row's second text; a row without one gives an empty name.
  for (const SelItem& item : offered)
    if (item.id == std::uint32_t(type) && item.id < kSelItemGroupStart) return item.alt_text ? item.alt_text : "";
  return {};
}

void FillProtocolEnergy(TKXDataObject& protocol, std::uint32_t propertyGroup) {
  // Only the low byte holds the label. Labels outside 1 to 7 leave the protocol's energy fields
  // untouched, including texts from an earlier run.
  const std::uint8_t label = std::uint8_t(protocol.GetDword("Energeticky prukaz") & 0xFF);
  if (label < 1 || label > 7) return;
  const std::uint32_t decree = protocol.GetDword("Vyhlaska PENB");
  protocol.SetString("Vyhlaska PENB txt", TitleChoiceText(CertificateDecreeItems, decree, false));
  // Under the first decree the protocol keeps whatever it says of the reference energy.
  if (decree != 1) protocol.SetBool("IsReferencniEnergie", true);
  // False for property groups 1 to 5 and true for the others, written whatever the decree is.
  protocol.SetBool("IsVykonZdroju", !(propertyGroup >= 1 && propertyGroup <= 5));
}

}  // namespace

const SelItem* HsHeatingChoices() { return kHsHeatingChoices; }

const char* ValuationTypeText(std::uint32_t buildingType, std::uint16_t subject, bool english) {
  // The lambda is generic because the two tables differ in length and so in type. Type 2 gives the
  // new building wording for a building but an empty text for land.
  const auto find = [&](const auto& rows) -> const char* {
    for (const ValuationTypeRow& row : rows)
      if (row.buildingType == buildingType) return english ? row.english : row.czech;
    return "";
  };
  return subject == psLand ? find(kLandValuationTypes) : find(kBuildingValuationTypes);
}

const char* SaleabilityText(std::uint32_t saleability) {
  // The bound check comes before the table is read, so a code of 3 or more gives an empty text.
  return saleability < std::size(kSaleabilityTexts) ? kSaleabilityTexts[saleability] : "";
}

AnsiString OrdererNameText(TKXDataObject& titlePage) {
  AnsiString text = FormatClientName(titlePage.GetDataObject("Objednatel"));
  const AnsiString number = titlePage.GetString("Cislo objednavky");
  const AnsiString date = titlePage.GetString("Datum objednavky");
  // Number and date are added independently: number 12 without a date gives the name followed by
  // "; č. obj.:12", and a date alone follows the name after a comma.
  if (!number.empty()) text += "; č. obj.:"_cp + number;
  if (!date.empty()) text += ", " + date;
  return text;
}

AnsiString GpsCoordinatesText(double latitude, double longitude) {
  // One missing coordinate is enough to drop the text; FillHsDeedTexts relies on the empty result
  // to clear "IsGPS".
  if (is_NaN(latitude) || is_NaN(longitude)) return {};
  return FloatToStrF(latitude, ffFixed, 18, 7) + "° N; "_cp + FloatToStrF(longitude, ffFixed, 18, 7) + "° E"_cp;
}

// buildingClass chooses the states shown: 1 the present one, 2 the future one described by this
// same method, 3 the present one plus a separate future building. The flags say which half prints,
// while the present half is filled in all cases.
void FillHsTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t buildingClass, TKXDataObject& item) {
  TKXDataObject& data = method.GetData();
  TKXDataObject& results = method.GetResultData();
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  if (buildingClass == 1) {
    item.SetBool("IsSS", true);
    item.SetBool("IsBS", false);
  }
  CopyTitleRecord(item, "DS", data);
  CopyTitleRecord(item, "SS", results);
  item.SetDouble("Rozestavenost", data.GetDouble("Rozestavenost"));
  // FindUnitByIndex needs a text to write to, but the title item has no use for it. When no unit
  // is found, the label and share fields are left unset.
  AnsiString ignored;
  if (TKXDataObject* unit = FindUnitByIndex(deeds, data.GetDword("IdxStavbaLV"), ignored)) {
    item.SetString("CpCj", UnitLabel(deeds, *unit, false, false));
    item.SetQword("SPodil 1", unit->GetQword("SPodil 1"));
    item.SetQword("SPodil 2", unit->GetQword("SPodil 2"));
  }
  // The land area is looked up for the whole appraisal and not for this building, so several items
  // show the same total; without land data it is 0.
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  item.SetDouble("Pozemek", land ? land->GetDouble("Plocha celkem") : 0.0);
  item.SetString("Podlazi jednotky", results.GetString("Podlazi txt"));
  FillTitleStateTexts(item, data, results, "");
  if (buildingClass == 2) {
    item.SetBool("IsSS", false);
    item.SetBool("IsBS", true);
    // The future half repeats the same data and results that went into "DS" and "SS", because
    // class 2 has a single method for the building.
    CopyTitleRecord(item, "DB", data);
    CopyTitleRecord(item, "BS", results);
    FillTitleStateTexts(item, data, results, " BS");
  }
  if (buildingClass == 3) {
    item.SetBool("IsSS", true);
    // If no future building is valued on the same unit, "IsBS" and the future texts keep what the
    // item already held.
    if (TKXMethod* future = FutureTitleMethod(review, data.GetDword("IdxStavbaLV"))) {
      item.SetBool("IsBS", true);
      CopyTitleRecord(item, "DB", future->GetData());
      CopyTitleRecord(item, "BS", future->GetResultData());
      FillTitleStateTexts(item, future->GetData(), future->GetResultData(), " BS");
    }
  }
}

namespace {

// What the title page takes from the kept deeds: the GPS position, the cadastral data and lines,
// the municipality's population and its trend.
void FillHsDeedTexts(TKXReview& review, TKXDataObject& deeds, bool english, TKXDataObject& record) {
  const AnsiString gps = GpsCoordinatesText(deeds.GetDouble("GPS lat"), deeds.GetDouble("GPS lon"));
  record.SetBool("IsGPS", !gps.empty());
  record.SetString("GPS coord", gps);
  FillReportCadastralData(review, record);
  if (TKXList* lines = record.GetList("Katastralni udaje")) {
    // The location lines are appended, so the list is emptied first; otherwise filling the page
    // again would print them twice.
    lines->Clear(true);
    AppendCadastralLocationLines(deeds, *lines, english ? "Cadastral data:" : "Katastrální údaje:"_cp);
  }
  TKXDataObject* place = titledeed::FirstPropertyPlace(deeds);
  record.SetDword("Pocet obyvatel", titledeed::PlacePopulation(place));
  record.SetString("Demograficky vyvoj txt", titledeed::PlacePopulationTrend(place));
}

}  // namespace

// Without any deed kept the page still prints what the title page holds, its address included.
void FillHsTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  // The title page record is required and its absence leaves the output untouched, whereas missing
  // deeds just skip the deed block further down.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const bool english = IsEnglishReportProfile();
  // An unknown property type leaves the text unset. In an English report a type without an English
  // name still prints its Czech one.
  if (const char* fullName = PropertyTypeFullName(codes.propertyType)) {
    const char* twin = english ? EnglishPropertyTypeName(std::uint32_t(codes.propertyType)) : nullptr;
    record.SetString("Typ nemovitosti txt", twin ? twin : fullName);
  }
  record.SetString("Typ oceneni txt", ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, english));
  FillTitleItems(review, codes, record);
  FillTitleClientAndOrderer(*titlePage, record);
  if (deeds) FillHsDeedTexts(review, *deeds, english, record);
  record.SetString("Adresa nemovitosti",
                   AppraisedPropertyAddress(deeds, *titlePage, review.FindMethodData("SG_OBJEKTY", false)));
  TKXDataObject* contact = titlePage->GetDataObject("HS Kontakt");
  record.SetString("Vystavitel KL", FormatPersonName(contact) + ", " + FormatContactLine(contact));
  FillTitleContractor(root, record);
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  // The appraisal number is printed for kinds 2 and 3 only; for other kinds the field is not
  // written, so an earlier value would stay.
  if (kind == 2 || kind == 3) record.SetString("Cislo odhadu txt", titlePage->GetString("Cislo odhadu"));
  record.SetDword("Pocet stran priloh", AttachmentPageCount(root));
  FillTitleConstruction(review, codes, english, record);
  record.SetString("Prodejnost txt", SaleabilityText(root.GetDword("Rekapitulace.Prodejnost")));
  FillTitleFlags(codes.propertyGroup, record);
}

bool FillProtocolIdentification(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const ProtocolIdentity identity = LastProtocolIdentity(root, codes);
  if (!identity.protocol) return false;
  TKXList* buildingOwners = record.GetList("Vlastnici S");
  TKXList* landOwners = record.GetList("Vlastnici P");
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // Owner lines need the title page and both owner lists; if one is missing they are skipped, but
  // the parcels, structures and number below are still filled.
  if (titlePage && buildingOwners && landOwners)
    FillOwnerLines(*titlePage, *buildingOwners, *landOwners, identity.deeds);
  // The protocol's own deeds may be missing, in which case a null list is handed to the parcel
  // text.
  TKXList* deedList = identity.deeds ? identity.deeds->GetList("Listy vlastnictvi") : nullptr;
  record.SetString("Pozemky", ParcelListText(identity.deeds, deedList));
  record.SetString("Stavby", OtherStructuresText(review, codes.propertyGroup));
  record.SetString("Cislo odhadu txt", AppraisalNumberText(root));
  return true;
}

bool FillHsProtocolIdentification(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // Looked up here as well as in the shared identification, both to return false before anything
  // is written and to have the protocol for the energy texts. The result of the shared call can
  // therefore be ignored.
  const ProtocolIdentity identity = LastProtocolIdentity(root, codes);
  if (!identity.protocol) return false;
  record.SetString("Typ nemovitosti txt", HbPropertyTypeFullName(codes.propertyType));
  FillProtocolIdentification(review, record);
  FillTitleContractor(root, record);
  if (TKXDataObject* titlePage = root.GetDataObject("Titulni strana")) FillTitleClientAndOrderer(*titlePage, record);
  // Unlike the calls above, this writes into the protocol inside the appraisal and not into
  // record, so filling the report alters the appraisal's own data.
  FillProtocolEnergy(*identity.protocol, codes.propertyGroup);
  return true;
}
