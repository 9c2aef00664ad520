/*
 * Builds the cadastral texts of a report from the appraisal's root data and its review objects.
 * FillReportCadastralData drives the title-page block: it fills the owner lines, chooses the
 * current or the future-state deeds, and stores the parcel, structure and appraisal number texts
 * in the target record. The location lines are a separate path, in which
 * AppendCadastralLocationLines makes one list entry for a numbered deed through
 * CadastralLocationLine. Lists are read through CadastralRecordAt, which turns gaps into null, and
 * the callers skip those.
 */
#include "report/data/CadastralReportData.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/AppraisalNumber.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/OwnerLines.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <cctype>
#include <memory>
#include <string>
#include <utility>

namespace {

TKXDataObject* CadastralRecordAt(TKXList* list, std::uint16_t index) {
  TKXBasic* element = list && index < list->GetCount() ? list->GetItem(index) : nullptr;
  // The cast is unchecked, so the lists passed here must hold data-object records.
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

void AppendCadastralPart(AnsiString& text, const AnsiString& part) {
  // Leaving before the separator is added keeps an empty part from producing ", , ".
  if (part.empty()) return;
  if (!text.empty()) text += ", ";
  text += part;
}

TKXDataObject* FindReportParcel(TKXDataObject* identification, std::uint32_t index) {
  AnsiString ignored;
  // The deeds in use take precedence; the future-state list is searched only when they lack the
  // index.
  if (TKXDataObject* parcel = FindParcelByIndex(identification, index, ignored)) return parcel;
  TKXList* future = identification ? identification->GetList("Listy vlastnictvi BS") : nullptr;
  return FindParcelByIndexInList(future, index, ignored);
}

bool IsBareAppraisalNumberGroup(std::uint32_t propertyGroup) {
  for (std::uint32_t group : {9u, 11u, 12u, 13u, 14u, 17u})
    if (propertyGroup == group) return true;
  return false;
}

}  // namespace

AnsiString ParcelListText(TKXDataObject* identification, TKXList* deeds) {
  AnsiString text;
  for (std::uint16_t d = 0; deeds && d < deeds->GetCount(); ++d) {
    TKXDataObject* deed = CadastralRecordAt(deeds, d);
    TKXList* parcels = deed ? deed->GetList("Pozemky") : nullptr;
    for (std::uint16_t p = 0; parcels && p < parcels->GetCount(); ++p) {
      TKXDataObject* parcel = CadastralRecordAt(parcels, p);
      if (!parcel || !parcel->GetBool("IsUsed")) continue;
      // The deed row supplies only the "IsUsed" mark and the index; the label is made from the
      // record found by that index.
      if (TKXDataObject* found = FindReportParcel(identification, parcel->GetDword("Index")))
        AppendCadastralPart(text, ParcelLabel(identification, *found, false, false));
    }
  }
  return text;
}

AnsiString OtherStructuresText(TKXReview& review, std::uint32_t propertyGroup) {
  const bool everyLandObject = propertyGroup == 8 || propertyGroup == 12;
  bool taken = false;
  AnsiString text;
  ForEachObject(review, false, [&](TKXObject& object) {
    // Returning only skips this object, and the walk goes on. Hence the taken flag, which makes
    // later land objects drop out unless the property group is 8 or 12.
    if (SectionCodeOf(object) != "SG_POZEMKY" || (taken && !everyLandObject) || object.MethodCount() == 0) return;
    // Set before the names are read, so a first land object whose method names no structures still
    // ends the search and the text stays empty.
    taken = true;
    AppendCadastralPart(text, JoinOtherStructureNames(&object.GetMethod(0)->GetData(), false));
  });
  return text;
}

namespace {

// Whether the region's name holds the word "kraj" already ("Kraj Vysočina", "Plzeňský kraj"),
// so that the line does not repeat it before the name.
bool NamesTheRegionWord(const AnsiString& region) {
  std::string lower(region.c_str());
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Each hit is tested as a whole word and the search resumes one character later, so "Krajina"
  // does not count, but a separate "kraj" further on still does.
  for (std::size_t at = lower.find("kraj"); at != std::string::npos; at = lower.find("kraj", at + 1)) {
    const bool starts = at == 0 || lower[at - 1] == ' ';
    const bool ends = at + 4 == lower.size() || lower[at + 4] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

AnsiString CadastralLocationLine(TKXDataObject& deed, const char* regionWord) {
  const DWORD area = deed.GetDword("KU code");
  // Neither 0 nor the empty value is a printable code; the empty text makes the loop below drop
  // the part together with its word.
  const AnsiString areaCode = area == 0 || area == kEmptyDword ? AnsiString() : IntToStr(unsigned(area));
  const AnsiString region = deed.GetString("Kraj TXT");
  // The order of the rows is the order in print. With the word "Kraj ", the region "Plzeňský kraj"
  // prints as it stands, while a name without the word gets it in front.
  const std::pair<const char*, AnsiString> parts[] = {
      {NamesTheRegionWord(region) ? "" : regionWord, region},   {"okres ", AnsiString(deed.GetString("Okres TXT"))},
      {"obec ", AnsiString(deed.GetString("Obec TXT"))},      {"k.ú. "_cp, AnsiString(deed.GetString("KU TXT"))},
      {"kód k.ú. "_cp, areaCode},                              {"LV ", AnsiString(deed.GetString("Nazev"))},
  };
  AnsiString line;
  for (const auto& [word, value] : parts) {
    if (value.empty()) continue;
    if (!line.empty()) line += ", ";
    line += word + value;
  }
  return line;
}

AnsiString CadastralLocationLine(TKXDataObject& deed) {
  // The code is tested as well as the name, so this region prints without the word even where its
  // name lacks "kraj".
  return CadastralLocationLine(deed, AnsiString(deed.GetString("Kraj code")) == "CZ063" ? "" : "Kraj ");
}

void AppendCadastralLocationLines(TKXDataObject& identification, TKXList& lines, const char* caption) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  const std::uint16_t count = deeds ? deeds->GetCount() : 0;
  // In mode 0 only the first deed is looked at: if it has no number, no line is added, and the
  // second deed is not tried.
  const std::uint16_t taken = identification.GetByte("LV mode") == 0 && count > 0 ? 1 : count;
  for (std::uint16_t d = 0; d < taken; ++d) {
    TKXDataObject* deed = CadastralRecordAt(deeds, d);
    if (!deed || !titledeed::HasDeedNumber(*deed)) continue;
    auto line = std::make_unique<TKXDataClassObject>(&DC_STRING_LIST);
    line->SetString("String", CadastralLocationLine(*deed));
    // Tested on the list and before the insert, so the caption goes to the first line really
    // added, even when earlier deeds were skipped. A list that already holds entries gets no
    // caption.
    if (lines.GetCount() == 0) line->SetString("Name", caption);
    // The list takes over the entry here; until then the unique_ptr frees it if setting a text
    // throws.
    lines.Insert(line.release());
  }
}

AnsiString AppraisalNumberText(TKXDataObject& root) {
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (root.GetByte("Titulni strana.Typ dokumentu") == 1 && IsBareAppraisalNumberGroup(codes.propertyGroup))
    return number;
  const AnsiString date = root.GetString("Titulni strana.Datum vyhotoveni");
  // The year is the last four characters: "15.03.2024" gives "2024". A text of four characters or
  // fewer is taken whole.
  const AnsiString year = date.size() > 4 ? date.substr(date.size() - 4) : date;
  return JoinAppraisalNumberParts({AnsiString(OptionGroup(ogBanky)->GetString("HS.Osobni cislo")), number, year});
}

void FillReportCadastralData(TKXReview& review, TKXDataObject& target) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  TKXList* buildingOwners = target.GetList("Vlastnici S");
  TKXList* landOwners = target.GetList("Vlastnici P");
  // The owner lines need both lists, so a target with only one of them gets none. The root must
  // hold a "Titulni strana" object, as it is passed on by reference.
  if (buildingOwners && landOwners)
    FillReportOwnerLines(*root.GetDataObject("Titulni strana"), identification, *buildingOwners, *landOwners);
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // The methodology decides which deeds supply the parcels. Without identification data the list
  // is null and "Pozemky" becomes empty.
  const bool futureDeeds = UsesLvIdentificationMode(MethodologySendInfo(codes.methodology), root);
  TKXList* deeds =
      identification ? identification->GetList(futureDeeds ? "Listy vlastnictvi BS" : "Listy vlastnictvi") : nullptr;
  target.SetString("Pozemky", ParcelListText(identification, deeds));
  target.SetString("Stavby", OtherStructuresText(review, codes.propertyGroup));
  target.SetString("Cislo odhadu txt", AppraisalNumberText(root));
}
