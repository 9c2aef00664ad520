/*
 * Turns the owners on the deeds in use into captioned lines for buildings or units and for land,
 * and also gathers copies of the owner records. A fill picks its words, an owner filter and a
 * first-line function for each list, then walks the deeds and sends each deed's owners to the
 * lists whose kind of item is in use there. Ordinary owners take one line; joint owners take a
 * heading line with an indented line for each spouse. The single-line functions at the end share
 * the same helpers with Czech words.
 */
#include "appraisal/identification/texts/OwnerLines.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "core/text/JoinedParts.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <functional>
#include <string>

namespace {

using itemsearch::FirstInList;
using itemsearch::LvRange;
using itemsearch::LvsInUse;

// The "TypVlastnictviCode" of an owner made of two persons, "Vlastnik" and "Vlastnik 2". Other
// owners are printed from "Nazev" and "Adresa" instead.
constexpr std::uint32_t kJointProperty = 2;
// Sets the spouses in under the "SJ" line that AddOwners puts above them.
constexpr const char* kSpouseIndent = "         ";

// The words that differ between the Czech and the English reports.
struct OwnerWords {
  const char* landCaption;
  const char* buildingCaption;
  const char* unitCaption;
  // Ends in a space, because the share is appended to it directly.
  const char* shareText;
};

OwnerWords CzechWords() {
  return {"Vlastník pozemku:"_cp, "Vlastník stavby:"_cp, "Vlastník jednotky:"_cp, "spoluvlastnický podíl: "_cp};
}

OwnerWords EnglishWords() { return {"Land owner:", "Building owner:", "Flat owner:", "co-ownership share: "}; }

bool IsJointProperty(TKXDataObject& owner) { return owner.GetDword("TypVlastnictviCode") == kJointProperty; }

// A spouse with neither name nor address gives the empty text.
AnsiString SpouseLine(TKXDataObject* person) {
  const AnsiString text = JoinedParts({FormatPersonName(person), FormatAddressLine(person)}, ", ");
  // Tested before the indent is added: a line of blanks would not be empty, and OwnerLineList::Add
  // would print it.
  return text.empty() ? text : kSpouseIndent + text;
}

// One missing half is enough to make the whole share empty.
bool IsShareEmpty(TKXDataObject& owner) {
  return is_NaN(owner.GetQword("Podil 1")) || is_NaN(owner.GetQword("Podil 2"));
}

// "1 / 2"; an empty share gives the empty text.
AnsiString OwnerShare(TKXDataObject& owner) {
  if (IsShareEmpty(owner)) return AnsiString();
  return std::to_string(owner.GetQword("Podil 1")) + " / " + std::to_string(owner.GetQword("Podil 2"));
}

// "Nazev", "Adresa" and the share after its caption, of the parts that print something.
AnsiString OwnerText(TKXDataObject& owner, const char* shareText, const AnsiString& share) {
  return JoinedParts({AnsiString(owner.GetString("Nazev").c_str()), AnsiString(owner.GetString("Adresa").c_str()),
                      share.empty() ? share : shareText + share}, ", ");
}

// The spouses' line carries no share; AddOwners prints it once, in their heading.
AnsiString FirstLine(TKXDataObject& owner, const char* shareText) {
  if (IsJointProperty(owner)) return SpouseLine(owner.GetDataObject("Vlastnik"));
  return OwnerText(owner, shareText, OwnerShare(owner));
}

// Differs from FirstLine for joint owners alone; any other owner gets the same text from both.
AnsiString SecondLine(TKXDataObject& owner, const char* shareText) {
  if (IsJointProperty(owner)) return SpouseLine(owner.GetDataObject("Vlastnik 2"));
  return OwnerText(owner, shareText, OwnerShare(owner));
}

TKXFraction Share(TKXDataObject& record, const char* numerator, const char* denominator) {
  return TKXFraction(static_cast<std::int64_t>(record.GetQword(numerator)),
                     static_cast<std::int64_t>(record.GetQword(denominator)), false);
}

// Being in use is not enough: the unit must also be validated or entered by hand.
bool IsUsableUnit(TKXDataObject& unit) {
  return unit.GetBool("IsUsed") && (unit.GetBool("IsValidated") || unit.GetBool("IsManual"));
}

// The owner's share of the land that the usable units of the deed carry, unreduced.
TKXFraction LandShareOfUnits(TKXDataObject& owner, TKXDataObject& deed) {
  // Zero is the neutral start of the sum, so a deed without usable units gives a zero share. Units
  // of 1/10 and 2/10 add up to 3/10, which an owner of 1/2 turns into a value of 3/20.
  TKXFraction units(0, 1, false);
  FirstInList(deed.GetList("Jednotky"), [&](TKXDataObject& unit) {
    if (IsUsableUnit(unit)) units = units + Share(unit, "SPodil P1", "SPodil P2");
    // Returning false keeps FirstInList going, which makes it a plain loop over the list.
    return false;
  });
  return Share(owner, "Podil 1", "Podil 2") * units;
}

// Prints the owner's part of the land that goes with the units in place of the owner's plain
// share.
AnsiString UnitShareLine(TKXDataObject& owner, TKXDataObject* identification, const char* shareText) {
  if (IsJointProperty(owner)) return FirstLine(owner, shareText);
  AnsiString shares;
  const LvRange deeds = LvsInUse(identification);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    TKXList* units = deed ? deed->GetList("Jednotky") : nullptr;
    // A deed without units adds nothing. If that holds for all deeds, shares stays empty and
    // OwnerText drops the caption as well.
    if (!units || units->GetCount() == 0) continue;
    const TKXFraction share = LandShareOfUnits(owner, *deed);
    shares += std::to_string(share.GetNumerator()) + " / " + std::to_string(share.GetDenominator());
  }
  return OwnerText(owner, shareText, shares);
}

bool AnyUsed(TKXDataObject& deed, const char* listName) {
  return FirstInList(deed.GetList(listName), [](TKXDataObject& item) { return item.GetBool("IsUsed"); }) != nullptr;
}

// A list of owner lines: emptied at the start, its first line captioned.
class OwnerLineList {
 public:
  // Clearing here removes the lines of an earlier fill even when no owner is added afterwards. The
  // list and the caption are kept by reference and pointer, so both must outlive this object.
  OwnerLineList(TKXList& list, const char* caption) : list_(list), caption_(caption) { list_.Clear(true); }

  // A line with nothing to print is left out; its owner keeps its other lines.
  void Add(const AnsiString& text) {
    if (text.empty()) return;
    auto* line = new TKXDataClassObject(&DC_STRING_LIST);
    // The count grows only with printed lines, so the caption falls to the first owner who has
    // something to print, not to one left out above.
    if (list_.GetCount() == 0) line->SetString("Name", caption_);
    line->SetString("String", text);
    list_.Insert(line);
  }

 private:
  TKXList& list_;
  const char* caption_;
};

using OwnerLineText = std::function<AnsiString(TKXDataObject&)>;

// How one fill of the owner lines reads the owners.
struct OwnerLineStyle {
  OwnerWords words;
  // When set, owners without "IsUsed" are passed over.
  bool onlyUsedOwners;
  // Separate from the building's function because a unit's report prints a different share for the
  // land.
  OwnerLineText landFirstLine;
  OwnerLineText buildingFirstLine;
};

// Adds the owners of one deed in their recorded order. Nothing is remembered between deeds, so an
// owner recorded on two of them is added for each.
void AddOwners(TKXDataObject& deed, OwnerLineList& lines, const OwnerLineStyle& style,
               const OwnerLineText& firstLine) {
  FirstInList(deed.GetList("Vlastnici"), [&](TKXDataObject& owner) {
    if (style.onlyUsedOwners && !owner.GetBool("IsUsed")) return false;
    if (!IsJointProperty(owner)) {
      lines.Add(firstLine(owner));
      return false;
    }
    // A zero or empty half means there is no share worth printing, and the heading then ends with
    // the name. With 1 and 2 it ends with the caption and "1 / 2".
    const bool shared = owner.GetQword("Podil 1") != 0 && owner.GetQword("Podil 2") != 0 && !IsShareEmpty(owner);
    lines.Add(JoinedParts({"SJ", SpousesJointName(owner),
                           shared ? style.words.shareText + OwnerShare(owner) : AnsiString()}, ", "));
    // For joint owners each first-line function in use here comes down to the line of "Vlastnik",
    // so the order is heading, first spouse, second spouse.
    lines.Add(firstLine(owner));
    lines.Add(SecondLine(owner, style.words.shareText));
    return false;
  });
}

std::uint16_t OwnerSubjectOf(TKXDataObject& titlePage) {
  // The stored word is read as signed, so 0xFFFF reaches the mapping as -1.
  return PropertySubjectCode(static_cast<std::int16_t>(titlePage.GetWord("Typ nemovitosti")));
}

void FillLines(std::uint16_t subject, TKXDataObject* identification, const OwnerLineStyle& style,
               TKXList& buildingOwners, TKXList& landOwners) {
  // Both lists are built before the deeds are read, so both are emptied even when there are no
  // deeds or the subject is land.
  OwnerLineList buildingLines(buildingOwners,
                              subject == psUnit ? style.words.unitCaption : style.words.buildingCaption);
  OwnerLineList landLines(landOwners, style.words.landCaption);
  const LvRange deeds = LvsInUse(identification);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (!deed) continue;
    if (AnyUsed(*deed, "Pozemky")) AddOwners(*deed, landLines, style, style.landFirstLine);
    // Units are looked at for a unit, buildings for other subjects except land, which leaves the
    // building list empty. Land owners are added above for every subject, so one deed can feed
    // both lists.
    const bool hasBuildingOwners = subject == psUnit    ? AnyUsed(*deed, "Jednotky")
                                   : subject != psLand ? AnyUsed(*deed, "Stavby")
                                                       : false;
    if (hasBuildingOwners) AddOwners(*deed, buildingLines, style, style.buildingFirstLine);
  }
}

// Without an identification the filter is off.
bool OnlyUsedOwners(TKXDataObject* identification) {
  return identification && identification->GetByte("Identifikace mode") == 2;
}

}  // namespace

// Replaces the content of target with copies of the owners, whether or not they are marked as
// used. Joint owners become two neighbouring records, so a reader who looks just at "Vlastnik"
// meets both spouses.
void CollectLvOwners(TKXDataObject* identification, TKXList& target) {
  target.Clear(true);
  const LvRange deeds = LvsInUse(identification);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (!deed) continue;
    FirstInList(deed->GetList("Vlastnici"), [&](TKXDataObject& owner) {
      auto* record = dynamic_cast<TKXDataClassObject*>(&owner);
      // Copying needs the concrete record class; an owner of another class is skipped.
      if (!record) return false;
      target.Insert(new TKXDataClassObject(*record));
      if (IsJointProperty(owner)) {
        auto* secondSpouse = new TKXDataClassObject(*record);
        target.Insert(secondSpouse);
        TKXDataObject* person = secondSpouse->GetDataObject("Vlastnik");
        // The second copy gets the other spouse's data in the place of the first, while its
        // remaining fields stay as copied.
        if (person) person->Assign(secondSpouse->GetDataObject("Vlastnik 2"));
      }
      return false;
    });
  }
}

void FillOwnerLines(TKXDataObject& titlePage, TKXList& buildingOwners, TKXList& landOwners,
                    TKXDataObject* identification) {
  // Land and buildings share one function here, so the land lines show the owner's recorded share,
  // even for a unit.
  const OwnerLineText first = [](TKXDataObject& owner) { return OwnerLineFirst(owner); };
  const OwnerLineStyle style{CzechWords(), OnlyUsedOwners(identification), first, first};
  FillLines(OwnerSubjectOf(titlePage), identification, style, buildingOwners, landOwners);
}

void FillReportOwnerLines(TKXDataObject& titlePage, TKXDataObject* identification, TKXList& buildingOwners,
                          TKXList& landOwners) {
  const OwnerWords words = IsEnglishReportProfile() ? EnglishWords() : CzechWords();
  const std::uint16_t subject = OwnerSubjectOf(titlePage);
  // The null test must come before the call, which takes the identification by reference. The
  // units' share replaces the plain one just for a unit whose identification counts its first deed
  // alone.
  const bool withUnitShare = subject == psUnit && identification && titledeed::OnlyFirstDeedCounts(*identification);
  const OwnerLineText first = [words](TKXDataObject& owner) { return FirstLine(owner, words.shareText); };
  const OwnerLineText landFirst = [words, identification](TKXDataObject& owner) {
    return UnitShareLine(owner, identification, words.shareText);
  };
  // Only the land lines switch to the units' share; the unit's own lines keep the owner's recorded
  // one.
  const OwnerLineStyle style{words, OnlyUsedOwners(identification), withUnitShare ? landFirst : first, first};
  FillLines(subject, identification, style, buildingOwners, landOwners);
}

AnsiString OwnerLineFirst(TKXDataObject& owner) { return FirstLine(owner, CzechWords().shareText); }

AnsiString OwnerLineSecond(TKXDataObject& owner) { return SecondLine(owner, CzechWords().shareText); }

// Uses the Czech caption whatever the report profile, as do the two functions above.
AnsiString OwnerLineWithUnitShare(TKXDataObject& owner, TKXDataObject* identification) {
  return UnitShareLine(owner, identification, CzechWords().shareText);
}
