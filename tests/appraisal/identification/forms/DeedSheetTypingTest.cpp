// Typing through a title deed's sheets on the identification page as a quick typist does: a
// cell, the tabulator, the next cell and so on, with the keys already waiting while the sheet
// moves the focus on and the deed's change is followed. Every character belongs to the cell
// the tabulator went to.

#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXList.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

using identificationtest::IdentifikaceFrameFixture;

// A methodology whose identification shows the deed's sheets on the page itself.
constexpr std::uint16_t kSheetsOnPageMethodology = 71;

struct TypedSheetCase {
  const char* label;
  // A house shows the building rights, a set of flats the units.
  std::uint16_t propertyType;
  TKXSheet* TFLVNemovitostiFrame::*sheet;
  const char* list;
  int firstColumn;
  // Typed in one go: nothing runs between the keys, as when they wait for a busy page.
  const char* keys;
  std::vector<std::pair<const char*, std::string>> stored;
};

class DeedSheetTypingTest : public IdentifikaceFrameFixture {
 protected:
  TFLVNemovitostiFrame& OpenSheets(std::uint16_t propertyType) {
    Open(propertyType, kSheetsOnPageMethodology);
    host->activateWindow();
    (void)QTest::qWaitForWindowActive(host.get());
    return *frame->FLVNemovitostiFrame1;
  }

  // Each key goes to the control that has the focus when its turn comes, with nothing run in
  // between, as keys that waited behind the tabulator are handed out.
  static void TypeWaitingKeys(const char* keys) {
    for (const char* key = keys; *key; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
  }

  static std::string Stored(TKXDataObject& record, const char* item) {
    switch (record.TestData(item)) {
      case dtString: return record.GetString(item).c_str();
      case dtQword: return std::to_string(record.GetQword(item));
      case dtBool: return record.GetBool(item) ? "ano" : "ne";
      default: return "?";
    }
  }
};

TEST_F(DeedSheetTypingTest, EveryCharacterTypedBehindATabIsStoredInTheCellTheTabWentTo) {
  // A space ticks or clears the check box the last tabulator reached; a new line is in use.
  const TypedSheetCase cases[] = {
      {"owners", kFamilyHouse, &TFLVNemovitostiFrame::KXSheet1, "Vlastnici", 1, "7001011234\t2\t5\t",
       {{"Vlastnik.ICO", "7001011234"}, {"Podil 1", "2"}, {"Podil 2", "5"}}},
      {"buildings", kFamilyHouse, &TFLVNemovitostiFrame::KXSheet2, "Stavby", 2, "250\t ",
       {{"CPAll", "250"}, {"CP", "250"}, {"IsUsed", "ne"}}},
      {"units", kSetOfFlats, &TFLVNemovitostiFrame::KXSheet4, "Jednotky", 1, "250\t3\t ",
       {{"CisloStavby", "250"}, {"CisloJednotky", "3"}, {"IsUsed", "ne"}}},
      // Enter in a cell being edited goes on as the tabulator does.
      {"units by Enter", kSetOfFlats, &TFLVNemovitostiFrame::KXSheet4, "Jednotky", 1, "250\r3\r ",
       {{"CisloStavby", "250"}, {"CisloJednotky", "3"}, {"IsUsed", "ne"}}},
      {"parcels", kFamilyHouse, &TFLVNemovitostiFrame::KXSheet3, "Pozemky", 0, "312\t5\t ",
       {{"PCKmen", "312"}, {"PCPoddeleni", "5"}, {"IsUsed", "ne"}}},
      {"building rights", kFamilyHouse, &TFLVNemovitostiFrame::KXSheet5, "Prava stavby", 0, "312\t5\t ",
       {{"PCKmen", "312"}, {"PCPoddeleni", "5"}, {"IsUsed", "ne"}}},
  };
  for (const TypedSheetCase& c : cases) {
    SCOPED_TRACE(c.label);
    TFLVNemovitostiFrame& sheets = OpenSheets(c.propertyType);
    TKXSheet& sheet = *(sheets.*c.sheet);
    ASSERT_TRUE(sheet.isVisible());
    ASSERT_NE(sheet.AddLine(), nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(sheet.FocusOnColRow(c.firstColumn, 0));

    TypeWaitingKeys(c.keys);
    QApplication::processEvents();

    TKXDataObject& item = Element(FirstDeed(), c.list, 0);
    for (const auto& [name, value] : c.stored) EXPECT_EQ(Stored(item, name), value) << name;
    host.reset();
    FirstDeed().GetList(c.list)->Clear(true);
  }
}

}  // namespace
