/*
 * Collects comparables from an appraisal and hands each to a target as a card, without creating
 * pages itself. Each command is a table of passes run in order; a pass picks objects by section,
 * then their methods, then the used comparables in a named list. Messages about empty lists go to
 * the same target, interleaved with the cards. FillComparablePage is the later step that writes a
 * card into a page record the caller has already made.
 */
#include "report/attachments/ComparablePages.h"

#include "report/attachments/AttachmentPages.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <vector>

namespace {

const char* const kValuoComparisonEmpty =
    "Na kartě porovnávací metoda se nenachází žádné srovnatelné nemovitosti z databáze Valuo"_cp;
const char* const kValuoLandEmpty = "Na kartě pozemky se nenachází žádné srovnatelné nemovitosti z databáze Valuo"_cp;
const char* const kDpnComparisonEmpty =
    "Na kartě porovnávací metoda se nenachází žádné srovnatelné nemovitosti z lokální databáze"_cp;
const char* const kDpnLandEmpty = "Na kartě pozemky se nenachází žádné srovnatelné nemovitosti z lokální databáze"_cp;
const char* const kOneComparable = "Srovnávaná nemovitost"_cp;
const char* const kSeveralComparables = "Srovnávané nemovitosti"_cp;

// The object's active method ("Method index", the first when out of range); null without methods.
TKXMethod* ComparableActiveMethod(TKXObject& object) {
  // Without this test the fallback to index 0 below would ask for a method that does not exist.
  if (object.MethodCount() == 0) return nullptr;
  const std::uint16_t index = object.GetData().GetWord("Method index");
  return object.GetMethod(index < object.MethodCount() ? index : 0);
}

// The methods a pass looks at.
enum class ComparableMethods { Active, Every, ActiveComparing };

// One row of a command's table: which objects, which of their methods, which list, and what an
// empty list leads to. The card is a pattern whose kind also decides the source that CardOf tests
// for; id and data are filled in per comparable.
struct ComparablePass {
  bool future;
  const char* sectionCode;
  bool usedOnly;
  ComparableMethods methods;
  const char* listName;
  const char* emptyMessage;
  // An empty list ends the whole command.
  bool emptyEnds;
  TComparablePage card;
};

// Every takes all methods in order, while the other two give one method at most. ActiveComparing
// drops the active method unless its "IsPorov" is set, and then the object adds neither pages nor
// a message.
std::vector<TKXMethod*> PassMethods(TKXObject& object, ComparableMethods methods) {
  std::vector<TKXMethod*> taken;
  if (methods == ComparableMethods::Every) {
    for (std::uint16_t i = 0; i < object.MethodCount(); ++i) taken.push_back(object.GetMethod(i));
    return taken;
  }
  TKXMethod* active = ComparableActiveMethod(object);
  if (active && (methods == ComparableMethods::Active || active->GetData().GetBool("IsPorov"))) taken.push_back(active);
  return taken;
}

// The card of one comparable of the list, or false when it is not used or not of the source.
bool CardOf(TKXDataObject& comparable, const TComparablePage& pattern, TComparablePage& card) {
  // Copied before the tests, so the card is overwritten even when the result is false; the caller
  // must use it only on true.
  card = pattern;
  if (!comparable.GetBool("Pouzit")) return false;
  if (pattern.kind == attachmentkind::kValuo) {
    if (!comparable.GetBool("IsValuo")) return false;
    card.data = comparable.GetDataObject("DataValuo");
    // A Valuo comparable without "DataValuo" still yields a card, with id 0 and null data.
    card.id = card.data ? card.data->GetDword("Id") : 0;
    return true;
  }
  if (!comparable.GetBool("IsDPN")) return false;
  // Points at the record inside the method's list, so the card is valid only as long as that
  // record.
  card.data = &comparable;
  card.id = comparable.GetDword("NemovitostId");
  return true;
}

// Runs one pass; false when an empty list ended the command.
bool RunComparablePass(TKXReview& review, const ComparablePass& pass, TComparablePageTarget& target) {
  // Returning from the lambda leaves only the current object, so this flag makes it skip all the
  // objects that follow.
  bool ended = false;
  ForEachObject(review, pass.future, [&](TKXObject& object) {
    if (ended || SectionCodeOf(object) != pass.sectionCode) return;
    if (pass.usedOnly && !object.GetData().GetBool("Is used")) return;
    for (TKXMethod* method : PassMethods(object, pass.methods)) {
      TKXDataObject& data = method->GetData();
      // Checks the item's type before it is read as a list; a method without such a list is passed
      // over with no message, unlike one whose list is empty.
      if (data.TestData(pass.listName) != dtList) continue;
      TKXList* comparables = data.GetList(pass.listName);
      // The test is on the list's length, not on what gets taken: a list of three comparables with
      // none used gives neither a message nor a page.
      if (!comparables || comparables->GetCount() == 0) {
        target.ComparableMessage(pass.emptyMessage);
        if (pass.emptyEnds) {
          ended = true;
          return;
        }
        continue;
      }
      for (std::uint16_t i = 0; i < comparables->GetCount(); ++i) {
        TKXDataObject* comparable = RecordAt(*comparables, i);
        TComparablePage card;
        if (comparable && CardOf(*comparable, pass.card, card)) target.AddComparablePage(card);
      }
    }
  });
  return !ended;
}

TComparablePage CardPattern(std::uint8_t kind, const char* caption, const char* frame, bool land, bool text) {
  TComparablePage card;
  card.kind = kind;
  card.tabCaption = caption;
  card.frameBaseName = frame;
  card.land = land;
  card.text = text;
  return card;
}

}  // namespace

bool InsertValuoComparables(TKXReview& review, TComparablePageTarget& target) {
  const TComparablePage comparison =
      CardPattern(attachmentkind::kValuo, kOneComparable, "FValuoLayoutFrame", false, true);
  const TComparablePage land = CardPattern(attachmentkind::kValuo, kOneComparable, "FValuoLayoutFrame", true, false);
  const ComparablePass passes[] = {
      {false, "SG_POROVNANI", true, ComparableMethods::Active, "Seznam", kValuoComparisonEmpty, false, comparison},
      {true, "SG_POROVNANI", true, ComparableMethods::Active, "Seznam", kValuoComparisonEmpty, false, comparison},
      {false, "SG_POZEMKY", true, ComparableMethods::Active, "Porov_pozemky", kValuoLandEmpty, false, land},
  };
  // The result can be ignored because no pass here sets emptyEnds, so an empty list only brings
  // its message and the next pass still runs.
  for (const ComparablePass& pass : passes) RunComparablePass(review, pass, target);
  return true;
}

// The passes differ in more than their texts: the future one takes every method and ends the
// command on an empty list, and the land one also visits objects not marked as used but needs a
// comparing method. Their order matters, as an end in the second pass skips the land pass, while
// cards already handed to the target stay there.
bool InsertDpnComparables(TKXReview& review, TComparablePageTarget& target) {
  const ComparablePass passes[] = {
      {false, "SG_POROVNANI", true, ComparableMethods::Active, "Seznam", kDpnComparisonEmpty, false,
       CardPattern(attachmentkind::kDpn, kOneComparable, "FDPNemLayoutFrame", false, true)},
      {true, "SG_POROVNANI", true, ComparableMethods::Every, "Seznam", kDpnComparisonEmpty, true,
       CardPattern(attachmentkind::kDpn, kSeveralComparables, "FDPNemLayoutFrame", false, true)},
      {false, "SG_POZEMKY", false, ComparableMethods::ActiveComparing, "Porov_pozemky", kDpnLandEmpty, false,
       CardPattern(attachmentkind::kDpn, kOneComparable, "FDPNPozLayoutFrame", true, true)},
  };
  for (const ComparablePass& pass : passes)
    if (!RunComparablePass(review, pass, target)) return false;
  return true;
}

// Meant for a new page: the flags are only ever set to true, so those of an earlier card would
// remain. Any kind other than kValuo is written under the local database's names.
void FillComparablePage(TKXDataObject& page, const TComparablePage& card) {
  page.SetByte("Druh podkladu", card.kind);
  const bool valuo = card.kind == attachmentkind::kValuo;
  page.SetBool(valuo ? "IsValuo" : "IsDPN", true);
  page.SetDword(valuo ? "IdValuo" : "IdDPN", card.id);
  if (card.data) page.SetDataObject(valuo ? "DataValuo" : "DataDPN", card.data);
  if (card.land) page.SetBool("IsPozemek", true);
  if (card.text) page.SetBool("IsDruhText", true);
}
