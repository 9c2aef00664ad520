#pragma once

#include "services/cadastre/LvXmlRun.h"

#include <cstdint>

// The deed as both layouts of the extract fill it: each layout's front end finds the values under
// its own element names and hands them here, so that the same extract in either layout gives the
// same deed.
namespace lvxml {

// The element names under which a layout writes a person and an address.
struct TPersonNames {
  const char* surname;
  const char* firstName;
  const char* titleBefore;
  const char* titleAfter;
};
struct TAddressNames {
  const char* street;
  const char* houseNumber;
  const char* orientationNumber;
  const char* town;
  const char* townPart;
  const char* postcode;
  const char* state;
};

// The element names under which a layout names the sheet a property stands on, and a parcel.
struct TSheetNames {
  const char* id;
  const char* number;
  const char* area;
};
struct TParcelNames {
  const char* id;
  const char* stem;
  const char* subdivision;
  const char* part;
  const char* numbering;
  TSheetNames sheet;
};

AnsiString ItemText(TKXDataObject& item, const char* name);
// Reference records carry only some of the identifying items: the rest is skipped.
void SetIfHeld(TKXDataObject& item, const char* name, const AnsiString& text);
// The deed's own number and identifier on each of its items.
void MarkOwnItem(TRun& run, TKXDataObject& item);
// The row's code and short name, or the text as read when the code list lacks it.
void SetCodeItems(TKXDataObject& item, const KnCodeRow& row, const char* codeItem, const char* textItem,
                  const AnsiString& asRead);
// The listing's texts of the buildings or parcels an item names: "Horní Lhotka, č.p. 27", "st. 48, 49".
AnsiString NamedItems(TKXDataObject& item, const char* list, AnsiString (*text)(TKXDataObject&));
TKXDataObject* FindItem(TKXDataObject& owner, const char* list, const AnsiString& id);
// "st. 120/3" for a building plot, "120/3" for a land parcel, as the extract prints them.
AnsiString ParcelNumber(TKXDataObject& parcel);
// The sheet, where the registry names it, and the parcel's identifying items into an item or a
// reference record; the items a record lacks are skipped.
void SetSheet(Node node, const TSheetNames& names, TKXDataObject& item);
void SetParcelIdent(Node parcel, const TParcelNames& names, TKXDataObject& item);
// The element names of a building right of the deed, and the layout's readers of the parcels
// and buildings it names.
struct TBuildingRightNames {
  const char* id;
  const char* end;
  const char* purposes;
  // The name below each purpose; empty where the purpose's element holds its name alone.
  const char* purposeName;
  const char* protection;
  const char* parcels;
  const char* buildings;
  void (*parcelIdent)(Node parcel, TKXDataObject& item);
  void (*buildingIdent)(TRun& run, Node building, TKXDataObject& item);
};
// A building right of the deed with its purposes, the parcels it burdens and the buildings that
// are part of it.
void ReadOwnBuildingRight(TRun& run, Node node, const TBuildingRightNames& names);
// The building kind of the program by the registry's code of it ("1" č.p., "2" č.e., ...).
void SetBuildingKind(TRun& run, TKXDataObject& item, const char* code, const AnsiString& asRead);

// The deed's list of the section "B1", "C" or "D"; null for another section, which is warned of.
const char* SectionList(TRun& run, const AnsiString& section);

// The relation of an owner to the deed, by the registry's name of it: the groups of section A.
std::uint32_t RelationCode(const AnsiString& relation);
// A new owner of the deed in the relation, of the kind.
TKXDataObject& NewOwner(TRun& run, const AnsiString& relation, std::uint32_t kind);
// The person's names into "Vlastnik" or "Vlastnik 2".
void SetPersonNames(Node subject, const TPersonNames& names, TKXDataObject& owner, const char* person);
void SetAddress(Node address, const TAddressNames& names, TKXDataObject& owner, const char* person);
// "NazevSJM" of spouses from their names, each name without its missing parts; a spouse the
// extract names without a surname is warned of.
void SetSpousesName(TRun& run, TKXDataObject& owner);
// The owner's "Nazev" and "Adresa"; an owner without a name is warned of.
void FinishSubject(TRun& run, TKXDataObject& owner, const AnsiString& name);
// The owner's share; one the extract lacks is settled once every owner is read.
void SetOwnerShare(TRun& run, Node share, TKXDataObject& owner);
// An owner without a share who is the only one of its relation holds the whole; among several,
// or beside an appurtenant co-owner left out, the share stays 0/0 with a warning, never guessed.
void SettleOwnerShares(TRun& run);

// Once every block is read: each parcel, building, unit and building right linked by Index to
// the items of the deed its identifiers name; an identifier of another deed stays unlinked. A
// building that is part of its parcel is no building of the deed: the parcel names it among its
// "StavbySoucasti", as the registry lists it.
void LinkProperties(TRun& run);

// The origin of a parcel of the simplified register by the abbreviation its label shows ("EN",
// "PK", "GP"); KnEmptyCodeItem for another text.
const KnCodeRow& SimplifiedOriginByAbbreviation(const AnsiString& abbreviation);
// A parcel the extract lists among the simplified register's: its type by the registry's code
// ("PZE" where the file names none) and the origin of its numbering, or the origin's name as
// read where the code list lacks it.
void SetSimplifiedParcelType(TKXDataObject& parcel, const AnsiString& type, const KnCodeRow& origin,
                             const AnsiString& originAsRead);

// The parcel's area in square metres; a text that is no number leaves it empty with a warning.
void SetParcelArea(TRun& run, const AnsiString& text, TKXDataObject& parcel);
// What the reader found nothing of is told: an extract without owners or properties.
void WarnOfMissingParts(TRun& run);
// "01.12.2026 00:00" of "Platnost ke dni: 01.12.2026 00:00" or of "2026-12-01T00:00:00".
AnsiString DateText(const AnsiString& text);

}  // namespace lvxml
