/*
 * Turns the viewer's rows for parcels, buildings, units and building rights into records of the
 * deed and has the cadastre services verify them. NewViewerItem creates a record and lists it; the
 * import functions then split the row's text into fields, call the verification and keep its
 * outcome through MarkViewerItem. The fields have to be written first, because the verification
 * works on the record itself. Parcels and buildings lean on each other: a parcel that carries a
 * building can add one, and a building without a number is looked up through its first parcel.
 */
#include "services/cadastre/viewer/ViewerItemImport.h"

#include "services/cadastre/ParcelNumberSplit.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Parcel and unit row failures are told with this caption and the import goes on.
const char* const kViewerItemCaption = "Zpráva programu Taxaro"_cp;

// The evidence and origin markers of a parcel text.
constexpr std::size_t kViewerPrefixLength = 4;  // "PZE " and "St. "
// The position in this array is the value stored as "PuvodParcelyCode", so the order must not
// change.
const char* const kSimplifiedOrigins[] = {"původ Evidence nemovitostí"_cp, "původ Pozemkový katastr"_cp,
                                          "původ Přídělový plán"_cp};
const char* const kBuildingIsPart = "součástí pozemku je stavba"_cp;

// The number markers of a building text, one blank after each.
const char* const kBuildingWithoutNumber = "bez čp / č. ev."_cp;
// The house and registration numbers are read from one character past the marker's length, which
// skips the blank after it.
const char* const kHouseNumberMarker = "č. p."_cp;
const char* const kRegistrationNumberMarker = "č. ev."_cp;
const char* const kRightParcelMarker = "p. č."_cp;

// Stored as "TypStavbyCode", so the values have to stay as they are.
enum : std::uint32_t { kViewerHouseNumber = 0, kViewerRegistrationNumber = 1, kViewerNoHouseNumber = 2 };

AnsiString ViewerItemTrimmed(const AnsiString& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == AnsiString::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text from the offset on; empty when it is shorter.
AnsiString ViewerItemTail(const AnsiString& text, std::size_t offset) {
  return offset < text.size() ? text.substr(offset) : AnsiString();
}

// Folds only the ASCII letters of the text, so "St." and "ST." both match; the prefix itself has
// to be passed in capitals.
bool ViewerItemPrefixIs(const AnsiString& text, const char* upperPrefix) {
  const std::size_t length = std::strlen(upperPrefix);
  if (text.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c != upperPrefix[i]) return false;
  }
  return true;
}

// The verification's message is not shown: the import runs without asking.
template <class Answer>
void MarkViewerItem(TKXDataObject& item, const Answer& answer) {
  // Marks the record as not typed by hand and keeps whether the verification succeeded.
  item.SetBool("IsManual", false);
  item.SetBool("IsValidated", bool(answer));
}

void FillBuildingById(const TKXString& buildingId, TKXDataObject& building) {
  AnsiString message;
  MarkViewerItem(building, CadastreServices().BuildingFromCadastreById(buildingId, &building, message, false));
}

void ImportParcelText(const AnsiString& text, TKXDataObject& parcel, bool addBuilding,
                      const TViewerImportTarget& target) {
  // "PZE St. 12/3, původ Pozemkový katastr; součástí pozemku je stavba" loses both prefixes, then
  // splits into the number "12/3", the origin, which gets code 1, and the note about the building.
  // The prefixes are tested in this order because "St." can follow "PZE".
  AnsiString rest = text;
  const bool simplified = ViewerItemPrefixIs(rest, "PZE");
  if (simplified) rest = ViewerItemTail(rest, kViewerPrefixLength);
  const bool buildingPlot = ViewerItemPrefixIs(rest, "ST.");
  if (buildingPlot) rest = ViewerItemTail(rest, kViewerPrefixLength);

  const std::size_t semicolon = rest.find(';');
  // Skips the semicolon and the blank after it; ViewerItemTail gives an empty note when nothing
  // follows.
  const AnsiString note = semicolon == AnsiString::npos ? AnsiString() : ViewerItemTail(rest, semicolon + 2);
  const AnsiString main = rest.substr(0, semicolon);
  const std::size_t comma = main.find(',');
  const AnsiString origin = comma == AnsiString::npos ? AnsiString() : ViewerItemTrimmed(ViewerItemTail(main, comma + 2));

  AnsiString stem, subdivision, part;
  // Without a comma the position is npos, and the whole main text is taken as the parcel number.
  SplitParcelNumber(main.substr(0, comma), stem, subdivision, part);
  parcel.SetString("PCKmen", stem);
  parcel.SetString("PCPoddeleni", subdivision);
  parcel.SetString("PCDil", part);

  parcel.SetDword("TypParcelyCode", simplified ? 1 : 0);
  // The origin is looked up for these parcels only, and an unknown one leaves "PuvodParcelyCode"
  // unset here.
  if (simplified) {
    for (std::uint32_t code = 0; code < std::size(kSimplifiedOrigins); ++code)
      if (origin == kSimplifiedOrigins[code]) parcel.SetDword("PuvodParcelyCode", code);
  }
  parcel.SetDword("CislovaniCode", buildingPlot ? 0 : 1);
  const bool carriesBuilding = note.find(kBuildingIsPart) != AnsiString::npos;
  parcel.SetBool("StavbaJeSoucasti", carriesBuilding);

  AnsiString message;
  // Runs after the number and the type codes are stored, because it is given the parcel and the
  // deed rather than the text.
  const auto verified = CadastreServices().VerifyParcelInCadastreEx(parcel, target.deed, message, false,
                                                                    TParcelChoice::byCodes);
  // Comes after the verification because "IdStavba" is not written by any step above it in this
  // function. The caller passes addBuilding as false when the building already has a record of its
  // own, which would otherwise be listed twice.
  if (carriesBuilding && addBuilding) {
    TKXDataObject& building = NewViewerItem(target, "Stavby", DC_LV_STAVBA);
    FillBuildingById(parcel.GetString("IdStavba"), building);
  }
  MarkViewerItem(parcel, verified);
}

// The code of the part of the deed's municipality with exactly that name; none without a
// lexicon or a match.
std::optional<std::uint32_t> TownPartCode(const TViewerImportTarget& target, const AnsiString& name) {
  if (!target.lexikon || !target.lexikon->IsBound() || name.empty()) return std::nullopt;
  const DWORD municipality = target.deed.GetDword("Obec code");
  DWORD room = 0;
  // The first call has no buffer and only asks for the number of entries; the second one fills a
  // buffer of that size.
  LexikonListCastiObce(*target.lexikon, municipality, room);
  if (room == 0) return std::nullopt;
  std::vector<LexikonPair> parts(room, LexikonPair{nullptr, 0});
  DWORD written = 0;
  LexikonListCastiObce(*target.lexikon, municipality, written, parts.data(), room);
  // Stays within the buffer even if the second call reports more entries than the first, and stops
  // at an entry without a name.
  for (DWORD i = 0; i < written && i < room && parts[i].Name; ++i)
    if (name == parts[i].Name) return parts[i].Code;
  return std::nullopt;
}

// "Lhota č. p. 12, 13": the part of town before the marker, the numbers after it; each number
// of several is a part of the building.
AnsiString ReadHouseNumbers(const AnsiString& text, std::size_t at, TKXDataObject& building) {
  building.SetDword("TypStavbyCode", kViewerHouseNumber);
  // In "Lhota č. p. 12, 13" the marker is at 6 and is 5 characters long, so the numbers start at
  // 12. "CP" becomes "12", "CastiBudovy" gets the parts "12" and "13", "CPAll" keeps "12, 13", and
  // "Lhota" is returned.
  const AnsiString numbers = ViewerItemTrimmed(ViewerItemTail(text, at + std::strlen(kHouseNumberMarker) + 1));
  // A single number adds no entry to "CastiBudovy".
  if (numbers.find(',') == AnsiString::npos) {
    building.SetString("CP", numbers);
  } else {
    TKXList* parts = building.GetList("CastiBudovy");
    std::size_t from = 0;
    while (from <= numbers.size()) {
      const std::size_t comma = numbers.find(',', from);
      const AnsiString token = ViewerItemTrimmed(numbers.substr(from, comma == AnsiString::npos ? AnsiString::npos : comma - from));
      // The first number stands for the whole building; it is also listed as a part like the
      // others.
      if (from == 0) building.SetString("CP", token);
      auto part = std::make_unique<TKXDataClassObject>(&DC_LV_CAST_STAVBY);
      part->SetString("Název"_cp, token);
      // The list gets the part before the pointer lets go of it, so a throwing Insert does not
      // leak it.
      parts->Insert(part.get());
      part.release();
      if (comma == AnsiString::npos) break;
      from = comma + 1;
    }
  }
  building.SetString("CPAll", numbers);
  return ViewerItemTrimmed(text.substr(0, at));
}

void ImportUnitRow(const TLVJednotkaItem& row, TKXDataObject& unit) {
  const AnsiString number = ViewerItemText(row.Nazev);
  // "1234/5" is building 1234, unit 5; a text without a slash leaves both fields unset.
  if (const std::size_t slash = number.find('/'); slash != AnsiString::npos) {
    unit.SetString("CisloStavby", number.substr(0, slash));
    unit.SetString("CisloJednotky", number.substr(slash + 1));
  }
  // A share text without a slash counts as the whole, 1/1.
  std::uint64_t numerator = 1;
  std::uint64_t denominator = 1;
  const AnsiString share = ViewerItemText(row.PodilSpolecneCasti);
  if (const std::size_t slash = share.find('/'); slash != AnsiString::npos) {
    const auto read = [](const AnsiString& digits, std::uint64_t& value) {
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      // Each half has to be digits to its end. An empty, overflowing or partly numeric half
      // throws, which ImportUnit turns into a message; the share, the part-of-town code and the
      // verification are then skipped.
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("share");
    };
    read(ViewerItemTrimmed(share.substr(0, slash)), numerator);
    read(ViewerItemTrimmed(share.substr(slash + 1)), denominator);
  }
  unit.SetQword("SPodil 1", numerator);
  unit.SetQword("SPodil P1", numerator);
  unit.SetQword("SPodil 2", denominator);
  unit.SetQword("SPodil P2", denominator);
  unit.SetDword("CastObceCode", std::uint32_t(row.KodCastiObce));
}

}  // namespace

AnsiString ViewerItemText(const char* text) {
  // A null text from the viewer becomes an empty one. A longer text is cut at the limit, and
  // strnlen does not read past it even when no terminator comes.
  if (!text) return {};
  return AnsiString(text, strnlen(text, kViewerItemTextLimit));
}

// The returned reference is to a record held by the deed's list, so the caller fills it but must
// not free it.
TKXDataObject& NewViewerItem(const TViewerImportTarget& target, const char* list, TKXDataClass& itemClass) {
  auto item = std::make_unique<TKXDataClassObject>(&itemClass);
  item->SetDword("Index", TakeNextLvItemIndex(target.identification));
  // Only classes that have this field as a dword are linked to the deed by its "Id".
  if (item->TestData("IdxLV") == dtDword) item->SetDword("IdxLV", target.deed.GetDword("Id"));
  target.deed.GetList(list)->Insert(item.get());
  return *item.release();
}

void ImportParcel(const TPozemekItem& row, TKXDataObject& parcel, bool addBuilding, const TViewerImportTarget& target) {
  const AnsiString text = ViewerItemText(row.ParcelniCislo);
  // An exception ends this parcel only: the fields set so far stay, the user sees the text, and
  // the caller goes on with the next row.
  try {
    ImportParcelText(text, parcel, addBuilding, target);
  } catch (const std::exception&) {
    ShowMessageBox("Při načítání pozemku došlo k neočekávané chybě.\r\n\r\nPozemek: "_cp + text, kViewerItemCaption,
                   MB_ICONINFORMATION);
  }
}

void ImportBuilding(const TLVStavbaItem& row, TKXDataObject& building, const TViewerImportTarget& target) {
  const AnsiString text = ViewerItemText(row.Nazev);
  AnsiString townPart;
  // Has to be tested before the registration marker, because "bez čp / č. ev." contains "č. ev."
  // and would be taken for a building with a registration number.
  if (text.find(kBuildingWithoutNumber) != AnsiString::npos) {
    building.SetDword("TypStavbyCode", kViewerNoHouseNumber);
    if (row.Pozemky && row.Pozemky[0]) {
      // A temporary parcel that is not put into any list; it is imported just to learn its
      // "IdStavba". If that stays empty, the building goes on to the verification below with its
      // type alone.
      TKXDataClassObject parcel(&DC_LV_POZEMEK);
      ImportParcel(*row.Pozemky[0], parcel, false, target);
      if (!parcel.GetString("IdStavba").IsEmpty()) {
        FillBuildingById(parcel.GetString("IdStavba"), building);
        return;
      }
    }
  } else if (const std::size_t house = text.find(kHouseNumberMarker); house != AnsiString::npos) {
    townPart = ReadHouseNumbers(text, house, building);
  } else if (const std::size_t registration = text.find(kRegistrationNumberMarker); registration != AnsiString::npos) {
    building.SetDword("TypStavbyCode", kViewerRegistrationNumber);
    // "Lhota č. ev. 7" gives the part of town "Lhota" and the number "7", stored both as "CP" and
    // as "CPAll".
    townPart = ViewerItemTrimmed(text.substr(0, registration));
    const AnsiString number =
        ViewerItemTrimmed(ViewerItemTail(text, registration + std::strlen(kRegistrationNumberMarker) + 1));
    building.SetString("CP", number);
    building.SetString("CPAll", number);
  }
  // Without a match the code is not written here; SpreadTownPart can later fill an empty one from
  // another building of the deed.
  if (const std::optional<std::uint32_t> code = TownPartCode(target, townPart)) building.SetDword("CastObceCode", *code);
  AnsiString message;
  MarkViewerItem(building, CadastreServices().VerifyBuildingInCadastre(building, message, false));
}

void ImportUnit(const TLVJednotkaItem& row, TKXDataObject& unit, const TViewerImportTarget&) {
  try {
    // Number, share and part-of-town code have to be in the unit before it is verified by its
    // building's address.
    ImportUnitRow(row, unit);
    AnsiString message;
    MarkViewerItem(unit, CadastreServices().VerifyUnitByBuildingAddress(unit, message, false));
  } catch (const std::exception&) {
    ShowMessageBox("Při načítání jednotky došlo k neočekávané chybě.\r\n\r\nJednotka: "_cp + ViewerItemText(row.Nazev) +
                       "; " + ViewerItemText(row.PodilSpolecneCasti),
                   kViewerItemCaption, MB_ICONINFORMATION);
  }
}

void ImportBuildingRight(const AnsiString& text, TKXDataObject& right, const TViewerImportTarget& target) {
  const std::size_t marker = text.find(kRightParcelMarker);
  // Without the marker there is no parcel to look for: the right stays in the list without a
  // parcel and without being verified or marked.
  if (marker == AnsiString::npos) return;
  // The parcel follows the marker after a blank.
  AnsiString rest = ViewerItemTrimmed(ViewerItemTail(text, marker + std::strlen(kRightParcelMarker)));
  // The same prefixes as in a parcel text, in the same order: "p. č. St. 45/2, ..." comes down to
  // "45/2".
  if (ViewerItemPrefixIs(rest, "PZE")) rest = ViewerItemTail(rest, kViewerPrefixLength);
  if (ViewerItemPrefixIs(rest, "ST.")) rest = ViewerItemTail(rest, kViewerPrefixLength);
  AnsiString stem, subdivision, part;
  SplitParcelNumber(rest.substr(0, rest.find(',')), stem, subdivision, part);
  auto parcel = std::make_unique<TKXDataClassObject>(&DC_LV_PS_POZEMEK);
  parcel->SetString("PCKmen", stem);
  parcel->SetString("PCPoddeleni", subdivision);
  // The parcel has to be in the right's own list before the verification, which is given the right
  // and not the parcel.
  right.GetList("Pozemky")->Insert(parcel.get());
  parcel.release();
  AnsiString message;
  MarkViewerItem(right, CadastreServices().VerifyBuildingRightInCadastre(right, target.deed, message, false));
}
