/*
 * Changes an owner record while its dialog is edited and composes the texts stored with it.
 * Nothing is kept between calls; the checks answer with a message, or with null or true when there
 * is nothing to object to. While names are typed only a provisional name is stored and the address
 * is emptied; the final texts are composed from the single items, so that step has to follow the
 * last change. Resetting for a new kind builds on resetting the verification, and taking over the
 * previous owner builds on forgetting the cadastre's identifiers.
 */
#include "appraisal/identification/deeds/OwnerEditing.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kOwnerMcpKind = 7;

constexpr const char* kOwnerVerifiedItems[] = {
    "Vlastnik.Spolecnost", "Vlastnik.Titul pred", "Vlastnik 2.Titul pred", "Vlastnik.Jmeno", "Vlastnik 2.Jmeno",
    "Vlastnik.Prijmeni",   "Vlastnik 2.Prijmeni", "Vlastnik.Ulice",        "Vlastnik 2.Ulice", "Vlastnik.CP",
    "Vlastnik 2.CP",       "Vlastnik.CO",         "Vlastnik 2.CO",         "Vlastnik.Mesto",   "Vlastnik 2.Mesto",
    "Vlastnik.PSC",        "Vlastnik 2.PSC",      "Vlastnik.Stat",         "Vlastnik 2.Stat",  "Nazev",
    "Adresa",              "Adresa 1",            "Adresa 2",              "NazevSJM"};

AnsiString OwnerText(TKXDataObject& owner, const char* item) { return AnsiString(owner.GetString(item).c_str()); }

void AppendBlankIfAny(AnsiString& text) {
  if (!text.empty()) text += ' ';
}

// "Dlouhá 5/7, 10000 Praha"; without a street the town stands first.
AnsiString OwnerAddress(TKXDataObject& owner) {
  const AnsiString street = OwnerText(owner, "Vlastnik.Ulice");
  const AnsiString house = OwnerText(owner, "Vlastnik.CP");
  const AnsiString orientation = OwnerText(owner, "Vlastnik.CO");
  const AnsiString town = OwnerText(owner, "Vlastnik.Mesto");
  const AnsiString postalCode = OwnerText(owner, "Vlastnik.PSC");
  // An owner typed without any address has none, not a lone separator in the report.
  if (street.empty() && house.empty() && orientation.empty() && town.empty() && postalCode.empty()) return {};
  // Without a street the town takes its place and is still repeated after the postcode: town
  // Lhota, house 12 and postcode 10000 give "Lhota 12, 10000 Lhota".
  AnsiString text = street.empty() ? town : street;
  if (!house.empty() || !orientation.empty()) text += ' ';
  text += house;
  if (!house.empty() && !orientation.empty()) text += '/';
  text += orientation;
  return text + ", " + postalCode + " " + town;
}

// Unlike the name stored while typing, this one also takes the title after the name, set off by a
// comma.
AnsiString OwnerFullName(TKXDataObject& owner) {
  AnsiString name = OwnerText(owner, "Vlastnik.Titul pred");
  AppendBlankIfAny(name);
  name += OwnerText(owner, "Vlastnik.Jmeno") + " " + OwnerText(owner, "Vlastnik.Prijmeni");
  const AnsiString after = OwnerText(owner, "Vlastnik.Titul za");
  if (!after.empty()) name += ", " + after;
  return name;
}

}  // namespace

void StoreOwnerKind(TKXDataObject& owner, std::uint32_t chosen) {
  // Kind 7 is folded into kSpouses, so the functions below need no case of their own for it.
  owner.SetDword("TypVlastnictviCode", chosen == kOwnerMcpKind ? kSpouses : chosen);
}

void ResetOwnerForNewKind(TKXDataObject& owner) {
  // "Nazev" and "Adresa" are emptied here although the verification reset lists them too, since
  // that reset does nothing for a manual owner. Such an owner's first name, surname and address
  // items survive the change of kind.
  for (const char* item : {"Vlastnik.ICO", "Vlastnik 2.ICO", "Vlastnik.Spolecnost", "Nazev", "Adresa", "Id"})
    owner.SetString(item, "");
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 1);
  ResetOwnerVerification(owner);
}

bool ResetOwnerVerification(TKXDataObject& owner) {
  if (owner.GetBool("IsManual")) return false;
  for (const char* item : kOwnerVerifiedItems) owner.SetString(item, "");
  owner.SetBool("IsValidated", false);
  return true;
}

void ClearOwnerCadastreIds(TKXDataObject& owner) {
  for (const char* item : {"Idx", "SJMIdx1", "SJMIdx2"}) owner.SetDword(item, kEmptyDword);
  for (const char* item : {"Id", "Id Vlastnik 1", "Id Vlastnik 2", "IdSJM"}) owner.SetString(item, "");
}

void OwnerNameWhileTyping(TKXDataObject& owner) {
  AnsiString name;
  switch (owner.GetDword("TypVlastnictviCode")) {
    case kNaturalPerson:
    case kSpouses:
      name = OwnerText(owner, "Vlastnik.Titul pred");
      // A blank is added only to a text that is not empty, so a surname alone gets no leading
      // blank.
      AppendBlankIfAny(name);
      name += OwnerText(owner, "Vlastnik.Jmeno");
      AppendBlankIfAny(name);
      name += OwnerText(owner, "Vlastnik.Prijmeni");
      break;
    case kLegalEntity:
      name = OwnerText(owner, "Vlastnik.Spolecnost");
      break;
    default:
      break;
  }
  owner.SetString("Nazev", name.c_str());
  owner.SetString("Adresa", "");
}

const char* MissingOwnerNumber(TKXDataObject& owner) {
  // Only emptiness is tested, not the form of the number. For spouses the first number is asked
  // for before the second, so one message is given at a time.
  const bool first = owner.GetString("Vlastnik.ICO").IsEmpty();
  switch (owner.GetDword("TypVlastnictviCode")) {
    case kNaturalPerson:
      return first ? "Musí být vyplněné rodné číslo."_cp : nullptr;
    case kLegalEntity:
      return first ? "Musí být vyplněné IČO."_cp : nullptr;
    case kSpouses:
      if (first) return "Musí být vyplněné rodné číslo prvního z manželů."_cp;
      return owner.GetString("Vlastnik 2.ICO").IsEmpty() ? "Musí být vyplněné rodné číslo druhého z manželů."_cp
                                                          : nullptr;
    default:
      return nullptr;
  }
}

void ComposeOwnerTexts(TKXDataObject& owner) {
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  if (kind == kSpouses) {
    // Spouses typed by hand without a joint name are named as the cadastre's extract would name
    // them; "NazevSJM" keeps what the appraiser typed.
    owner.SetString("Nazev", SpousesJointName(owner).c_str());
    // Spouses get two address lines, so a single address left from another kind must not stay
    // beside them.
    owner.SetString("Adresa", "");
    owner.SetString("Adresa 1", FormatAddressLine(owner.GetDataObject("Vlastnik")).c_str());
    owner.SetString("Adresa 2", FormatAddressLine(owner.GetDataObject("Vlastnik 2")).c_str());
    return;
  }
  // A kind other than spouses or legal entity, even an unknown code, is named as a person.
  owner.SetString("Nazev", kind == kLegalEntity ? OwnerText(owner, "Vlastnik.Spolecnost").c_str()
                                                : OwnerFullName(owner).c_str());
  owner.SetString("Adresa", OwnerAddress(owner).c_str());
}

const char* OwnerCloseRefusal(TKXDataObject& owner) {
  // Comparing the two terms is enough to find a share above one: 3/2 is refused, 2/2 passes.
  return owner.GetQword("Podil 1") > owner.GetQword("Podil 2") ? "Hodnota vlastnického podílu musí být nejvýše 1/1"_cp
                                                                 : nullptr;
}

bool ValidateOwnerNameWords(const char* text, bool surname, TKXString& message) {
  // Words are counted by their blanks: two blanks make three words and pass, a third one is
  // refused, even if it is doubled or trailing.
  if (std::count(text, text + std::strlen(text), ' ') <= 2) return true;
  message = surname ? "Příjmení mohou tvořit maximálně 3 slova. Pokud je typ vlastnictví SJ nastavte položku typ "
                      "vlastníka."_cp
                    : "Jméno mohou tvořit maximálně 3 slova. Pokud je typ vlastnictví SJ nastavte položku typ "
                      "vlastníka."_cp;
  return false;
}

bool ValidateOwnerShare(std::int64_t value, TKXString& message) {
  if (value >= 1) return true;
  message = "Zadaná hodnota musí být větší než 1."_cp;
  return false;
}

void CopyPreviousOwner(TKXDataObject& owner, TKXDataObject& previous) {
  // Assign brings in the previous owner's index, identifiers and verified mark, so the own index
  // is saved before it and the rest is cleared after it.
  const std::uint32_t index = owner.GetDword("Index");
  owner.Assign(&previous);
  owner.SetDword("Index", index);
  ClearOwnerCadastreIds(owner);
  owner.SetBool("IsValidated", false);
}
