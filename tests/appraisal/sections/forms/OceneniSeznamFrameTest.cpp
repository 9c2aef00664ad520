/*
 * Checks the page that lists the valuation objects of a section and lets the user add, move,
 * delete, open and take them over. The lists are views of one object list in the document, where
 * objects of other sections may lie in between, so the tests compare the line texts as well as the
 * order in the document. Every list counted here ends with a line inviting a new object, which
 * makes Count one higher than the number of objects shown. Objects are added before Open, which
 * fills the lists.
 */
#include "appraisal/sections/forms/OceneniSeznamFrame.h"

#include "MessageSink.h"
#include "ReviewFormTesting.h"
#include "tests/appraisal/sections/ApproachFixture.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "Shots.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using approachtest::ApproachFixture;

// Both overloads end in UTF-8, so a text from a Qt widget can be compared with a literal in code
// page 1250.
std::string Utf8(const QString& text) { return text.toStdString(); }
std::string Utf8(const char* cp1250) { return AnsiToQString(cp1250).toStdString(); }

class OceneniSeznamFrameTest : public ApproachFixture {
 protected:
  // The pointer to the object window is null when no window was opened or when it has already been
  // freed, and delete then does nothing. Otherwise the window goes before the form and the
  // document.
  ~OceneniSeznamFrameTest() override {
    delete window;
    form.reset();
  }

  void Open(ObjectListKind kind, std::uint16_t propertyType = 0) {
    form = std::make_unique<reviewformtest::TReviewForm>(document.get(), &Root());
    page = new QWidget(form.get());
    page->setGeometry(0, 0, 880, 600);
    frame = ObjectListPageFactory(form.get(), page, kind, propertyType);
    frame->show();
    form->show();
    QApplication::processEvents();
  }
  TKXDataSeq& Main() { return *frame->List(0); }
  std::vector<std::string> Headers(TKXDataSeq& list) {
    std::vector<std::string> headers;
    for (int i = 0; i < list.ColumnCount(); ++i) headers.push_back(Utf8(list.Lines()->headerItem()->text(i)));
    return headers;
  }
  // Puts the caption first and the sub-items after it, so index 0 is the number and 1 the name.
  // The price is at index 3 when the list has a part column and at 2 when it has none.
  std::vector<std::string> Line(TKXDataSeq& list, int index) {
    TListItem* line = list.Item(index);
    std::vector<std::string> texts{Utf8(line->Caption())};
    for (int i = 0; i < line->SubItemCount(); ++i) texts.push_back(Utf8(line->SubItem(i)));
    return texts;
  }
  // Walks the whole document list, objects of other sections included, so it shows where a line's
  // object really lies.
  std::vector<std::string> Names(bool future) {
    std::vector<std::string> names;
    ForEachObject(*document, future,
                  [&names](TKXObject& object) { names.push_back(object.GetData().GetString("Name").c_str()); });
    return names;
  }
  void Grab(const char* name) { SaveShot(frame->grab(), QString("%1.png").arg(name)); }

  MessageSink messages;
  std::unique_ptr<reviewformtest::TReviewForm> form;
  QWidget* page = nullptr;
  TFOceneniSeznamFrame* frame = nullptr;
  QPointer<TFObjekt> window;
};

TEST_F(OceneniSeznamFrameTest, AListShowsTheObjectsOfItsSectionWithTheirValues) {
  Title().SetByte("Druh casti", 1);
  Add("SG_POROVNANI", "Byt 1", 2500000);
  Add("SG_POZEMKY", "Pozemek", 100);
  // The value of -1 must not reach the user: its line shows "0,00 Kč".
  Add("SG_POROVNANI", "Byt 2", -1);
  Open(ObjectListKind::ComparisonCurrent);

  EXPECT_EQ(Utf8(frame->Heading(0)->GetText().c_str()), Utf8("Ocenění porovnávacím způsobem"_cp));
  EXPECT_TRUE(frame->List(1)->isHidden());
  EXPECT_TRUE(frame->TakeOverButton(0)->isHidden()) << "a finished building has no other state";
  EXPECT_FALSE(frame->FutureList());
  EXPECT_EQ(frame->ObjectList(), document->Objects(false));
  EXPECT_EQ(Headers(Main()), (std::vector<std::string>{"Číslo", "Název", "Část", "Cena          "}));
  ASSERT_EQ(Main().Count(), 3);
  // Thousands are separated by no-break spaces, which a plain blank in the expected text would not
  // match.
  EXPECT_EQ(Line(Main(), 0), (std::vector<std::string>{"1.", "Byt 1", "nezařazeno", "2\u00A0500\u00A0000 Kč"}));
  EXPECT_EQ(Line(Main(), 1), (std::vector<std::string>{"2.", "Byt 2", "nezařazeno", "0,00 Kč"})) << "a failed check";
  EXPECT_EQ(Utf8(Main().Item(2)->SubItem(0)), "Vložte další stavbu ...");
  Grab("object_list_comparison");

  Main().UpdateLine(Main().Item(0));
  EXPECT_EQ(Line(Main(), 0)[3], "2500000 Kč") << "a refreshed line shows its decimals";
}

TEST_F(OceneniSeznamFrameTest, LinesAreAddedDeletedMovedAndOpened) {
  Add("SG_OBJEKTY", "Dům A"_cp, 1000);
  Add("SG_POZEMKY", "Pozemek 1", 5);
  Add("SG_OBJEKTY", "Hala B", 2000);
  Add("SG_POZEMKY", "Pozemek 2", 5);
  Open(ObjectListKind::CostCurrent, 81);
  EXPECT_EQ(Utf8(frame->Heading(0)->GetText().c_str()), Utf8("Ocenění rodinných domů nákladovým způsobem"_cp));
  EXPECT_EQ(Headers(Main()).size(), 3u) << "no part division";

  // The new object goes to the end of the document, behind the land, and has no name yet, which is
  // the empty string in the names below.
  ASSERT_NE(Main().InsertOneItem(-1, nullptr, false), nullptr);
  ASSERT_EQ(document->Objects(false)->GetCount(), 5);
  TKXObject& added = At(false, 4);
  EXPECT_EQ(SectionCodeOf(added), "SG_OBJEKTY");
  EXPECT_EQ(added.GetData().GetDword("UID"), 100u);
  EXPECT_EQ(Main().Count(), 4);

  Main().SetItemFocused(Main().Item(1));
  Main().MoveLineUp();
  EXPECT_EQ(Names(false), (std::vector<std::string>{"Hala B", "Pozemek 1", "Dům A"_cp, "Pozemek 2", ""}))
      << "only the two buildings change places";
  EXPECT_EQ(Line(Main(), 0)[1], "Hala B");
  EXPECT_EQ(Line(Main(), 1)[1], Utf8("Dům A"_cp));
  EXPECT_EQ(Line(Main(), 0)[0], "1.");
  Main().SetItemFocused(Main().Item(0));
  Main().MoveLineDown();
  EXPECT_EQ(Names(false)[0], "Dům A"_cp);

  // Moving and deleting work on the focused line, so the focus has to be set first. It is still on
  // "Hala B" for the second attempt after the answer No.
  Main().SetItemFocused(Main().Item(1));
  messages.Answer(IDNO);
  Main().DeleteObject();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete objekt \"Hala B\" opravdu smazat?");
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(document->Objects(false)->GetCount(), 5) << "kept";
  messages.Answer(IDYES);
  Main().DeleteObject();
  EXPECT_EQ(Names(false), (std::vector<std::string>{"Dům A"_cp, "Pozemek 1", "Pozemek 2", ""}));
  EXPECT_EQ(Main().Count(), 3);
  Grab("object_list_cost");

  TKXObject& first = At(false, 0);
  Main().SetItemFocused(Main().Item(0));
  frame->OpenItem(&Main(), &first);
  // OpenItem does not hand back the window it opens, so it is looked up among the top-level
  // widgets.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* objekt = dynamic_cast<TFObjekt*>(widget)) window = objekt;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetObject(), &first);
  EXPECT_EQ(window->windowTitle(), "SG_OBJEKTY") << "the section's caption";
  // Changed directly in the data, so the line can pick up the new name and value only by reading
  // the object again when the window closes.
  first.GetData().SetString("Name", "Dům C"_cp);
  first.GetMethod(0)->GetData().SetDouble("Hodnota", 1500.5);
  window->FormClose();
  EXPECT_EQ(Line(Main(), 0)[1], Utf8("Dům C"_cp)) << "the line follows its window";
  EXPECT_EQ(Line(Main(), 0)[2], "1500,5 Kč");
}

TEST_F(OceneniSeznamFrameTest, TheTakeOverAsksAndAppendsCopiesWhenAnsweredNo) {
  Title().SetDword("Typ stavby", 4);
  Add("SG_OBJEKTY", "stary 1", 1);
  Add("SG_OBJEKTY", "stary 2", 1);
  // The last argument puts these three objects into the list of the future state, which has its
  // own order and count.
  for (const char* name : {"novy 1", "novy 2", "novy 3"}) Add("SG_OBJEKTY", name, 1, true);
  Open(ObjectListKind::CostCurrent, 121);
  for (int i = 0; i < TFOceneniSeznamFrame::kListCount; ++i) {
    EXPECT_FALSE(frame->List(i)->isHidden()) << i;
    EXPECT_FALSE(frame->TakeOverButton(i)->isHidden()) << "a separate future state";
    EXPECT_EQ(Utf8(frame->TakeOverButton(i)->GetCaption().c_str()), Utf8("Převzít data z budoucího stavu"_cp));
  }
  EXPECT_EQ(Utf8(frame->Heading(2)->GetText().c_str()), Utf8("Ocenění příslušenství nákladovým způsobem"_cp));
  Grab("object_list_hall");

  // No does not cancel here: the three future objects are copied behind the two existing ones. The
  // copies get new numbers, 100 to 102, so they stay distinct from their sources.
  messages.Answer(IDNO);
  QTest::mouseClick(frame->TakeOverButton(0), Qt::LeftButton);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(Names(false), (std::vector<std::string>{"stary 1", "stary 2", "novy 1", "novy 2", "novy 3"}));
  EXPECT_EQ(At(false, 2).GetData().GetDword("UID"), 100u);
  EXPECT_EQ(At(false, 4).GetData().GetDword("UID"), 102u);
  EXPECT_EQ(Main().Count(), 6) << "the list is filled again";

  // Open would build the new form before releasing the old one, so the old form and its page are
  // freed first.
  form.reset();
  Open(ObjectListKind::CostFuture, 121);
  EXPECT_TRUE(frame->FutureList());
  EXPECT_EQ(Utf8(frame->TakeOverButton(0)->GetCaption().c_str()), Utf8("Převzít data ze stávajícího stavu"_cp));
  // Three objects and the inviting line: the take-over copied the future objects and left them
  // where they were.
  EXPECT_EQ(Main().Count(), 4);
}

}  // namespace
