#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/texts/ItemLabelParts.h"

#include <string>

using namespace itemlabels;

namespace {

std::uint32_t OwnershipKind(TKXDataObject& owner) { return owner.GetDword("TypVlastnictviCode"); }

// Kinds 3 to 6 are named by the owner record's own "Nazev".
bool IsNamedKind(std::uint32_t kind) { return kind >= 3 && kind <= 6; }

// An item of one of the owner's persons, "Vlastnik" or "Vlastnik 2".
AnsiString PersonItem(TKXDataObject& owner, const char* person, const char* key) {
  return Text(owner, (std::string(person) + "." + key).c_str());
}

// "Jan Novák, Ing., CSc.": the name first, each title after its own ", "; a part the owner lacks
// leaves no separator behind.
AnsiString NameWithTitlesAfter(TKXDataObject& owner, const char* person) {
  AnsiString text = PersonItem(owner, person, "Jmeno");
  AppendWithSeparator(text, text.empty() ? "" : " ", PersonItem(owner, person, "Prijmeni"));
  AppendWithSeparator(text, text.empty() ? "" : ", ", PersonItem(owner, person, "Titul pred"));
  AppendWithSeparator(text, text.empty() ? "" : ", ", PersonItem(owner, person, "Titul za"));
  return text;
}

// "Dvořák Jan": the surname first, as the cadastre's extract names a spouse.
AnsiString SurnameFirst(TKXDataObject& owner, const char* person) {
  AnsiString text = PersonItem(owner, person, "Prijmeni");
  AppendWithSeparator(text, text.empty() ? "" : " ", PersonItem(owner, person, "Jmeno"));
  return text;
}

// "Ing. Jan Novák, CSc.": the title before the name leads.
AnsiString NameWithTitlesAround(TKXDataObject& owner) {
  AnsiString text = PersonItem(owner, "Vlastnik", "Titul pred");
  if (!text.empty()) text += ' ';
  text += PersonItem(owner, "Vlastnik", "Jmeno") + " " + PersonItem(owner, "Vlastnik", "Prijmeni");
  AppendWithSeparator(text, ", ", PersonItem(owner, "Vlastnik", "Titul za"));
  return text;
}

}  // namespace

AnsiString ComposeOwnerName(TKXDataObject& owner, bool withName, bool withAddress) {
  const std::uint32_t kind = OwnershipKind(owner);
  if (kind == kSpouses) return withName ? Text(owner, "NazevSJM") : AnsiString();
  AnsiString text;
  if (withName) text = kind == kLegalEntity ? PersonItem(owner, "Vlastnik", "Spolecnost") : NameWithTitlesAround(owner);
  if (withAddress) {
    if (!text.empty()) text += ", ";
    text += OwnerAddressLine(owner);
  }
  return text;
}

AnsiString ComposeJointOwnerName(TKXDataObject& owner) {
  if (OwnershipKind(owner) != kSpouses) return AnsiString();
  // A spouse the deed leaves unnamed leaves no dangling " a ".
  AnsiString names = NameWithTitlesAfter(owner, "Vlastnik");
  const AnsiString second = NameWithTitlesAfter(owner, "Vlastnik 2");
  if (names.empty()) return second;
  AppendWithSeparator(names, " a ", second);
  return names;
}

AnsiString SpousesJointName(TKXDataObject& owner) {
  if (OwnershipKind(owner) != kSpouses) return AnsiString();
  if (AnsiString typed = Text(owner, "NazevSJM"); !typed.empty()) return typed;
  AnsiString names = SurnameFirst(owner, "Vlastnik");
  AppendWithSeparator(names, names.empty() ? "" : " a ", SurnameFirst(owner, "Vlastnik 2"));
  return names.empty() ? names : "SJM " + names;
}

AnsiString OwnerDisplayName(TKXDataObject& owner) {
  const std::uint32_t kind = OwnershipKind(owner);
  if (IsNamedKind(kind)) return Text(owner, "Nazev");
  if (kind == kSpouses) return "SJ " + SpousesJointName(owner);
  if (kind == kLegalEntity) return PersonItem(owner, "Vlastnik", "Spolecnost");
  return NameWithTitlesAfter(owner, "Vlastnik");
}

AnsiString OwnerAddressLine(TKXDataObject& owner) {
  const AnsiString street = PersonItem(owner, "Vlastnik", "Ulice");
  const AnsiString town = PersonItem(owner, "Vlastnik", "Mesto");
  const AnsiString houseNumber = PersonItem(owner, "Vlastnik", "CP");
  const AnsiString orientationNumber = PersonItem(owner, "Vlastnik", "CO");
  AnsiString numbers = houseNumber;
  AppendWithSeparator(numbers, numbers.empty() ? "" : "/", orientationNumber);
  // Without a street the town leads its numbers; a town without either is named once.
  AnsiString text = !street.empty() ? street : numbers.empty() ? AnsiString() : town;
  AppendWithSeparator(text, text.empty() ? "" : " ", numbers);
  // The town line; a part the owner lacks leaves no separator behind.
  AnsiString place = PersonItem(owner, "Vlastnik", "PSC");
  AppendWithSeparator(place, place.empty() ? "" : " ", town);
  AppendWithSeparator(text, text.empty() ? "" : ", ", place);
  return text;
}

AnsiString OwnerDisplayNameWithAddress(TKXDataObject& owner) {
  if (IsNamedKind(OwnershipKind(owner))) return Text(owner, "Nazev");
  AnsiString text = OwnerDisplayName(owner);
  AppendWithSeparator(text, text.empty() ? "" : ", ", OwnerAddressLine(owner));
  return text;
}
