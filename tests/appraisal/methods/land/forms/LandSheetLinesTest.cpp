// Every line of the land frame's sheets can be reached and read, however tall the lines above
// it: the panels grow with their sheets, and the frame's scroll bar, the wheel and the arrow
// keys bring each line into view.

#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"

#include "LandFormsFixture.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/SheetLineReach.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <string>

namespace {

constexpr const char* kThreeLineStructure = "Kolna na zahradní nářadí s přístavkem a dřevníkem u plotu"_cp;
constexpr const char* kLongStructure =
    "Zahradní domek se skladem nářadí, dílnou a krytým stáním pro dvě auta u severní hranice pozemku"_cp;

using sheettest::ExpectEveryLineInReach;
using sheettest::WhatHidesLine;

class LandSheetLinesTest : public LandFormsFixture {
 protected:
  // A family house without a future state shows the value sheet of the current state.
  LandSheetLinesTest() {
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetDword("Titulni strana.Typ stavby", 4);
    AddParcel(750, 1200);
  }

  TKXDataClassObject& AddStructure(const char* list, const char* name) {
    TKXDataClassObject& structure = Append(Data(), list);
    structure.SetString("Nazev", name);
    structure.SetDouble("Mnozstvi", 12);
    structure.SetDouble("JC", 4500);
    return structure;
  }

  // The frame shown lower than its content, so that it scrolls.
  TPozemkyPMMainFrame& Show() {
    TPozemkyPMMainFrame& f = Open();
    f.resize(1220, 520);
    f.show();
    f.activateWindow();
    (void)QTest::qWaitForWindowActive(&f);
    Settle();
    return f;
  }

  static void Settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
  }

  static QScrollArea& Scroll(TPozemkyPMMainFrame& f) { return *f.findChild<QScrollArea*>("ScrollBox1"); }

  // The line's rectangle in the scroll area's viewport.
  static QRect InViewport(TPozemkyPMMainFrame& f, TKXSheet& sheet, int row) {
    const TGridLine& line = *sheet.GetLine(row);
    QWidget* viewport = Scroll(f).viewport();
    return QRect(sheet.mapTo(viewport, QPoint(0, line.GetTop())), QSize(sheet.width(), line.GetHeight()));
  }

  // The line is in the frame's view and nothing hides it.
  static bool Shown(TPozemkyPMMainFrame& f, TKXSheet& sheet, int row) {
    return Scroll(f).viewport()->rect().contains(InViewport(f, sheet, row)) && WhatHidesLine(sheet, row).empty();
  }
};

TEST_F(LandSheetLinesTest, TheSecondStructureUnderATallFirstOneIsReachedByTheScrollBarTheWheelAndDown) {
  AddStructure("Ostatni stavby", kThreeLineStructure);
  AddStructure("Ostatni stavby", kLongStructure);
  TPozemkyPMMainFrame& f = Show();
  TKXSheet& sheet = *f.OtherSheet(2);
  ASSERT_TRUE(sheet.isVisibleTo(&f));
  ASSERT_EQ(sheet.GetLineCnt(), 3) << "two structures and the extra line";
  ASSERT_GE(sheet.GetLine(0)->GetHeight(), 3 * QFontMetrics(sheet.font()).lineSpacing()) << "a first line of three";
  ExpectEveryLineInReach(sheet);

  QScrollBar& bar = *Scroll(f).verticalScrollBar();
  {
    SCOPED_TRACE("the scroll bar");
    for (int row : {1, 2}) {
      bar.setValue(bar.value() + InViewport(f, sheet, row).top());
      Settle();
      EXPECT_TRUE(Shown(f, sheet, row)) << "line " << row;
    }
  }
  {
    SCOPED_TRACE("the wheel");
    bar.setValue(0);
    Settle();
    ASSERT_FALSE(Shown(f, sheet, 2)) << "the extra line starts below the view";
    for (int turn = 0; turn < 40 && !Shown(f, sheet, 2); ++turn) {
      const QPoint at = sheet.mapFromGlobal(Scroll(f).viewport()->mapToGlobal(Scroll(f).viewport()->rect().center()));
      QWheelEvent wheel(at, sheet.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(sheet.rect().contains(at) ? static_cast<QWidget*>(&sheet) : Scroll(f).viewport(), &wheel);
      Settle();
    }
    EXPECT_TRUE(Shown(f, sheet, 1));
    EXPECT_TRUE(Shown(f, sheet, 2));
  }
  {
    SCOPED_TRACE("Down");
    bar.setValue(0);
    Settle();
    ASSERT_TRUE(sheet.FocusOnColRow(0, 0));
    Settle();
    for (int row : {1, 2}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      Settle();
      EXPECT_EQ(sheet.CurrentLine, row);
      EXPECT_TRUE(Shown(f, sheet, row)) << "line " << row << " " << WhatHidesLine(sheet, row) << " at "
                                        << InViewport(f, sheet, row).top() << " of " << Scroll(f).viewport()->height()
                                        << (QApplication::focusWidget() == &sheet ? " sheet focused" : "");
    }
  }
  Grab(f, "structures_second_line");
}

// The land frame's other sheets: the lines of the comparables, the parcels, both states of the
// structures, the price influences and the units all stay inside their panels.
TEST_F(LandSheetLinesTest, NoLandSheetHidesALineUnderTheControlsBelowIt) {
  struct Case {
    const char* what;
    std::uint32_t methodology;
    std::uint16_t propertyType;
    std::uint32_t documentType;
    std::vector<int> sheets;  // OtherSheet numbers
  };
  const Case cases[] = {
      {"values of both states", 1, 11, 3, {1, 2}},
      {"price influences of both states", 21, 11, 3, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    Root().SetDword("Titulni strana.Typ dokumentu", c.documentType);
    for (const char* list : {"Ostatni stavby", "Ostatni stavby BS"}) {
      Data().GetList(list)->Clear(true);
      AddStructure(list, kThreeLineStructure);
      AddStructure(list, kLongStructure);
      for (int i = 0; i < 4; ++i) AddStructure(list, "Studna");
    }
    for (int i = 0; i < 12; ++i) AddParcel(100 + i, 1000);
    TPozemkyPMMainFrame& f = Show();
    ExpectEveryLineInReach(*f.PozemkySheet());
    for (int number : c.sheets) {
      ASSERT_TRUE(f.OtherSheet(number)->isVisibleTo(&f)) << number;
      ExpectEveryLineInReach(*f.OtherSheet(number));
    }
    Data().GetList("Pozemky")->Clear(true);
  }
}

}  // namespace
