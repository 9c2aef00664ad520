/*
 * Drives the protocol list page with simulated keys and checks the effect on the appraisal's
 * records, the visible rows and the message boxes. The fixture fills the root record and replaces
 * the global editor opener with one that only records its arguments. A test then adds protocols,
 * calls Open() to host the page in a window, focuses a row and sends keys to it. The expectations
 * compare the stored list, the cells and the recorded calls or messages. The page shows one row
 * more than there are protocols, because its last row is the insertion line.
 */
#include "services/protocols/forms/Protokoly.h"
#include "services/protocols/forms/ProtokolyItem.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace protokolytest {
namespace {

// The appraisal window as the page sees it: a form that shows the appraisal and hands its root
// record to the frames made in it.
class ProtocolHostForm : public TKXForm, public TKXReviewWindow {
 public:
  // WithRootData() runs while the base's argument is evaluated, so the root record is already set
  // as the next form's data when the TKXForm constructor starts. Setting it in the constructor
  // body would come after the base is built.
  explicit ProtocolHostForm(TKXReview& review) : TKXForm(WithRootData(review)), review_(&review) { resize(900, 400); }
  TKXReview* GetReview() const override { return review_; }

 private:
  static QWidget* WithRootData(TKXReview& review) {
    SetNextFormData(&review.GetRootData(), nullptr);
    return nullptr;
  }

  // Not owned. The fixture declares its review before the host, so the review is destroyed after
  // this form.
  TKXReview* review_;
};

// Arguments of one opener call, kept so that a test can run refreshRow later, even after the page
// is gone. The protocol pointer refers to the record in the appraisal's list and owns nothing.
struct OpenedProtocol {
  TKXDataObject* protocol;
  std::uint16_t methodology;
  std::uint16_t propertyType;
  TProtocolRowRefresh refreshRow;
};

// The appraisal fixture declares the test root record. A standalone protocol document with its building type, so that a new protocol is made without
// the appraisal's completeness question, and the page "Dohlídky" in its window.
class ProtokolyTest : public protocoltest::ProtocolAppraisalFixture {
 protected:
  ProtokolyTest() {
    Root().SetDataClass(&protocoltest::DC_TEST_PROTOCOL_ROOT);
    Root().SetByte("Druh odhadu", 2);
    Root().SetDword("Titulni strana.Typ", 11);
    Root().SetDword("Titulni strana.Metodika", 25);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetByte("Posouzeni nakladu.Typ konstrukce", 0);
    // The opener is global and this one captures the fixture, so the previous opener is kept here
    // and put back in the destructor.
    previousOpener = SetProtocolEditorOpener([this](TKXDataObject& protocol, std::uint16_t methodology,
                                                    std::uint16_t propertyType, TKXReview&, TKXForm*,
                                                    TProtocolRowRefresh refreshRow) {
      opened.push_back({&protocol, methodology, propertyType, std::move(refreshRow)});
    });
  }
  ~ProtokolyTest() override {
    // The page goes while an opener is still installed for it. Restoring afterwards also undoes
    // the opener that a test installs itself through InstallProtocolEditorWindow().
    host.reset();
    SetProtocolEditorOpener(previousOpener);
  }

  TKXDataClassObject& Root() { return review.GetRootData(); }
  TKXList& Protocols() { return *Root().GetList("Protokoly"); }
  TKXDataObject& AddProtocol(const char* number, double completion) {
    TKXDataObject& protocol = *AppendListRecord(&Root(), "Protokoly");
    protocol.SetString("Cislo protokolu", number);
    protocol.SetDouble("Rozestavenost", completion);
    protocol.SetDouble("Obvykla cena", 1000.0);
    return protocol;
  }

  // A second call replaces the window: the new host is built, the assignment destroys the old one,
  // and frame then points to the new page. Since the page lives in the host, frame must not be
  // used after host.reset(). The methodology decides the title of column 4.
  TFProtokoly& Open(std::uint16_t methodology = 25) {
    host = std::make_unique<ProtocolHostForm>(review);
    frame = static_cast<TFProtokoly*>(
        WidgetOf(CreateProtokolyFrame(FormHandle(host.get()), WinControlHandle(host.get()))));
    frame->resize(900, 400);
    frame->UpdateFromData(11, 1, 0, methodology);
    frame->show();
    host->show();
    QApplication::setActiveWindow(host.get());
    // Qt gives a widget the keyboard focus only in an active window, so the wait comes before
    // setFocus().
    EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
    frame->KXDataSeq1->setFocus();
    return *frame;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(frame->KXDataSeq1->Lines(), key, modifiers);
  }
  void Focus(int row) { frame->KXDataSeq1->SetItemFocused(frame->KXDataSeq1->Item(row)); }
  // Column 0 is the caption and the others are subitems counted from 0, so column 3 reads
  // SubItem(2). The result is UTF-8 and compares with plain literals, while Czech texts from
  // controls and message boxes compare with _cp literals.
  std::string Cell(int row, int column) const {
    TListItem* item = frame->KXDataSeq1->Item(row);
    return (column == 0 ? item->Caption() : item->SubItem(column - 1)).toStdString();
  }
  std::string Header(int column) const { return frame->KXDataSeq1->Lines()->headerItem()->text(column).toStdString(); }
  std::string Number(int index) { return static_cast<TKXDataObject*>(Protocols().GetItem(std::uint16_t(index)))
                                             ->GetString("Cislo protokolu").c_str(); }

  TKXReview review;
  std::unique_ptr<ProtocolHostForm> host;
  TFProtokoly* frame = nullptr;
  MessageSink messages;
  std::vector<OpenedProtocol> opened;
  TProtocolEditorOpener previousOpener;
};

TEST_F(ProtokolyTest, ListShowsTitleColumnsRowsAndThePlaceholder) {
  AddProtocol("P-1", 37.5);
  AddProtocol("P-2", 100.0);
  Open(15);
  EXPECT_STREQ(frame->KXLabel1->GetText().c_str(), "Seznam protokolů o stavu stavby"_cp);
  const std::vector<std::string> headers = {"", "číslo protokolu", "datum", "rozestavěnost", "NHZP", "poznámka"};
  for (int column = 0; column < 6; ++column) EXPECT_EQ(Header(column), headers[std::size_t(column)]) << column;
  ASSERT_EQ(frame->KXDataSeq1->Count(), 3);
  EXPECT_EQ(Cell(0, 0), "1.");
  EXPECT_EQ(Cell(1, 0), "2.");
  EXPECT_EQ(Cell(0, 1), "P-1");
  EXPECT_EQ(Cell(0, 3), "37,50 %");
  // Thousands are grouped by the Czech settings' non-breaking space.
  EXPECT_EQ(Cell(1, 4), "1\u00A0000 Kč");
  EXPECT_TRUE(frame->KXDataSeq1->IsInsertionLine(frame->KXDataSeq1->Item(2)));
  EXPECT_EQ(Cell(2, 1), "Vložte další protokol ...");
  SaveShot(frame->grab(), "protokoly-list.png");

  // The same records under methodology 25 instead of 15 give column 4 another title.
  Open(25);
  EXPECT_EQ(Header(4), "obvyklá cena");
}

TEST_F(ProtokolyTest, EnterOnThePlaceholderCreatesTheFirstProtocolAndOpensIt) {
  Open();
  // With no protocols the insertion line is row 0. Enter there appends a record, which takes row 0
  // and pushes the insertion line to row 1.
  ASSERT_EQ(frame->KXDataSeq1->Count(), 1);
  Focus(0);
  Key(Qt::Key_Return);
  ASSERT_EQ(Protocols().GetCount(), 1);
  ASSERT_EQ(frame->KXDataSeq1->Count(), 2);
  EXPECT_EQ(Cell(0, 0), "1.");
  ASSERT_EQ(opened.size(), 1u);
  // Compares addresses: the editor must get the record stored in the list, since changes to a copy
  // would be lost.
  EXPECT_EQ(opened[0].protocol, Protocols().GetItem(0));
  EXPECT_EQ(opened[0].methodology, 25);
  EXPECT_EQ(opened[0].propertyType, 11);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ProtokolyTest, RefusedInsertionShowsEveryMessageAndInsertsNothing) {
  // Each of the two changes breaks one condition for a new protocol: the empty type gives the
  // first message and construction type 4 the second. Both appear, so the page goes on checking
  // after the first failure.
  Root().SetDword("Titulni strana.Typ", kEmptyDword);
  Root().SetByte("Posouzeni nakladu.Typ konstrukce", 4);
  Open();
  Focus(0);
  Key(Qt::Key_Return);
  EXPECT_EQ(Protocols().GetCount(), 0);
  EXPECT_EQ(frame->KXDataSeq1->Count(), 1);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(),
            "Nelze vytvořit dohlídku. Musí být nejprve vyplněn údaj Typ stavby na kartě Titulní strana."_cp);
  EXPECT_STREQ(messages.Shown()[1].text.c_str(),
            "Nelze vytvořit dohlídku. Musí být nejprve vyplněna alespoň jedna konstrukce na kartě Posouzení "
            "nákladů."_cp);
  for (const MessageBoxRequest& shown : messages.Shown()) {
    EXPECT_STREQ(shown.caption.c_str(), "Upozornění programu Taxaro"_cp);
    EXPECT_EQ(shown.flags, unsigned(MB_OK | MB_ICONWARNING));
  }
}

TEST_F(ProtokolyTest, OpeningAnAppraisalsProtocolTakesTheAppraisalsPrice) {
  // The fixture's value 2 stands for a standalone protocol; 0 makes the protocol part of an
  // appraisal, whose recapitulated price is then taken over.
  Root().SetByte("Druh odhadu", 0);
  Root().SetDouble("Rekapitulace.Obvykla cena BS", KX_NaN);
  // The appraisal's price is not a number, so the 500.0 stored here must not survive the opening:
  // it reads back as 0.0 when the editor is called.
  AddProtocol("P-1", 50.0).SetDouble("Obvykla cena B", 500.0);
  Open();
  Focus(0);
  Key(Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].protocol->GetDouble("Obvykla cena B"), 0.0);
}

TEST_F(ProtokolyTest, AClosingEditorRefreshesItsRowWhereverItMovedAndNothingOnceTheListIsGone) {
  AddProtocol("P-1", 10.0);
  AddProtocol("P-2", 20.0);
  Open();
  Focus(0);
  Key(Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  // Moves P-1 from row 0 to row 1 after its editor was opened. The callback therefore has to find
  // the row by its record: a remembered index 0 would refresh P-2, whose 20,00 % must stay.
  Key(Qt::Key_Down, Qt::ControlModifier);
  opened[0].protocol->SetDouble("Rozestavenost", 55.0);
  opened[0].refreshRow();
  EXPECT_EQ(Cell(1, 1), "P-1");
  EXPECT_EQ(Cell(1, 3), "55,00 %");
  EXPECT_EQ(Cell(0, 3), "20,00 %");
  // The page is closed before the editor.
  host.reset();
  // The record still exists but the list does not, so the callback has to notice this and return
  // without touching a row.
  opened[0].refreshRow();
}

TEST_F(ProtokolyTest, CtrlArrowsMoveProtocolsButNeverOntoThePlaceholder) {
  AddProtocol("P-1", 10.0);
  AddProtocol("P-2", 20.0);
  Open();
  Focus(0);
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Number(0), "P-2");
  EXPECT_EQ(Number(1), "P-1");
  // The rows exchange everything, their numbers included.
  EXPECT_EQ(Cell(0, 1), "P-2");
  EXPECT_EQ(Cell(0, 0), "2.");
  EXPECT_EQ(Cell(1, 1), "P-1");
  // The row's object must move together with its texts, or a later key on the row would act on the
  // other protocol.
  EXPECT_EQ(TKXDataSeq::ObjectOf(frame->KXDataSeq1->Item(1)), Protocols().GetItem(1));
  // P-1 is now the last protocol and its lower neighbour is the insertion line, so Ctrl+Down
  // changes nothing. Ctrl+Up then swaps it back to row 0.
  Focus(1);
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Number(1), "P-1");
  EXPECT_TRUE(frame->KXDataSeq1->IsInsertionLine(frame->KXDataSeq1->Item(2)));
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Number(0), "P-1");
  EXPECT_EQ(Cell(0, 1), "P-1");
}

TEST_F(ProtokolyTest, DeletingAsksAndOnlyYesRemoves) {
  AddProtocol("P-1", 10.0);
  AddProtocol("P-2", 20.0);
  Open();
  Focus(0);
  // The answer has to be prepared before the key, because the question is asked and answered while
  // the key is handled.
  messages.Answer(IDNO);
  Key(Qt::Key_Delete);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), "Opravdu chcete protokol smazat?"_cp);
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Dotaz");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(Protocols().GetCount(), 2);
  messages.Answer(IDYES);
  Focus(0);
  Key(Qt::Key_Delete);
  ASSERT_EQ(Protocols().GetCount(), 1);
  EXPECT_EQ(Number(0), "P-2");
  // One remaining protocol and the insertion line.
  EXPECT_EQ(frame->KXDataSeq1->Count(), 2);
}

TEST_F(ProtokolyTest, DeletingAProtocolClosesItsOpenEditorAndTheEditorOpensFromTheList) {
  AddProtocol("P-1", 10.0);
  AddProtocol("P-2", 20.0);
  // Replaces the fixture's recording opener with the real editor window, so opened stays empty
  // here and the editors are found through OpenProtocolEditors().
  InstallProtocolEditorWindow();
  Open();
  Focus(0);
  Key(Qt::Key_Return);
  ASSERT_EQ(OpenProtocolEditors().size(), 1u);
  // A QPointer becomes null when its object is destroyed, so the check after the deletion shows
  // that the editor is really gone and not just hidden. An editor left open would keep pointing to
  // a deleted record.
  QPointer<TFProtokolyItem> editor = OpenProtocolEditors().front();
  EXPECT_EQ(editor->GetDataObject(), Protocols().GetItem(0));
  messages.Answer(IDYES);
  Focus(0);
  Key(Qt::Key_Delete);
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(Protocols().GetCount(), 1);
  EXPECT_EQ(Cell(0, 1), "P-2");
}

}  // namespace
}  // namespace protokolytest
