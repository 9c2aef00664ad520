// A title deed typed by hand in an appraisal window of the main window's work space, where the
// active window is the main window and not the appraisal's: the place comes from the shipped
// lexicon, and the building dialog neither traps the user nor asks for what the lexicon lacks.

#include "appraisal/identification/forms/FLVOneList.h"
#include "appraisal/identification/forms/FLVPozemek.h"
#include "appraisal/identification/forms/FLVStavba.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using identificationtest::IdentifikaceFrameFixture;

// A methodology without title-deed lists per state, as the MONETA banks' methodology.
constexpr std::uint16_t kHandTypedMethodology = 71;
constexpr std::uint32_t kRicany = 538728;
constexpr std::uint32_t kRicanyArea = 743071;
constexpr std::uint32_t kRicanyPart = 412627;
// A municipality the lexicon does not know, so it lists none of its parts.
constexpr std::uint32_t kUnknownMunicipality = 599999;

class HandTypedDeedTest : public IdentifikaceFrameFixture {
 protected:
  HandTypedDeedTest() {
    review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/../../data/lexikon/obce.tsv"));
  }
  ~HandTypedDeedTest() override {
    // The host is the fixture's to free, not the work space's.
    if (host) host->setParent(nullptr);
  }

  // The identification page in an appraisal window of a main window's work space.
  TFIdentifikaceFrame& OpenInWorkSpace(std::int32_t mode) {
    Open(kFamilyHouse, kHandTypedMethodology);
    mainWindow.resize(1400, 1000);
    auto* workSpace = new QMdiArea(&mainWindow);
    workSpace->resize(mainWindow.size());
    QMdiSubWindow* subWindow = workSpace->addSubWindow(host.get());
    subWindow->resize(1300, 950);
    subWindow->show();
    mainWindow.show();
    mainWindow.activateWindow();
    (void)QTest::qWaitForWindowActive(&mainWindow);
    frame->KXGroupBox1->SetData(&mode, setStore);
    QApplication::processEvents();
    return *frame;
  }

  // Runs the action on the first visible dialog of the class once the modal loop has begun.
  template <typename Dialog>
  static void OnDialog(const std::function<void(Dialog&)>& action) {
    QTimer::singleShot(0, [action] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->isVisible()) return action(*dialog);
    });
  }

  static void Choose(TKXSelection* choice, std::int32_t value) { choice->SetData(&value, setStore); }
  static std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

  // Opens the first building of the first deed from its detail button in the page's sheets.
  void OpenBuilding(const std::function<void(TFLVStavba&)>& action) {
    OnDialog<TFLVStavba>(action);
    TKXSheet& buildings = *frame->FLVNemovitostiFrame1->KXSheet2;
    buildings.OnButtonClick(nullptr, 0, 5, "");
  }

  // A building of a deed whose place was chosen, in the municipality.
  TKXDataObject& NewBuilding(std::uint32_t municipality) {
    FirstDeed().SetDword("Obec", municipality);
    FirstDeed().SetDword("KU code", kRicanyArea);
    TKXDataClassObject& building = Append(FirstDeed(), "Stavby");
    building.SetBool("IsManual", true);
    building.SetDword("TypStavbyCode", 0);
    building.SetString("CP", "1520");
    building.SetDword("CastObceCode", kEmptyDword);
    frame->FLVNemovitostiFrame1->ReloadSheets();
    return building;
  }

  // Every text that the dialog's choices show or offer.
  static std::vector<std::string> ChoiceTexts(QWidget& dialog) {
    std::vector<std::string> texts;
    for (TKXSelection* choice : dialog.findChildren<TKXSelection*>()) {
      choice->UpdateParams();
      texts.push_back(choice->ShownText().c_str());
      for (const SelItem* row = choice->GetParams(); row && row->text; ++row) texts.push_back(row->text);
    }
    return texts;
  }

  QWidget mainWindow;
};

// A new deed starts in the placeholder place; the one the user chooses in its dialog is stored.
TEST_F(HandTypedDeedTest, ANewDeedTakesThePlaceChosenFromTheLexiconInItsDialog) {
  OpenInWorkSpace(2);
  TKXDataObject& deed = FirstDeed();
  EXPECT_EQ(deed.GetDword("KU code"), titledeed::kPlaceholderCadastralArea);

  int regions = 0;
  std::vector<std::string> afterRegion;
  std::string emptyAreas;
  OnDialog<TFLVOneList>([&](TFLVOneList& dialog) {
    TFLVKatastrFrame& area = *dialog.FLVKatastrFrame1;
    area.KXSelection1->UpdateParams();
    for (const SelItem* row = area.KXSelection1->GetParams(); row && row->text; ++row) ++regions;
    Choose(area.KXSelection1, 21);
    // The region's first district (Benešov) has no municipality in the sample.
    afterRegion = {std::string(area.KXSelection2->ShownText().c_str()),
                   std::to_string(dialog.GetDataObject()->GetDword("Obec code")),
                   std::to_string(dialog.GetDataObject()->GetDword("KU code")),
                   area.KXSelection3->EmptyListText.c_str()};
    area.KXSelection4->UpdateParams();
    emptyAreas = area.KXSelection4->EmptyListText.c_str();
    Choose(area.KXSelection2, 10);
    Choose(area.KXSelection3, std::int32_t(kRicany));
    Choose(area.KXSelection4, std::int32_t(kRicanyArea));
    dialog.KXButton1Click();
  });
  frame->KXDataSeq1CreateInterface(&deed);

  EXPECT_EQ(regions, 14) << "the region list opens with every region of the lexicon";
  EXPECT_EQ(afterRegion, (std::vector<std::string>{"Benešov"_cp, "0", "0",
                                                   "Lexikon obcí neobsahuje obce zvoleného okresu."_cp}))
      << "a district without municipalities leaves no earlier place below it, and its empty list says why";
  EXPECT_EQ(emptyAreas, "Nejprve zvolte obec."_cp) << "an empty list says why";
  EXPECT_EQ(deed.GetByte("Kraj"), 21);
  EXPECT_EQ(Text(deed, "Okres TXT"), "Praha-východ"_cp);
  EXPECT_EQ(Text(deed, "Obec TXT"), "Říčany"_cp);
  EXPECT_EQ(Text(deed, "KU TXT"), "Říčany u Prahy"_cp);
  EXPECT_EQ(deed.GetDword("KU code"), kRicanyArea);
  EXPECT_EQ(Text(deed, "Kraj code"), "CZ020");
  EXPECT_EQ(Text(deed, "Okres code"), "CZ020A");
}

// OK stores the building once its number and, where the lexicon lists the municipality's parts,
// its part are given; "Zrušit" closes whatever is missing and stores nothing.
TEST_F(HandTypedDeedTest, TheBuildingDialogClosesByOkWhenItCanAndAlwaysByZrusit) {
  struct Case {
    const char* name;
    std::uint32_t municipality;
    std::int32_t part;  // -1: none chosen
    bool cancel;
    bool closed;
    const char* refusal;
    const char* storedNumber;
  };
  const Case cases[] = {
      {"part listed and chosen", kRicany, std::int32_t(kRicanyPart), false, true, "", "1521"},
      // Refused, then left by "Zrušit".
      {"part listed, none chosen", kRicany, -1, false, false, "Část obce musí být zadána."_cp, "1520"},
      {"part listed, none chosen, Zrušit", kRicany, -1, true, true, "", "1520"},
      {"no parts in the lexicon", kUnknownMunicipality, -1, false, true, "", "1521"},
  };
  OpenInWorkSpace(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (TKXList* buildings = FirstDeed().GetList("Stavby")) buildings->Clear(true);
    TKXDataObject& building = NewBuilding(c.municipality);
    const std::size_t shownBefore = messages.Shown().size();
    int parts = -1;
    std::string emptyText;
    bool closed = false;
    OpenBuilding([&](TFLVStavba& dialog) {
      dialog.KXSelection2->UpdateParams();
      parts = int(dialog.TownPartItems.Count());
      emptyText = dialog.KXSelection2->EmptyListText.c_str();
      if (c.part != -1) Choose(dialog.KXSelection2, c.part);
      building.SetString("CP", "1521");
      if (c.cancel)
        dialog.CancelButton->Click();
      else
        dialog.OKButtonClick();
      closed = !dialog.isVisible();
      if (!closed) dialog.CancelButton->Click();
    });
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(parts, c.municipality == kRicany ? 2 : 0) << "the parts come from the lexicon";
    if (parts == 0) EXPECT_EQ(emptyText, "Lexikon obcí neobsahuje části zvolené obce."_cp);
    const bool refused = messages.Shown().size() > shownBefore;
    EXPECT_EQ(refused ? std::string(messages.Shown().back().text.c_str()) : std::string(), c.refusal);
    EXPECT_EQ(Text(building, "CP"), c.storedNumber);
  }
}


// A new appraisal's deed stands at the placeholder place that nobody chose, which the page's rows
// and the report leave out: a building or a parcel added to it shows nothing of that place in its
// dialog either, neither as its part of town nor among the choices.
TEST_F(HandTypedDeedTest, TheDialogsOfANewDeedsItemsShowNothingOfThePlaceholderPlace) {
  OpenInWorkSpace(0);
  ASSERT_EQ(FirstDeed().GetDword("KU code"), titledeed::kPlaceholderCadastralArea);
  TFLVNemovitostiFrame& sheets = *frame->FLVNemovitostiFrame1;
  std::vector<std::string> building;
  std::vector<std::string> parcel;
  sheets.KXSheet2->AddLine();
  OnDialog<TFLVStavba>([&](TFLVStavba& dialog) {
    building = ChoiceTexts(dialog);
    dialog.CancelButton->Click();
  });
  sheets.KXSheet2->OnButtonClick(nullptr, 0, 5, "");
  sheets.KXSheet3->AddLine();
  OnDialog<TFLVPozemek>([&](TFLVPozemek& dialog) {
    parcel = ChoiceTexts(dialog);
    dialog.CancelButton->Click();
  });
  sheets.KXSheet3->OnButtonClick(nullptr, 0, 10, "");

  ASSERT_FALSE(building.empty()) << "the building dialog was opened";
  ASSERT_FALSE(parcel.empty()) << "the parcel dialog was opened";
  for (const std::vector<std::string>* texts : {&building, &parcel})
    for (const std::string& text : *texts) EXPECT_EQ(text.find("Běchovice"_cp), std::string::npos) << text;
  EXPECT_EQ(Text(Element(FirstDeed(), "Stavby", 0), "CastObce"), "");
}

// The building sheet's part-of-town column asks for its choices at every cell it shows; its
// editor keeps reading the table it was given, which must stay the one the frame keeps, also
// after the deed moves to another municipality (reading a freed table ended the program).
TEST_F(HandTypedDeedTest, TheBuildingSheetsPartEditorReadsLiveChoicesAsTheMunicipalityChanges) {
  OpenInWorkSpace(0);
  TFLVNemovitostiFrame& sheets = *frame->FLVNemovitostiFrame1;
  TKXDataObject& building = NewBuilding(kRicany);
  building.SetDword("CastObceCode", kRicanyPart);
  Append(FirstDeed(), "Pozemky");
  sheets.ReloadSheets();
  // The building's line is edited, then left for the parcel's: its cells show their texts.
  ASSERT_TRUE(sheets.KXSheet2->FocusOnColRow(0, 0));
  ASSERT_TRUE(sheets.KXSheet3->FocusOnColRow(0, 0));
  QApplication::processEvents();
  auto* editor = dynamic_cast<TKXSelection*>(sheets.KXSheet2->Columns[0]->EditControl);
  ASSERT_NE(editor, nullptr);
  const struct {
    std::uint32_t municipality;
    std::vector<std::string> offered;
    const char* shown;
  } steps[] = {
      {kRicany, {"Radošovice"_cp, "Říčany"_cp}, "Říčany"_cp},
      {kUnknownMunicipality, {}, "Neuvedeno"},
      {kRicany, {"Radošovice"_cp, "Říčany"_cp}, "Říčany"_cp},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.municipality);
    ASSERT_EQ(editor->GetParams(), sheets.TownPartItems.Items()) << "the editor reads a table the frame let go";
    for (const char* item : {"Obec", "Obec code"}) FirstDeed().SetDword(item, step.municipality);
    sheets.ReloadSheets();
    sheets.KXSheet2->grab();
    ASSERT_EQ(editor->GetParams(), sheets.TownPartItems.Items()) << "the editor reads a table the frame let go";
    std::vector<std::string> offered;
    for (const SelItem* row = editor->GetParams(); row && row->text; ++row) offered.push_back(row->text);
    EXPECT_EQ(offered, step.offered);
    EXPECT_EQ(std::string(editor->ShownText().c_str()), step.shown);
  }
}

// A number typed in a cell of the parcel sheet is checked by that cell's rule as the focus moves
// on, and one the sheet refuses leaves every other cell showing what its record holds.
TEST_F(HandTypedDeedTest, AnEntryTheParcelSheetRefusesLeavesTheOtherCellsShowingTheirRecord) {
  OpenInWorkSpace(0);
  TKXDataClassObject& parcel = Append(FirstDeed(), "Pozemky");
  parcel.SetDword("Vymera", 760);
  TFLVNemovitostiFrame& sheets = *frame->FLVNemovitostiFrame1;
  sheets.ReloadSheets();
  TKXSheet& parcels = *sheets.KXSheet3;
  ASSERT_TRUE(parcels.FocusOnColRow(0, 0));
  const auto type = [](const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  };
  type("1520");
  EXPECT_TRUE(messages.Shown().empty()) << "the stem takes five digits";
  type("1520");

  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(std::string(messages.Shown().back().text.c_str()), "Zadané číslo musí být maximálně 999."_cp);
  EXPECT_EQ(Text(parcel, "PCKmen"), "1520");
  EXPECT_EQ(Text(parcel, "PCPoddeleni"), "");
  // A cell of the line being edited shows its editor, the others their text.
  const struct {
    int col;
    const char* shown;
  } cells[] = {{0, "1520"}, {6, "760"}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.col);
    auto* edit = dynamic_cast<TKXMainEdit*>(parcels.Columns[cell.col]->EditControl);
    ASSERT_NE(edit, nullptr);
    const bool edited = parcels.ActiveLine() == parcels.GetLine(0) && edit->isVisible();
    EXPECT_EQ(std::string(edited ? edit->GetText().c_str() : parcels.GetLine(0)->Cell(cell.col)->Text.c_str()),
              cell.shown);
  }
}

}  // namespace
