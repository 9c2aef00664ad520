/*
 * Composes the question put to the user before the title-deed lists are emptied.
 * EmptyDeedListsQuestionFor collects two sets of lines: one from the deeds and unregistered
 * properties of the identification, the other from the land objects and the unit overviews.
 * Helpers answer with an empty text or add no line where there is nothing to name, so two empty
 * sets lead to the short question. Record types are tested before optional lists are read. Nothing
 * is emptied here.
 */
#include "appraisal/sections/title/DeedListsEmptying.h"

#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/sync/SyncSettings.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/sections/title/MethodologyChange.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/JoinedParts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"

#include <functional>
#include <vector>

namespace {

using titledeed::RecordsOf;

constexpr const char* kLandSection = "SG_POZEMKY";

// "pozemky st. 120, 121/3": the caption and the labels of the list's records, nothing for none.
AnsiString ListedItems(const char* caption, TKXList* list, const std::function<AnsiString(TKXDataObject&)>& label) {
  std::vector<AnsiString> labels;
  for (TKXDataObject* item : RecordsOf(list)) labels.push_back(label(*item));
  // No records and records without a label are told apart. An empty list gives an empty text, so
  // its caption disappears from the line; records whose labels all come out empty still give the
  // caption with "bez označení", so that their loss is announced too.
  if (labels.empty()) return {};
  const AnsiString named = JoinedParts(labels, ", ");
  return AnsiString(caption) + " " + (named.empty() ? AnsiString("bez označení"_cp) : named);
}

// "č.p. 12"; a building whose number is missing by its kind ("rodinný dům").
AnsiString BuildingName(TKXDataObject& building) {
  const AnsiString label = BuildingNumberText(building);
  // A label ending in a blank is taken as a prefix with no number after it, such as "č.p. ", and
  // gives way to the building's kind, or to "bez čísla" when the kind is empty as well. The test
  // for an empty label must come first, because back() needs at least one character.
  if (label.empty() || label.back() != ' ') return label;
  const AnsiString kind = building.GetString("TypStavby").c_str();
  return kind.empty() ? AnsiString("bez čísla"_cp) : kind;
}

// "LV 45, k.ú. Lhota: pozemky 120, 121; stavby č.p. 12; vlastníci Jan Novák"; nothing for a deed
// that holds nothing. The place of a deed without number is the placeholder of a new deed.
AnsiString DeedLine(TKXDataObject& deed) {
  // Each list becomes one part, empty when the list has no records. The tests of content below
  // work only if JoinedParts leaves out empty parts together with their separators; otherwise a
  // deed without records would still have a content of bare semicolons.
  const AnsiString content =
      JoinedParts({ListedItems("pozemky", deed.GetList("Pozemky"), [](TKXDataObject& p) { return ParcelNumberText(p); }),
              ListedItems("stavby", deed.GetList("Stavby"), BuildingName),
              ListedItems("jednotky", deed.GetList("Jednotky"), [](TKXDataObject& u) { return UnitNumberText(u); }),
              ListedItems("práva stavby"_cp, deed.GetList("Prava stavby"),
                          [](TKXDataObject& r) { return BuildingRightLabel(r); }),
              ListedItems("vlastníci"_cp, deed.GetList("Vlastnici"), [](TKXDataObject& o) { return OwnerDisplayName(o); })},
             "; ");
  const bool numbered = titledeed::HasDeedNumber(deed);
  // A deed without a number is dropped only when it also holds nothing. With content it is listed
  // as "LV bez čísla" and its place is left out, while a numbered deed is named even without
  // content, for example "LV 45, k.ú. Lhota".
  if (!numbered && content.empty()) return {};
  AnsiString line = numbered ? AnsiString("LV ") + deed.GetString("Nazev").c_str() : AnsiString("LV bez čísla"_cp);
  if (numbered && !deed.GetString("KU TXT").IsEmpty()) line += AnsiString(", k.ú. "_cp) + deed.GetString("KU TXT").c_str();
  if (!content.empty()) line += ": " + content;
  return line;
}

// The properties not on the register that the identification lists beside its deeds.
AnsiString UnregisteredLine(TKXDataObject& identification) {
  std::vector<AnsiString> labels;
  for (const char* list : {"Neregistrovane", "Neregistrovane BS"})
    for (TKXDataObject* item : RecordsOf(identification.GetList(list))) {
      // The description falls back to the auxiliary identification and then to a fixed wording, so
      // no label is empty and each record shows up in the line.
      AnsiString label = item->GetString("Popis").c_str();
      if (label.empty()) label = item->GetString("PomocnaIdent").c_str();
      labels.push_back(label.empty() ? AnsiString("bez popisu") : label);
    }
  return labels.empty() ? AnsiString() : "nezapsané nemovitosti: "_cp + JoinedParts(labels, ", ");
}

AnsiString Crowns(double value) {
  // ffNumber groups the thousands as the Czech settings say, and 0 decimals drop the fraction:
  // 1234567.4 is shown as 1234567 with separators.
  return FloatToStrF(value, ffNumber, 18, 0, TFormatSettings::Czech()) + " Kč"_cp;
}

// Both flags must be set. The answer decides only whether LandLines quotes a value; an object that
// does not count is still listed with its parcels and structures.
bool CountsInValue(TKXObject& object) {
  TKXDataObject& data = object.GetData();
  return data.GetBool("Is used") && data.GetBool("Is active");
}

// The land records and the other structures a land object took over from the deeds.
struct LandHoldings {
  std::vector<AnsiString> parcels;
  std::vector<AnsiString> structures;
};

LandHoldings HoldingsOf(TKXObject& object) {
  LandHoldings holdings;
  for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
    TKXDataObject& data = object.GetMethod(i)->GetData();
    // A method whose data has no such list is skipped, and one method may contribute to both
    // lists. The results of all the object's methods are gathered in method order.
    if (data.TestData("Pozemky") == dtList)
      for (TKXDataObject* row : RecordsOf(data.GetList("Pozemky"))) {
        AnsiString label = row->GetString("Parcelni cislo.PC").c_str();
        if (label.empty()) label = "bez čísla"_cp;
        // The cadastral area follows the number in brackets, as in "120 (k.ú. Lhota)", because the
        // same parcel number can occur in several areas.
        if (!row->GetString("Katastralni uzemi").IsEmpty())
          label += AnsiString(" (k.ú. "_cp) + row->GetString("Katastralni uzemi").c_str() + ")";
        holdings.parcels.push_back(label);
      }
    if (data.TestData("Ostatni stavby") == dtList)
      for (TKXDataObject* row : RecordsOf(data.GetList("Ostatni stavby")))
        if (row->GetBool("IsKN")) holdings.structures.push_back(row->GetString("Identifikace").c_str());
  }
  return holdings;
}

// What the land page loses with the deeds, a line per land object that took something over.
std::vector<AnsiString> LandLines(TKXReview& review) {
  std::vector<AnsiString> lines;
  // The false limits the walk to the objects of the current state; CarryHeatingToMethodology
  // passes the same argument as its future flag.
  ForEachObject(review, false, [&](TKXObject& object) {
    if (SectionCodeOf(object) != kLandSection) return;
    const LandHoldings holdings = HoldingsOf(object);
    if (holdings.parcels.empty() && holdings.structures.empty()) return;
    AnsiString line = "ocenění pozemků"_cp;
    if (!object.GetData().GetString("Name").IsEmpty())
      line += AnsiString(" „"_cp) + object.GetData().GetString("Name").c_str() + "“"_cp;
    if (!holdings.parcels.empty()) line += AnsiString(": parc. č. "_cp) + JoinedParts(holdings.parcels, ", ");
    // The first group after the name opens with a colon and a second one with a semicolon: ":
    // parc. č. 120; ostatní stavby plot", but ": ostatní stavby plot" when there are no parcels.
    if (!holdings.structures.empty())
      line += AnsiString(holdings.parcels.empty() ? ": " : "; ") + "ostatní stavby "_cp + JoinedParts(holdings.structures, ", ");
    // The value is quoted only for an object that counts, and only when it is above zero, so that
    // no line announces the loss of "0 Kč".
    if (CountsInValue(object))
      if (const double value = object.TotalValue(); value > 0) line += AnsiString(", dosud v hodnotě "_cp) + Crowns(value);
    lines.push_back(line);
  });
  return lines;
}

// The unit overviews follow the deeds' units for an apartment or mixed-use building (groups 7
// and 9): their rows of the deeds go with the deeds.
void AddUnitOverviewLines(TKXReview& review, std::vector<AnsiString>& lines) {
  TKXDataObject& root = review.GetRootData();
  const std::uint32_t group = ReadSyncSettings(root).group;
  if (group != 7 && group != 9) return;
  for (const char* overview : {"Prehled jednotek", "Prehled jednotek BS"}) {
    // An appraisal may lack either overview, so the type is tested before the record is
    // dereferenced.
    if (root.TestData(overview) != dtDataObject) continue;
    std::vector<AnsiString> units;
    for (TKXDataObject* row : RecordsOf(root.GetDataObject(overview)->GetList("Jednotky KN"))) {
      // Entrance and unit number are joined by a slash: entrance 2 and unit 14 give "2/14", and
      // without an entrance the label is just "14".
      AnsiString label = row->GetString("Cislo vchodu").c_str();
      if (!label.empty()) label += "/";
      units.push_back(label + row->GetString("Cislo jednotky").c_str());
    }
    if (!units.empty())
      lines.push_back(AnsiString(std::string(overview) == "Prehled jednotek" ? "přehled jednotek: "_cp
                                                                              : "přehled jednotek budoucího stavu: "_cp) +
                      JoinedParts(units, ", "));
  }
}

void AppendLines(AnsiString& text, const std::vector<AnsiString>& lines) {
  // Each line brings its own line break in front, so the text it is added to must not end with
  // one.
  for (const AnsiString& line : lines) text += "\r\n- " + line;
}

}  // namespace

AnsiString EmptyDeedListsQuestionFor(TKXReview& review) {
  std::vector<AnsiString> deeds;
  // Without an identification record the deed part stays empty, but the land objects and unit
  // overviews are still searched.
  if (TKXDataObject* identification = RootRecord(review, "Listy vlastnictvi")) {
    for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS"})
      for (TKXDataObject* deed : RecordsOf(identification->GetList(list)))
        if (AnsiString line = DeedLine(*deed); !line.empty()) deeds.push_back(line);
    if (AnsiString line = UnregisteredLine(*identification); !line.empty()) deeds.push_back(line);
  }
  std::vector<AnsiString> land = LandLines(review);
  // The unit lines are appended to the land lines because both stand under the second heading,
  // which names what goes along with the deeds.
  AddUnitOverviewLines(review, land);
  if (deeds.empty() && land.empty()) return kEmptyDeedListsQuestion;
  AnsiString text = "Zvolená metodika identifikuje nemovitost po funkčních celcích. Dosud zadané listy vlastnictví "
                    "budou vymazány:"_cp;
  AppendLines(text, deeds);
  if (!land.empty()) {
    text += "\r\n\r\nS nimi se z ocenění odstraní to, co bylo převzato z těchto listů:"_cp;
    AppendLines(text, land);
  }
  text += "\r\n\r\nChcete pokračovat?"_cp;
  return text;
}
