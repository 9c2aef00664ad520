/*
 * Fills the export's list of owners, where each entry has a number that other records can refer
 * to. FindHbPerson looks an owner up by the number in its ICO item, or by cadastre identifier when
 * that number is missing. AddHbPerson appends the owner without looking for an existing entry, so
 * callers who want no duplicates search first; just the two spouses of a joint property are looked
 * up on the way. Numbers are stored and compared without slashes.
 */
#include "services/banks/csob/mortgage/xml/HbPersons.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/texts/ItemLabels.h"

#include <memory>

namespace {

// The values are stored in the owner data and in the exported records, so they must not be
// renumbered.
enum HbPersonKind : std::uint32_t { kHbNaturalPersonKind = 0, kHbLegalPersonKind = 1, kHbJointPropertyKind = 2 };

AnsiString HbOwnerText(TKXDataObject& owner, const char* path) { return AnsiString(owner.GetString(path).c_str()); }

// The owner's cadastre identifier for the entry looked up: a spouse's own or the owner's.
AnsiString HbOwnerCadastreId(TKXDataObject& owner, bool second, std::uint32_t type) {
  // A single owner has one identifier. A joint property has three: "IdSJM" for the couple and one
  // for each spouse, chosen by the second flag.
  if (owner.GetDword("TypVlastnictviCode") != kHbJointPropertyKind) return HbOwnerText(owner, "Id");
  if (type == kHbJointPropertyKind) return HbOwnerText(owner, "IdSJM");
  return HbOwnerText(owner, second ? "Id Vlastnik 2" : "Id Vlastnik 1");
}

// A given number decides alone: the cadastre identifier is not tried after a mismatch. A couple
// needs both numbers, otherwise the identifier decides, and an empty identifier matches nobody.
bool HbPersonMatches(TKXDataObject& person, std::uint32_t type, const AnsiString& first, const AnsiString& second,
                     bool secondFlag, const AnsiString& cadastreId) {
  const bool numbersGiven = type == kHbJointPropertyKind ? !first.empty() && !second.empty()
                                                    : !(secondFlag ? second : first).empty();
  if (!numbersGiven) return !cadastreId.empty() && cadastreId == person.GetString("IdKN").c_str();
  // Order counts: by number, the same couple with the spouses swapped is no match.
  if (type == kHbJointPropertyKind)
    return first == person.GetString("RC1").c_str() && second == person.GetString("RC2").c_str();
  return (secondFlag ? second : first) == person.GetString("RCICO").c_str();
}

// A natural or legal person from one of the owner's address records.
TKXDataClassObject& AppendHbPerson(TKXList& persons, TKXDataObject& owner, const char* address, std::uint32_t kind,
                                   std::uint32_t number, const AnsiString& cadastreId) {
  auto person = std::make_unique<TKXDataClassObject>(&DC_XHBOsoba);
  // Joins address and item to one path: "Vlastnik 2" and "ICO" give "Vlastnik 2.ICO".
  const std::string prefix = std::string(address) + ".";
  auto from = [&](const char* item) { return HbOwnerText(owner, (prefix + item).c_str()); };
  person->SetDword("Typ vlastnictvi code", kind);
  person->SetDword("Idx", number);
  person->SetString("IdKN", cadastreId.c_str());
  if (kind == kHbLegalPersonKind) {
    person->SetString("Spolecnost", from("Spolecnost").c_str());
  } else {
    person->SetString("Titul pred", from("Titul pred").c_str());
    person->SetString("Jmeno", from("Jmeno").c_str());
    person->SetString("Prijmeni", from("Prijmeni").c_str());
  }
  person->SetString("Ulice", from("Ulice").c_str());
  person->SetString("CP", from("CP").c_str());
  person->SetString("Cislo orientacni", from("CO").c_str());
  person->SetString("Obec", from("Mesto").c_str());
  person->SetString("PSC", from("PSC").c_str());
  person->SetString("Stat", from("Stat").c_str());
  // Stripped because FindHbPerson also strips the number it looks for: 12/34 is stored and sought
  // as 1234.
  person->SetString("RCICO", StripSlashes(from("ICO")).c_str());
  // Taken before the release below, which leaves person null.
  TKXDataClassObject& added = *person;
  persons.Insert(person.release());
  return added;
}

}  // namespace

AnsiString StripSlashes(const AnsiString& text) {
  AnsiString stripped;
  stripped.reserve(text.size());
  for (const char character : text)
    if (character != '/') stripped.push_back(character);
  return stripped;
}

// Type -1 stands for the owner's own kind; AddHbPerson passes the natural person kind to find one
// spouse of a couple. The result is 64 bits wide, so -1 for not found cannot clash with a 32-bit
// number.
std::int64_t FindHbPerson(TKXList& persons, TKXDataObject& owner, bool second, std::int32_t type) {
  const std::uint32_t kind = type == -1 ? owner.GetDword("TypVlastnictviCode") : std::uint32_t(type);
  const AnsiString first = StripSlashes(HbOwnerText(owner, "Vlastnik.ICO"));
  const AnsiString secondNumber = StripSlashes(HbOwnerText(owner, "Vlastnik 2.ICO"));
  const AnsiString cadastreId = HbOwnerCadastreId(owner, second, kind);
  for (std::uint16_t i = 0; i < persons.GetCount(); ++i) {
    auto* person = dynamic_cast<TKXDataObject*>(persons.GetItem(i));
    if (!person || person->GetDword("Typ vlastnictvi code") != kind) continue;
    if (HbPersonMatches(*person, kind, first, secondNumber, second, cadastreId)) return person->GetDword("Idx");
  }
  return -1;
}

// Returns the number of the owner's new entry. With next at 5 and both spouses new, they get 5 and
// 6, the couple gets 7, and 7 is returned; with both already listed, the couple gets 5. An unknown
// kind adds nothing, sets unknownType and returns next unchanged. The flag is not cleared here, so
// the caller has to start it at false.
std::uint32_t AddHbPerson(TKXList& persons, TKXDataObject& owner, std::uint32_t next, bool& unknownType) {
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  if (kind == kHbNaturalPersonKind || kind == kHbLegalPersonKind) {
    AppendHbPerson(persons, owner, "Vlastnik", kind, next, HbOwnerText(owner, "Id"));
    return next;
  }
  if (kind != kHbJointPropertyKind) {
    unknownType = true;
    return next;
  }
  // Each spouse is sought as a natural person, so one already listed as a sole owner is reused and
  // not entered twice.
  std::int64_t spouse1 = FindHbPerson(persons, owner, false, kHbNaturalPersonKind);
  if (spouse1 == -1) {
    AppendHbPerson(persons, owner, "Vlastnik", kHbNaturalPersonKind, next, HbOwnerText(owner, "Id Vlastnik 1"));
    spouse1 = next++;
  }
  std::int64_t spouse2 = FindHbPerson(persons, owner, true, kHbNaturalPersonKind);
  if (spouse2 == -1) {
    AppendHbPerson(persons, owner, "Vlastnik 2", kHbNaturalPersonKind, next, HbOwnerText(owner, "Id Vlastnik 2"));
    spouse2 = next++;
  }
  auto joint = std::make_unique<TKXDataClassObject>(&DC_XHBOsoba);
  joint->SetDword("Typ vlastnictvi code", kHbJointPropertyKind);
  joint->SetDword("Idx", next);
  joint->SetString("IdKN", owner.GetString("IdSJM"));
  // Spouses typed by hand have no joint name of their own: they go out named as the extract would
  // name them.
  joint->SetString("Nazev SJM", SpousesJointName(owner).c_str());
  joint->SetString("RC1", StripSlashes(HbOwnerText(owner, "Vlastnik.ICO")).c_str());
  joint->SetString("RC2", StripSlashes(HbOwnerText(owner, "Vlastnik 2.ICO")).c_str());
  joint->SetDword("SJMIdx1", std::uint32_t(spouse1));
  joint->SetDword("SJMIdx2", std::uint32_t(spouse2));
  persons.Insert(joint.release());
  // The spouses' numbers also go back into the title deed's owner, so this call changes its input.
  owner.SetDword("SJMIdx1", std::uint32_t(spouse1));
  owner.SetDword("SJMIdx2", std::uint32_t(spouse2));
  return next;
}
