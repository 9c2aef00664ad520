/*
 * Drives the Qt windows around the comparables store without a user: the property card, the search
 * and browser windows, the card pages of the attachments and the place chooser. A window takes its
 * data from SetNextFormData, so that call comes before its construction, and reaches the store
 * through the module the fixture registers. The tests fill fields by item name, press buttons or
 * call the click handlers, and then check modal results, messages and stored cards. Printing and
 * the parcel lookup are replaceable callbacks, which the tests set to lambdas and reset to
 * nullptr.
 */
#include "services/market/forms/DBPorovTrhDetail.h"
#include "services/market/forms/DBPorovTrhSearch.h"
#include "services/market/forms/DpnPlaceChooser.h"
#include "services/market/forms/DpnSearchPanel.h"
#include "Shots.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Acts on the window of the class once the modal loop that shows it has started.
template <class Window>
void WhenShown(std::function<void(Window&)> act) {
  // A zero timer fires only when an event loop runs, so this has to be called before the call that
  // opens the modal window. That call blocks, its loop fires the timer, and act works on the
  // window from inside it. act must also bring the window to close, or the blocked call would not
  // return. It is captured by value because WhenShown has long returned by then.
  QTimer::singleShot(0, [act] {
    // The list of top-level widgets includes hidden ones, hence the test for visibility. Returning
    // at the first match keeps act from running twice and skips the failure below.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) return act(*window);
    ADD_FAILURE() << "the window was not shown";
  });
}

void Photo(TKXDataObject& card, const char* item, const std::string& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  card.GetFile(item)->SetStream(&stream);
  card.GetFile(item)->ChangeName("foto.jpg");
}

// The area is added to the price, so a card of 120 m² costs 3,000,120 and an unchanged price can
// be told from an edited one. The two photos let a test see whether it got the whole card or only
// a search result.
std::unique_ptr<TKXDataClassObject> DpnCard(std::uint32_t type, double area, const char* street) {
  auto card = std::make_unique<TKXDataClassObject>(&DC_DPN_ITEM);
  card->SetDword("Typ nemovitosti", type);
  card->SetDword("Obec", 554782);
  card->SetDouble("Zapocitatelna plocha", area);
  card->SetDouble("Kupni cena", 3'000'000 + area);
  card->SetString("Nemovitost.Ulice", street);
  card->SetString("Datum zaznamu", "2.2.2026");
  Photo(*card, "Main foto", "hlavni");
  Photo(*card, "Foto 2", "druha");
  return card;
}

// Selects by the code kept as item data, so captions and their order do not matter. An unknown
// code gives index -1, which leaves the box without a selection.
void Pick(QComboBox* box, std::uint32_t code) { box->setCurrentIndex(box->findData(code)); }

// Saves the window's picture for a look at it.
void Look(QWidget& window, const char* name) {
  // The window is shown and its pending events are handled first, so that layout and painting are
  // done when the picture is taken.
  window.show();
  QApplication::processEvents();
  SaveShot(window.grab(), QString("taxaro-dpn-%1.png").arg(name));
}

// The order of the members matters: module is built from folder.Path(), so folder is declared
// before it and destroyed after it. The destructor body runs before the members go, so the module
// is unregistered while it still exists.
class DpnWindowsTest : public ::testing::Test {
 protected:
  DpnWindowsTest() : module(folder.Path()) { SetDataModuleDPN(&module); }
  ~DpnWindowsTest() override { SetDataModuleDPN(nullptr); }

  TempDir folder;
  TDataModuleDPN module;
  MessageSink messages;
};

TEST_F(DpnWindowsTest, TheCardStoresANewPropertyOnlyWithATypeAndAPrice) {
  TKXDataClassObject card(&DC_DPN_ITEM);
  SetNextFormData(&card, nullptr);
  auto* form = new TFDBPorovTrhDetail;
  // Mode 0 is a new card, which saving inserts; mode 1, used further down, is a stored card, which
  // saving replaces. The caption of the save button differs accordingly.
  form->SetMode(0);
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Karta porovnatelné nemovité věci"));
  EXPECT_EQ(form->SaveButton()->text(), QString::fromUtf8("Uložit do databáze"));
  const QStringList tabs = {"Základní údaje", "Stavba", "Plochy", "Okolí", "Fotografie", "Popis"};
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(form->Tabs()->tabText(i), tabs[i]);
  for (int i = 0; i < form->Tabs()->count(); ++i) {
    form->Tabs()->setCurrentIndex(i);
    Look(*form, QString("card-%1").arg(i).toUtf8().constData());
  }

  EXPECT_FALSE(form->SaveCard());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vyplňte typ nemovitosti a kupní nebo obvyklou cenu."_cp);
  Pick(static_cast<QComboBox*>(form->Field("Typ nemovitosti")), 4);
  EXPECT_FALSE(form->Tabs()->isTabVisible(1)) << "a parcel has no building";
  Pick(static_cast<QComboBox*>(form->Field("Typ nemovitosti")), 1);
  EXPECT_TRUE(form->Tabs()->isTabVisible(1));
  static_cast<QLineEdit*>(form->Field("Obvykla cena"))->setText("0,5");
  EXPECT_FALSE(form->SaveCard()) << "a price below 1 is no price";
  // The spaces only group the digits: the text is read as 2,500,000, just as the comma above made
  // 0.5.
  static_cast<QLineEdit*>(form->Field("Obvykla cena"))->setText("2 500 000");
  static_cast<QLineEdit*>(form->Field("Nemovitost.Ulice"))->setText(QString::fromUtf8("Dlouhá"));
  // Every box is set, and only "plyn" is ticked, so the stored mask holds that single bit, the 4
  // expected below.
  for (QCheckBox* bit : form->Field("Pripojky")->findChildren<QCheckBox*>()) bit->setChecked(bit->text() == "plyn");
  EXPECT_TRUE(form->SaveCard());
  EXPECT_EQ(form->GetModalResult(), 1);
  EXPECT_EQ(card.GetDword("NemovitostId"), 1u) << "the caller gets the new id";
  std::unique_ptr<TKXDataClassObject> stored = module.Store().LoadDetail(1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetDouble("Obvykla cena"), 2'500'000);
  EXPECT_EQ(stored->GetDword("Typ nemovitosti"), 1u);
  EXPECT_EQ(stored->GetDword("Pripojky"), 4u);
  EXPECT_EQ(stored->GetString("Nemovitost.Ulice"), "Dlouhá"_cp);
  delete form;
}

TEST_F(DpnWindowsTest, ClosingAnEditedCardAsksWhetherToStoreIt) {
  auto card = DpnCard(1, 120, "Dlouhá"_cp);
  module.Store().Insert(*card);
  // The order of the answers matters. Cancel and no must leave the stored 3,000,120 alone, so each
  // round loads an unedited card, and only the last answer, yes, changes the price to 4,000,000.
  for (int answer : {IDCANCEL, IDNO, IDYES}) {
    std::unique_ptr<TKXDataClassObject> detail = module.Store().LoadDetail(1);
    SetNextFormData(detail.get(), nullptr);
    auto* form = new TFDBPorovTrhDetail;
    form->SetMode(1);
    EXPECT_EQ(form->SaveButton()->text(), QString::fromUtf8("Uložit změny"));
    EXPECT_FALSE(form->IsEdited()) << "a card only shown is not edited";
    static_cast<QLineEdit*>(form->Field("Kupni cena"))->setText("4 000 000");
    // The reply is prepared beforehand because CloseQuery shows the question and acts on the
    // answer within one call.
    messages.Answer(answer);
    const std::size_t asked = messages.Shown().size();
    // Both yes and no let the window close; only cancel keeps it open.
    EXPECT_EQ(form->CloseQuery(), answer != IDCANCEL);
    ASSERT_EQ(messages.Shown().size(), asked + 1);
    EXPECT_EQ(messages.Shown().back().text, "Uložit změny do databáze?"_cp);
    EXPECT_EQ(module.Store().LoadDetail(1)->GetDouble("Kupni cena"), answer == IDYES ? 4'000'000 : 3'000'120);
    delete form;
  }
  EXPECT_EQ(module.Store().Count(), 1u) << "edits replace the card";
  EXPECT_EQ(module.Store().LoadDetail(1)->GetFile("Foto 2")->GetFile()->Bytes(), "druha") << "with its photos";
}

// "Tisk" prints what the window shows, an unsaved price included, with the card's photos, and
// the card itself stays as given until it is stored; without a printer there is no "Tisk".
TEST_F(DpnWindowsTest, PrintingTakesTheCardAsShownAndLeavesTheCardUntouched) {
  auto card = DpnCard(1, 120, "Dlouhá"_cp);
  SetNextFormData(card.get(), nullptr);
  auto* plain = new TFDBPorovTrhDetail;
  // isVisibleTo tells whether the button would appear if its window were shown, which works here
  // although the window has not been shown.
  EXPECT_FALSE(plain->PrintButton()->isVisibleTo(plain));
  delete plain;

  std::vector<std::pair<double, std::string>> printed;
  // The callback notes the price and the photo's bytes during the call, so the checks below do not
  // need the printed object afterwards.
  SetDpnCardPrinter([&](TKXDataObject& shown, QWidget* parent) {
    EXPECT_NE(parent, nullptr);
    printed.emplace_back(shown.GetDouble("Kupni cena"), shown.GetFile("Foto 2")->GetFile()->Bytes());
  });
  SetNextFormData(card.get(), nullptr);
  auto* form = new TFDBPorovTrhDetail;
  form->SetMode(1);
  ASSERT_TRUE(form->PrintButton()->isVisibleTo(form));
  EXPECT_EQ(form->PrintButton()->text(), "Tisk");
  Look(*form, "card-print");
  static_cast<QLineEdit*>(form->Field("Kupni cena"))->setText("4 000 000");
  form->PrintButton()->click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], std::make_pair(4'000'000.0, std::string("druha")));
  EXPECT_EQ(card->GetDouble("Kupni cena"), 3'000'120) << "printing stores nothing";
  // Printing does not count as storing: the new price is still an unsaved edit.
  EXPECT_TRUE(form->IsEdited());
  // The lambda refers to the local list, so it is taken out before that list goes away.
  SetDpnCardPrinter(nullptr);
  delete form;
}

TEST_F(DpnWindowsTest, TheSearchWindowHandsOverTheMarkedResultsWithTheirWholeCards) {
  for (auto [type, area] : {std::pair{1u, 120.0}, {1u, 140.0}, {2u, 60.0}}) module.Store().Insert(*DpnCard(type, area, "x"));
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  criteria.SetDword("Typ nemovitosti", 1);
  criteria.SetDword("Obec", 554782);
  criteria.SetInt32("Stav", -1);
  SetNextFormData(&criteria, nullptr);
  auto* form = new TFDBPorovTrhSearch;
  form->Prepare();
  EXPECT_TRUE(form->Panel()->Tick("Typ nemovitosti")->isChecked()) << "a filled type is ticked";
  EXPECT_TRUE(form->Panel()->Tick("Obec")->isChecked());
  EXPECT_FALSE(form->Panel()->Tick("UPlocha")->isChecked());
  // With the type ticked only the two houses would be found. The municipality stays ticked, and
  // all three cards lie in it.
  form->Panel()->Tick("Typ nemovitosti")->setChecked(false);
  form->Panel()->Search();
  QTableWidget* results = form->Panel()->Results();
  ASSERT_EQ(results->rowCount(), 3);
  Look(*form, "search");
  // Column 0 carries the marks. Leaving out the row in the middle shows that each mark reaches the
  // result of its own row.
  results->item(0, 0)->setCheckState(Qt::Checked);
  results->item(2, 0)->setCheckState(Qt::Checked);
  // Taking the results over carries the ticks into "Vyber", completes the marked results with
  // their whole cards and sets modal result 1. The caller finds them in the "Seznam" list of the
  // criteria object it passed in.
  form->PrevzitClick();
  EXPECT_EQ(form->GetModalResult(), 1);
  TKXList* list = criteria.GetList("Seznam");
  ASSERT_EQ(list->GetCount(), 3);
  int taken = 0;
  for (std::uint16_t i = 0; i < 3; ++i) {
    auto* result = dynamic_cast<TKXDataObject*>(list->GetItem(i));
    const bool marked = i != 1;
    EXPECT_EQ(result->GetBool("Vyber"), marked) << i;
    auto* detail = static_cast<TKXDataObject*>(result->GetPointer("Detail"));
    EXPECT_EQ(detail != nullptr, marked) << i;
    if (!marked) continue;
    ++taken;
    EXPECT_EQ(detail->GetFile("Foto 2")->GetFile()->Bytes(), "druha") << "the whole card with its photos";
    EXPECT_EQ(result->GetFile("Foto 2")->GetFile()->Bytes(), "druha");
  }
  EXPECT_EQ(taken, 2);
  // The results belong to the module, so the list lets go of them before criteria is destroyed.
  list->Clear(false);
  delete form;
}

TEST_F(DpnWindowsTest, CancellingTheSearchMarksNothing) {
  module.Store().Insert(*DpnCard(1, 120, "x"));
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  SetNextFormData(&criteria, nullptr);
  auto* form = new TFDBPorovTrhSearch;
  // The criteria are empty, so nothing narrows the search and the one card is listed.
  form->Panel()->Search();
  ASSERT_EQ(form->Panel()->Results()->rowCount(), 1);
  form->Panel()->Results()->item(0, 0)->setCheckState(Qt::Checked);
  // The row is ticked in the table at this point; cancelling must not let that tick through to
  // "Vyber", and the modal result is 2 instead of the 1 for taking over.
  form->ZrusitClick();
  EXPECT_EQ(form->GetModalResult(), 2);
  EXPECT_FALSE(dynamic_cast<TKXDataObject*>(criteria.GetList("Seznam")->GetItem(0))->GetBool("Vyber"));
  criteria.GetList("Seznam")->Clear(false);
  delete form;
}

TEST_F(DpnWindowsTest, TheBrowserAddsEditsAndDeletesCards) {
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  SetNextFormData(&criteria, nullptr);
  auto* form = new TFDBPorovEdit;
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Databáze porovnatelných nemovitostí"));
  for (const char* caption : {"Nový záznam", "Karta", "Smazat", "Zavřít"}) {
    bool found = false;
    for (QPushButton* button : form->findChildren<QPushButton*>()) found |= button->text() == QString::fromUtf8(caption);
    EXPECT_TRUE(found) << caption;
  }
  for (const char* street : {"Dlouhá", "Krátká"}) {
    // NovyClick below blocks while the card window is open, so what to do in that window is queued
    // first. The click on the save button stores the card and ends the window, which lets
    // NovyClick return.
    WhenShown<TFDBPorovTrhDetail>([street](TFDBPorovTrhDetail& card) {
      EXPECT_EQ(card.Mode(), 0);
      Pick(static_cast<QComboBox*>(card.Field("Typ nemovitosti")), 2);
      static_cast<QLineEdit*>(card.Field("Kupni cena"))->setText("1 800 000");
      static_cast<QLineEdit*>(card.Field("Nemovitost.Ulice"))->setText(QString::fromUtf8(street));
      card.SaveButton()->click();
    });
    form->NovyClick();
  }
  QTableWidget* results = form->Panel()->Results();
  ASSERT_EQ(results->rowCount(), 2) << "the new cards are listed";
  Look(*form, "browser");

  // The newest card is listed first, so row 0 is "Krátká" with id 2 and row 1 is "Dlouhá" with id
  // 1.
  results->setCurrentCell(1, 1);
  WhenShown<TFDBPorovTrhDetail>([](TFDBPorovTrhDetail& card) {
    EXPECT_EQ(card.Mode(), 1);
    EXPECT_EQ(static_cast<QLineEdit*>(card.Field("Nemovitost.Ulice"))->text(), QString::fromUtf8("Dlouhá"));
    static_cast<QLineEdit*>(card.Field("Kupni cena"))->setText("1 900 000");
    card.SaveButton()->click();
  });
  // Opens the card of the current row, with no row ticked; deleting, further down, goes by the
  // ticks instead.
  form->KartaClick();
  EXPECT_EQ(module.Store().LoadDetail(1)->GetDouble("Kupni cena"), 1'900'000);

  results->item(0, 0)->setCheckState(Qt::Checked);
  messages.Answer(IDNO);
  form->SmazatClick();
  EXPECT_EQ(messages.Shown().back().text, "Opravdu chcete smazat vybrané záznamy z databáze?"_cp);
  EXPECT_EQ(module.Store().Count(), 2u) << "not without a yes";
  // Ticked anew, so this round does not depend on whether the refused one kept the mark.
  results->item(0, 0)->setCheckState(Qt::Checked);
  messages.Answer(IDYES);
  form->SmazatClick();
  EXPECT_EQ(module.Store().Count(), 1u);
  EXPECT_TRUE(module.Store().LoadDetail(1)) << "the newest, listed first, went";
  EXPECT_EQ(results->rowCount(), 1);
  criteria.GetList("Seznam")->Clear(false);
  delete form;
}

// The database window's numbers are typed as into every number box of the program: one that
// does not evaluate is refused with the box's message, in its box, and nothing is searched; an
// expression counts for its value.
TEST_F(DpnWindowsTest, TheBrowserRefusesACriterionThatIsNoNumber) {
  for (double area : {60.0, 120.0, 140.0}) module.Store().Insert(*DpnCard(1, area, "x"));
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  SetNextFormData(&criteria, nullptr);
  auto* form = new TFDBPorovEdit;
  form->show();
  // Qt reports a focus widget only for the active window, so the focus check below needs this form
  // shown and active.
  QApplication::setActiveWindow(form);
  TDpnSearchPanel& panel = *form->Panel();
  // The whole text has to be a number: "12a" and "1,5,5" begin like one and are refused all the
  // same. The boxes are looked up by their object names, and "Tolerance" is checked like the
  // criteria.
  const struct {
    const char* box;
    const char* typed;
  } refused[] = {{"UPlocha", "abc"}, {"ZPlocha", "12a"}, {"PPlocha", "1,5,5"},
                 {"Druh nemovitosti", "dva"}, {"Pocet", "x"}, {"Tolerance", "%"}};
  for (const auto& entry : refused) {
    SCOPED_TRACE(entry.box);
    QLineEdit* box = panel.findChild<QLineEdit*>(entry.box);
    ASSERT_NE(box, nullptr);
    const QString before = box->text();
    box->setText(entry.typed);
    // Emptied by hand, so a row seen after the click could only come from a search.
    panel.Results()->setRowCount(0);
    const std::size_t shown = messages.Shown().size();
    panel.SearchButton()->click();
    ASSERT_EQ(messages.Shown().size(), shown + 1);
    // rfind with position 0 tests whether the message begins with this text; more may follow it.
    EXPECT_EQ(messages.Shown().back().text.rfind("Zapsaný údaj není platné číslo"_cp, 0), 0u)
        << messages.Shown().back().text;
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
    EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(QApplication::focusWidget(), box) << "the box to correct has the focus";
    EXPECT_EQ(box->text(), QString(entry.typed)) << "what was typed stays";
    EXPECT_EQ(panel.Results()->rowCount(), 0) << "nothing was searched";
    // Without the old text back in place, the next round would be refused because of this box and
    // not its own.
    box->setText(before);
  }
  panel.Tick("UPlocha")->setChecked(true);
  // 2*60 gives 120, and 10 % either way makes 108 to 132: the card of 120 m² is inside, those of
  // 60 and 140 are outside.
  panel.Edit("UPlocha")->setText("2*60");
  panel.findChild<QLineEdit*>("Tolerance")->setText("10");
  const std::size_t shown = messages.Shown().size();
  panel.SearchButton()->click();
  EXPECT_EQ(messages.Shown().size(), shown);
  EXPECT_EQ(panel.Results()->rowCount(), 1) << "the card of 120 m² within a tenth of 2*60";
  criteria.GetList("Seznam")->Clear(false);
  delete form;
}

}  // namespace

#include "services/market/forms/DpnCardPages.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/wp/RtfStorage.h"

#include <QBuffer>
#include <QImage>

namespace {

// Encodes a real picture in memory, since the card page has to decode it into a pixmap; the short
// texts used as photos elsewhere here would not do.
std::string JpegOf(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG");
  return bytes.toStdString();
}

// A kind-61 page of the attachments whose "DataDPN" is the comparable, shown as the attachment
// window shows it: the page handed to the frame as its owner's frame data.
QWidget* ShowCardPage(TKXForm& owner, TKXDataObject& page, bool land) {
  // The owner's frame data is set only around MakeDpnCardFrame and cleared right after it, so the
  // frame has to pick up its page while it is being made.
  owner.SetFrameData(&owner, &page, nullptr);
  QWidget* frame = MakeDpnCardFrame(land, &owner);
  owner.SetFrameData(nullptr, nullptr, nullptr);
  return frame;
}

TEST(DpnCardPagesTest, ABuildingsAndAParcelsCardShowTheirComparable) {
  // Buildings and parcels are records of different classes with different item names, "Cena" and
  // "Plocha" against "Realiz_cena" and "Vymera", so each page looks up its own set. The unit
  // prices fit the rest: 4,500,000 / 150 = 30,000 and 600,000 / 800 = 750.
  TKXDataClassObject building(&DC_POROV_TRH_ITEM);
  building.SetString("Nazev", "Rodinný dům v Dlouhé"_cp);
  building.SetString("Lokalita", "Staré Město"_cp);
  building.SetDouble("Cena", 4'500'000);
  building.SetDouble("Plocha", 150);
  building.SetDouble("JCena", 30'000);
  Photo(building, "Main foto", JpegOf(400, 300));
  TWPRtfStorage description;
  description.GetRtfText()->SetRtf("{\\rtf1 Dům po rekonstrukci}"_cp);
  building.SetRichText("Popis", &description);
  TKXDataClassObject parcel(&DC_POROV_POZEMEK_PM);
  parcel.SetString("Nazev", "Zahrada"_cp);
  parcel.SetString("PC", "1234/5");
  parcel.SetDouble("Realiz_cena", 600'000);
  parcel.SetDouble("Vymera", 800);
  parcel.SetDouble("Realiz_jedn_cena", 750);

  for (bool land : {false, true}) {
    TKXDataClassObject page(&DC_SOUBOR);
    page.SetByte("Druh podkladu", 61);
    page.SetBool("IsDPN", true);
    page.SetBool("IsPozemek", land);
    page.SetDataObject("DataDPN", land ? &parcel : &building);
    // Declared after page, so the form is destroyed before the record its frame was made from.
    TKXForm owner;
    auto* card = dynamic_cast<TDpnCardPage*>(ShowCardPage(owner, page, land));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->objectName(), land ? "FDPNPozLayoutFrame" : "FDPNemLayoutFrame");
    if (land) {
      EXPECT_EQ(card->Value("Nazev")->text(), QString::fromUtf8("Zahrada"));
      EXPECT_EQ(card->Value("PC")->text(), "1234/5");
      const QString price = card->Value("Realiz_cena")->text();
      // Only the two ends of the price are compared, so it does not matter which kind of space
      // separates the thousands.
      EXPECT_TRUE(price.startsWith("600") && price.endsWith(QString::fromUtf8("000 Kč"))) << price.toStdString();
      EXPECT_TRUE(card->Value("Vymera")->text().startsWith("800"));
      EXPECT_TRUE(card->Photo()->pixmap().isNull()) << "no photo, no picture";
    } else {
      EXPECT_EQ(card->Value("Lokalita")->text(), QString::fromUtf8("Staré Město"));
      EXPECT_TRUE(card->Value("Plocha")->text().startsWith("150,00"));
      EXPECT_FALSE(card->Photo()->pixmap().isNull());
      EXPECT_TRUE(card->Value("Popis")->text().contains(QString::fromUtf8("po rekonstrukci")));
    }
    owner.resize(720, 560);
    card->resize(720, 560);
    Look(owner, land ? "page-parcel" : "page-building");
  }
}

}  // namespace

#include "services/market/DpnParcelLocation.h"

namespace {

TEST_F(DpnWindowsTest, ThePositionComesFromTheParcelOfTheArea) {
  TKXDataClassObject card(&DC_DPN_ITEM);
  card.SetDword("KU", 727181);
  card.SetString("Parcelni cislo", "st. 120/3");
  SetNextFormData(&card, nullptr);
  auto* form = new TFDBPorovTrhDetail;
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, int>> asked;
  // Takes the place of the real lookup: it notes what it was asked and returns a fixed position,
  // or, for division 9, a message and no position. That gives the test one success and one failure
  // without a network.
  SetDpnParcelLocator([&](std::uint32_t area, const DpnParcelNumber& number, AnsiString& message) -> std::optional<GeoPosition> {
    asked.emplace_back(area, number.stem, number.division, number.kind);
    if (number.division == 9) {
      message = "Parcela nebyla nalezena."_cp;
      return std::nullopt;
    }
    return GeoPosition{50.087451, 14.420671};
  });
  form->LocateButton()->click();
  ASSERT_EQ(asked.size(), 1u);
  // "st. 120/3" arrives already parsed as stem 120, division 3 and kind 2, the kind that the
  // prefix "st." stands for.
  EXPECT_EQ(asked[0], std::make_tuple(727181u, 120u, 3u, 2));
  EXPECT_EQ(static_cast<QLineEdit*>(form->Field("GPSLat"))->text(), "50,087451");
  EXPECT_EQ(static_cast<QLineEdit*>(form->Field("GPSLon"))->text(), "14,420671");
  static_cast<QLineEdit*>(form->Field("Parcelni cislo"))->setText("120/9");
  form->LocateButton()->click();
  EXPECT_EQ(messages.Shown().back().text, "Parcela nebyla nalezena."_cp);
  EXPECT_EQ(static_cast<QLineEdit*>(form->Field("GPSLat"))->text(), "50,087451") << "a failure changes nothing";
  // This text has no parcel number in it, so the window asks for one itself and the locator is not
  // called; the count of calls stays at 2.
  static_cast<QLineEdit*>(form->Field("Parcelni cislo"))->setText("bez čísla");
  form->LocateButton()->click();
  EXPECT_EQ(messages.Shown().back().text, "Vyplňte katastrální území a parcelní číslo."_cp);
  EXPECT_EQ(asked.size(), 2u);
  // The lambda writes to the local list of calls, so the locator is reset before that list goes
  // away.
  SetDpnParcelLocator(nullptr);
  delete form;
}

}  // namespace

namespace {

// The place comes from the program's lexicon: each level lists what lies in the one above, and
// the chosen names go into the card.
TEST(DpnPlaceChooserTest, EachLevelListsThePlacesOfTheOneAbove) {
  QWidget holder;
  TDpnPlaceChooser place(&holder);
  // Level 1 has a single entry before a region is chosen, so a count of 1 means no places to
  // choose from, and index 1 is the first real place.
  ASSERT_GT(place.Level(0)->count(), 1) << "the regions";
  EXPECT_EQ(place.Level(1)->count(), 1) << "no district before a region";
  const int praha = place.Level(0)->findText(QString::fromUtf8("Hlavní město Praha"));
  ASSERT_GE(praha, 0);
  // Choosing an entry fills the level below at once, so the levels have to be set from the top
  // down, each one checked before it is used.
  place.Level(0)->setCurrentIndex(praha);
  ASSERT_GT(place.Level(1)->count(), 1);
  place.Level(1)->setCurrentIndex(1);
  ASSERT_GT(place.Level(2)->count(), 1);
  place.Level(2)->setCurrentIndex(1);
  ASSERT_GT(place.Level(3)->count(), 1);
  place.Level(3)->setCurrentIndex(1);
  TKXDataClassObject card(&DC_DPN_ITEM);
  // Besides the names, the code of the cadastral area is written twice, under "KU" and "Kód KU",
  // and the two must agree.
  place.Write(card, true);
  EXPECT_EQ(card.GetString("NazevKraje"), "Hlavní město Praha"_cp);
  EXPECT_NE(card.GetDword("KU"), 0u);
  EXPECT_EQ(card.GetDword("Kód KU"_cp), card.GetDword("KU"));
  EXPECT_FALSE(card.GetString("NazevKU").IsEmpty());
  // A second chooser does the reading, so the place can only come from the card and not from what
  // the first one still holds.
  TDpnPlaceChooser again(&holder);
  again.Read(card);
  EXPECT_EQ(again.Level(3)->currentText(), place.Level(3)->currentText()) << "a stored place reads back";
}

}  // namespace

namespace {

// A card has one name: one made from a comparable carries "Nazev", the comparisons take
// "Nemovitost.Nazev"; the card shows either and stores both.
TEST_F(DpnWindowsTest, TheCardsNameIsTheOneTheComparisonsTake) {
  TKXDataClassObject card(&DC_DPN_ITEM);
  // Only "Nazev" is filled, so the window has to fall back on it for its field "Nemovitost.Nazev".
  card.SetString("Nazev", "Chata u lesa"_cp);
  // A type and a price are needed as well, because SaveCard refuses a card without them.
  card.SetDword("Typ nemovitosti", 6);
  card.SetDouble("Kupni cena", 900'000);
  SetNextFormData(&card, nullptr);
  auto* form = new TFDBPorovTrhDetail;
  auto* name = static_cast<QLineEdit*>(form->Field("Nemovitost.Nazev"));
  EXPECT_EQ(name->text(), QString::fromUtf8("Chata u lesa"));
  // Showing the name from the other item must not count as an edit, or closing an untouched card
  // would ask whether to store it.
  EXPECT_FALSE(form->IsEdited());
  EXPECT_TRUE(form->SaveCard());
  std::unique_ptr<TKXDataClassObject> stored = module.Store().LoadDetail(1);
  EXPECT_EQ(stored->GetString("Nemovitost.Nazev"), "Chata u lesa"_cp);
  EXPECT_EQ(stored->GetString("Nazev"), "Chata u lesa"_cp);
  delete form;
}

}  // namespace
