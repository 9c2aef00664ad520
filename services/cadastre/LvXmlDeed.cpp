/*
 * Turns values read from the XML nodes into the items of a title deed, with the item paths passed
 * in as name tables so that one set of functions can serve differently named elements. Readers
 * first create owners, parcels, buildings and rights from the run and fill them; warnings and
 * owners without a share collect in that shared run. LinkProperties and SettleOwnerShares come
 * last, because they search and count whole lists. Links between properties are made by matching
 * registry ids and are then stored as the target's "Index".
 */
#include "services/cadastre/LvXmlDeed.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/text/JoinedParts.h"
#include "appraisal/identification/deeds/OwnerEditing.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <map>
#include <string>

namespace lvxml {

namespace {

// Builds surname then first name, separated by a space; person is the item prefix, "Vlastnik" or
// "Vlastnik 2".
AnsiString DeedPersonName(TKXDataObject& owner, const char* person) {
  const std::string prefix = std::string(person) + ".";
  return JoinedParts({ItemText(owner, (prefix + "Prijmeni").c_str()), ItemText(owner, (prefix + "Jmeno").c_str())}, " ");
}

// A link whose target was not found gets kEmptyDword, so a null item is a normal argument here.
std::uint32_t DeedIndexOf(TKXDataObject* item) { return item ? item->GetDword("Index") : kEmptyDword; }

// Gives the whole range or nothing: text too short for from + count characters yields an empty
// string, not a shorter piece.
AnsiString DeedDigits(const AnsiString& text, std::size_t from, std::size_t count) {
  return text.size() >= from + count ? text.substr(from, count) : AnsiString();
}

// A parcel reference without its sheet takes it from the same parcel where the extract names it
// elsewhere: among the deed's own parcels or those of the unit it belongs to.
void CompleteParcelSheets(TKXDataObject& lv, TKXList* references, TKXDataObject* unit) {
  for (std::uint16_t i = 0; references && i < references->GetCount(); ++i) {
    TKXDataObject& reference = *static_cast<TKXDataObject*>(references->GetItem(i));
    // Only references that hold a string "LV" which is still empty are completed; a sheet read
    // from the extract is left alone.
    if (reference.TestData("LV") != dtString || !ItemText(reference, "LV").empty()) continue;
    const AnsiString id = ItemText(reference, "Id");
    // The deed's own parcels are searched before the unit's, so the deed wins when both hold the
    // id.
    TKXDataObject* named = FindItem(lv, "Pozemky", id);
    if (!named && unit) named = FindItem(*unit, "Pozemky", id);
    if (!named || ItemText(*named, "LV").empty()) continue;
    // Each item is checked separately: an "IdLV" the reference already has survives while its
    // empty "LV" is filled.
    for (const char* item : {"IdLV", "LV"})
      if (named->TestData(item) == dtString && reference.TestData(item) == dtString && ItemText(reference, item).empty())
        reference.SetString(item, ItemText(*named, item));
  }
}

}  // namespace

AnsiString ItemText(TKXDataObject& item, const char* name) { return item.GetString(name).c_str(); }

// Lets one reader fill records of different classes: an item the record does not hold as a string
// is skipped instead of written.
void SetIfHeld(TKXDataObject& item, const char* name, const AnsiString& text) {
  if (item.TestData(name) == dtString) item.SetString(name, text);
}

// Copies the sheet's id and number from the deed itself, so the deed's header must have been read
// before its properties.
void MarkOwnItem(TRun& run, TKXDataObject& item) {
  item.SetString("IdLV", ItemText(run.lv, "IdKN"));
  item.SetString("LV", ItemText(run.lv, "Nazev"));
}

// KnEmptyCodeItem is the one shared row that stands for "not found", hence the comparison by
// address. In that case the text stays as read and the code item keeps the value it had.
void SetCodeItems(TKXDataObject& item, const KnCodeRow& row, const char* codeItem, const char* textItem,
                  const AnsiString& asRead) {
  if (&row == &KnEmptyCodeItem) {
    item.SetString(textItem, asRead);
    return;
  }
  item.SetDword(codeItem, row.code);
  item.SetString(textItem, row.shortText);
}

// Joins text(item) of the listed records with ", " in list order; a null list gives an empty
// string.
AnsiString NamedItems(TKXDataObject& item, const char* list, AnsiString (*text)(TKXDataObject&)) {
  AnsiString joined;
  TKXList* items = item.GetList(list);
  for (std::uint16_t i = 0; items && i < items->GetCount(); ++i)
    joined += (i ? ", " : "") + text(*static_cast<TKXDataObject*>(items->GetItem(i)));
  return joined;
}

// Returns the first item with this id, or null. An empty id matches nothing; otherwise a missing
// reference would link to the first item that has no id itself.
TKXDataObject* FindItem(TKXDataObject& owner, const char* list, const AnsiString& id) {
  if (id.empty()) return nullptr;
  TKXList* items = owner.GetList(list);
  for (std::uint16_t i = 0; items && i < items->GetCount(); ++i) {
    auto* item = static_cast<TKXDataObject*>(items->GetItem(i));
    if (ItemText(*item, "Id") == id) return item;
  }
  return nullptr;
}

// Numbering code 0 puts "st. " in front: stem 123 with subdivision 4 gives "st. 123/4", while code
// 1 gives "123/4". Without a subdivision the slash is left out too.
AnsiString ParcelNumber(TKXDataObject& parcel) {
  AnsiString number = parcel.GetDword("CislovaniCode") == 0 ? "st. " : "";
  number += parcel.GetString("PCKmen").c_str();
  if (const AnsiString part = parcel.GetString("PCPoddeleni").c_str(); !part.empty()) number += "/" + part;
  return number;
}

void SetSheet(Node node, const TSheetNames& names, TKXDataObject& item) {
  SetIfHeld(item, "IdLV", Text(node, names.id));
  SetIfHeld(item, "LV", Text(node, names.number));
  SetIfHeld(item, "KU txt", Text(node, names.area));
}

// Fills whichever identification items the record holds. The stem, subdivision and numbering code
// are set before "ParcelniCislo", since ParcelNumber composes it from the stored items.
void SetParcelIdent(Node parcel, const TParcelNames& names, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(parcel, names.id));
  SetIfHeld(item, "PCKmen", Text(parcel, names.stem));
  SetIfHeld(item, "PCPoddeleni", Text(parcel, names.subdivision));
  SetIfHeld(item, "PCDil", Text(parcel, names.part));
  SetSheet(parcel, names.sheet, item);
  // "1" numbers building plots, "2" land parcels; the program's codes are 0 and 1.
  const KnCodeRow& numbering = FindKnCodeByText(KnParcelNumberingKinds, Text(parcel, names.numbering));
  // An unknown or missing numbering counts as a land parcel, code 1, so the number is written
  // without "st. ", while the "Cislovani" text stays empty.
  const std::uint32_t code = &numbering == &KnEmptyCodeItem ? 1 : numbering.code;
  const bool numbered = item.TestData("CislovaniCode") == dtDword;
  if (numbered) item.SetDword("CislovaniCode", code);
  SetIfHeld(item, "Cislovani", &numbering == &KnEmptyCodeItem ? "" : numbering.shortText);
  // Without a dword "CislovaniCode" ParcelNumber would have no numbering to go by, so such a
  // record gets no composed number.
  if (numbered) SetIfHeld(item, "ParcelniCislo", ParcelNumber(item));
}

// A null code means the caller found no match for the kind. An unknown kind leaves the item's kind
// untouched and is warned about only when the extract gave some text.
void SetBuildingKind(TRun& run, TKXDataObject& item, const char* code, const AnsiString& asRead) {
  const KnCodeRow& row = code ? FindKnCodeByText(LvBuildingKinds, code) : KnEmptyCodeItem;
  if (&row == &KnEmptyCodeItem) {
    if (!asRead.empty()) run.Warn(AnsiString("Neznámý typ stavby \""_cp) + asRead + "\".");
    return;
  }
  item.SetDword("TypStavbyCode", row.code);
  if (item.TestData("TypStavbyCodeEx") == dtDword) item.SetDword("TypStavbyCodeEx", row.code);
  SetIfHeld(item, "TypStavby", row.shortText);
}

// Returns null for an unknown section after a warning, so callers must test the result before
// using it as a list name.
const char* SectionList(TRun& run, const AnsiString& section) {
  if (section == "B1") return "Sekce B1";
  if (section == "C") return "Sekce C";
  if (section == "D") return "Sekce D";
  run.Warn(AnsiString("Neznámá sekce listu vlastnictví \""_cp) + section + "\".");
  return nullptr;
}

// An empty relation counts as plain ownership, code 0. Code 3 collects every relation not named
// here, which is why 4 is returned before it.
std::uint32_t RelationCode(const AnsiString& relation) {
  if (relation.empty() || relation == "Vlastnické právo"_cp) return 0;
  if (relation == "Příslušnost hospodařit s majetkem státu"_cp) return 1;
  if (relation == "Svěřená správa nemovitostí ve vlastnictví obce"_cp) return 2;
  if (relation == "Přídatné spoluvlastnictví"_cp) return 4;
  return 3;
}

// Adds the owner to the deed and sets only its relation and kind; names, address and share are
// filled in by the functions below. The returned reference belongs to the deed's list.
TKXDataObject& NewOwner(TRun& run, const AnsiString& relation, std::uint32_t kind) {
  TKXDataObject& owner = run.NewItem(run.lv, "Vlastnici", DC_LV_VLASTNIK);
  owner.SetString("TypVztahu", relation);
  owner.SetDword("TypVztahuCode", RelationCode(relation));
  owner.SetDword("TypVlastnictviCode", kind);
  owner.SetDword("TypVlastnictviCodeEx", kind);
  owner.SetString("TypVlastnictvi", KnShortNameOf(LvOwnershipKinds, kind));
  return owner;
}

// The person prefix selects whose items are written: "Vlastnik 2" leads to "Vlastnik 2.Prijmeni",
// so both spouses fit in one owner record.
void SetPersonNames(Node subject, const TPersonNames& names, TKXDataObject& owner, const char* person) {
  const std::string target = std::string(person) + ".";
  owner.SetString((target + "Prijmeni").c_str(), Text(subject, names.surname));
  owner.SetString((target + "Jmeno").c_str(), Text(subject, names.firstName));
  owner.SetString((target + "Titul pred").c_str(), Text(subject, names.titleBefore));
  owner.SetString((target + "Titul za").c_str(), Text(subject, names.titleAfter));
}

void SetAddress(Node address, const TAddressNames& names, TKXDataObject& owner, const char* person) {
  // Without an address node the owner's address items are not written at all, not even as empty
  // strings.
  if (!address) return;
  const std::string target = std::string(person) + ".";
  owner.SetString((target + "Ulice").c_str(), Text(address, names.street));
  owner.SetString((target + "CP").c_str(), Text(address, names.houseNumber));
  owner.SetString((target + "CO").c_str(), Text(address, names.orientationNumber));
  AnsiString town = Text(address, names.town);
  // An address without a town uses the part of the town instead, so the place is not lost.
  if (town.empty()) town = Text(address, names.townPart);
  owner.SetString((target + "Mesto").c_str(), town);
  owner.SetString((target + "PSC").c_str(), Text(address, names.postcode));
  // The state is written only when the extract names one, so a value already in the record is not
  // overwritten with an empty string.
  if (const AnsiString state = Text(address, names.state); !state.empty()) owner.SetString((target + "Stat").c_str(), state);
}

// Expects the names of both persons to be set already. The joint name needs both of them; if
// either is empty, "NazevSJM" is emptied rather than half composed.
void SetSpousesName(TRun& run, TKXDataObject& owner) {
  const AnsiString first = DeedPersonName(owner, "Vlastnik");
  const AnsiString second = DeedPersonName(owner, "Vlastnik 2");
  // A spouse with a first name but no surname is reported here; one with no name at all is not.
  for (const char* person : {"Vlastnik", "Vlastnik 2"})
    if (ItemText(owner, (std::string(person) + ".Prijmeni").c_str()).empty() && !DeedPersonName(owner, person).empty())
      run.Warn(AnsiString("Výpis neuvádí příjmení jednoho z manželů oprávněného "_cp) + ItemText(owner, "Id") + ".");
  owner.SetString("NazevSJM", !first.empty() && !second.empty() ? "SJM " + first + " a " + second : AnsiString());
}

// A missing name only causes a warning: the owner stays in the deed and its texts are still
// composed.
void FinishSubject(TRun& run, TKXDataObject& owner, const AnsiString& name) {
  if (name.empty()) run.Warn(AnsiString("Výpis neuvádí jméno oprávněného "_cp) + ItemText(owner, "Id") + ".");
  ComposeOwnerTexts(owner);
}

// An owner whose share cannot be read gets 0/0 and is remembered in run.unshared, because whether
// 1/1 may be assumed depends on the other owners, which may not be read yet.
void SetOwnerShare(TRun& run, Node share, TKXDataObject& owner) {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 0;
  if (!ShareOf(share, numerator, denominator)) {
    // Both numbers are reset so that a half-read share cannot leave a lone numerator or
    // denominator behind.
    numerator = 0;
    denominator = 0;
    run.unshared.push_back(&owner);
  }
  owner.SetQword("Podil 1", numerator);
  owner.SetQword("Podil 2", denominator);
}

// Must run after all owners are read. An owner without a share gets 1/1 only if it is the single
// owner in its relation and that relation is not in partlyRead; with two owners in the relation,
// the one lacking a share keeps 0/0 and is warned about.
void SettleOwnerShares(TRun& run) {
  std::map<AnsiString, int> relations;
  TKXList* owners = run.lv.GetList("Vlastnici");
  // Counts all owners for each relation, including those with a share, since any second owner
  // rules out 1/1.
  for (std::uint16_t i = 0; i < owners->GetCount(); ++i)
    ++relations[ItemText(*static_cast<TKXDataObject*>(owners->GetItem(i)), "TypVztahu")];
  for (TKXDataObject* owner : run.unshared) {
    const AnsiString relation = ItemText(*owner, "TypVztahu");
    if (relations[relation] == 1 && run.partlyRead.count(relation) == 0) {
      owner->SetQword("Podil 1", 1);
      owner->SetQword("Podil 2", 1);
      continue;
    }
    run.Warn(AnsiString("Výpis neuvádí podíl oprávněného "_cp) + ItemText(*owner, "Nazev") + ".");
  }
  // Emptying the list keeps a second call from repeating the warnings.
  run.unshared.clear();
}

// The position in the array is the program's code: "EN" is 0, "PK" 1 and "GP" 2, so the order must
// match KnSimplifiedEvidenceOrigins. Anything else gives the not-found row.
const KnCodeRow& SimplifiedOriginByAbbreviation(const AnsiString& abbreviation) {
  const char* const codes[] = {"EN", "PK", "GP"};
  for (std::uint32_t code = 0; code < 3; ++code)
    if (abbreviation == codes[code]) return FindKnCodeRow(KnSimplifiedEvidenceOrigins, code);
  return KnEmptyCodeItem;
}

// A type the list does not know is stored as "PZE". An unknown origin keeps its text as read and
// gets no code.
void SetSimplifiedParcelType(TKXDataObject& parcel, const AnsiString& type, const KnCodeRow& origin,
                             const AnsiString& originAsRead) {
  const KnCodeRow& named = FindKnCodeByText(KnParcelTypes, type);
  SetCodeItems(parcel, &named == &KnEmptyCodeItem ? FindKnCodeByText(KnParcelTypes, "PZE") : named, "TypParcelyCode",
               "TypParcely", "");
  SetCodeItems(parcel, origin, "PuvodParcelyCode", "PuvodParcely", originAsRead);
}

// Warnings name the parcel through ParcelNumber, so its identification must be set before this
// call.
void SetParcelArea(TRun& run, const AnsiString& text, TKXDataObject& parcel) {
  // kEmptyDword serves both as the fallback for text that is no number and as the stored mark for
  // "no area". Empty text therefore gets the mark silently, and other unreadable text also a
  // warning.
  const std::uint32_t area = Dword(text, kEmptyDword);
  if (area == kEmptyDword && !text.empty())
    run.Warn(AnsiString("Výměra parcely "_cp) + ParcelNumber(parcel) + " ve výpisu není číslo (\""_cp + text +
             "\"), parcela je bez výměry."_cp);
  parcel.SetDword("Vymera", area);
}

// One property in any of the four lists is enough to suppress the second warning; missing owners
// are reported independently.
void WarnOfMissingParts(TRun& run) {
  if (run.lv.GetList("Vlastnici")->GetCount() == 0) run.Warn("Výpis neuvádí žádného vlastníka."_cp);
  for (const char* list : {"Pozemky", "Stavby", "Jednotky", "Prava stavby"})
    if (run.lv.GetList(list)->GetCount() > 0) return;
  run.Warn("Výpis neobsahuje žádnou parcelu, stavbu, jednotku ani právo stavby."_cp);
}

// Accepts two forms and gives empty or unrecognized text back unchanged.
AnsiString DateText(const AnsiString& text) {
  // The registry's own layout writes a date as "yyyy-mm-dd", with "Thh:mm:ss" after it for a time.
  if (text.size() >= 10 && text[4] == '-' && text[7] == '-') {
    // "2024-03-05T14:30:00" becomes "05.03.2024 14:30": day from position 8, month from 5, year
    // from 0, and five characters of time from 11, which drops the seconds.
    AnsiString date = DeedDigits(text, 8, 2) + "." + DeedDigits(text, 5, 2) + "." + DeedDigits(text, 0, 4);
    if (text.size() >= 16 && text[10] == 'T') date += " " + DeedDigits(text, 11, 5);
    return date;
  }
  // Otherwise a leading label ending in ": " is cut off, so "Platnost: 05.03.2024" gives
  // "05.03.2024".
  const std::size_t label = text.find(": ");
  return label == AnsiString::npos ? text : text.substr(label + 2);
}

// Reads one building right of the deed. The names table also carries the functions parcelIdent and
// buildingIdent, which fill the nested parcel and building records.
void ReadOwnBuildingRight(TRun& run, Node node, const TBuildingRightNames& names) {
  TKXDataObject& right = run.NewItem(run.lv, "Prava stavby", DC_LV_PRAVO_STAVBY);
  right.SetString("Id", Text(node, names.id));
  MarkOwnItem(run, right);
  right.SetString("Konec platnosti", DateText(Text(node, names.end)));
  // With an empty purposeName the purposes path is used alone, so no trailing slash ends up in it.
  const std::string named = *names.purposeName ? std::string(names.purposes) + "/" + names.purposeName : names.purposes;
  right.SetString("Ucely prava stavby", Joined(node, named));
  for (Node purpose : run.Nodes(node, names.purposes, "účelů práva stavby"_cp))
    TRun::NewRecord(right, "Ucel prava stavby", DC_LV_UCEL_PRAVA).SetString("Nazev", Text(purpose, names.purposeName));
  right.SetString("ZpusobOchrany", Joined(node, names.protection));
  for (Node parcel : run.Nodes(node, names.parcels, "parcel")) {
    TKXDataObject& burdened = TRun::NewRecord(right, "Pozemky", DC_LV_PS_POZEMEK);
    names.parcelIdent(parcel, burdened);
    // The right itself takes over the first parcel that has an id; later parcels are only listed.
    // A parcel without an id leaves "PozemekId" empty, so the next one is tried.
    if (!ItemText(right, "PozemekId").empty()) continue;
    right.SetString("PozemekId", ItemText(burdened, "Id"));
    right.SetString("IdParcela", ItemText(burdened, "Id"));
    right.SetString("PCKmen", ItemText(burdened, "PCKmen"));
    right.SetString("PCPoddeleni", ItemText(burdened, "PCPoddeleni"));
  }
  for (Node building : run.Nodes(node, names.buildings, "staveb")) {
    TKXDataObject& part = TRun::NewRecord(right, "StavbySoucasti", DC_LV_STAVBA_TYPE);
    names.buildingIdent(run, building, part);
    // The flag is tested before it is set below, so "StavbaId" comes from the first building and
    // later ones do not replace it.
    if (!right.GetBool("StavbaJeSoucasti")) right.SetString("StavbaId", ItemText(part, "Id"));
    right.SetBool("StavbaJeSoucasti", true);
  }
}

// Resolves ids into indexes between the deed's lists. It runs once everything is read, since a
// parcel may name a building that appears later in the extract.
void LinkProperties(TRun& run) {
  TKXDataObject& lv = run.lv;
  TKXList* parcels = lv.GetList("Pozemky");
  for (std::uint16_t i = 0; i < parcels->GetCount(); ++i) {
    TKXDataObject& parcel = *static_cast<TKXDataObject*>(parcels->GetItem(i));
    TKXDataObject* building = FindItem(lv, "Stavby", ItemText(parcel, "IdStavba"));
    parcel.SetDword("StavbaIdx", DeedIndexOf(building));
    // The remaining steps concern only a building that is part of this parcel; a mere reference to
    // a building ends with its index.
    if (!building || !parcel.GetBool("StavbaJeSoucasti")) continue;
    building->SetBool("JeSoucasti", true);
    building->SetDword("JeSoucastiCode", 1);
    building->SetString("JeSoucastiAnoNe", "ANO");
    // The building learns its parcel here, the first one winning if several name it. The next loop
    // looks up "IdParcela", so it has to come after this one.
    if (ItemText(*building, "IdParcela").empty()) building->SetString("IdParcela", ItemText(parcel, "Id"));
  }
  TKXList* buildings = lv.GetList("Stavby");
  for (std::uint16_t i = 0; i < buildings->GetCount(); ++i) {
    TKXDataObject& building = *static_cast<TKXDataObject*>(buildings->GetItem(i));
    // For example, parcel "7" that includes building "9" has just put "7" into the building's
    // "IdParcela"; this now yields the index of parcel "7".
    building.SetDword("IdxParcela", DeedIndexOf(FindItem(lv, "Pozemky", ItemText(building, "IdParcela"))));
    CompleteParcelSheets(lv, building.GetList("NaPozemcich"), nullptr);
  }
  // Units point to their building by id; the houses listed inside a unit may also take missing
  // sheets from that unit's own parcels.
  TKXList* units = lv.GetList("Jednotky");
  for (std::uint16_t i = 0; i < units->GetCount(); ++i) {
    TKXDataObject& unit = *static_cast<TKXDataObject*>(units->GetItem(i));
    unit.SetDword("StavbaIdx", DeedIndexOf(FindItem(lv, "Stavby", ItemText(unit, "IdStavba"))));
    TKXList* houses = unit.GetList("Budovy");
    for (std::uint16_t h = 0; houses && h < houses->GetCount(); ++h)
      CompleteParcelSheets(lv, static_cast<TKXDataObject*>(houses->GetItem(h))->GetList("NaPozemcich"), &unit);
  }
  TKXList* rights = lv.GetList("Prava stavby");
  for (std::uint16_t i = 0; i < rights->GetCount(); ++i) {
    TKXDataObject& right = *static_cast<TKXDataObject*>(rights->GetItem(i));
    // "StavbaId" and "PozemekId" come from the right's first building and first identified parcel;
    // if the deed does not list them, the index is kEmptyDword.
    right.SetDword("StavbaIdx", DeedIndexOf(FindItem(lv, "Stavby", ItemText(right, "StavbaId"))));
    right.SetDword("PozemekIdx", DeedIndexOf(FindItem(lv, "Pozemky", ItemText(right, "PozemekId"))));
  }
}

}  // namespace lvxml
