#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabelParts.h"
#include "platform/rtl/text/Cp1250Literal.h"

using namespace itemlabels;

namespace {

std::uint32_t BuildingKind(TKXDataObject& building) { return building.GetDword("TypStavbyCode"); }

// The part of town followed by ", ", or nothing when the building has none.
AnsiString CastObcePrefix(TKXDataObject& building) {
  AnsiString text = Text(building, "CastObce");
  if (!text.empty()) text += ", ";
  return text;
}

// "č.p. " or "č.e. " for the numbered kinds, null for the others.
const char* NumberPrefix(std::uint32_t kind) {
  if (kind == kWithHouseNumber) return "č.p. "_cp;
  if (kind == kWithRegistrationNumber) return "č.e. "_cp;
  return nullptr;
}

// The words and what they introduce, or nothing while that is not known: no label is printed
// without its value.
AnsiString SiteOrNothing(const AnsiString& words, const AnsiString& value) {
  return value.empty() ? AnsiString() : words + value;
}

// "bez čísla" or "rozestavěná stavba" with the parcels it stands on, where any are known.
AnsiString UnnumberedOnParcels(const AnsiString& kindWords, const AnsiString& parcels) {
  return kindWords + SiteOrNothing(" na pozemku p.č. "_cp, parcels);
}

// The identifying text of a building: its free text when it is named so, otherwise the part
// of town (withCastObce) and the kind, numbered kinds with "CP" and the others as
// unnumbered(kind) words them; the ", " between them only where both say something, and a
// number's "č.p. " only with its number.
template <class Unnumbered>
AnsiString BuildingIdentText(TKXDataObject& building, bool withCastObce, Unnumbered unnumbered) {
  if (IsNamedByHelperText(building)) return Text(building, "PomocnaIdent");
  const std::uint32_t kind = BuildingKind(building);
  const char* prefix = NumberPrefix(kind);
  const AnsiString kindText = prefix ? SiteOrNothing(prefix, Text(building, "CP")) : unnumbered(kind);
  AnsiString text = withCastObce ? Text(building, "CastObce") : AnsiString();
  if (text.empty()) return kindText;
  AppendWithSeparator(text, ", ", kindText);
  return text;
}

std::uint32_t IndexOf(TKXDataObject& item) { return item.GetDword("Index"); }

// The bracket that opens a parcel of the simplified registration, by its origin.
AnsiString SimplifiedOriginPrefix(TKXDataObject& parcel) {
  switch (parcel.GetDword("PuvodParcelyCode")) {
    case 0:
      return "(EN ";
    case 1:
      return "(PK ";
    case 2:
      return "(GP ";
    default:
      return AnsiString();
  }
}

// "St. " for a building plot, then the number.
AnsiString PlotAndNumber(TKXDataObject& parcel) {
  AnsiString text = parcel.GetDword("CislovaniCode") == 0 ? "St. " : "";
  return text + ParcelNumberCore(parcel);
}

AnsiString ParcelIdentText(TKXDataObject& parcel) {
  if (IsNamedByHelperText(parcel)) return Text(parcel, "PomocnaIdent");
  const bool simplified = parcel.GetDword("TypParcelyCode") == 1;
  AnsiString text = simplified ? SimplifiedOriginPrefix(parcel) : AnsiString();
  text += PlotAndNumber(parcel);
  if (simplified) text += ')';
  return text;
}

}  // namespace

AnsiString BuildingLabel(TKXDataObject* identification, TKXDataObject& building, bool withCastObce, bool withLv,
                         bool withKu) {
  AnsiString text = BuildingIdentText(building, withCastObce, [&](std::uint32_t kind) -> AnsiString {
    if (kind == kWithoutNumber)
      return UnnumberedOnParcels("bez čísla"_cp, ParcelsOfBuildingText(identification, IndexOf(building)));
    if (kind == kUnderConstruction) return "rozestavěná stavba"_cp;
    return AnsiString();
  });
  AppendLvSuffix(text, FindLvOfItem(identification, IndexOf(building)), withLv, withKu,
                 [&](TKXDataObject& lv) { return BuildingLvNumber(identification, lv); });
  return text;
}

AnsiString BuildingLabelFc(TKXDataObject* identification, TKXList* lvs, TKXDataObject& building, bool withCastObce,
                           bool withLv, bool withKu, bool withParcels) {
  auto parcels = [&] { return ParcelsOfBuildingTextFc(lvs, IndexOf(building)); };
  AnsiString text = BuildingIdentText(building, withCastObce, [&](std::uint32_t kind) -> AnsiString {
    if (kind == kWithoutNumber)
      return withParcels ? UnnumberedOnParcels("bez čísla"_cp, parcels()) : AnsiString("bez čísla "_cp);
    if (kind == kUnderConstruction)
      return withParcels ? UnnumberedOnParcels("rozestavěná stavba"_cp, parcels()) : AnsiString("rozestavěná stavba "_cp);
    return AnsiString();
  });
  AppendLvSuffix(text, FindLvOfItemInList(lvs, IndexOf(building)), withLv, withKu,
                 [&](TKXDataObject& lv) { return BuildingLvNumber(identification, lv); });
  return text;
}

AnsiString BuildingNumberText(TKXDataObject& building) {
  AnsiString text = CastObcePrefix(building);
  switch (BuildingKind(building)) {
    case 0:
      return text + "č.p. "_cp + Text(building, "CPAll");
    case 1:
      return text + "č.e. "_cp + Text(building, "CPAll");
    case 2:
      return text + "bez č.p./č.e"_cp;
    case 3:
      return text + "rozestavěná budova"_cp;
    case 4:
      return text + "budova s rozestavěnými jednotkami"_cp;
    case 5:
      return text + "poschoďová garáž"_cp;
    case 6:
      return text + "vodní dílo"_cp;
    default:
      return text;
  }
}

AnsiString ParcelLabel(TKXDataObject* identification, TKXDataObject& parcel, bool withLv, bool withKu) {
  AnsiString text = ParcelIdentText(parcel);
  AppendLvSuffix(text, FindLvOfItem(identification, IndexOf(parcel)), withLv, withKu,
                 [&](TKXDataObject& lv) { return ParcelLvNumber(identification, lv); });
  return text;
}

AnsiString ParcelLabelFc(TKXList* lvs, TKXDataObject& parcel, bool withLv, bool withKu) {
  AnsiString text = ParcelIdentText(parcel);
  AppendLvSuffix(text, FindLvOfItemInList(lvs, IndexOf(parcel)), withLv, withKu,
                 [](TKXDataObject& lv) { return Text(lv, "Nazev"); });
  return text;
}

AnsiString ParcelNumberText(TKXDataObject& parcel) { return PlotAndNumber(parcel); }
