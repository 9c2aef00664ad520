/*
 * Tests the identification page of an appraisal by running the real page in a host form and
 * replacing only its surroundings: the file chooser, extract reader, order service, parcel maps,
 * progress watching and message boxes. The fixture builds a small data tree, and each test fills
 * it, calls Open to build the page over it, then drives buttons or handlers and compares the
 * controls, the data tree and the messages collected. Test data has to be in the tree before Open
 * where the layout depends on it. The fakes install themselves on construction and restore their
 * predecessor on destruction, so they live as locals of a test. Dialogs that block are handled by
 * a timer queued before the click that opens them.
 */
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"

#include "MessageSink.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/document/KXConfig.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "TempDir.h"
#include "ZipTesting.h"
#include "tests/appraisal/sections/RiskDocumentTesting.h"
#include "services/cadastre/LvXml.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyForm.h"
#include "appraisal/identification/forms/FFCOneList.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "appraisal/identification/forms/FcItemDialog.h"
#include "appraisal/identification/forms/FcItemDialogOpening.h"
#include "framework/controls/MessageWindow.h"
#include "appraisal/identification/location/ParcelMapServices.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/identification/forms/ParcelMapHook.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/system/MissingFeature.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "Shots.h"

#include <QApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// A reduced title page record, holding just the fields these tests give it. The table is closed by
// EndOfTable, so a new field has to go above that entry.
DataItem fcIdentTitleItems[] = {
    kxrows::Saved("Metodika", dtDword),   kxrows::Saved("Typ nemovitosti", dtWord),
    kxrows::Saved("Typ stavby", dtDword), kxrows::Saved("Is pravo stavby", dtBool),
    kxrows::Saved("Druh casti", dtByte),  kxrows::EndOfTable(),
};
// Still blank when the root table below takes its address; the fixture constructor fills it
// through DeclareStandIn. The table keeps only the pointer, so this order works.
TKXDataClass fcIdentTitleClass;
DataItem fcIdentRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &fcIdentTitleClass),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::RunTime("Nalez", dtDataObject),
    kxrows::EndOfTable(),
};
TKXDataClass fcIdentRootClass;

// Gives the page both things it gets from its surroundings: a form bound to a data object, and the
// review that GetReview hands out. The review is only borrowed and has to outlive the form.
class FcIdentHostForm : public TKXForm, public TKXReviewWindow {
 public:
  FcIdentHostForm(TKXReview* review, TKXDataObject* data) : TKXForm(WithData(data)), review_(review) {
    resize(960, 1000);
  }
  TKXReview* GetReview() const override { return review_; }

 private:
  // Called while the argument of the TKXForm constructor is being evaluated, so the data object is
  // registered before that constructor runs. Calling SetNextFormData in the constructor's body
  // would be too late for this form and would leave the data to the next one. The null result is
  // the form's parent.
  static QWidget* WithData(TKXDataObject* data) {
    SetNextFormData(data, nullptr);
    return nullptr;
  }
  TKXReview* review_;
};

// A map that keeps what it was given, or fails.
class FcRecordingMap : public TParcelMapService {
 public:
  // Installing returns the service that was active, and the destructor puts it back. Nested
  // instances therefore have to end in reverse order of creation, which block scope ensures.
  FcRecordingMap() : previous_(InstallParcelMapService(this)) {}
  ~FcRecordingMap() override { InstallParcelMapService(previous_); }
  // An empty failure text means success, so a test switches to the failing case by setting that
  // one field. The parcels are kept in both cases.
  bool ShowParcelMap(QWidget*, TKXReview&, const ParcelMapIds& parcels, AnsiString& error) override {
    given = parcels;
    error = failure;
    return failure.empty();
  }
  ParcelMapIds given;
  AnsiString failure;

 private:
  TParcelMapService* previous_;
};

// The extract reader that fills the deed as the test says, or fails with its message.
class FcFakeReader : public TTitleDeedImportServices {
 public:
  FcFakeReader() : previous_(InstallTitleDeedImportServices(this)) {}
  ~FcFakeReader() override { InstallTitleDeedImportServices(previous_); }
  // The fill function runs before the result is decided, so a read set to fail can still leave a
  // partly filled deed behind. The page has to discard that deed by the return value alone. The
  // path is recorded and no file is opened.
  bool LoadLvXmlFile(TKXDataObject&, const AnsiString& fileName, TKXDataObject& lv, AnsiString& message,
                     const std::function<void(const AnsiString&)>&) override {
    files.push_back(fileName.c_str());
    if (fill) fill(lv);
    message = answer;
    return succeeds;
  }
  // Three behaviours share this method. With readsExtracts the bytes go to the real parser;
  // otherwise bytes starting with "bad" fail with a message, and anything else becomes the deed's
  // number. A package entry with the content "45" thus yields deed 45 in area 600001.
  bool ParseLvXml(TKXDataObject& identification, const AnsiString& bytes, TKXDataObject& lv, AnsiString& message,
                  const std::function<void(const AnsiString&)>&) override {
    parsed.push_back(bytes);
    // The leading :: selects the free function of the same name; without it the call would name
    // this method again.
    if (readsExtracts) return ::ParseLvXml(identification, bytes, lv, message);
    if (bytes.rfind("bad", 0) == 0) {
      message = "Nečitelný výpis."_cp;
      return false;
    }
    lv.SetString("Nazev", bytes.c_str());
    lv.SetDword("KU code", 600001);
    return true;
  }
  // An empty payload plays the cancelled order: false comes back with no text to show. The area is
  // recorded first, so a test can check what was asked for even then. The second stream is left
  // unwritten.
  bool OrderLvExtract(std::uint32_t areaCode, TMemoryStream& xml, TMemoryStream&) override {
    orderedArea = areaCode;
    if (ordered.empty()) return false;
    xml.Write(ordered.data(), ordered.size());
    return true;
  }
  // Writes the content of the deed that LoadLvXmlFile hands over. It may be left unset, and the
  // deed then stays as the page passed it in.
  std::function<void(TKXDataObject&)> fill;
  // The registry's reader reads what is parsed.
  bool readsExtracts = false;
  std::vector<std::string> parsed;
  std::string ordered;
  std::uint32_t orderedArea = 0;
  AnsiString answer;
  bool succeeds = true;
  std::vector<std::string> files;

 private:
  TTitleDeedImportServices* previous_;
};

// Holds the review, the host form and the page for one test. The order of the fields matters: the
// host is declared after the review and so destroyed before it, and the message sink outlives
// both.
class FFCIdentifikaceFrameTest : public testing::Test {
 protected:
  FFCIdentifikaceFrameTest() {
    RegisterAppraisalDataClasses();
    DeclareStandIn(fcIdentTitleClass, "DC_FC_IDENT_TITLE_PAGE", fcIdentTitleItems);
    DeclareStandIn(fcIdentRootClass, "DC_FC_IDENT_ROOT", fcIdentRootItems);
    TKXDataClassObject& root = review.GetRootData();
    // The class comes before the CreateDataObject calls because it declares the names under which
    // those children are created.
    root.SetDataClass(&fcIdentRootClass);
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    root.CreateDataObject("Rizika", TKXDataObject::kNoIndex);
    // The two counters start at different values so that a test can tell which one a number came
    // from: the first number drawn from "Last LV ID" is 101, and the first from "Last LV Index" is
    // 11.
    Identification().SetDword("Last LV ID", 100);
    Identification().SetDword("Last LV Index", 10);
    // The page asks this function in place of a file dialog. It reads chosenFile and chosenFilter
    // at the moment of the call, so a test may change them between clicks, and an empty chosenFile
    // stands for a cancelled dialog. The titles are collected in call order to show which dialogs
    // were asked for.
    previousChooser = TFFCIdentifikaceFrame::SetFileChooser([this](const TFFCIdentifikaceFrame::FileRequest& request) {
      titles.push_back(QStringToAnsi(request.title));
      return TFFCIdentifikaceFrame::ChosenFile{chosenFile, chosenFilter};
    });
  }
  // The chooser is static and outlives the fixture, while the lambda installed above captures this
  // fixture. Without restoring the previous one, a later call would run on a destroyed object.
  ~FFCIdentifikaceFrameTest() override { TFFCIdentifikaceFrame::SetFileChooser(previousChooser); }

  TKXDataObject& Identification() { return *review.GetRootData().GetDataObject("Listy vlastnictvi"); }
  // The deeds of the current state. Future returns the list of the proposed state, which lies
  // beside it in the same identification record.
  TKXList* Current() { return Identification().GetList("Listy vlastnictvi"); }
  TKXList* Future() { return Identification().GetList("Listy vlastnictvi BS"); }
  // Adds a deed with a fixed place in Prague to the current state, or to the list named last.
  // Tests that need a different place overwrite the texts on the returned record.
  TKXDataObject& Deed(const char* number, std::uint32_t id, const char* list = "Listy vlastnictvi") {
    TKXDataObject& deed = AddLv(Identification(), number, 600001, list);
    deed.SetDword("Id", id);
    deed.SetString("KU TXT", "Běchovice"_cp);
    deed.SetString("Obec TXT", "Praha"_cp);
    deed.SetString("Kraj TXT", "Hlavní město Praha"_cp);
    deed.SetString("Okres TXT", "Praha");
    return deed;
  }

  // Builds a fresh host and page over the same data tree. The building type and the kind go into
  // the tree first, because the page reads them while it lays itself out. A second call replaces
  // the host, so page references from an earlier call must not be used afterwards; the data and
  // the messages carry over.
  TFFCIdentifikaceFrame& Open(std::uint32_t buildingType, std::uint8_t kind = 0) {
    review.GetRootData().SetDword("Titulni strana.Typ stavby", buildingType);
    review.GetRootData().SetByte("Druh odhadu", kind);
    host = std::make_unique<FcIdentHostForm>(&review, &Identification());
    frame = new TFFCIdentifikaceFrame(host.get());
    frame->UpdateFromData(11, std::uint8_t(buildingType), 0, 9999);
    frame->show();
    host->show();
    // Handles the pending show and layout events, so that visibility and positions can be checked
    // right after Open returns.
    QApplication::processEvents();
    return *frame;
  }

  TKXDataSeq& List() { return *frame->KXDataSeq1; }
  // Joins the caption and the sub-items of one list line, so index 0 is the order number, 1 the
  // deed number and 2 onwards the place. The texts are converted to the program's code page to
  // match the _cp literals.
  std::vector<std::string> Line(int index) {
    TListItem* line = List().Item(index);
    std::vector<std::string> cells{QStringToAnsi(line->Caption()).c_str()};
    for (int i = 0; i < line->SubItemCount(); ++i) cells.push_back(QStringToAnsi(line->SubItem(i)).c_str());
    return cells;
  }
  // The deed numbers in list order, so a comparison checks both the content and the sequence. An
  // unnumbered deed appears as an empty string.
  std::vector<std::string> Numbers(TKXList* list) {
    std::vector<std::string> numbers;
    for (TKXDataObject* deed : titledeed::RecordsOf(list)) numbers.push_back(deed->GetString("Nazev").c_str());
    return numbers;
  }
  void Grab(const char* name) { SaveShot(host->grab(), QString("fc_identification_%1.png").arg(name)); }

  MessageSink messages;
  TKXReview review;
  std::unique_ptr<FcIdentHostForm> host;
  // Created with the host as its parent, so it is not deleted here. It is valid only until the
  // next Open or the end of the host.
  TFFCIdentifikaceFrame* frame = nullptr;
  QString chosenFile;
  // Which file type the chooser reports: 1 takes the file as a data package, 2 as the XML extract
  // of a single deed.
  int chosenFilter = 1;
  std::vector<std::string> titles;
  TFFCIdentifikaceFrame::FileChooser previousChooser;
};

// Each row of the table is one combination with the panels it must show. Building type 1 alone has
// one state and offers the change box; ticking the change gives it a proposed state as well, and
// types 2 and 4 have both states from the start.
TEST_F(FFCIdentifikaceFrameTest, TheLayoutFollowsTheBuildingClassTheCadastreChangeAndTheKindOfAppraisal) {
  struct Case {
    std::uint32_t buildingType;
    std::uint8_t kind;
    bool changeInCadastre;
    const char* title;
    bool transferShown;
    bool unregisteredShown;
    bool changeBoxShown;
    bool futureShown;
  };
  const Case cases[] = {
      {2, 0, false, "Identifikace funkčního celku - současný  stav"_cp, true, false, false, true},
      {4, 0, false, "Identifikace funkčního celku - současný  stav"_cp, true, false, false, true},
      {1, 0, false, "Identifikace funkčního celku"_cp, false, true, true, false},
      {1, 0, true, "Identifikace funkčního celku - evidovaný stav"_cp, true, true, true, true},
      // An appraisal of another kind keeps the panels of the design apart from the change box's.
      {2, 2, false, "Identifikace funkčního celku - současný  stav"_cp, true, true, false, true},
  };
  // Showing the page is no edit of the appraisal (the host form's activation tells the program
  // of its window, not of an edit).
  int edits = 0;
  // Counts change reports that do not come from the host form. The host is looked up when the
  // report arrives, so the comparison stays right after each Open replaces it.
  Globals->OnDataChanged = [this, &edits](QObject* sender) { edits += sender != host.get(); };
  for (const Case& c : cases) {
    // Packs the row into one number for the failure output: type 1 of kind 0 with the change gives
    // 110, and type 2 of kind 2 gives 22.
    SCOPED_TRACE(c.buildingType * 10 + c.kind + (c.changeInCadastre ? 100 : 0));
    Identification().SetBool("IsZmenyVKN", c.changeInCadastre);
    // The validated mark is tied to the change flag only so that both pictures of the check button
    // occur in the table: 6 when validated, 5 when not.
    Identification().SetBool("IsValidated", c.changeInCadastre);
    TFFCIdentifikaceFrame& page = Open(c.buildingType, c.kind);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(page.KXLabel16->GetText().c_str(), std::string(c.title));
    EXPECT_EQ(page.CopyFCButton->isVisible(), c.transferShown);
    EXPECT_EQ(page.DeleteFCButton->isVisible(), c.transferShown);
    EXPECT_EQ(page.KXPanel3->isVisible(), c.unregisteredShown);
    EXPECT_EQ(page.KXCheckBox2->isVisible(), c.changeBoxShown);
    EXPECT_EQ(page.FFCFunkcniCelky1->KXPanel1->isVisible(), c.futureShown);
    // Mode 1 is the unit embedded in this page. The overview window uses mode 0 and the window for
    // adding items uses mode 2, as later tests check.
    EXPECT_EQ(page.FFCFunkcniCelky1->Mode(), 1);
    EXPECT_EQ(page.FFCFunkcniCelky1->KXButton12->GetImageIndex(), c.changeInCadastre ? 6 : 5);
    EXPECT_TRUE(page.KXButton2->isVisible());
    EXPECT_FALSE(page.KXButton3->isVisible());
    // The panels are stacked by code, so the order is checked as well as the visibility. The last
    // panel has to clear the optional one only when that one is shown; otherwise the bound falls
    // back to 0.
    EXPECT_GE(page.KXPanel3->y(), page.KXPanel5->y() + page.KXPanel5->height());
    EXPECT_GE(page.KXPanel6->y(), page.KXPanel3->isVisible() ? page.KXPanel3->y() + page.KXPanel3->height() : 0);
    if (c.changeInCadastre)
      EXPECT_EQ(page.FFCFunkcniCelky1->KXLabel16->GetText().c_str(),
                std::string("Identifikace funkčního celku - navrhovaný stav"_cp));
  }
  // The handler refers to the local counter and to this fixture, and Globals outlives both, so it
  // has to be removed before the test ends.
  Globals->OnDataChanged = nullptr;
  Grab("class1_change");
  EXPECT_TRUE(messages.Shown().empty());
}

// Goes through the change box in both directions on one open page, which checks that the layout is
// reversible, and then checks that SetValidated keeps the stored flag and the button's picture in
// step.
TEST_F(FFCIdentifikaceFrameTest, TheChangeBoxLaysTheCurrentAndProposedStateOutAndTheValidatedMarkFollows) {
  TFFCIdentifikaceFrame& page = Open(1);
  Grab("class1");
  bool on = true;
  // With setStore the value passes through the control as an edit: it is written to the record and
  // the page's change handler runs. Setting the record alone would not lay the page out again.
  page.KXCheckBox2->SetData(&on, setStore);
  EXPECT_TRUE(Identification().GetBool("IsZmenyVKN"));
  EXPECT_EQ(page.KXLabel16->GetText().c_str(), std::string("Identifikace funkčního celku - evidovaný stav"_cp));
  EXPECT_TRUE(page.CopyFCButton->isVisible());
  EXPECT_TRUE(page.FFCFunkcniCelky1->KXPanel2->isVisible());
  on = false;
  page.KXCheckBox2->SetData(&on, setStore);
  EXPECT_EQ(page.KXLabel16->GetText().c_str(), std::string("Identifikace funkčního celku"_cp));
  EXPECT_FALSE(page.CopyFCButton->isVisible());

  page.SetValidated(true);
  EXPECT_TRUE(Identification().GetBool("IsValidated"));
  EXPECT_EQ(page.FFCFunkcniCelky1->KXButton12->GetImageIndex(), 6);
  page.SetValidated(false);
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_EQ(page.FFCFunkcniCelky1->KXButton12->GetImageIndex(), 5);
}

TEST_F(FFCIdentifikaceFrameTest, TheDeedListShowsSixColumnsMovesDeedsAndAsksAboutTheFutureStateOnlyWithTransfer) {
  Deed("777", 1);
  Deed("779", 2);
  Deed("900", 3, "Listy vlastnictvi BS");
  Open(2);
  QHeaderView* header = List().Lines()->header();
  std::vector<std::string> columns;
  for (int i = 0; i < header->count(); ++i)
    columns.push_back(QStringToAnsi(List().Lines()->headerItem()->text(i)).c_str());
  EXPECT_EQ(columns, (std::vector<std::string>{"Poř. č."_cp, "Číslo LV"_cp, "Kraj", "Okres", "Obec",
                                               "Katastrální území"_cp}));
  // Two deeds plus the closing line that offers to insert another one. That line belongs to the
  // list control and has no record behind it, so the record count stays at 2.
  ASSERT_EQ(List().Count(), 3);
  EXPECT_EQ(Line(0), (std::vector<std::string>{"1.", "777", "Hlavní město Praha"_cp, "Praha", "Praha",
                                               "Běchovice"_cp}));
  EXPECT_EQ(Line(2)[1], "Vložte další LV z XML ..."_cp);
  Grab("deed_list");

  List().SetItemFocused(List().Item(0));
  // Moving a line moves the record in the data list too. The order number belongs to the position
  // and not to the deed, so after the move deed 779 shows "1.".
  EXPECT_TRUE(List().MoveLineDown());
  EXPECT_EQ(Numbers(Current()), (std::vector<std::string>{"779", "777"}));
  EXPECT_EQ(Line(0)[1], "779");
  EXPECT_EQ(Line(0)[0], "1.");

  // Deleting one deed of two leaves the future state alone.
  Identification().SetBool("IsValidated", true);
  List().SetItemFocused(List().Item(0));
  // Deleting through the control removes the record and runs the page's delete handler, which
  // clears the validated mark. The calls further down run that handler alone.
  List().DeleteObject();
  EXPECT_EQ(Numbers(Current()), (std::vector<std::string>{"777"}));
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_EQ(Future()->GetCount(), 1);
  const std::size_t before = messages.Shown().size();

  // The last one, while the transfer button shows: the question, answered No, then Yes.
  frame->KXDataSeq1DeleteItem();
  EXPECT_EQ(messages.Shown().size(), before) << "a deed remains: no question";
  // Empties the records directly, without the list control and so without its handler. The next
  // call then meets the state that remains after the last deed was deleted.
  Current()->Clear(true);
  // The answer is set before the action because the message box returns it at once. With No the
  // proposed state stays, and the same call with Yes clears it.
  messages.Answer(IDNO);
  frame->KXDataSeq1DeleteItem();
  ASSERT_EQ(messages.Shown().size(), before + 1);
  EXPECT_EQ(messages.Shown().back().caption, "Dotaz");
  EXPECT_EQ(Future()->GetCount(), 1);
  messages.Answer(IDYES);
  frame->KXDataSeq1DeleteItem();
  EXPECT_EQ(Future()->GetCount(), 0);
  EXPECT_EQ(messages.Shown().back().text,
            "Došlo ke smazání identifikace nemovitostí v současném stavu. Přejete si smazat také identifikaci "
            "nemovitostí pro budoucí stav? \r\nToto je důrazně doporučeno zejména při přepisování odhadu."_cp);

  // Without the transfer button the future state goes without a question.
  Deed("901", 4, "Listy vlastnictvi BS");
  // The handler goes by whether this button is visible, so hiding it is enough to reach the branch
  // that clears the proposed state without asking.
  frame->CopyFCButton->hide();
  const std::size_t asked = messages.Shown().size();
  frame->KXDataSeq1DeleteItem();
  EXPECT_EQ(Future()->GetCount(), 0);
  EXPECT_EQ(messages.Shown().size(), asked);
}

// Presses the same button twice: the answer No must leave the deed in place and Yes must remove
// it. Two messages in all show that each press asked once.
TEST_F(FFCIdentifikaceFrameTest, TheFutureStateIsDeletedOnlyAfterTheQuestion) {
  Deed("900", 3, "Listy vlastnictvi BS");
  TFFCIdentifikaceFrame& page = Open(2);
  messages.Answer(IDNO);
  page.DeleteFCButton->Click();
  EXPECT_EQ(Future()->GetCount(), 1);
  messages.Answer(IDYES);
  page.DeleteFCButton->Click();
  EXPECT_EQ(Future()->GetCount(), 0);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Opravdu chcete smazat identifikaci budoucího stavu?\r\n"_cp);
  EXPECT_EQ(messages.Shown()[1].caption, "Dotaz programu Taxaro");
  // The embedded unit keeps a pointer to the unnumbered deed of the proposed state. With that list
  // emptied it must be null, or it would point at a deleted record.
  EXPECT_EQ(page.FFCFunkcniCelky1->UnnamedLv, nullptr);
}

TEST_F(FFCIdentifikaceFrameTest, TheAddressBoxEmptiesTheAddressCodeAndOnUncheckingTheStreetToo) {
  Identification().SetDword("Adresa code", 4711);
  Identification().SetString("Ulice", "Lipová"_cp);
  Identification().SetString("Cislo orientacni", "5");
  Identification().SetString("PSC", "19011");
  TFFCIdentifikaceFrame& page = Open(2);
  // The street fields are closed as long as the box is unticked, because the address then comes
  // from its code and not from typing.
  EXPECT_FALSE(page.KXStringEdit2->isEnabled());
  bool on = true;
  page.KXCheckBox3->SetData(&on, setStore);
  // All bits set is the empty value of a dword field. Ticking the box drops the code but keeps the
  // street as a starting point for typing; unticking it empties the typed fields too.
  EXPECT_EQ(Identification().GetDword("Adresa code"), 0xFFFFFFFFu);
  EXPECT_EQ(Identification().GetString("Ulice").c_str(), std::string("Lipová"_cp));
  EXPECT_TRUE(page.KXStringEdit2->isEnabled());
  on = false;
  page.KXCheckBox3->SetData(&on, setStore);
  for (const char* item : {"Ulice", "Cislo orientacni", "PSC"})
    EXPECT_EQ(Identification().GetString(item).c_str(), std::string()) << item;
  EXPECT_FALSE(page.KXStringEdit7->isEnabled());
  // While a document loads the box changes nothing.
  Identification().SetDword("Adresa code", 12);
  // The first argument is the new state of the box and the second says that a document is loading.
  // Without the second check, opening a saved appraisal with the box ticked would wipe its stored
  // address code.
  page.KXCheckBox3ChangeData(true, true);
  EXPECT_EQ(Identification().GetDword("Adresa code"), 12u);
}

TEST_F(FFCIdentifikaceFrameTest, UnregisteredPropertiesShowTheNoticeOnlyOnAUserChangeAndTakeNumbers) {
  TFFCIdentifikaceFrame& page = Open(1);
  // Called as during loading: the sheet follows the box in both directions, but no notice appears.
  // Only the call with false as its second argument counts as a change by the user.
  page.KXCheckBox1ChangeData(true, true);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_FALSE(page.KXSheet1->isHidden());
  page.KXCheckBox1ChangeData(false, true);
  EXPECT_TRUE(page.KXSheet1->isHidden());
  page.KXCheckBox1ChangeData(true, false);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění programu Taxaro"_cp);
  const std::string notice = messages.Shown()[0].text.c_str();
  // The searched text covers the join between two sentences, which differs between the two
  // notices: here they follow directly, while the proposed state's notice has two line breaks
  // there. This shows which of the two was used.
  EXPECT_NE(notice.find("v rozsahu evidovaných nemovitých věcí.Jedná se zejména"_cp), std::string::npos);
  page.FFCFunkcniCelky1KXCheckBox1ChangeData(true, false);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_NE(std::string(messages.Shown()[1].text.c_str()).find("věcí.\r\n\r\nJedná se"_cp), std::string::npos);
  EXPECT_FALSE(page.FFCFunkcniCelky1->KXSheet1->isHidden());
  Grab("unregistered");

  Identification().SetBool("IsValidated", true);
  TKXDataObject& line = Add(Identification(), "Neregistrovane", {});
  page.KXSheet1LineInserted(&line);
  // The line takes its index from "Last LV ID", not from "Last LV Index": 100 becomes 101, and the
  // counter is stored with the new value so that the next line cannot get the same number.
  // Inserting a line also withdraws the validated mark.
  EXPECT_EQ(line.GetDword("Index"), 101u);
  EXPECT_EQ(Identification().GetDword("Last LV ID"), 101u);
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
}

TEST_F(FFCIdentifikaceFrameTest, TheMapGetsTheThreeParcelListsOrShowsWhyItFailed) {
  TKXDataObject& deed = Deed("777", 1);
  // The parcel ids are stored as text and reach the map as 64-bit numbers. IsUsed alone decides
  // which list a parcel goes to, so one parcel of each sort covers both.
  Add(deed, "Pozemky", {{"Id", "120001"}, {"IsUsed", true}});
  Add(deed, "Pozemky", {{"Id", "120002"}, {"IsUsed", false}});
  TFFCIdentifikaceFrame& page = Open(2);
  {
    // The block limits how long the recording map is installed; at its end the previous service is
    // active again.
    FcRecordingMap map;
    page.KXButton4->Click();
    EXPECT_EQ(map.given.used, (std::vector<std::int64_t>{120001}));
    EXPECT_EQ(map.given.other, (std::vector<std::int64_t>{120002}));
    EXPECT_TRUE(messages.Shown().empty());
    map.failure = "Mapu nelze načíst."_cp;
    page.KXButton4->Click();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Mapu nelze načíst."_cp);
    EXPECT_EQ(messages.Shown()[0].caption, "Informace programu Taxaro");
  }
}

// A new appraisal's page shows no place before a deed brings one: not the placeholder place
// (Praha, k.ú. Běchovice) its identification starts in.
TEST_F(FFCIdentifikaceFrameTest, ThePlaceShowsOnlyOnceADeedBroughtIt) {
  Identification().SetByte("Identifikace mode", 2);
  Open(1);
  // Reads the controls and not the record, because the record does hold a place here and the rule
  // concerns only what the page shows.
  const auto shown = [this] {
    return std::vector<std::string>{frame->KXStringEdit9->GetText(), frame->KXStringEdit10->GetText(),
                                    frame->KXIntEdit2->GetText()};
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"", "", ""}));
  // Shown again, as when the user comes back to the page, after its controls reloaded.
  frame->hide();
  // Reloading the controls copies the record's values into them again, which could bring the
  // suppressed place back. The second check covers this path.
  frame->RefreshControls();
  frame->show();
  QApplication::processEvents();
  EXPECT_EQ(shown(), (std::vector<std::string>{"", "", ""})) << "shown again";
  TKXDataObject& deed = Deed("45", 11);
  deed.SetString("KU TXT", "Vinohrady");
  deed.SetDword("KU code", 727415);
  // Copies the place from the first deed in the list to the page. Only from here on are the place
  // fields allowed to show something.
  frame->TakeLocationFromFirstLv();
  EXPECT_EQ(shown()[0], "Praha");
  EXPECT_EQ(shown()[1], "Vinohrady");
  EXPECT_NE(shown()[2], "");
}

TEST_F(FFCIdentifikaceFrameTest, TheLastLineReadsADeedFromXmlAndASecondCopyUpdatesTheFirst) {
  FcFakeReader reader;
  Open(2);
  // Cancelling the file still uses a number up.
  EXPECT_EQ(List().InsertOneItem(-1, nullptr, false), nullptr);
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 11u);
  EXPECT_EQ(Current()->GetCount(), 0);
  EXPECT_EQ(titles, (std::vector<std::string>{"Otevřít XML soubor s elektronickým LV"_cp}));

  chosenFile = "/home/u/lv.xml";
  reader.fill = [](TKXDataObject& lv) {
    lv.SetString("Nazev", "45");
    lv.SetDword("KU code", 600001);
    lv.SetString("KU TXT", "Běchovice"_cp);
    // The parcel carries its own number and index, so that reading the same extract twice produces
    // a parcel the update can recognise as the one already there.
    Add(lv, "Pozemky", {{"Index", 300u}, {"PCKmen", "12"}, {"CislovaniCode", 1u}, {"TypParcelyCode", 0u}});
  };
  ASSERT_NE(List().InsertOneItem(-1, nullptr, false), nullptr);
  ASSERT_EQ(Numbers(Current()), (std::vector<std::string>{"45"}));
  TKXDataObject& first = *titledeed::RecordAt(Current(), 0);
  EXPECT_EQ(first.GetDword("Id"), 12u);
  EXPECT_EQ(reader.files, (std::vector<std::string>{"/home/u/lv.xml"}));
  // Set after the first read because an extract does not say what the appraisal uses. The mark has
  // to survive the update below, which replaces the deed's content.
  Element(first, "Pozemky", 0).SetBool("IsUsed", true);

  // The same deed again: updated in place on Yes, its parcel keeping number and use.
  messages.Answer(IDYES);
  // Null again, though this time the read succeeded: the existing deed was updated and no line was
  // added. The reference taken earlier stays valid, since the record is updated and not exchanged.
  EXPECT_EQ(List().InsertOneItem(-1, nullptr, false), nullptr);
  EXPECT_EQ(Current()->GetCount(), 1);
  EXPECT_EQ(first.GetDword("Id"), 12u);
  EXPECT_EQ(Element(first, "Pozemky", 0).GetDword("Index"), 300u);
  EXPECT_TRUE(Element(first, "Pozemky", 0).GetBool("IsUsed"));
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().caption, "Dotaz programu Taxaro");
  EXPECT_EQ(messages.Shown().back().text,
            "List vlastnictví č. 45 v k.ú. Běchovice je již v seznamu listů vlastnictví vložen.\r\n\r\n"
            "Chcete již zadaný list vlastnictví aktualizovat?"_cp);

  // A reader's failure is shown and nothing is added.
  reader.succeeds = false;
  reader.answer = "Soubor nelze přečíst."_cp;
  EXPECT_EQ(List().InsertOneItem(-1, nullptr, false), nullptr);
  EXPECT_EQ(messages.Shown().back().caption, "Chyba při načítání LV"_cp);
  EXPECT_EQ(Current()->GetCount(), 1);
  // Each of the four attempts drew one number: 11 for the cancelled file, 12 for the deed that was
  // added, 13 for the update and 14 for the failed read. The deed itself keeps 12.
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 14u);
}

TEST_F(FFCIdentifikaceFrameTest, AnAppraisalIdentifiedByDeedsOfBothStatesGetsThisPage) {
  // Methodology 1 sends its appraisals to REV and keeps a title-deed list per state.
  review.GetRootData().SetDword("Titulni strana.Metodika", 1);
  Identification().SetByte("Identifikace mode", 2);
  // Installing the page's maker also replaces the global opener of the item dialogs, so the former
  // one is kept here and put back at the end of the test.
  TFcItemDialogOpener* previousDialogs = FcItemDialogOpener();
  InstallFcIdentificationFrame();
  EXPECT_NE(FcItemDialogOpener(), nullptr) << "the page's item dialogs come with it";
  FcIdentHostForm owner(&review, &Identification());
  QWidget parent;
  // The owner supplies the review and the data, while the parent is the widget the page is placed
  // in. They are separate objects here, so the two checks below show that neither is taken for the
  // other.
  TWinControl* made = CreateIdentificationFrame(FormHandle(&owner), WinControlHandle(&parent));
  auto* page = qobject_cast<TFFCIdentifikaceFrame*>(WidgetOf(made));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetDataObject(), &Identification());
  EXPECT_EQ(page->parentWidget(), &parent);
  delete page;
  // An empty maker takes the registration back, so later tests do not create this page through the
  // global function.
  InstallFcIdentificationMaker({});
  InstallFcItemDialogOpener(previousDialogs);
}

TEST_F(FFCIdentifikaceFrameTest, APackageAppendsItsDeedsInArchiveOrderEvenTwiceAndImportsTheRisks) {
  FcFakeReader reader;
  TempDir folder;
  // Four entries for the selection by name: one deed that matches, one whose capital letter
  // excludes it, the risk file, and a file of no interest. Only deed 45 and the risks may arrive.
  chosenFile = QString::fromStdString(folder.Write(
      "package.zip", ZipOf({{"orig_lv_xml_a.xml", "45"},
                            {"Orig_lv_xml_b.xml", "46"},
                            {"risk_package.json", risktest::RiverFloodDocument("High Risk")},
                            {"readme.txt", "x"}})));
  // Already in the list with another place, so the test can tell whether the page takes the place
  // of the first deed in the list or of the deed just read. "Lhota" has to win.
  Deed("44", 1).SetString("KU TXT", "Lhota");
  TFFCIdentifikaceFrame& page = Open(2);
  Identification().SetBool("IsValidated", true);
  page.KXButton2->Click();
  EXPECT_EQ(reader.parsed, (std::vector<std::string>{"45"})) << "names are compared with their case";
  EXPECT_EQ(Numbers(Current()), (std::vector<std::string>{"44", "45"}));
  // The package draws its number from the same counter as a single file does: 10 plus 1.
  EXPECT_EQ(titledeed::RecordAt(Current(), 1)->GetDword("Id"), 11u);
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_EQ(Identification().GetString("KU TXT").c_str(), std::string("Lhota")) << "the first deed's place";
  EXPECT_NE(review.GetRootData().GetDataObject("Rizika")->GetByte("Rizika misto.#0"), 0);
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Načtení datového balíčku včetně fyzických rizik bylo úspěšně dokončeno."_cp);
  // The deeds 44 and 45 and the inserting line, so the control was refreshed after the records
  // were added.
  EXPECT_EQ(List().Count(), 3);

  // The same package again appends its deed again, without a question: only the deed file's
  // own load looks for it in the list.
  const std::size_t before = messages.Shown().size();
  page.KXButton2->Click();
  EXPECT_EQ(Numbers(Current()), (std::vector<std::string>{"44", "45", "45"}));
  // Other messages may come with the second load, such as the one that it has finished, so only
  // the question about a deed already listed is ruled out.
  for (std::size_t i = before; i < messages.Shown().size(); ++i)
    EXPECT_EQ(messages.Shown()[i].text.find("je již v seznamu"_cp), std::string::npos) << messages.Shown()[i].text;

  // Its twin reads the deeds alone and tells nothing when all is there.
  const std::size_t told = messages.Shown().size();
  Current()->Clear(true);
  page.KXButton3Click();
  EXPECT_EQ(Numbers(Current()), (std::vector<std::string>{"45"}));
  EXPECT_EQ(messages.Shown().size(), told);
}

// The functional unit's page takes the place of its first deed read from a data package or from an
// extract file, with the postcode of the deed's area (Plzeň's 30100; the owner's 33151 is no
// address of the property) where none was given, while a postcode typed for the municipality and
// the street stay.
TEST_F(FFCIdentifikaceFrameTest, TheFirstDeedOfAPackageOrAFileBringsItsPostcodeUpKeepingOneTyped) {
  // The postcode of an area comes from this area table and not from the extract, so the test needs
  // the fixture's table in place of an empty one.
  review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv"));
  const std::string extract = ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-plzen.xml");
  FcFakeReader reader;
  reader.readsExtracts = true;
  // Gives the single-file route the same real extract that the package contains. The chosen path
  // is only a name, since the fake reader opens no file, and both routes can be held to the same
  // results.
  reader.fill = [this, &extract](TKXDataObject& lv) {
    AnsiString message;
    ::ParseLvXml(Identification(), extract, lv, message);
  };
  TempDir folder;
  const QString package = QString::fromStdString(folder.Write("package.zip", ZipOf({{"orig_lv_xml_a.xml", extract}})));
  const struct {
    const char* path;
    QString file;
    int filter;
  } paths[] = {{"data package", package, 1}, {"extract file", "/home/u/lv.xml", 2}};
  // The typed postcode is the same as the looked-up one except for its space. If "301 00" comes
  // back with the space, the field was left alone and not filled again.
  const struct {
    const char* before;
    const char* typed;
    const char* postcode;
  } pages[] = {{"nothing typed", "", "30100"}, {"a postcode typed in Plzeň"_cp, "301 00", "301 00"}};
  for (const auto& path : paths) {
    for (const auto& before : pages) {
      SCOPED_TRACE(std::string(path.path) + ", " + before.before);
      // The data tree outlives each Open, so everything an earlier pass may have changed is set
      // again. Two routes times two starting states make four passes.
      Current()->Clear(true);
      Identification().SetByte("LV mode", 2);
      Identification().SetByte("Identifikace mode", 2);
      Identification().SetDword("Obec", 554791);
      Identification().SetString("Ulice", "Klatovská"_cp);
      Identification().SetString("PSC", before.typed);
      TFFCIdentifikaceFrame& page = Open(2);
      chosenFile = path.file;
      chosenFilter = path.filter;
      // A deed read from its own file opens in its dialog, which is confirmed as it stands.
      QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
          if (auto* dialog = dynamic_cast<TFFCOneList*>(window); dialog && dialog->isVisible()) dialog->KXButton1Click();
      });
      page.KXButton3Click();

      ASSERT_EQ(Numbers(Current()), (std::vector<std::string>{"711"}));
      EXPECT_EQ(Identification().GetDword("KU code"), 721981u);
      TKXDataObject& typed = titledeed::PropertyAddressRecord(Identification());
      // With the modes set above, the typed address is kept in the identification record itself,
      // so the checks below read the same object the test wrote to.
      EXPECT_EQ(&typed, &Identification());
      EXPECT_EQ(std::string(typed.GetString("PSC").c_str()), before.postcode);
      EXPECT_EQ(std::string(typed.GetString("Ulice").c_str()), "Klatovská"_cp);
    }
  }
}

// Tells the outcomes of a chosen file apart by their messages: no deed in the package, no risk
// file, no archive at all, and an XML file that goes the way of a single deed.
TEST_F(FFCIdentifikaceFrameTest, BrokenPackagesMissingPartsAndAChosenXmlFileAreToldApart) {
  FcFakeReader reader;
  TempDir folder;
  TFFCIdentifikaceFrame& page = Open(2);
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    const char* last;
    std::size_t lvs;
  };
  // The first row shows that a missing deed is reported even though a risk file is there. The last
  // two rows end with the same message while the deed count differs, 0 for the unreadable extract
  // and 1 for the one that was read.
  const Case cases[] = {
      {{{"risk_package.json", "{}"}}, "Datový balíček neobsahuje žádný XML soubor s listem vlastnictví."_cp, 0},
      // A deed that cannot be read still counts: the message is about the risks.
      {{{"orig_lv_xml.xml", "bad"}}, "Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp, 0},
      {{{"orig_lv_xml.xml", "47"}}, "Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp, 1},
  };
  for (const Case& c : cases) {
    Current()->Clear(true);
    chosenFile = QString::fromStdString(folder.Write("p.zip", ZipOf(c.entries)));
    page.KXButton2Click();
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, c.last);
    EXPECT_EQ(messages.Shown().back().caption, "Chyba při načítání datového balíčku"_cp);
    EXPECT_EQ(Current()->GetCount(), c.lvs);
  }
  chosenFile = QString::fromStdString(folder.Write("not.zip", "no archive at all"));
  page.KXButton2Click();
  const std::string fault = messages.Shown().back().text.c_str();
  // rfind with position 0 tests for a prefix only. The check after it requires more text than the
  // prefix, so the message has to carry the cause of the error; its wording is left open.
  EXPECT_EQ(fault.rfind("Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: "_cp, 0), 0u) << fault;
  EXPECT_GT(fault.size(), std::strlen("Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: "_cp));

  // The XML choice of the dialog opens the deed reader's own dialog, which chooses the file.
  Current()->Clear(true);
  // Leaves only the titles of the next click. Two are expected: the first dialog, where the XML
  // type is chosen, and then the dialog of the deed reader, which asks for the file again.
  titles.clear();
  chosenFile = "/home/u/chosen.xml";
  chosenFilter = 2;
  reader.fill = [](TKXDataObject& lv) { lv.SetString("Nazev", "48"); };
  // Closes the deed's own dialog, which opens modally after the read and would otherwise hold the
  // click for ever.
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isModal() && window->isVisible()) window->close();
  });
  page.KXButton2Click();
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1], "Otevřít XML soubor s elektronickým LV"_cp);
  EXPECT_EQ(reader.files, (std::vector<std::string>{"/home/u/chosen.xml"}));
}

TEST_F(FFCIdentifikaceFrameTest, TheRemoteServiceNeedsTheLoginAndTellsWhyItsExtractFailed) {
  FcFakeReader reader;
  TFFCIdentifikaceFrame& page = Open(2);
  ASSERT_NE(OptionGroup(ogBrowser), nullptr);
  // An empty user name is enough to stop the order with a hint about the settings. Both login
  // values are then filled in for the attempts that follow.
  OptionGroup(ogBrowser)->SetString("WSDP Username", "");
  page.KXButton1Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Aby bylo možné použít funkci Načíst LV z WSDP KN, musíte zadata v menu Volby - "
                                      "Nastavení - karta Internetové služby -  přístupová hesla"_cp);
  OptionGroup(ogBrowser)->SetString("WSDP Username", "user");
  OptionGroup(ogBrowser)->SetString("WSDP Password", "secret");
  Identification().SetDword("KU code", 600001);
  // The payload is still empty here, so the fake reports a cancelled order. The page must have
  // passed the area code on and must show no further message.
  page.KXButton1Click();
  EXPECT_EQ(reader.orderedArea, 600001u);
  EXPECT_EQ(messages.Shown().size(), 1u) << "a cancelled order tells nothing";
  reader.ordered = "bad extract";
  page.KXButton1Click();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Nečitelný výpis."_cp);
  EXPECT_EQ(messages.Shown()[1].caption, "Chyba při načítání LV"_cp);
  EXPECT_EQ(Current()->GetCount(), 0);
  // The counter stands at 11 after two orders, so the cancelled one drew no number and only the
  // extract that arrived did. Choosing a file behaves differently: there a cancelled dialog does
  // use a number.
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 11u) << "the failed extract used its number up";
  // The option groups are global and not part of the fixture, so the login set above is dropped
  // here and does not reach other tests.
  FreeOptions();
}

// The parcel service as the check asks it: the record or the failure the test gives.
class FcFakeLocator : public TParcelMapServices {
 public:
  FcFakeLocator() : previous_(InstallParcelMapServices(this)) {}
  ~FcFakeLocator() override { InstallParcelMapServices(previous_); }
  void ShowParcelMap(TKXDataObject&, const TParcelMapParcels&, bool) override {}
  // The record is handed over only on success, so after a failure the caller keeps whatever it had
  // put in found. The call counter shows whether the check got as far as asking for a location.
  bool LocateProperty(TKXDataObject&, AnsiString& message, TParcelaInfo& found) override {
    ++calls;
    message = failure;
    if (failure.empty()) found = record;
    return failure.empty();
  }
  TParcelaInfo record;
  AnsiString failure;
  int calls = 0;

 private:
  TParcelMapServices* previous_;
};

// What the progress window showed while the check ran: its bar's range and its picture.
struct FcProgressSeen {
  // Stays at -1 if no window was visible when the timer fired, which a real range could not be
  // mistaken for.
  int maximum = -1;
  bool grabbed = false;
};

// Has to be called before the check starts. The timer fires while the check handles events, 50 ms
// later, when the progress window should be up. It writes through a reference, so the caller's
// variable has to live until then.
void WatchFcProgress(FcProgressSeen& seen) {
  QTimer::singleShot(50, [&seen] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFMessage*>(window); form && form->isVisible()) {
        seen.maximum = form->ProgressBar1->maximum();
        seen.grabbed = SaveShot(form->grab(), "fc_identification_check_progress.png");
      }
  });
}

// Looks through all top-level windows because the page gives no access to its progress window. A
// hidden one does not count as open.
bool FcProgressWindowOpen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<TFMessage*>(window) && window->isVisible()) return true;
  return false;
}

// Runs the action while the functional unit's dialog is open: what the dialog shows goes to
// inspect, then the dialog closes (by the inspection, or else as the user closes it).
void WithFcUnitForm(const std::function<void(TFFCFunkcniCelkyForm&)>& inspect, bool& seen) {
  QTimer::singleShot(0, [inspect, &seen] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFFCFunkcniCelkyForm*>(window); form && form->isVisible()) {
        seen = true;
        inspect(*form);
        if (form->isVisible()) form->close();
      }
  });
}

// A deed "10" of the current state with two owners sharing it, a used building on two parcels
// of another deed and an unused parcel.
TKXDataObject& FcCheckedDeed(TKXDataObject& deed) {
  // Two owners with a share of 1/2 each, which add up to the whole property, so the check has no
  // reason to object to the shares.
  for (std::uint64_t part : {1u, 1u}) {
    TKXDataObject& owner = Add(deed, "Vlastnici", {{"IsUsed", true}});
    owner.SetQword("Podil 1", part);
    owner.SetQword("Podil 2", 2);
  }
  TKXDataObject& building = Add(deed, "Stavby", {{"IsUsed", true}, {"Index", 1u}, {"Id", "S1"}});
  // The building's parcels are only named here and are missing from this deed's own parcel list,
  // so they have to be found elsewhere, through the faked registry in the tests that use it.
  Add(building, "NaPozemcich", {{"Index", 2u}, {"Id", "P2"}, {"ParcelniCislo", "12/2"}});
  Add(building, "NaPozemcich", {{"Index", 3u}, {"Id", "P3"}, {"ParcelniCislo", "12/3"}});
  // The one item of the deed that is not used. It stays out of the composed unit and is later the
  // single item offered for adding.
  Add(deed, "Pozemky", {{"IsUsed", false}, {"Index", 4u}, {"Id", "P4"}, {"ParcelniCislo", "40"}});
  return deed;
}

TEST_F(FFCIdentifikaceFrameTest, TheCheckWithoutDeedsReportsOnlyTheMissingDeedAndLeavesTheUnitUnverified) {
  FcFakeLocator locator;
  TFFCIdentifikaceFrame& page = Open(2);
  // The message shows over the open progress window, which closes after it.
  std::vector<bool> windowOpenAtMessage;
  MessageBoxHandler sink;
  // Setting the handler returns the former one, which the lambda calls through the captured
  // variable. That variable is still empty when the lambda is created but is assigned before a
  // message can arrive. This way the order of windows is observed and the message sink still
  // records and answers.
  sink = SetMessageBoxHandler([&](const MessageBoxRequest& box) {
    windowOpenAtMessage.push_back(FcProgressWindowOpen());
    return sink(box);
  });
  page.FFCFunkcniCelky1->KXButton12->Click();
  // The lambda refers to locals of this test, so the former handler is put back before they go out
  // of scope.
  SetMessageBoxHandler(sink);
  EXPECT_EQ(windowOpenAtMessage, (std::vector<bool>{true}));
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string text = messages.Shown()[0].text.c_str();
  EXPECT_EQ(text.rfind("Při kontrole identifikace nemovitosti byly zjištěny následující problémy:\r\n\r\n"_cp, 0), 0u);
  EXPECT_NE(text.find("Musí být vložen alespoň jeden list vlastnictví."_cp), std::string::npos);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění programu Taxaro"_cp);
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_TRUE(page.FFCFunkcniCelky1->KXButton12->isEnabled());
  EXPECT_FALSE(FcProgressWindowOpen());
  // The location is looked up only for a unit without problems, so a failed check must not reach
  // the service.
  EXPECT_EQ(locator.calls, 0);
}

TEST_F(FFCIdentifikaceFrameTest, TheCheckOfAUnitWithoutFutureStateCopiesTheCurrentStateAndLocatesTheProperty) {
  cadastretest::FakeServices registry;
  FcFakeLocator locator;
  locator.record.JTSKX = 104500000;
  locator.record.JTSKY = 74000000;
  // The record names no street, which leads to the fallback checked below: the municipality's name
  // is stored as the street.
  locator.record.KodAdresnihoMista = 21745013;
  locator.record.CO = "12";
  locator.record.PSC = "19011";
  review.GetRootData().SetWord("Titulni strana.Typ nemovitosti", 11);
  FcCheckedDeed(Deed("10", 1));
  Identification().SetString("Obec TXT", "Praha");
  TFFCIdentifikaceFrame& page = Open(1);
  FcProgressSeen seen;
  WatchFcProgress(seen);
  page.FFCFunkcniCelky1->KXButton12->Click();
  EXPECT_EQ(seen.maximum, 12) << "used 1 + all 6 + 5";
  EXPECT_TRUE(seen.grabbed);
  EXPECT_FALSE(FcProgressWindowOpen());
  // The check may show other notices, so the messages are searched for the word that marks the
  // list of problems and not counted.
  for (const MessageBoxRequest& shown : messages.Shown())
    EXPECT_EQ(std::string(shown.text.c_str()).find("problémy"_cp), std::string::npos) << shown.text.c_str();
  EXPECT_TRUE(Identification().GetBool("IsValidated"));
  // The check copied the current state to the proposed one by itself, and this flag stays off for
  // such a unit. In the next test the state was transferred by the button on a page that has both
  // states, and there the flag is set.
  EXPECT_FALSE(Identification().GetBool("IsBudouciIdentifikace"));
  EXPECT_EQ(Numbers(Future()), (std::vector<std::string>{"10"}));
  // The located position arrives as plane coordinates and is stored in degrees. The tolerances
  // only make sure that the point lies around Prague and that the two axes were not swapped.
  EXPECT_NEAR(Identification().GetDouble("GPS lat"), 50.08, 0.1);
  EXPECT_NEAR(Identification().GetDouble("GPS lon"), 14.55, 0.3);
  EXPECT_EQ(Identification().GetDword("Adresa code"), 21745013u);
  EXPECT_STREQ(Identification().GetString("Ulice").c_str(), "Praha") << "no street: the municipality";
  EXPECT_STREQ(Identification().GetString("PSC").c_str(), "19011");
  EXPECT_EQ(page.KXIntEdit4->GetText(), "21745013");
  EXPECT_TRUE(page.FFCFunkcniCelky1->KXButton12->isEnabled());
}

TEST_F(FFCIdentifikaceFrameTest, AFailedOrPointlessLocationEmptiesTheAddressAndTheCheckStillSucceeds) {
  cadastretest::FakeServices registry;
  FcFakeLocator locator;
  locator.failure = "Služba RUIAN není v této instalaci nastavena."_cp;
  review.GetRootData().SetWord("Titulni strana.Typ nemovitosti", 11);
  FcCheckedDeed(Deed("10", 1));
  Identification().SetString("Ulice", "Dlouhá"_cp);
  Identification().SetDword("Adresa code", 5);
  TFFCIdentifikaceFrame& page = Open(2);
  // Fills the proposed state before the check, since this building type keeps both states and the
  // check compares against what is there.
  page.CopyFCButton->Click();
  page.FFCFunkcniCelky1->KXButton12->Click();
  // The failed location is reported as a message of its own, yet the unit still counts as
  // validated: the address is an extra and no condition of the check.
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown()[0].text, "Nastavení polohy nemovitosti podle databáze RUIAN skončilo neúspěšně.\r\n\r\n"
                                      "Služba RUIAN není v této instalaci nastavena."_cp);
  EXPECT_TRUE(Identification().GetBool("IsValidated"));
  EXPECT_TRUE(Identification().GetBool("IsBudouciIdentifikace"));
  // The lookup emptied the old position and address first; failing, it leaves them empty.
  EXPECT_STREQ(Identification().GetString("Ulice").c_str(), "");
  EXPECT_EQ(Identification().GetDword("Adresa code"), kEmptyDword);
  EXPECT_TRUE(std::isnan(Identification().GetDouble("GPS lat")));

  // A parcel without a definition point: no position, the window closed, the warnings shown.
  locator.failure.clear();
  const std::size_t before = messages.Shown().size();
  // Withdrawn by hand, so that the mark found afterwards has to come from the second check.
  Identification().SetBool("IsValidated", false);
  page.FFCFunkcniCelky1->KXButton12->Click();
  EXPECT_TRUE(Identification().GetBool("IsValidated"));
  EXPECT_FALSE(FcProgressWindowOpen());
  EXPECT_TRUE(std::isnan(Identification().GetDouble("GPS lat")));
  for (std::size_t i = before; i < messages.Shown().size(); ++i)
    EXPECT_EQ(std::string(messages.Shown()[i].text.c_str()).find("RUIAN"), std::string::npos);
}

TEST_F(FFCIdentifikaceFrameTest, TheOverviewShowsTheUnitOrTellsThatItHoldsNothing) {
  cadastretest::FakeServices registry;
  TKXDataObject& deed = Deed("10", 1);
  // A deed is there, but nothing in it is used, so the unit is empty. The overview then has to
  // tell this and must not open a blank window.
  Add(deed, "Pozemky", {{"IsUsed", false}, {"Index", 9u}, {"Id", "P9"}, {"ParcelniCislo", "90"}});
  TFFCIdentifikaceFrame& page = Open(2);
  page.ShowFCButton->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Definice funkčního celku neobsahuje žádnou nemovitost."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Zpráva programu Taxaro"_cp);

  FcCheckedDeed(deed);
  bool shown = false;
  WithFcUnitForm(
      [](TFFCFunkcniCelkyForm& form) {
        EXPECT_EQ(form.windowTitle(), AnsiToQString("Zobrazení funkčního celku"_cp));
        // The width is fixed, while the height follows the content up to 80 % of the free screen
        // height: at most 800 on a screen with 1000 available.
        EXPECT_EQ(form.width(), 1065);
        EXPECT_LE(form.height(), int(0.8 * form.screen()->availableGeometry().height()));
        EXPECT_EQ(form.FFCFunkcniCelky1->Mode(), 0);
        EXPECT_TRUE(form.FFCFunkcniCelky1->StavbyHeader->isVisible());
        // The deed has a building but no flats, so only the headers of sections with content
        // appear. The check button is missing too, because the overview is for viewing only.
        EXPECT_FALSE(form.FFCFunkcniCelky1->JednotkyHeader->isVisible());
        EXPECT_FALSE(form.FFCFunkcniCelky1->KXButton12->isVisible());
        SaveShot(form.grab(), "fc_identification_overview.png");
      },
      shown);
  page.ShowFCButton->Click();
  EXPECT_TRUE(shown);
  // Still the one message from the empty unit, so the second click opened the window without a
  // notice.
  EXPECT_EQ(messages.Shown().size(), 1u);
}

// A flat read from the registry's extract names its house and the parcel the house is part of,
// both on the house owner's deed: the composition places all three, and the overview shows them.
TEST_F(FFCIdentifikaceFrameTest, AUnitReadFromAnExtractIsComposedWithItsHouseAndLand) {
  cadastretest::FakeServices registry;
  TKXDataObject& deed = Deed("", 1);
  AnsiString told;
  ASSERT_TRUE(ParseLvXml(Identification(), ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-company.xml"),
                         deed, told))
      << told;
  // The extract marks nothing as used, so the first owner and the first flat are marked here. The
  // house and its parcel are left unmarked and have to come in through the flat.
  for (const char* list : {"Vlastnici", "Jednotky"}) titledeed::RecordAt(deed.GetList(list), 0)->SetBool("IsUsed", true);

  TKXList composed;
  TFunctionalUnitComposition how;
  // Puts all items into one record, which is why exactly one deed is expected below whatever deeds
  // the items came from.
  how.mergeIntoOneLv = true;
  EXPECT_GT(BuildFunctionalUnitLvs(Identification(), composed, how), 0);
  ASSERT_EQ(composed.GetCount(), 1);
  TKXDataObject& unit = *titledeed::RecordAt(&composed, 0);
  EXPECT_EQ(unit.GetList("Jednotky")->GetCount(), 1);
  ASSERT_EQ(unit.GetList("Stavby")->GetCount(), 1);
  ASSERT_EQ(unit.GetList("Pozemky")->GetCount(), 1);
  EXPECT_STREQ(titledeed::RecordAt(unit.GetList("Stavby"), 0)->GetString("Id").c_str(), "2200640");
  EXPECT_STREQ(titledeed::RecordAt(unit.GetList("Pozemky"), 0)->GetString("Id").c_str(), "3300640");

  TFFCIdentifikaceFrame& page = Open(2);
  bool shown = false;
  WithFcUnitForm(
      [](TFFCFunkcniCelkyForm& form) {
        // The house and its land show in the unit's row ("Vymezeno v:").
        EXPECT_TRUE(form.FFCFunkcniCelky1->JednotkyHeader->isVisible());
        SaveShot(form.grab(), "fc_identification_extract_unit.png");
      },
      shown);
  page.ShowFCButton->Click();
  EXPECT_TRUE(shown);
}

TEST_F(FFCIdentifikaceFrameTest, AnItemAddedFromTheCurrentStateIsTransferredAndTheUnnumberedDeedKept) {
  cadastretest::FakeServices registry;
  FcCheckedDeed(Deed("10", 1));
  TFFCIdentifikaceFrame& page = Open(2);
  // An unnumbered deed in the proposed state with a building entered by hand. The transfer
  // rebuilds the numbered deeds from the current state, and this entry has no counterpart there to
  // be restored from, so it has to be kept.
  TKXDataObject& unnamed = Deed("", 2, "Listy vlastnictvi BS");
  Add(unnamed, "Stavby", {{"Index", 50u}, {"FCAddItem", true}, {"IsManual", true}});
  page.CopyFCButton->Click();
  // The transferred deed comes first and the unnumbered one last. The code below relies on this
  // when it takes record 0 as the target.
  EXPECT_EQ(Numbers(Future()), (std::vector<std::string>{"10", ""}));
  EXPECT_TRUE(messages.Shown().empty());

  bool shown = false;
  WithFcUnitForm(
      [](TFFCFunkcniCelkyForm& form) {
        EXPECT_EQ(form.windowTitle(), AnsiToQString("Přidat nemovitost ze současného stavu"_cp));
        EXPECT_EQ(form.FFCFunkcniCelky1->Mode(), 2);
        SaveShot(form.grab(), "fc_identification_add_current.png");
        const QList<TKXButton*> adds = form.FFCFunkcniCelky1->findChildren<TKXButton*>("AddButton");
        // ASSERT leaves only this lambda, not the test; the helper then closes the form, so a
        // failure here does not block the click.
        ASSERT_EQ(adds.size(), 1) << "the unused parcel 40";
        adds.front()->Click();
      },
      shown);
  page.FFCFunkcniCelky1->KXButton13->Click();
  EXPECT_TRUE(shown);
  // Fetched again after the dialog, because adding an item may have rebuilt the deeds of the
  // proposed state.
  TKXDataObject* future = titledeed::RecordAt(Future(), 0);
  bool added = false;
  // The added parcel is recognised by its index 4, the one given to the unused parcel in
  // FcCheckedDeed, so the item itself was transferred and not a new one created.
  for (TKXDataObject* parcel : titledeed::RecordsOf(future->GetList("Pozemky")))
    added |= parcel->GetDword("Index") == 4u;
  EXPECT_TRUE(added);
  EXPECT_EQ(Numbers(Future()).back(), "") << "the unnumbered deed stays after the transfer";
}

}  // namespace

namespace {

// Checks the way from the add button of the embedded unit to the item dialog. The dialog forms are
// installed through a global opener, so the former opener is kept first and put back last.
TEST_F(FFCIdentifikaceFrameTest, WithTheCadastreChangeAllowedTheOverviewsAddButtonOpensTheBuildingDialog) {
  TFcItemDialogOpener* previousDialogs = FcItemDialogOpener();
  InstallFcItemDialogForms();
  FcCheckedDeed(Deed("10", 1));
  TFFCIdentifikaceFrame& page = Open(1);
  bool on = true;
  page.KXCheckBox2->SetData(&on, setStore);
  // For building type 1 the button is reached by way of the change box ticked just above. Without
  // this check a hidden button would show only as a dialog that never opened.
  ASSERT_TRUE(page.FFCFunkcniCelky1->KXButton9->isVisible());
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<TFcItemDialog*>(window); dialog && dialog->isVisible()) {
        // Set from the title and not merely from the dialog being open, so a dialog for another
        // kind of item leaves it false.
        seen = dialog->windowTitle() == AnsiToQString("Přidat stavbu"_cp);
        EXPECT_EQ(dialog->Mode(), 1);
        SaveShot(dialog->grab(), "fc_identification_add_building.png");
        dialog->CancelButton->Click();
      }
  });
  // Read after the page is open and the change box is ticked, so the difference below comes from
  // the click alone. The number is drawn when the dialog opens and is not given back on
  // cancelling.
  const std::uint32_t before = Identification().GetDword("Last LV ID");
  page.FFCFunkcniCelky1->KXButton9->Click();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(Identification().GetDword("Last LV ID"), before + 1) << "the cancelled building used its number up";
  InstallFcItemDialogOpener(previousDialogs);
}

}  // namespace
