/*
 * Plays the user on the pages of the options dialog and checks which items change. Each test
 * prepares option groups, opens the dialog through its fixture, works on controls found by page
 * and name, and reads either the working copy or, after Ok or Cancel, the option groups
 * themselves. Values that a page reads while opening are therefore set before Open. Two helpers
 * send typed text through a change of focus and toggle check boxes, and later ones drag on a ruler
 * and count the ink in its picture. Where a test swaps the colour source or the colour chooser for
 * its own, it puts the former or the default one back.
 */
#include "OptionsDialogTesting.h"

#include "program/options/BankOptionsFrame.h"
#include "framework/controls/image/KXImage.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "TempDir.h"
#include "program/options/CalculationOptionsFrames.h"
#include "program/options/CommunicationOptionsFrame.h"
#include "program/options/IdentityOptionsFrames.h"
#include "program/options/OptionsPages.h"
#include "program/options/OptionsSession.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "program/options/OptionsRichText.h"
#include "appraisal/document/options/OptionColors.h"
#include "framework/editor/dialogs/KXColorPick.h"
#include "platform/wp/RtfStorage.h"

#include <QMouseEvent>
#include <QTextEdit>

#include "framework/editor/WPRuler.h"

#include <cmath>
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One edit per page: what the user does on the page, and the item of the options it changes.
struct PageEdit {
  // The page is made active before change runs, so the controls it touches are on the page being
  // shown.
  int page;
  std::function<void(OptionsDialogFixture&)> change;
  // The path starts from the root of the options, group name first, as in
  // "Banky.HB.IsTestovaciPodatelna". The tests that take one group's data use the shorter path
  // without that first part.
  const char* item;
};

void Toggle(OptionsDialogFixture& f, int page, const char* name) { f.On<TKXCheckBox>(page, name)->Toggle(); }

// Types into the box and leaves it for another control of the page, which stores the entry.
void TypeAndLeave(OptionsDialogFixture& f, int page, const char* name, const char* text, const char* next) {
  f.Type(page, name, text);
  // The control named by next must be another one than the one typed into, since the entry is
  // stored when the focus leaves. The events are then processed so that the focus change has been
  // handled before a caller reads the value.
  f.On<TKXMainEdit>(page, next)->Window()->setFocus();
  QApplication::processEvents();
}

AnsiString Value(TKXDataObject* options, const char* item) {
  // The stored type decides how the value is read, and each becomes text so that one comparison
  // fits the whole table. A double keeps six decimals: 0.05 gives "0.050000".
  switch (options->TestData(item)) {
    case dtBool: return options->GetBool(item) ? "1" : "0";
    case dtDouble: return std::to_string(options->GetDouble(item)).c_str();
    default: return AnsiString(options->GetString(item));
  }
}

// Decimal numbers are typed with a comma, as in "3,5". A typed entry must differ from the value
// the options start with, since the test first demands that the edit changed something.
const PageEdit kPageEdits[] = {
    {opProgram, [](auto& f) { Toggle(f, opProgram, "KXCheckBox5"); }, "Program.Edit tis space"},
    {opUser, [](auto& f) { TypeAndLeave(f, opUser, "KXStringEdit22", "Odhady s.r.o.", "KXStringEdit7"); },
     "User.Znalec.Spolecnost"},
    {opAdresare, [](auto& f) { Toggle(f, opAdresare, "KXCheckBox2"); }, "Adresar.Is userdata manual"},
    {opStranka, [](auto& f) { TypeAndLeave(f, opStranka, "KXDoubleEdit5", "3,5", "KXDoubleEdit6"); }, "Page.Stranka LO"},
    {opBanky, [](auto& f) { Toggle(f, opBanky, "KXCheckBox1"); }, "Banky.HB.IsTestovaciPodatelna"},
    {opTisk, [](auto& f) { Toggle(f, opTisk, "KXCheckBox5"); }, "Print.Rek bez uprav"},
    {opColor, [](auto& f) { Toggle(f, opColor, "KXCheckBox1"); }, "Color.Take widows colors"},
    {opVypocet, [](auto& f) { TypeAndLeave(f, opVypocet, "KXDoubleEdit1", "0,05", "KXDoubleEdit2"); }, "Count.Zaokr V"},
    {opKomunikace, [](auto& f) { Toggle(f, opKomunikace, "KXCheckBox3"); }, "Komunikace.Use Proxy"},
    {opBrowser, [](auto& f) { Toggle(f, opBrowser, "KXCheckBox1"); }, "Browser.Nacitat nazvy"},
    {opMetodiky, [](auto& f) { TypeAndLeave(f, opMetodiky, "KXStringEdit2", "odhady@banka.cz", "KXStringEdit1"); },
     "User metodiky.Metodiky.#0.Email"},
};

TEST(OptionPageEditsTest, AnEditOnEveryPageReachesTheOptionsOnOkAndNeverOnCancel) {
  for (const PageEdit& edit : kPageEdits) {
    for (const bool ok : {true, false}) {
      // Each pass has its own fixture and dialog, because the previous one was closed by Ok or
      // Cancel. The old value is read before the dialog opens.
      OptionsDialogFixture f;
      const AnsiString before = Value(OptionGroup(ogOptions), edit.item);
      f.Open();
      f.form->SetActivePageIndex(edit.page);
      edit.change(f);
      const AnsiString edited = Value(f.form->Session().Copy(), edit.item);
      // Without this check the Cancel pass would succeed even if the edit had no effect at all,
      // since before and after would be equal anyway.
      EXPECT_NE(edited, before) << edit.item;
      (ok ? f.form->OkButton : f.form->CancelButton)->Click();
      // The Ok pass must leave the value seen in the working copy, the Cancel pass the one from
      // before the dialog opened.
      EXPECT_EQ(Value(OptionGroup(ogOptions), edit.item), ok ? edited : before) << edit.item << (ok ? " Ok" : " Zrušit");
    }
  }
}

TEST(OptionPageEditsTest, AProviderFillsTheServerAndTheTypedAddressGivesTheUserName) {
  OptionsDialogFixture f;
  // Set before Open so that the page starts with KXPanel3 shown; the choice made below can then be
  // seen to hide it.
  OptionGroup(ogKomunikace)->SetDword("EmailOptions", 8);
  f.Open();
  auto* page = static_cast<TFKomunikaceOptionsFrame*>(f.form->PageFrame(opKomunikace));
  EXPECT_FALSE(page->KXPanel3->isHidden());
  const std::uint32_t tiscali = 12;
  // setStore makes the choice count as the user's, so that the page reacts and the working copy
  // changes. The page then hides the server's controls, shows the domain in a label and binds the
  // address box to a short item that holds the part before it.
  f.On<TKXSelection>(opKomunikace, "KXSelection4")->SetData(&tiscali, setStore);
  EXPECT_TRUE(page->KXPanel3->isHidden());
  EXPECT_TRUE(page->KXStringEdit4->isHidden());
  EXPECT_EQ(page->KXLabel19->GetText(), "@tiscali.cz");
  EXPECT_EQ(page->KXStringEdit2->Reference, "Odesilatel email short");
  // The typed address carries another domain on purpose. The part from the @ on is dropped, "jana"
  // becomes the user name and is left in the box, and the stored address is put together with the
  // provider's domain.
  TypeAndLeave(f, opKomunikace, "KXStringEdit2", "jana@nekde.cz", "KXStringEdit1");
  TKXDataObject* copy = f.Copy(opKomunikace);
  EXPECT_EQ(AnsiString(copy->GetString("SMTP uzivatelske jmeno")), "jana");
  EXPECT_EQ(AnsiString(copy->GetString("Odesilatel email")), "jana@tiscali.cz");
  EXPECT_EQ(page->KXStringEdit2->GetText(), "jana");

  const std::uint32_t tls = 2;
  // The port is remembered instead of written out, so the test shows that another kind of
  // encryption changes the hint beside the field and leaves the stored port alone, whatever it
  // was.
  const std::uint16_t port = copy->GetWord("SMTP port");
  f.On<TKXSelection>(opKomunikace, "KXSelection5")->SetData(&tls, setStore);
  EXPECT_EQ(page->PortHint->GetText(), "(obvykle port 587)");
  EXPECT_EQ(copy->GetWord("SMTP port"), port);

  const std::uint32_t desktop = 2;
  // With this way of sending, the three panels are hidden together, KXPanel3 among them, which the
  // provider had already hidden.
  f.On<TKXSelection>(opKomunikace, "KXSelection3")->SetData(&desktop, setStore);
  EXPECT_TRUE(page->KXPanel15->isHidden());
  EXPECT_TRUE(page->KXPanel3->isHidden());
  EXPECT_TRUE(page->KXPanel6->isHidden());
}

TEST(OptionPageEditsTest, ACertificateIsChosenKeptWhenTheChooserIsCancelledAndCleared) {
  OptionsDialogFixture f;
  OptionGroup(ogBanky)->SetString("GE.Nazev certifikatu", "CN=Jana Novakova");
  OptionGroup(ogBanky)->SetString("GE.Miniatura certifikatu", "AB12");
  // As long as it is empty it stands for a chooser closed without a choice.
  PickedCertificate next;
  // The current services are taken as the base and just the certificate chooser is replaced, so
  // the rest keep working as set up. The chooser captures next by reference, which lets a later
  // assignment change what the following click receives.
  OptionsServices services = GetOptionsServices();
  services.pickCertificate = [&next](QWidget*) { return next; };
  SetOptionsServices(services);
  f.Open();
  TKXDataObject* copy = f.Copy(opBanky);
  auto* field = f.On<TKXStringEdit>(opBanky, "KXStringEdit15");
  f.On<TKXButton>(opBanky, "KXButton3")->Click();
  // An empty answer must not wipe the certificate that was there.
  EXPECT_EQ(AnsiString(copy->GetString("GE.Nazev certifikatu")), "CN=Jana Novakova");
  next = {"CN=Petr Dvorak", "CD34"};
  f.On<TKXButton>(opBanky, "KXButton3")->Click();
  EXPECT_EQ(AnsiString(copy->GetString("GE.Nazev certifikatu")), "CN=Petr Dvorak");
  // The name and its second item have to change together, here from AB12 to CD34; a name left with
  // the other certificate's value would describe two different certificates.
  EXPECT_EQ(AnsiString(copy->GetString("GE.Miniatura certifikatu")), "CD34");
  EXPECT_EQ(field->GetText(), "CN=Petr Dvorak");
  // Clearing empties both items and the box that shows the name.
  f.On<TKXButton>(opBanky, "KXButton8")->Click();
  EXPECT_EQ(AnsiString(copy->GetString("GE.Nazev certifikatu")), "");
  EXPECT_EQ(AnsiString(copy->GetString("GE.Miniatura certifikatu")), "");
  EXPECT_EQ(field->GetText(), "");
}

TEST(OptionPageEditsTest, TheSignaturesOfTheTwoBanksAreStoredAsJpeg) {
  OptionsDialogFixture f;
  TempDir dir;
  QImage drawn(120, 60, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  ASSERT_TRUE(drawn.save(QString::fromStdString(dir.File("podpis.png")), "PNG"));
  f.Open();
  TKXDataObject* copy = f.Copy(opBanky);
  for (const auto& [name, item] : {std::pair{"KXImage1", "RB.RB podpis"}, std::pair{"KXImage2", "Creditas.Creditas podpis"}}) {
    SCOPED_TRACE(name);
    auto* picture = f.On<TKXImage>(opBanky, name);
    ASSERT_NE(picture, nullptr);
    // The control is matched with its item first, so the stored file looked up below is surely the
    // one this box writes.
    EXPECT_EQ(picture->Reference, item);
    picture->LoadFromFile(AnsiString(dir.File("podpis.png")));
    TKXFile* stored = copy->GetFile(item);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FileName(), "podpis.jpg");
    const std::string bytes = stored->GetFile()->Bytes();
    ASSERT_GE(bytes.size(), 2u);
    // The cast is needed where char is signed. FF D8 are the first two bytes of a JPEG, so the
    // content was converted and not just the name.
    EXPECT_EQ(std::uint8_t(bytes[0]), 0xFF);
    EXPECT_EQ(std::uint8_t(bytes[1]), 0xD8) << "JPEG data";
  }
  // The picture of the page is taken on request through the environment variable, and no check
  // depends on it. The page is made active just for that.
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) {
    f.form->SetActivePageIndex(opBanky);
    SaveShot(f.form->grab(), "banky-podpis.png");
  }
}

// The appraiser's numbers, the general one and those the banks gave, are his to type: the
// deliveries refuse to go without them.
TEST(OptionPageEditsTest, TheBankPersonalNumbersAreTypedAndStored) {
  OptionsDialogFixture f;
  f.Open();
  // Each pair holds the name of the edit box and the prefix of its item: "RB" leads to "RB.Osobni
  // cislo". Both loops below use the same table, one to type and one to check.
  const char* const edits[][2] = {{"KXStringEdit4", "RB"}, {"KXStringEdit3", "BH"}, {"KXStringEdit11", "GE"},
                                  {"KXStringEdit17", "HS"}};
  for (const auto& edit : edits) {
    f.Type(opBanky, edit[0], "S-1234");
    // Tab leaves the box and so stores the number before the next one is typed; the page need not
    // be the active one for this.
    QTest::keyClick(f.On<TKXMainEdit>(opBanky, edit[0])->Window(), Qt::Key_Tab);
  }
  f.Type(opUser, "OsCisloEdit", "K-15");
  QTest::keyClick(f.On<TKXMainEdit>(opUser, "OsCisloEdit")->Window(), Qt::Key_Tab);
  f.form->OkButton->Click();
  QApplication::processEvents();
  EXPECT_EQ(std::string(OptionGroup(ogUser)->GetString("Os cislo").c_str()), "K-15") << "the general number";
  for (const auto& edit : edits) {
    const std::string item = std::string(edit[1]) + ".Osobni cislo";
    EXPECT_EQ(std::string(OptionGroup(ogBanky)->GetString(item.c_str()).c_str()), "S-1234") << edit[1];
  }
}

TEST(OptionPageEditsTest, TheRolesOpenTheBankPanelsAndTheInflationRowFollowsItsSwitch) {
  // The roles as they are stored before the dialog opens, to test how the page starts.
  struct Case {
    bool hsInternal, hbInternal, hbAdmin;
  };
  // The last case has the administrator role without the internal one. The inner panel must show
  // there too, since either role opens it, while the administrator's panel follows its own role
  // alone.
  for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{false, false, true}}) {
    OptionsDialogFixture f;
    OptionGroup(ogBanky)->SetBool("HS.IsInterni", c.hsInternal);
    OptionGroup(ogBanky)->SetBool("HB.IsInterni", c.hbInternal);
    OptionGroup(ogBanky)->SetBool("HB.IsAdmin", c.hbAdmin);
    f.Open();
    auto* page = static_cast<TFBankyOptionsFrame*>(f.form->PageFrame(opBanky));
    EXPECT_FALSE(page->KXStringEdit17->ReadOnly) << "every appraiser types his bank numbers";
    // isHidden tells about the panel's own state. isVisible would also be false when the bank page
    // is not the active one, so it could not tell the cases apart.
    EXPECT_EQ(!page->HBPanelInt->isHidden(), c.hbInternal || c.hbAdmin);
    EXPECT_EQ(!page->HBPanelAdmin->isHidden(), c.hbAdmin);
    EXPECT_FALSE(page->KXStringEdit12->ReadOnly);
  }

  // The roles are the appraiser's to state, and the panels follow them at once.
  {
    OptionsDialogFixture f;
    f.Open();
    auto* page = static_cast<TFBankyOptionsFrame*>(f.form->PageFrame(opBanky));
    EXPECT_TRUE(page->HBPanelInt->isHidden());
    EXPECT_TRUE(page->KXPanel1->isHidden());
    // The panels were hidden a moment ago and must show without the dialog being closed and opened
    // again.
    f.On<TKXCheckBox>(opBanky, "HBInternalCheck")->Toggle();
    f.On<TKXCheckBox>(opBanky, "BHInternalCheck")->Toggle();
    EXPECT_FALSE(page->HBPanelInt->isHidden());
    EXPECT_FALSE(page->KXPanel1->isHidden());
    f.form->OkButton->Click();
    QApplication::processEvents();
    EXPECT_TRUE(OptionGroup(ogBanky)->GetBool("BH.IsInterni"));
    EXPECT_TRUE(OptionGroup(ogBanky)->GetBool("HB.IsInterni"));
  }

  OptionsDialogFixture f;
  // The switch starts on, so the row is shown at first, and one toggle has to hide both the edit
  // and its caption.
  OptionGroup(ogCount)->SetBool("Is fixed KI", true);
  f.Open();
  auto* count = static_cast<TFVypocetOptionsFrame*>(f.form->PageFrame(opVypocet));
  EXPECT_FALSE(count->KXDoubleEdit11->isHidden());
  count->KXCheckBox10->Toggle();
  EXPECT_TRUE(count->KXDoubleEdit11->isHidden());
  EXPECT_TRUE(count->InflationCaption->isHidden());
}

TEST(OptionPageEditsTest, TakingTheDesktopColoursLocksThePickersAndStoresTheSystemColours) {
  OptionsDialogFixture f;
  // The replacement source answers with a grey made from the index, 5 giving 0x050505, so the
  // expected colours are known whatever desktop the test runs on. The former source is kept, to be
  // put back at the end.
  const auto previous = optioncolors::SetSystemColorSource([](int index) { return std::uint32_t(0x010101 * index); });
  // The switch has to start off: the pickers can be edited in that state, and the toggle further
  // down then turns it on.
  OptionGroup(ogColor)->SetBool("Take widows colors", false);
  OptionGroup(ogColor)->SetDword("ColorItem.%", 0x123456, 0);
  f.Open();
  auto* page = static_cast<TFColorOptionsFrame*>(f.form->PageFrame(opColor));
  EXPECT_TRUE(page->Swatches[0]->Editable());
  EXPECT_EQ(f.Copy(opColor)->GetDword("ColorItem.%", 0), 0x123456u);
  // The stored number has red in its lowest byte: 0x123456 reads as red 0x56, green 0x34 and blue
  // 0x12, the reverse of the order in which the digits are written.
  EXPECT_EQ(page->Swatches[0]->PickedColor(), QColor(0x56, 0x34, 0x12)) << "the picker shows its item";
  // A real chooser would wait for a user. This one sets its colour and returns true, as if the
  // choice had been accepted.
  TKXColorPick::SetChooseColor([](QColor& color, QWidget*) {
    color = QColor(0x10, 0x20, 0x30);
    return true;
  });
  QTest::mouseClick(page->Swatches[1], Qt::LeftButton);
  TKXColorPick::SetChooseColor(nullptr);
  // The same byte order on the way back: red 0x10, green 0x20 and blue 0x30 are stored as
  // 0x302010.
  EXPECT_EQ(f.Copy(opColor)->GetDword("ColorItem.%", 1), 0x302010u) << "a picked colour goes to its item";
  SaveShot(page->grab(), "richtext-colour-page.png");
  page->KXCheckBox1->Toggle();
  // After the toggle each item must be locked and hold the desktop colour assigned to it,
  // including the two that were given other colours above.
  for (int k = 0; k < optioncolors::kColorItemCount; ++k) {
    EXPECT_FALSE(page->Swatches[std::size_t(k)]->Editable());
    EXPECT_EQ(f.Copy(opColor)->GetDword("ColorItem.%", std::uint16_t(k)),
              std::uint32_t(0x010101 * optioncolors::ColorItemSystemColor(k)));
  }
  // The source is shared by the whole program, so leaving the grey one in place would change what
  // later tests see.
  optioncolors::SetSystemColorSource(previous);
}

}  // namespace

namespace {

AnsiString StoredRtf(TKXDataObject* page, const char* item) {
  TWPRtfStorage* storage = page->GetRichText(item);
  // An item without rich text gives an empty string, so callers can search or compare it like any
  // other.
  return storage ? storage->GetRtfText()->GetRtf() : AnsiString();
}

TEST(OptionPageEditsTest, TheInsertButtonsWorkOnTheHeaderOrFooterEditedLast) {
  OptionsDialogFixture f;
  f.Open();
  f.form->SetActivePageIndex(opStranka);
  auto* page = static_cast<TFStrankaOptionsFrame*>(f.form->PageFrame(opStranka));
  TKXDataObject* copy = f.Copy(opStranka);
  const AnsiString untouched = StoredRtf(copy, "HeaderFirst");
  // No editor has had the focus yet, so there is no place to insert into. The handler is called
  // directly, past its disabled button, and must leave the text as it was.
  page->KXButton1Click();
  EXPECT_EQ(StoredRtf(copy, "HeaderFirst"), untouched);
  EXPECT_FALSE(page->InsertButtons[0]->isEnabled());

  // Taking the focus is what makes this editor the target of the insert buttons, which become
  // enabled with it.
  page->Editors[0]->Editor()->setFocus();
  QTest::keyClicks(page->Editors[0]->Editor(), "Posudek ");
  EXPECT_TRUE(page->InsertButtons[0]->isEnabled());
  page->KXButton4Click();
  page->KXButton5Click();
  // The text is read again from the working copy, because both the typed word and the inserted
  // fields must have reached the stored RTF and not just the editor on screen.
  const AnsiString header = StoredRtf(copy, "HeaderFirst");
  EXPECT_NE(header.find("Posudek"), AnsiString::npos);
  EXPECT_NE(header.find("VYHOTOVENI"), AnsiString::npos);
  EXPECT_NE(header.find("<CISLO_POSUDKU>"), AnsiString::npos) << header;
  // The field's angle brackets must also be shown as plain text in the editor, so they were not
  // taken for markup.
  EXPECT_NE(page->Editors[0]->Editor()->toPlainText().indexOf("<CISLO_POSUDKU>"), -1);

  f.form->CancelButton->Click();
  // Cancel throws the copy away, so the typed word must not be found in the page's option group.
  EXPECT_EQ(StoredRtf(OptionGroup(ogPage), "HeaderFirst").find("Posudek"), AnsiString::npos);
}

// Presses on the ruler, moves the pressed button through the points and lets it go at the last.
void DragOptionsRuler(TWPRuler& ruler, int from, std::initializer_list<int> through) {
  QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(from, 10));
  // The release happens at the last point reached. With no points it happens where the press was,
  // which makes a plain click.
  int at = from;
  for (const int next : through) {
    at = next;
    // The event is built by hand to say what Qt reports during a drag: no button has changed in
    // this event, but the left one is held.
    QMouseEvent move(QEvent::MouseMove, QPointF(at, 10), ruler.mapToGlobal(QPointF(at, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ruler, &move);
  }
  QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(at, 10));
}

// How many columns of the ruler's picture about the point hold a number's or a line's ink,
// above the marks of the tab stops along its bottom.
int InkedRulerColumns(const QImage& picture, int centre, int halfWidth) {
  int columns = 0;
  // The range covers twice the half width plus one column, 11 for a half width of 5, and has to
  // lie inside the picture.
  for (int x = centre - halfWidth; x <= centre + halfWidth; ++x) {
    bool inked = false;
    // The five lowest rows are left out because of the tab marks. One pixel darker than grey level
    // 160 is enough to count the column, and the search in it ends there.
    for (int y = 0; y < picture.height() - 5 && !inked; ++y) inked = qGray(picture.pixel(x, y)) < 160;
    columns += inked ? 1 : 0;
  }
  return columns;
}

// Each header and footer editor has its ruler over it; the editors wrap at the page's text
// width, and a margin dragged on a ruler is the page's margin.
TEST(OptionPageEditsTest, TheHeaderAndFooterEditorsHaveRulersThatSetTheSideMargins) {
  OptionsDialogFixture f;
  f.Open();
  f.form->SetActivePageIndex(opStranka);
  auto* page = static_cast<TFStrankaOptionsFrame*>(f.form->PageFrame(opStranka));
  QApplication::processEvents();
  // Rulers and editors run in parallel, so the ruler at an index belongs to the editor at the same
  // index. The object names do not follow that order, which is why they are written out.
  const char* const names[] = {"WPRuler4", "WPRuler3", "WPRuler5", "WPRuler1"};
  for (std::size_t i = 0; i < page->Rulers.size(); ++i) {
    TWPRuler* ruler = page->Rulers[i];
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->objectName(), names[i]);
    EXPECT_TRUE(ruler->isVisibleTo(page));
    EXPECT_LE(ruler->geometry().bottom(), page->Editors[i]->geometry().top()) << names[i];
    // In this mode lineWrapColumnOrWidth gives pixels, which the width checks below rely on.
    EXPECT_EQ(page->Editors[i]->Editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
  }
  // At 96 dots per inch this is about 37.8 pixels, so 17 cm of text come to about 643 pixels.
  const double perCentimetre = page->logicalDpiX() / 2.54;
  // 21 cm of A4 less the default margins of 2 cm each.
  EXPECT_NEAR(page->Editors[0]->Editor()->lineWrapColumnOrWidth(), 17 * perCentimetre, 1.0);
  SaveShot(page->grab(), "options-page-rulers.png");

  TWPRuler* ruler = page->Rulers[3];
  QWidget* viewport = page->Editors[3]->Editor()->viewport();
  // Both corners are brought to the page's coordinates first. Their difference is where the text
  // begins as seen from the ruler, which is the coordinate the drags and the picture use.
  const int textStart = viewport->mapTo(page, QPoint(0, 0)).x() - ruler->mapTo(page, QPoint(0, 0)).x();
  const int oneCentimetre = int(std::lround(perCentimetre));
  // From the text's edge: a number at every centimetre, a single line at every quarter between.
  const QImage picture = ruler->grab().toImage();
  for (int centimetre = 1; centimetre <= 17; ++centimetre) {
    const double at = textStart + centimetre * perCentimetre;
    // A digit is expected to cover two or more columns, which tells it from a line, whose ink must
    // fill exactly one.
    EXPECT_GE(InkedRulerColumns(picture, int(std::lround(at)), 5), 2) << centimetre << " cm";
    for (const double quarter : {0.25, 0.5, 0.75})
      EXPECT_EQ(InkedRulerColumns(picture, int(std::lround(at - quarter * perCentimetre)), 2), 1)
          << centimetre - quarter << " cm";
  }
  // The hand moves the margin a centimetre in small steps, as a mouse reports it.
  DragOptionsRuler(*ruler, textStart, {textStart + oneCentimetre / 4, textStart + oneCentimetre / 2, textStart + oneCentimetre});
  TKXDataObject* copy = f.Copy(opStranka);
  // The left margin grows from 2 cm to 3. The drag moves by whole pixels, each about 0.026 cm at
  // 96 dots per inch, hence the tolerance, while the right margin must not move at all.
  EXPECT_NEAR(copy->GetDouble("Stranka LO"), 3.0, 0.05);
  EXPECT_DOUBLE_EQ(copy->GetDouble("Stranka PO"), 2.0);
  // The drag was on the last ruler and the width is read from the first editor: 21 less 3 and 2
  // leaves 16 cm.
  EXPECT_NEAR(page->Editors[0]->Editor()->lineWrapColumnOrWidth(), 16 * perCentimetre, 2.0) << "every editor";
  // Just the first three characters are compared, so a value such as 3,01 from the rounding to
  // pixels still passes.
  EXPECT_EQ(f.On<TKXDoubleEdit>(opStranka, "KXDoubleEdit5")->GetText().substr(0, 3), "3,0") << "the edit shows it";

  // The right margin, where the 16 cm of text end now, on another editor's ruler.
  const int textEnd = textStart + int(std::lround(16 * perCentimetre));
  // The right margin grows when it is pulled to the left, so a centimetre inward makes 3 cm of it.
  DragOptionsRuler(*page->Rulers[0], textEnd, {textEnd - oneCentimetre / 3, textEnd - oneCentimetre});
  EXPECT_NEAR(copy->GetDouble("Stranka PO"), 3.0, 0.05);
  EXPECT_NEAR(copy->GetDouble("Stranka LO"), 3.0, 0.05);
  // 21 less two margins of 3 leaves 15 cm, read here from the editor whose ruler was not the one
  // dragged this time.
  EXPECT_NEAR(page->Editors[3]->Editor()->lineWrapColumnOrWidth(), 15 * perCentimetre, 2.0);

  // A margin typed into its box must reach the editors just as a dragged one does: 21 less 3 and 4
  // leaves 14 cm, checked on an editor not measured before.
  TypeAndLeave(f, opStranka, "KXDoubleEdit6", "4", "KXDoubleEdit7");
  EXPECT_NEAR(page->Editors[2]->Editor()->lineWrapColumnOrWidth(), 14 * perCentimetre, 2.0);
}

}  // namespace

namespace {

// The cost method's year items open their pages on the host of "Cenove ukazatele server": a
// first start gives its default, and "Internetové služby" shows it and takes another.
TEST(OptionPageEditsTest, TheInternetPageShowsTheCostIndicatorAddressAndTakesAnother) {
  OptionsDialogFixture f;
  f.Open();
  f.form->SetActivePageIndex(opBrowser);
  auto* address = f.On<TKXStringEdit>(opBrowser, "KXStringEdit8");
  ASSERT_NE(address, nullptr);
  // Nothing has been stored or typed by this test yet, so the text seen here is the default.
  EXPECT_EQ(address->GetText(), "www.ceskestavebnistandardy.cz");
  EXPECT_TRUE(address->isVisibleTo(f.form->PageFrame(opBrowser)));
  // The focus goes to another box of the page so that the new address is stored before Ok is
  // pressed.
  TypeAndLeave(f, opBrowser, "KXStringEdit8", "ukazatele.example.cz", "KXStringEdit7");
  f.form->OkButton->Click();
  EXPECT_EQ(AnsiString(OptionGroup(ogBrowser)->GetString("Cenove ukazatele server")), "ukazatele.example.cz");
}

}  // namespace
