/*
 * Tests the window that edits one attachment: its title, its flags and its pages, shown as tabs
 * with a frame chosen by the kind of the page. Open hands the attachment to a new window; the
 * tests then click its buttons or call their handlers, and compare the records in the Soubory list
 * with the tabs. The replaced dialogs answer with what stands in pictures, pdfPages and chosen, so
 * these are filled before the click. Map services are supplied by FakeMaps in the last test. File
 * and page counts are read after the window has been closed.
 */
#include "report/forms/attachments/PrilohyItem.h"

#include "report/forms/attachments/AttachmentPageFrames.h"
#include "report/forms/attachments/AttachmentServices.h"

#include "AttachmentFormsTesting.h"
#include "MessageSink.h"

#include "appraisal/sections/forms/RecapFileDialog.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/panels/KXPageControl.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/attachments/AttachmentPages.h"
#include "tests/support/DataClassTesting.h"

#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using attachmenttest::SavePicture;
using attachmenttest::WritePhoto;

namespace {

// The attachment window on one attachment of a list, without an appraisal, with its dialogs faked.
class PrilohyItemTest : public testing::Test {
 protected:
  // The lambdas read the fixture's fields when they are called, so a test can change the answers
  // while the window is open. The hooks they replace are kept for TearDown.
  void SetUp() override {
    previousPictures = SetPictureFilesChooser([this] { return pictures; });
    previousPages = SetPdfPageChooser([this](const TPdfPages&) { return pdfPages; });
    previousDialog = SetRecapFileDialog([this](const TRecapFileRequest&) { return chosen; });
  }
  void TearDown() override {
    // The window is destroyed while the replaced dialogs are still installed, and before the
    // attachment it works on.
    window.reset();
    SetPictureFilesChooser(previousPictures);
    SetPdfPageChooser(previousPages);
    SetRecapFileDialog(previousDialog);
  }

  // SetNextFormData must come before the constructor, which is given no record itself, and Setup
  // before the window is shown. Opening again replaces the window but not the attachment, so pages
  // and flags carry over into the next one.
  TFPrilohyItem& Open(std::uint16_t methodology = 1) {
    SetNextFormData(&attachment, nullptr);
    window = std::make_unique<TFPrilohyItem>(nullptr, nullptr);
    window->Setup(methodology);
    window->show();
    QApplication::processEvents();
    return *window;
  }
  // Each photo gets a hue 25 degrees after the one before, so that it can be recognised once
  // stored. That allows 15 photos: the sixteenth would have hue 375, beyond the limit of 359.
  std::vector<AnsiString> Photos(int count) {
    std::vector<AnsiString> paths;
    for (int i = 0; i < count; ++i)
      paths.push_back(WritePhoto(folder.filePath(QString("foto%1.jpg").arg(i + 1)), QColor::fromHsv(i * 25, 200, 200)));
    return paths;
  }
  QString TabText(int index) const { return window->KXPageControl1->tabText(index); }
  TKXList& Pages() { return *attachment.GetList("Soubory"); }
  TKXDataObject& PageAt(int index) { return *RecordAt(Pages(), std::uint16_t(index)); }
  // The fields are numbered from 1, so a count of 3 fills Soubor1 to Soubor3. The four bytes are
  // no real picture and serve only where it matters that a file is present.
  static void EmbedFirst(TKXDataObject& page, int count) {
    for (int i = 1; i <= count; ++i) {
      TMemoryStream bytes;
      bytes.WriteBuffer("jpeg", 4);
      TKXFile* file = page.GetFile(("Soubor" + std::to_string(i)).c_str());
      file->SetStream(&bytes);
      file->ChangeName("foto.jpg");
    }
  }

  TKXDataClassObject root{&DC_PODKLADY};
  // A reference to a record appended to root, so root has to be declared first.
  TKXDataClassObject& attachment = Append(root, "Podklady");
  std::unique_ptr<TFPrilohyItem> window;
  MessageSink messages;
  QTemporaryDir folder;
  std::vector<AnsiString> pictures;
  std::vector<int> pdfPages;
  AnsiString chosen;
  TPictureFilesChooser previousPictures;
  TPdfPageChooser previousPages;
  TRecapFileDialog previousDialog;
};

TEST_F(PrilohyItemTest, EveryPageGetsATabCaptionedByItsKindAndItsFrame) {
  attachment.SetString("Text", "Fotodokumentace nemovité věci."_cp);
  // Matched by position with the captions below: 2 is Fotodokumentace and 22 Dokument PDF. Kind 4
  // has neither caption nor frame, while 60 has a caption but no frame here.
  const std::uint8_t kinds[] = {2, 22, 20, 50, 30, 4, 60};
  for (std::uint8_t kind : kinds) AppendPage(attachment, kind);
  Open();
  const char* const captions[] = {"Fotodokumentace", "Dokument PDF", "Dokument Word", "Dokument TXT", "Dokument", "",
                                  "Srovnávaná nemovitost"_cp};
  ASSERT_EQ(window->KXPageControl1->count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(TabText(i), AnsiToQString(captions[i])) << i;
  EXPECT_TRUE(window->PageFrameOf(0)->objectName().startsWith("FFotoLayoutTwoFrame"));
  EXPECT_TRUE(window->PageFrameOf(1)->objectName().startsWith("FPDFFrame"));
  EXPECT_TRUE(window->PageFrameOf(2)->objectName().startsWith("FWordFrame"));
  EXPECT_TRUE(window->PageFrameOf(3)->objectName().startsWith("FTextEditorFrame"));
  EXPECT_EQ(PagePicturePanels(window->PageFrameOf(0)).size(), 2u);
  EXPECT_EQ(window->PageFrameOf(5), nullptr) << "a kind without a frame has an empty tab";
  EXPECT_EQ(window->PageFrameOf(6), nullptr) << "no comparable cards in this installation";
  EXPECT_EQ(window->KXStringEdit1->GetText(), "Fotodokumentace nemovité věci."_cp);
  SavePicture(*window, "item-pages");
}

TEST_F(PrilohyItemTest, InstalledPhotoLayoutsTakeTheirKindsAndLeaveTheOthersPlain) {
  // The maker answers nullptr for a kind it does not have, and the window then falls back to its
  // own photo page; for kind 9 that is the page with eight panels.
  const TPhotoPageMaker previous = SetPhotoPageMaker([](std::uint8_t kind, QWidget* owner) -> QWidget* {
    if (kind != 2) return nullptr;
    auto* page = new TKXFrame(owner);
    // The property marks the frame, so it can be told from the window's own frames without a class
    // made for the test.
    page->setProperty("installedLayout", true);
    return page;
  });
  AppendPage(attachment, 2);
  AppendPage(attachment, 9);
  Open();
  EXPECT_TRUE(window->PageFrameOf(0)->property("installedLayout").toBool());
  ASSERT_NE(dynamic_cast<TFAttachmentPhotoPage*>(window->PageFrameOf(1)), nullptr)
      << "a kind the layouts lack gets the plain page";
  EXPECT_EQ(PagePicturePanels(window->PageFrameOf(1)).size(), 8u);
  // TearDown does not restore this hook, so the test has to put the earlier one back itself.
  SetPhotoPageMaker(previous);
}

TEST_F(PrilohyItemTest, APageInsertedByItsPictureMakesTheAttachmentOneOfTheReport) {
  Open(21);
  // isVisibleTo tells whether the box would show if the window did, so the answer does not depend
  // on the window being on the screen.
  EXPECT_FALSE(window->KXCheckBox2->isVisibleTo(window.get())) << "shown only for an attachment of the report";
  // The position of a picture is not the kind it inserts: Images[5] gives kind 6, Images[9] kind
  // 30 and Images[10] kind 50.
  window->Images[5]->click();
  ASSERT_EQ(Pages().GetCount(), 1);
  EXPECT_EQ(PageAt(0).GetByte("Druh podkladu"), 6);
  EXPECT_EQ(window->KXPageControl1->currentIndex(), 0);
  EXPECT_EQ(TabText(0), "Fotodokumentace");
  EXPECT_TRUE(attachment.GetBool("Příloha"_cp));
  EXPECT_TRUE(attachment.GetBool("IsPriloha"));
  EXPECT_TRUE(attachment.GetBool("Podatelna"));
  EXPECT_TRUE(window->KXCheckBox1->GetChecked());
  EXPECT_TRUE(window->KXCheckBox2->GetChecked());
  EXPECT_TRUE(window->KXCheckBox2->isVisibleTo(window.get()));
  EXPECT_EQ(window->KXCheckBox2->GetText(), "Odeslat na iPodatelnu");
  window->Images[9]->click();
  window->Images[10]->click();
  EXPECT_EQ(PageAt(1).GetByte("Druh podkladu"), 30);
  EXPECT_EQ(PageAt(2).GetByte("Druh podkladu"), 50);
  EXPECT_EQ(TabText(2), "Dokument TXT");
  SavePicture(*window, "item-inserted");
}

TEST_F(PrilohyItemTest, ClosingDropsRemovedPagesAndCountsTheFilesOfTheLayouts) {
  // Both remaining pages hold more files than their layouts have places. Kind 2 counts 2 of its 3
  // files and kind 6 counts 4 of its 5, which makes 6; the removed page's 8 files and its page
  // count of 4 must not be added.
  TKXDataObject& three = AppendPage(attachment, 2);
  EmbedFirst(three, 3);
  TKXDataObject& five = AppendPage(attachment, 6);
  EmbedFirst(five, 5);
  TKXDataObject& removed = AppendPage(attachment, 9);
  EmbedFirst(removed, 8);
  removed.SetDword("Počet stran"_cp, 4);
  Open();
  window->KXPageControl1->setCurrentIndex(2);
  // Removing acts on the current tab and only hides it, so the indices of tabs and records still
  // agree while the window is open.
  window->KXButton14Click();
  EXPECT_FALSE(window->KXPageControl1->isTabVisible(2));
  EXPECT_EQ(Pages().GetCount(), 3) << "the page stays until the window closes";
  window->KXButton4Click();
  EXPECT_EQ(window->GetModalResult(), 1);
  EXPECT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(attachment.GetDword("Počet souboru"_cp), 6u);
  EXPECT_EQ(attachment.GetDword("Počet stran"_cp), 2u);
}

TEST_F(PrilohyItemTest, TwelvePicturesGroupedFillAnEightAndAFourPicturePage) {
  Open();
  pictures = Photos(12);
  // The question is asked during the click, so its answer has to be ready beforehand. IDYES groups
  // the photos, IDNO gives each a page of its own.
  messages.Answer(IDYES);
  window->Images[3]->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz na způsob zpracování vícero fotografií"_cp);
  ASSERT_EQ(Pages().GetCount(), 2);
  // Twelve photos are split as 8 + 4: a page of kind 9 takes the first eight and a page of kind 6
  // the rest.
  EXPECT_EQ(PageAt(0).GetByte("Druh podkladu"), 9);
  EXPECT_EQ(PageAt(1).GetByte("Druh podkladu"), 6);
  EXPECT_EQ(TabText(0), "Strana 1");
  EXPECT_EQ(TabText(1), "Strana 2");
  EXPECT_TRUE(window->PageFrameOf(1)->objectName().startsWith("FFotoLayoutFrame"));
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(PageAt(0).GetFile(("Soubor" + std::to_string(i)).c_str())->IsEmpty()) << i;
  // The ninth picture is the second page's first, in the order of the dialog.
  TPicture ninth;
  ASSERT_TRUE(ReadKnownPicture(PageAt(1).GetFile("Soubor1")->GetFile()->Bytes(), ninth));
  const QColor colour = ninth.Image.pixelColor(ninth.Width() / 2, ninth.Height() / 2);
  // The ninth photo has index 8 and so hue 200. One pixel from the middle is enough, and the
  // tolerance of 6 leaves room for the colour shift of JPEG.
  EXPECT_NEAR(colour.hsvHue(), 8 * 25, 6);
  EXPECT_TRUE(PageAt(1).GetFile("Soubor5")->IsEmpty());
  EXPECT_TRUE(attachment.GetBool("Příloha"_cp));
  EXPECT_EQ(window->windowTitle(), AnsiToQString("Podklady a přílohy"_cp));
  window->KXPageControl1->setCurrentIndex(0);
  SavePicture(*window, "item-bulk");
  // Closed without the button this time: the counts must be written on this way out too, here 8 +
  // 4 = 12.
  window->close();
  EXPECT_EQ(attachment.GetDword("Počet souboru"_cp), 12u);
}

TEST_F(PrilohyItemTest, PicturesOnePerPageOrACancelledChoice) {
  Open();
  pictures = Photos(3);
  messages.Answer(IDNO);
  window->ImageWizardClick();
  ASSERT_EQ(Pages().GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PageAt(i).GetByte("Druh podkladu"), 1);
    EXPECT_EQ(TabText(i), QString("Strana %1").arg(i + 1));
  }
  // An empty list is how the chooser reports that it was cancelled. The mark is lowered first, so
  // that the click can be seen to raise it again.
  pictures.clear();
  attachment.SetBool("Příloha"_cp, false);
  window->ImageWizardClick();
  EXPECT_EQ(Pages().GetCount(), 3);
  EXPECT_TRUE(attachment.GetBool("Příloha"_cp)) << "a cancelled choice still marks the attachment";
  // Still only the question from the first round: with no pictures chosen there is nothing to ask
  // about.
  EXPECT_EQ(messages.Shown().size(), 1u);
}

// Each document button with the file dialog cancelled, given a file of another type, and given
// its document: only the last adds a page and marks the attachment.
TEST_F(PrilohyItemTest, ADocumentButtonAddsAPageOnlyForAChosenDocument) {
  struct Case {
    const char* name;
    // A pointer to the button's handler, so that one loop can take all three buttons through the
    // same steps.
    void (TFPrilohyItem::*click)();
    std::uint8_t kind;
    const char* wrongFile;
    const char* rightFile;
  };
  const Case cases[] = {
      {"Word", &TFPrilohyItem::KXButton1Click, 20, "tabulka.xlsx", "smlouva.docx"},
      {"Excel", &TFPrilohyItem::KXButton2Click, 21, "smlouva.docx", "tabulka.xlsx"},
      {"PDF", &TFPrilohyItem::KXButton3Click, 22, "smlouva.docx", "list.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The attachment outlives each window, so the page and the mark left by the previous case are
    // cleared before the next window opens.
    attachment.GetList("Soubory")->Clear(true);
    attachment.SetBool("Příloha"_cp, false);
    Open();
    chosen = AnsiString();
    (window.get()->*c.click)();
    EXPECT_EQ(Pages().GetCount(), 0) << "a cancelled dialog adds no page";
    EXPECT_EQ(window->KXPageControl1->count(), 0) << "nor a tab";
    EXPECT_FALSE(attachment.GetBool("Příloha"_cp)) << "nor marks the attachment";
    chosen = attachmenttest::WriteFile(folder.filePath(c.wrongFile), "PK");
    (window.get()->*c.click)();
    EXPECT_EQ(Pages().GetCount(), 0) << "a refused file adds no page";
    EXPECT_EQ(window->KXPageControl1->count(), 0);
    // The same PDF bytes go into all the right files, smlouva.docx and tabulka.xlsx included, so a
    // file is accepted by its name and not by its content.
    chosen = attachmenttest::WriteFile(folder.filePath(c.rightFile), attachmenttest::FixturePdf());
    (window.get()->*c.click)();
    ASSERT_EQ(Pages().GetCount(), 1);
    EXPECT_EQ(PageAt(0).GetByte("Druh podkladu"), c.kind);
    EXPECT_FALSE(PageAt(0).GetFile("Soubor1")->IsEmpty());
    EXPECT_EQ(window->KXPageControl1->count(), 1);
    EXPECT_TRUE(attachment.GetBool("Příloha"_cp));
    window.reset();
  }
  // One refused file in each of three cases; the cancelled dialogs and the accepted files must add
  // no message.
  EXPECT_EQ(messages.Shown().size(), 3u) << "each refused type is told";
}

TEST_F(PrilohyItemTest, APdfBecomesPicturePagesAtMost200Dpi) {
  // Set above the limit on purpose, so that the picture's width tells which resolution was used:
  // 17 / 2.54 * 200 gives 1339 pixels after rounding.
  OptionGroup(ogProgram)->SetWord("DPI", 300);
  Open();
  chosen = TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf";
  pdfPages = {0, 1};
  window->Image12Click();
  // The option lies outside the fixture and would stay at 300 for later tests. It is set before
  // the first ASSERT, which could otherwise end the test too early.
  OptionGroup(ogProgram)->SetWord("DPI", 150);
  ASSERT_EQ(Pages().GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    TKXDataObject& page = PageAt(i);
    EXPECT_EQ(page.GetByte("Druh podkladu"), 1);
    EXPECT_EQ(page.GetFile("Soubor1")->FileName(), "PDFScan.jpg");
    TPicture picture;
    ASSERT_TRUE(ReadKnownPicture(page.GetFile("Soubor1")->GetFile()->Bytes(), picture));
    // 17 cm at 200 dpi; at 300 dpi it would be 2008 pixels.
    EXPECT_NEAR(picture.Width(), 1339, 1);
    EXPECT_EQ(TabText(i), QString("Strana %1").arg(i + 1));
  }
  // After several pages are added at once, the first of them is the current one, not the last.
  EXPECT_EQ(window->KXPageControl1->currentIndex(), 0);

  pdfPages = {1};
  window->Image12Click();
  EXPECT_EQ(Pages().GetCount(), 3);
  pdfPages.clear();
  window->Image12Click();
  EXPECT_EQ(Pages().GetCount(), 3) << "no page chosen adds none";
  // No page is chosen here either, so the message can only come from the file that does not load.
  // Being the only one, it also shows that the empty choice before it was silent.
  chosen = TAXARO_FIXTURES_DIR "/attachments/missing.pdf";
  window->Image12Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor se nepodařilo nahrát."_cp);
  SavePicture(*window, "item-pdf-pictures");
}

TEST_F(PrilohyItemTest, TabsMoveWithTheirPagesButNotPastTheEnds) {
  for (std::uint8_t kind : {1, 2, 3}) AppendPage(attachment, kind);
  Open();
  // The page is followed by the address of its record, so a move that put a copy in its place
  // would be noticed.
  TKXDataObject* first = &PageAt(0);
  window->KXPageControl1->setCurrentIndex(0);
  EXPECT_FALSE(window->CanMovePageLeft());
  EXPECT_TRUE(window->CanMovePageRight());
  // Called although CanMovePageLeft has just said no: the handler must respect the end of the list
  // by itself.
  window->MovePageLeftMIClick();
  EXPECT_EQ(&PageAt(0), first);
  window->MovePageRightMIClick();
  // The list of records, the tab's link to its record and the current tab must all move together,
  // or a later edit would reach the wrong page.
  EXPECT_EQ(&PageAt(1), first);
  EXPECT_EQ(window->PageOf(1), first);
  EXPECT_EQ(window->KXPageControl1->currentIndex(), 1);
  window->KXPageControl1->setCurrentIndex(2);
  EXPECT_FALSE(window->CanMovePageRight());
  window->MovePageRightMIClick();
  EXPECT_EQ(PageAt(2).GetByte("Druh podkladu"), 3);
}

TEST_F(PrilohyItemTest, TheEnergyCertificateTitleMarksTheAttachmentOnlyWhereTheMethodologyFilesIt) {
  struct Case {
    std::uint16_t methodology;
    bool penb;
  };
  // Methodology 21 marks the attachment by this title, 2 and 1 do not. The last two differ in the
  // send box: once a page is inserted, 2 shows it and 1 keeps it hidden.
  for (const Case c : {Case{21, true}, Case{2, false}, Case{1, false}}) {
    // The attachment is shared by the three rounds, so a mark left by methodology 21 would make
    // the next one fail.
    attachment.SetBool("Příloha"_cp, false);
    attachment.SetBool("IsPENB", false);
    Open(c.methodology);
    EXPECT_TRUE(window->KXCheckBox2->isHidden()) << "shown only for an attachment of the report";
    window->MenuItemClick(13);
    EXPECT_EQ(attachment.GetString("Text"), "Průkaz energetické náročnosti budovy"_cp);
    EXPECT_EQ(attachment.GetBool("IsPENB"), c.penb) << c.methodology;
    EXPECT_EQ(attachment.GetBool("Příloha"_cp), c.penb);
    EXPECT_EQ(window->KXCheckBox3->GetChecked(), c.penb);
    EXPECT_EQ(window->KXCheckBox3->isHidden(), !c.penb);
    // Inserting a page makes the attachment one of the report whatever its title, which is what
    // the send box waits for.
    window->ImageClick(attachmentkind::kPhotoOne);
    EXPECT_EQ(window->KXCheckBox2->isHidden(), c.methodology == 1) << "the send box as the methodology offers it";
    // Another menu title replaces the one before; the gaps in its text are left for the number and
    // the date.
    window->MenuItemClick(0);
    EXPECT_EQ(window->KXStringEdit1->GetText(), "Výpis z katastru nemovitostí pro LV č.  ze dne  ."_cp);
    if (c.methodology == 21) SavePicture(*window, "item-penb");
  }
}

TEST_F(PrilohyItemTest, WithoutTheMapsTheirButtonsSayTheFeatureIsMissing) {
  // Neither this test nor the fixture installs map services, so both buttons must answer with a
  // message and add no page.
  Open();
  window->KMapaButtonClick();
  window->OMapaButtonClick();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, kMissingFeatureText);
  EXPECT_EQ(Pages().GetCount(), 0);
}

// The maps of an installation that has them: the cadastre browser and the map form answer
// with the pictures the test gives.
class FakeMaps : public TAttachmentServices {
 public:
  // The receiver runs before the call returns, so a page made from the picture is already there
  // when the button's handler ends.
  bool OpenCadastralMapCopy(std::uint32_t area, TKXDataObject*, const TCadastralMapReceiver& receive) override {
    areas.push_back(area);
    receive("výřez"_cp, "", picture);
    return true;
  }
  bool OpenAreaMaps(TKXDataObject& request, TKXDataObject*, const TAreaMapReceiver& receive) override {
    // Kept so that the test can compare the zoom in the window's request with the one in the
    // browser options.
    zoom = request.GetByte("Zoom1");
    receive("okolí"_cp, "detail", picture, second);
    return true;
  }
  bool MayUseCadastre() override { return cadastre; }

  // The streams belong to the test and must live until the last click that uses them; second may
  // stay null.
  TMemoryStream* picture = nullptr;
  TMemoryStream* second = nullptr;
  bool cadastre = true;
  std::vector<std::uint32_t> areas;
  std::uint8_t zoom = 0;
};

TEST_F(PrilohyItemTest, MapPicturesBecomePagesAndNoPictureNone) {
  FakeMaps maps;
  // The object is local to this test, so the services installed before it are remembered and put
  // back at the end.
  TAttachmentServices* previous = InstallAttachmentServices(&maps);
  Open();
  TMemoryStream empty;
  // The stream exists but holds no bytes, and second is still null; neither may lead to a page.
  maps.picture = &empty;
  window->KMapaButtonClick();
  window->OMapaButtonClick();
  EXPECT_EQ(Pages().GetCount(), 0) << "an empty picture adds no page";
  EXPECT_FALSE(attachment.GetBool("Příloha"_cp));

  TMemoryStream picture;
  picture.WriteBuffer("jpeg", 4);
  maps.picture = &picture;
  window->KMapaButtonClick();
  // The two pictures of the area maps share one page of kind 2, so both buttons together give two
  // pages and not three.
  maps.second = &picture;
  window->OMapaButtonClick();
  ASSERT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(PageAt(0).GetFile("Soubor1")->FileName(), "kopieKM.jpg");
  EXPECT_EQ(PageAt(1).GetByte("Druh podkladu"), 2);
  EXPECT_EQ(TabText(1), "Fotodokumentace");
  EXPECT_EQ(window->KXPageControl1->currentIndex(), 1);
  EXPECT_TRUE(attachment.GetBool("Příloha"_cp));
  EXPECT_EQ(maps.zoom, OptionGroup(ogBrowser)->GetByte("TPM zoom 1"));

  // The picture is still set and would be delivered, so an unchanged count shows that permission
  // is asked before the map is opened.
  maps.cadastre = false;
  window->KMapaButtonClick();
  EXPECT_EQ(Pages().GetCount(), 2) << "a blocked service opens nothing";
  InstallAttachmentServices(previous);
}

}  // namespace
