/*
 * Supplies fixed selection tables, each closed by an end row and held in static storage, so a
 * returned pointer stays good for the rest of the run. The floor table alone is computed, because
 * its captions are numbered strings that must be stored beside the rows pointing at them.
 */
#include "appraisal/methods/cost/areas/ApartmentUnitChoices.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <string>
#include <vector>

namespace {

constexpr SelItem ApartmentGroup(const char* caption) { return {kSelItemGroupStart, caption, nullptr, kSelItemNoImage}; }
constexpr SelItem kApartmentGroupEnd = {kSelItemGroupEnd, "", nullptr, kSelItemNoImage};

// items and textOf run in parallel: textOf[i] is the index in texts of row i's caption, or kNoText
// for a row that keeps its own text. The rows point into this object's strings, so a copy of the
// table would still refer to the original.
struct ApartmentFloorTable {
  std::vector<std::string> texts;
  std::vector<SelItem> items;
  std::vector<std::size_t> textOf;

  ApartmentFloorTable() {
    // Underground floors take 100 plus their depth, 105 down to 101, which keeps them clear of the
    // floors above ground, whose ids end at 59.
    for (int underground = 5; underground >= 1; --underground)
      Add(std::uint32_t(100 + underground), std::to_string(underground) + ". PP");
    for (int floor = 1; floor <= 9; ++floor) Add(std::uint32_t(floor), std::to_string(floor) + ". NP");
    for (int group = 1; group <= 5; ++group) {
      // Group 1 is captioned "10 až 19 patro" and holds ids 10 to 19; group 5 ends at 59.
      Add(kSelItemGroupStart, std::to_string(group * 10) + " až "_cp + std::to_string(group * 10 + 9) + " patro");
      for (int floor = group * 10; floor <= group * 10 + 9; ++floor)
        Add(std::uint32_t(floor), std::to_string(floor) + ". NP");
      items.push_back(kApartmentGroupEnd);
      textOf.push_back(kNoText);
    }
    // The end row gets no textOf entry, so the loop below, which runs over textOf, leaves it
    // untouched.
    items.push_back(kSelItemEndRow);
    // The texts stay where they are from here on.
    for (std::size_t i = 0; i < textOf.size(); ++i)
      if (textOf[i] != kNoText) items[i].text = texts[textOf[i]].c_str();
  }
  void Add(std::uint32_t id, std::string text) {
    textOf.push_back(texts.size());
    texts.push_back(std::move(text));
    // The text pointer stays null for now, since a later push may move the strings when texts
    // grows.
    items.push_back(PlainSelItem(id, nullptr));
  }
  static constexpr std::size_t kNoText = std::size_t(-1);
};

}  // namespace

const SelItem* ApartmentFloorChoices() {
  static const ApartmentFloorTable table;
  return table.items.data();
}

const SelItem* ApartmentDispositionChoices() {
  static const SelItem items[] = {
      PlainSelItem(0, "garsoniéra"_cp), PlainSelItem(1, "1+kk"), PlainSelItem(2, "1+1"),  PlainSelItem(3, "2+kk"),
      PlainSelItem(4, "2+1"),            PlainSelItem(5, "3+kk"), PlainSelItem(6, "3+1"),  PlainSelItem(7, "4+kk"),
      PlainSelItem(8, "4+1"),            PlainSelItem(9, "5+kk"), PlainSelItem(10, "5+1"), PlainSelItem(11, "6+kk"),
      PlainSelItem(12, "6+1"),           PlainSelItem(13, "7+kk"), PlainSelItem(14, "7+1"), PlainSelItem(99, "jiný"_cp),
      kSelItemEndRow};
  return items;
}

const SelItem* ApartmentHeatingChoices() {
  // Only the ids tell equal captions apart: "plyn" is 2 in the central group and 5 in the local
  // one. They do not follow the position either, as 8 stands between 3 and 4.
  static const SelItem items[] = {PlainSelItem(1, "dálkové (zdroj mimo budovu)"_cp),
                                  ApartmentGroup("ústřední / etážové"_cp),
                                  PlainSelItem(2, "plyn"),
                                  PlainSelItem(3, "elektřina"_cp),
                                  PlainSelItem(8, "tepelné čerpadlo"_cp),
                                  PlainSelItem(4, "tuhá paliva"_cp),
                                  kApartmentGroupEnd,
                                  ApartmentGroup("lokální"_cp),
                                  PlainSelItem(5, "plyn"),
                                  PlainSelItem(6, "elektřina"_cp),
                                  PlainSelItem(7, "tuhá paliva"_cp),
                                  kApartmentGroupEnd,
                                  PlainSelItem(99, "bez vytápění"_cp),
                                  kSelItemEndRow};
  return items;
}

const SelItem* ApartmentShareChoices() {
  static const SelItem items[] = {
      PlainSelItem(0, "podle zákona č. 72/1994 Sb. v poměru podlahových ploch"_cp),
      PlainSelItem(1, "podle občanského zákoníku v poměru podlahových ploch"_cp),
      PlainSelItem(2, "podle občanského zákoníku v jiném poměru"_cp), kSelItemEndRow};
  return items;
}

const SelItem* ApartmentStateChoices() {
  static const SelItem items[] = {PlainSelItem(0, "novostavba (do 5 let stáří)"_cp),
                                  PlainSelItem(1, "výborně udržovaná"_cp),
                                  PlainSelItem(2, "dobře udržovaná"_cp),
                                  PlainSelItem(3, "neudržovaná k částečné rekonstrukci"_cp),
                                  PlainSelItem(4, "k celkové rekonstrukci"_cp),
                                  kSelItemEndRow};
  return items;
}

const SelItem* ApartmentOrientationChoices() {
  // Each value is a separate bit, so 1 + 4 stays distinct from 16, the single choice "SV".
  static const SelItem items[] = {PlainSelItem(1, "S"),   PlainSelItem(2, "J"),   PlainSelItem(4, "V"),
                                  PlainSelItem(8, "Z"),   PlainSelItem(16, "SV"), PlainSelItem(32, "SZ"),
                                  PlainSelItem(64, "JV"), PlainSelItem(128, "JZ"), kSelItemEndRow};
  return items;
}
