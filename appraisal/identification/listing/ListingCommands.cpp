/*
 * Changes the "IsUsed" marks of a deed's items and carries its rights into the risk record.
 * MarkEditionBankPledges clears the property marks once and then lets MarkReferencedProperties add
 * to them for each matching entry, so the marks of several pledges add up. CarryRightIntoRisks is
 * independent of the marks: a table row picks the answer and the comment, and AppendRiskParagraphs
 * rebuilds that comment's text with the right at its end.
 */
#include "appraisal/identification/listing/ListingCommands.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

#include <cstring>
#include <string>

namespace {

constexpr std::int16_t kRiskTextHalfPoints = 18;

TKXDataObject* FindInLvListById(TKXDataObject* lv, const char* list, const AnsiString& id) {
  // An empty id finds nothing; otherwise a reference without an "Id" would match the first item
  // that has none either.
  if (!lv || id.empty()) return nullptr;
  for (TKXDataObject* item : titledeed::RecordsOf(lv->GetList(list)))
    if (std::strcmp(item->GetString("Id").c_str(), id.c_str()) == 0) return item;
  return nullptr;
}

const char* const kListingPropertyLists[] = {"Stavby", "Pozemky", "Jednotky", "Prava stavby"};

struct RiskTarget {
  const char* kind;
  const char* item;
  std::uint8_t answer;
  const char* comment;
};

// A kind must match the whole text exactly. Two kinds write to "Rizika bremeno.#0", one with 2 and
// one with 4, so the one carried last decides the answer while the comment keeps both texts.
const RiskTarget kRiskTargets[] = {
    {"Zástavní právo smluvní"_cp, "Rizika bremeno.#2", 2, "Popis rizik bremena"},
    {"Věcné břemeno (podle listiny)"_cp, "Rizika bremeno.#0", 2, "Popis rizik bremena"},
    {"Věcné břemeno chůze a jízdy"_cp, "Rizika bremeno.#0", 4, "Popis rizik bremena"},
    {"Zákaz zcizení a zatížení"_cp, "Rizika stav.#17", 2, "Popis rizik stav"},
    {"Předkupní právo"_cp, "Rizika bremeno.#1", 2, "Popis rizik bremena"},
};

}  // namespace

TKXDataObject* FindParcelInLvById(TKXDataObject* lv, const AnsiString& id) { return FindInLvListById(lv, "Pozemky", id); }
TKXDataObject* FindBuildingInLvById(TKXDataObject* lv, const AnsiString& id) { return FindInLvListById(lv, "Stavby", id); }
TKXDataObject* FindUnitInLvById(TKXDataObject* lv, const AnsiString& id) { return FindInLvListById(lv, "Jednotky", id); }
TKXDataObject* FindBuildingRightInLvById(TKXDataObject* lv, const AnsiString& id) {
  return FindInLvListById(lv, "Prava stavby", id);
}

void SetLvOwnersUsed(TKXDataObject& lv, bool used) {
  for (TKXDataObject* owner : titledeed::RecordsOf(lv.GetList("Vlastnici"))) owner->SetBool("IsUsed", used);
}

void SetLvPropertiesUsed(TKXDataObject& lv, bool used) {
  for (const char* list : kListingPropertyLists)
    for (TKXDataObject* item : titledeed::RecordsOf(lv.GetList(list))) item->SetBool("IsUsed", used);
}

ListingMarks MarkReferencedProperties(TKXDataObject& lv, TKXDataObject* reference) {
  ListingMarks marks;
  if (!reference) return marks;
  // "list" is the name in the reference and "find" searches the deed. The names differ for
  // building rights: "PravaStavby" in the reference, "Prava stavby" on the deed.
  const struct {
    const char* list;
    TKXDataObject* (*find)(TKXDataObject*, const AnsiString&);
  } kinds[] = {{"Pozemky", FindParcelInLvById},
               {"Stavby", FindBuildingInLvById},
               {"Jednotky", FindUnitInLvById},
               {"PravaStavby", FindBuildingRightInLvById}};
  for (const auto& kind : kinds)
    for (TKXDataObject* named : titledeed::RecordsOf(reference->GetList(kind.list))) {
      if (TKXDataObject* item = kind.find(&lv, named->GetString("Id").c_str())) {
        item->SetBool("IsUsed", true);
        // Counts hits, not distinct items: a parcel named by two pledges adds 2.
        ++marks.marked;
      } else {
        ++marks.missed;
      }
    }
  return marks;
}

ListingMarks MarkEditionBankPledges(TKXDataObject& lv) {
  // This happens before any pledge is looked for, so a deed without a matching pledge ends with no
  // property marked.
  SetLvPropertiesUsed(lv, false);
  ListingMarks total;
  for (TKXDataObject* entry : titledeed::RecordsOf(lv.GetList("Sekce C"))) {
    if (std::strcmp(entry->GetString("TypPravnihoVztahu").c_str(), "Zástavní právo smluvní"_cp) != 0) continue;
    // A missing record of pledgees counts as an empty list.
    TKXDataObject* pledgees = entry->GetDataObject("OpravnenyProOsobu");
    for (TKXDataObject* person : titledeed::RecordsOf(pledgees ? pledgees->GetList("Osoby") : nullptr)) {
      if (std::strcmp(person->GetString("Vlastnik.ICO").c_str(), kEditionBankIco) != 0) continue;
      const ListingMarks marks = MarkReferencedProperties(lv, entry->GetDataObject("PovinnyKNemovitosti"));
      total.marked += marks.marked;
      total.missed += marks.missed;
    }
  }
  return total;
}

AnsiString AppendRiskParagraphs(const AnsiString& rtf, const AnsiString& heading, const AnsiString& description) {
  TWPRichText text;
  if (!rtf.empty()) text.SetRtfText(rtf);
  // The position goes to the end first, because both the attributes read next and the inserted
  // text depend on it. The new paragraphs thus take over the formatting found there, except for
  // size and bold.
  text.SetCPPosition(text.GetCharCount(true));
  TAttr attr = text.AttrAtCP();
  attr.Size = kRiskTextHalfPoints;
  attr.Include(afsBold);
  text.InsertTextAtCP(heading + "\r\n", attr);
  // The same attributes serve both paragraphs, so bold has to be taken off before the description
  // goes in.
  attr.Exclude(afsBold);
  text.InsertTextAtCP(description + "\r\n", attr);
  return text.GetRtfText();
}

bool CarryRightIntoRisks(TKXDataObject& risks, TKXDataObject& entry) {
  const AnsiString kind = entry.GetString("TypPravnihoVztahu").c_str();
  for (const RiskTarget& target : kRiskTargets) {
    if (kind != target.kind) continue;
    risks.SetByte(target.item, target.answer);
    TWPRtfStorage* comment = risks.GetRichText(target.comment);
    // The answer is already set by now, so the right counts as carried even without a comment to
    // write to.
    if (!comment) return true;
    // Every click appends again: the appraiser removes a copy too many in the risks section.
    const AnsiString description = entry.GetString("PopisPravnihoVztahu").c_str();
    comment->GetRtfText()->SetRtf(AppendRiskParagraphs(comment->GetRtfText()->GetRtf(), kind, description));
    return true;
  }
  return false;
}
