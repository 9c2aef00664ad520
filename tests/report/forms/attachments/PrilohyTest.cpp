/*
 * Drives the attachment list frame through its widgets and checks both the lines it shows and the
 * records underneath. Each test fills the shared root record, opens the frame over it, acts on
 * KXDataSeq1 and then compares cells or the "Podklady" list. The attachments a test wants listed
 * from the start are added before Open; records added behind the frame's back need an explicit
 * refresh. MessageSink answers the message boxes, and a runner installed by the test takes the
 * place of the user in the attachment window.
 */
#include "report/forms/attachments/Prilohy.h"

#include "report/forms/attachments/PrilohyItem.h"

#include "AttachmentFormsTesting.h"
#include "MessageSink.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/attachments/AttachmentList.h"
#include "report/attachments/AttachmentPages.h"
#include "tests/support/DataClassTesting.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using attachmenttest::SavePicture;

namespace {

// The page "Podklady a přílohy" on an appraisal's attachments, in a window of its own.
class PrilohyTest : public testing::Test {
 protected:
  // The form goes first, while the record and the message sink still exist. Putting the earlier
  // runner back matters because the tests install lambdas that refer to their own local variables.
  void TearDown() override {
    form.reset();
    SetAttachmentWindowRunner(previousRunner);
  }

  // The page count is only a number stored in the record. Page records are added separately with
  // AppendPage, so a test can let the two differ.
  TKXDataClassObject& AddAttachment(const char* name, bool used, std::uint32_t pages) {
    TKXDataClassObject& attachment = Append(root, "Podklady");
    attachment.SetString("Text", name);
    attachment.SetBool("Příloha"_cp, used);
    attachment.SetDword("Počet stran"_cp, pages);
    return attachment;
  }
  // Only the length of the content matters here, so the file is filled with a repeated letter.
  static void Embed(TKXDataObject& page, std::size_t size) {
    TMemoryStream bytes;
    const std::string content(size, 'x');
    bytes.WriteBuffer(content.data(), content.size());
    page.GetFile("Soubor1")->SetStream(&bytes);
    page.GetFile("Soubor1")->ChangeName("soubor");
  }
  // SetNextFormData supplies the record for the next form, so it has to run before the form is
  // constructed. The pending events are processed at the end so that showing and layout are done
  // before a test reads or clicks lines.
  TFPrilohy& Open() {
    SetNextFormData(&root, nullptr);
    form = std::make_unique<TKXForm>();
    form->resize(820, 420);
    frame = new TFPrilohy(form.get());
    frame->resize(820, 420);
    frame->AttachList(0);
    form->show();
    QApplication::processEvents();
    return *frame;
  }
  // Column 0 is the caption of the line and the later columns are its sub-items, numbered one
  // lower: column 3 is SubItem(2).
  QString Cell(int line, int column) const {
    TListItem* item = frame->KXDataSeq1->Item(line);
    return column == 0 ? item->Caption() : item->SubItem(column - 1);
  }

  // Declared before the form, so it is destroyed after it.
  TKXDataClassObject root{&DC_PODKLADY};
  std::unique_ptr<TKXForm> form;
  TFPrilohy* frame = nullptr;
  MessageSink messages;
  // Setting the runner returns the one before it. This initializer therefore remembers the earlier
  // runner and starts every test without one.
  TAttachmentWindowRunner previousRunner = SetAttachmentWindowRunner(nullptr);
};

TEST_F(PrilohyTest, LinesShowNamePagesAndFilesAndTheListEndsWithTheInsertionLine) {
  // The record says 3 pages but gets one page record, and the line shows "3": the column follows
  // the stored number. The unused contract stores 2 and shows an empty cell.
  TKXDataClassObject& deed = AddAttachment("Výpis z katastru nemovitostí"_cp, true, 3);
  AppendPage(deed, attachmentkind::kPdf);
  AddAttachment("Smlouva", false, 2);
  Open();
  ASSERT_EQ(frame->KXDataSeq1->Count(), 3);
  const QString expected[2][4] = {{"1.", AnsiToQString("Výpis z katastru nemovitostí"_cp), "3", "ano"},
                                  {"2.", "Smlouva", "", "ne"}};
  for (int line = 0; line < 2; ++line)
    for (int column = 0; column < 4; ++column) EXPECT_EQ(Cell(line, column), expected[line][column]) << line << column;
  EXPECT_EQ(Cell(2, 1), AnsiToQString("Vložte další objekt ..."_cp));
  // The used attachment with a PDF page gets state 4; the unused one without pages gets none,
  // which is -1.
  EXPECT_EQ(frame->KXDataSeq1->Item(0)->StateIndex, 4);
  EXPECT_EQ(frame->KXDataSeq1->Item(1)->StateIndex, -1);
  SavePicture(*form, "list");
}

TEST_F(PrilohyTest, TheIndicatorLeavesOutDocumentsAndShowsTooMuchAsFull) {
  TKXDataClassObject& contract = AddAttachment("Smlouva", true, 1);
  // The document alone is 12 MiB, more than the whole scale, so a value of 0 proves that it is
  // left out and not merely cut.
  Embed(AppendPage(contract, attachmentkind::kPdf), 12 * 1024 * 1024);
  Open();
  // The scale ends at 8 MiB, 8 * 1024 * 1024 = 8388608 bytes.
  EXPECT_EQ(frame->ProgressBar1->maximum(), 8388608);
  EXPECT_EQ(frame->ProgressBar1->value(), 0);
  TKXDataClassObject& photos = AddAttachment("Fotodokumentace", true, 3);
  // Three photos of 3 MiB make 9437184 bytes, which is over the maximum, so the bar is expected to
  // stop at 8388608. They are added after Open, hence the explicit update below.
  for (int i = 0; i < 3; ++i) Embed(AppendPage(photos, attachmentkind::kPhotoOne), 3 * 1024 * 1024);
  frame->UpdateSizeIndicator();
  EXPECT_EQ(frame->ProgressBar1->value(), 8388608);
  EXPECT_EQ(root.GetList("Podklady")->GetCount(), 2) << "nothing is refused";
}

TEST_F(PrilohyTest, DeletingALineAsksFirst) {
  AddAttachment("A", true, 1);
  AddAttachment("B", true, 1);
  Open();
  // DeleteObject takes no argument and works on the focused line, so the focus is set before each
  // call.
  frame->KXDataSeq1->SetItemFocused(frame->KXDataSeq1->Item(0));
  messages.Answer(IDNO);
  frame->KXDataSeq1->DeleteObject();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Opravdu chcete danou přílohu smazat?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(root.GetList("Podklady")->GetCount(), 2);
  frame->KXDataSeq1->SetItemFocused(frame->KXDataSeq1->Item(0));
  messages.Answer(IDYES);
  frame->KXDataSeq1->DeleteObject();
  ASSERT_EQ(root.GetList("Podklady")->GetCount(), 1);
  EXPECT_EQ(RecordAt(*root.GetList("Podklady"), 0)->GetString("Text"), "B");
  // The numbers belong to positions: once "A" is gone, "B" becomes line "1.".
  EXPECT_EQ(Cell(0, 0), "1.");
}

TEST_F(PrilohyTest, MovingALineMovesTheAttachmentButNeverTheInsertionLine) {
  AddAttachment("A", true, 1);
  AddAttachment("B", true, 1);
  Open();
  frame->KXDataSeq1->SetItemFocused(frame->KXDataSeq1->Item(1));
  // "B" is the last attachment and only the insertion line lies below it, so moving down must
  // change nothing.
  frame->KXDataSeq1->MoveLineDown();
  EXPECT_EQ(RecordAt(*root.GetList("Podklady"), 1)->GetString("Text"), "B");
  // The focus is not set again, so this also shows that "B" kept it after the refused move.
  frame->KXDataSeq1->MoveLineUp();
  EXPECT_EQ(RecordAt(*root.GetList("Podklady"), 0)->GetString("Text"), "B");
  EXPECT_EQ(Cell(0, 1), "B");
  EXPECT_EQ(Cell(0, 0), "1.");
  EXPECT_EQ(Cell(1, 1), "A");
}

TEST_F(PrilohyTest, OpeningALineRunsTheAttachmentWindowAndShowsItsCountsAfterwards) {
  TKXDataClassObject& attachment = AddAttachment("Fotodokumentace", false, 1);
  Open();
  int runs = 0;
  // The runner stands in for the user: it checks the window, adds a photo page and closes the
  // window with its button. Its expectations count only if it is called, which is why the runs are
  // counted.
  SetAttachmentWindowRunner([&](TFPrilohyItem& window) {
    ++runs;
    EXPECT_EQ(window.Attachment(), &attachment);
    EXPECT_EQ(window.MethodologyCode(), 9999);
    window.ImageClick(attachmentkind::kPhotoTwo);
    SavePicture(window, "item-from-list");
    window.KXButton4Click();
  });
  // The handler is called directly with the record behind the first line, or with null when the
  // line carries no data.
  frame->KXDataSeq1CreateInterface(frame->KXDataSeq1->Item(0)->Data ? TKXDataSeq::ObjectOf(frame->KXDataSeq1->Item(0))
                                                                    : nullptr);
  EXPECT_EQ(runs, 1);
  // The record started as unused with an empty count cell. Both the flag and the line must have
  // changed by the time the handler returns.
  EXPECT_TRUE(attachment.GetBool("Příloha"_cp));
  EXPECT_EQ(Cell(0, 2), "1");
  EXPECT_EQ(Cell(0, 3), "ano");
}

TEST_F(PrilohyTest, ThePageFactoryBindsTheAppraisalsAttachments) {
  AddAttachment("A", true, 2);
  SetNextFormData(&root, nullptr);
  form = std::make_unique<TKXForm>();
  auto* place = new QWidget(form.get());
  place->resize(900, 400);
  // The factory receives only handles, so the record has to be attached to the place before the
  // call.
  form->SetFrameData(place, &root, nullptr);
  auto* made = dynamic_cast<TFPrilohy*>(WidgetOf(CreateAttachmentListFrame(FormHandle(form.get()), WinControlHandle(place))));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parentWidget(), place);
  EXPECT_TRUE(made->Bound());
  EXPECT_EQ(made->BoundList(), root.GetList("Podklady"));
  // The frame takes the width of the place it is put in.
  EXPECT_EQ(made->width(), 900);
  EXPECT_EQ(made->KXDataSeq1->Count(), 2);
}

TEST_F(PrilohyTest, ADoubleClickOnTheInsertionLineAddsAnAttachmentAndOpensIt) {
  AddAttachment("A", true, 1);
  Open();
  int runs = 0;
  TKXDataObject* edited = nullptr;
  SetAttachmentWindowRunner([&](TFPrilohyItem& window) {
    ++runs;
    // An ASSERT inside the lambda leaves only the lambda, so the record is also kept in edited and
    // checked again at the end of the test.
    TKXDataObject* added = window.Attachment();
    ASSERT_NE(added, nullptr);
    edited = added;
    EXPECT_TRUE(added->GetBool("Podklad"));
    EXPECT_FALSE(added->GetBool("Příloha"_cp));
    EXPECT_EQ(added->GetDword("Počet stran"_cp), 1u);
    EXPECT_EQ(window.KXPageControl1->count(), 0);
    window.KXButton4Click();
  });
  TKXListLines& lines = *frame->KXDataSeq1->Lines();
  // With one attachment the insertion line is item 1. Its rectangle is in viewport coordinates, so
  // the double click goes to the viewport and not to the list widget.
  const QRect insertion = lines.visualItemRect(frame->KXDataSeq1->Item(1));
  QTest::mouseDClick(lines.viewport(), Qt::LeftButton, {}, insertion.center());
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(root.GetList("Podklady")->GetCount(), 2);
  EXPECT_EQ(frame->KXDataSeq1->Count(), 3);
  EXPECT_EQ(Cell(1, 0), "2.");
  EXPECT_EQ(Cell(1, 3), "ne") << "closed without pages";
  EXPECT_EQ(Cell(1, 2), "") << "not yet an attachment of the report";
  ASSERT_NE(edited, nullptr);
  // The count was 1 while the window was open and falls to 0 because the window was closed without
  // any page.
  EXPECT_EQ(edited->GetDword("Počet stran"_cp), 0u) << "edited without being used, it counts no pages";
}

}  // namespace
