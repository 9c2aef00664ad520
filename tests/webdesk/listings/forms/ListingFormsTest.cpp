/*
 * Drives the real-estate and the car form from portal button to finished record, with fake browser
 * controls and readers written by the tests. A reader fills the form's Panel, the form shows the
 * Panel in its widgets, the add button turns the widgets into an entry of Items, and
 * GetNemovitosti or GetCars hands the entries over as a null-terminated list for the caller to
 * free. Both forms live in global pointers, which the wait step and the tests share; the fixture
 * deletes them after each test. Photos are fetched from a loopback server, and a test that needs
 * one skips itself when the server is not running.
 */
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "tests/webdesk/listings/forms/FakeEdgeBrowser.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/ListingRecords.h"
#include "webdesk/listings/forms/FWebDeskCar.h"
#include "webdesk/listings/forms/FWebDeskRE.h"
#include "webdesk/listings/forms/ListingReaders.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

extern "C" {
// Declares a function through its type, with C linkage; no variable is defined, and the calls
// below link to the real entry point.
webdesk_abi::GetNemovitosti GetNemovitosti;
webdesk_abi::GetCars GetCars;
}

namespace {

// Encodes a plain 160 by 120 picture in memory, so that a test can compare the downloaded bytes
// with the very bytes it served.
QByteArray ListingFormPicture(const char* format, QColor colour) {
  QImage image(160, 120, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The windows as a person sees them, written when TAXARO_LISTING_SHOTS names a folder.
void SaveListingShot(QWidget* widget, const char* name) {
  // Unset and empty are treated alike: no folder, no pictures, and the tests run the same way.
  const QString folder = qEnvironmentVariable("TAXARO_LISTING_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  widget->grab().save(folder + "/" + name + ".png");
}

void SaveListingMenuShot(QMenu* menu, const char* name) {
  // popup returns at once, where exec would block until a choice is made. The events are processed
  // so that the menu is laid out before it is grabbed.
  menu->popup(QPoint(0, 0));
  QApplication::processEvents();
  SaveListingShot(menu, name);
  menu->hide();
}

// The forms on fake browser controls; a navigation completes at its next wait step, and the
// photos come from a loopback server that the test's authority signs.
class ListingFormsTest : public LocalHttpsServerSuite {
 protected:
  ListingFormsTest()
      : previousMaker_(SetEdgeBrowserMakerForTests([](QWidget* parent) { return new FakeEdgeBrowser(parent); })),
        previousStep_(SetWaitStepForTests([](int) {
          // The pointers are read at each step, not when the hook is set, as the forms are created
          // later. MainBrowser gives null for a form that does not exist, and the step then passes
          // over it.
          for (FakeEdgeBrowser* browser : {MainBrowser(FWebDeskRE), MainBrowser(FWebDeskCar)})
            if (browser) browser->Complete(true, 0);
        })) {}
  // Forms go first, while their hooks still stand. The readers set by the tests hold references to
  // locals of a finished test, so they are removed here. This covers kind 1 and the gallery; a
  // test that sets another kind has to remove it itself.
  ~ListingFormsTest() override {
    delete FWebDeskRE;
    delete FWebDeskCar;
    SetRealEstateReader(1, nullptr);
    SetPortalAGalleryReader(nullptr);
    SetCarReader(1, nullptr);
    SetWaitStepForTests(previousStep_);
    SetEdgeBrowserMakerForTests(previousMaker_);
    // Null means that SetUp replaced nothing, because the server was not running.
    if (previousTransport_) SetHttpsTransport(previousTransport_);
  }
  void SetUp() override {
    // A missing server does not skip the test here, so the tests without photos still run; the
    // others check Running themselves.
    if (server_->Running()) previousTransport_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
  }

  template <typename Form>
  static FakeEdgeBrowser* MainBrowser(Form* form) {
    // The cast holds because the fixture's maker builds the forms' controls as FakeEdgeBrowser. A
    // template serves both form classes, which each have an EdgeBrowser1.
    return form ? static_cast<FakeEdgeBrowser*>(form->EdgeBrowser1) : nullptr;
  }
  static TFWebDeskRE& RealEstate() {
    // The form is created on first use and kept in the global, where the wait step looks for it.
    // Tests must come through here, so that the fake maker is already set.
    if (!FWebDeskRE) FWebDeskRE = new TFWebDeskRE();
    return *FWebDeskRE;
  }
  static TFWebDeskCar& Car() {
    if (!FWebDeskCar) FWebDeskCar = new TFWebDeskCar();
    return *FWebDeskCar;
  }
  QString Url(const std::string& path) const { return QString::fromStdString(server_->Url(path)); }

  TEdgeBrowserMaker previousMaker_;
  TWaitStep previousStep_;
  std::shared_ptr<HttpsTransport> previousTransport_;
  MessageSink messages;
};

// Sets the room the navigation toolbar leaves on the top bar.
template <typename Form>
void GiveListingBarRoom(Form& form, int room) {
  // The form is shown first, since isVisible is false for a child of a hidden window. The two
  // constants are the width the portal buttons do not get: a room of 700 needs a form 1313 wide,
  // and the bar test checks the 700 against the panels' real widths.
  form.show();
  form.resize(room + 597 + 16, 700);
  QApplication::processEvents();
}

TEST_F(ListingFormsTest, TheRealEstateBarMovesTheButtonsThatDoNotFitIntoItsOverflowMenu) {
  TFWebDeskRE& form = RealEstate();
  ASSERT_EQ(form.PortalButtons.size(), 11u);
  const int lefts[] = {10, 110, 210, 310, 410, 510, 610, 710, 810, 910, 1010};
  // Buttons and overflow items are parallel lists: the same index is the same portal, and the item
  // takes its text from the button's tooltip.
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(form.PortalButtons[i]->geometry(), QRect(lefts[i], 4, 100, 30)) << i;
    EXPECT_EQ(form.PortalItems[i]->text(), form.PortalButtons[i]->toolTip());
  }
  EXPECT_EQ(form.NextButton->text(), "další ...");
  // The last button ends at 1010 + 100 = 1110, so a room of 1200 holds the whole row and needs no
  // overflow button.
  GiveListingBarRoom(form, 1200);
  EXPECT_FALSE(form.NextButton->isVisible());
  for (QPushButton* button : form.PortalButtons) EXPECT_TRUE(button->isVisible());
  SaveListingShot(&form, "realestate-wide");

  GiveListingBarRoom(form, 700);
  EXPECT_EQ(form.TopPanelIn->width() - form.NavigatePanel->width(), 700);
  // A portal is either on the bar or in the menu, never in both. Index 5 would end at 610, inside
  // the 700, yet it moves to the menu too: the overflow button takes its place at 510.
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(form.PortalButtons[i]->isVisible(), i < 5) << i;
    EXPECT_EQ(form.PortalItems[i]->isVisible(), i >= 5) << i;
  }
  EXPECT_TRUE(form.NextButton->isVisible());
  EXPECT_EQ(form.NextButton->x(), 510);
  SaveListingShot(&form, "realestate-narrow");
  SaveListingMenuShot(form.NextPopupMenu, "realestate-overflow-menu");

  // An overflow item navigates like its button: portal H opens its sold properties.
  form.PortalItems[3]->setVisible(true);
  // Item 3 was hidden at this width because its button is on the bar. Qt disables a hidden action
  // and ignores its trigger, so it had to be made visible first.
  form.PortalItems[3]->trigger();
  EXPECT_EQ(MainBrowser(&form)->navigated.back(), "https://www.century21.cz/prodane");
  form.PortalItems[5]->trigger();
  EXPECT_EQ(MainBrowser(&form)->navigated.back(), "https://www.realingo.cz/");
}

TEST_F(ListingFormsTest, PortalsGAndFPassTheirPageThroughTheSecondControl) {
  TFWebDeskRE& form = RealEstate();
  auto* second = static_cast<FakeEdgeBrowser*>(form.EdgeBrowser2);
  // This button sends both controls to the portal: the main one and the second one, which is to
  // pass the page on.
  form.PortalButtons[7]->click();
  EXPECT_EQ(MainBrowser(&form)->navigated.back(), "https://www.remax-czech.cz/");
  ASSERT_EQ(second->navigated.size(), 1u);
  EXPECT_EQ(second->navigated[0], "https://www.remax-czech.cz/");
  // Puts an address at the end of the second control's history, as if it had been led elsewhere.
  // When that control completes, the form sends the main control to where the second one ended.
  second->navigated.push_back("https://www.remax-czech.cz/souhlas-hotov");
  second->Complete(true, 0);
  EXPECT_EQ(MainBrowser(&form)->navigated.back(), "https://www.remax-czech.cz/souhlas-hotov");
  // A failure of the second control is reported by the form in the same words as one of the main
  // control.
  second->Complete(false, 12);
  EXPECT_EQ(form.NavigationError, "Chyba č. 12");
  form.PortalButtons[0]->click();
  // Still two entries, the first navigation and the pushed address: this portal leaves the second
  // control alone.
  EXPECT_EQ(second->navigated.size(), 2u);
}

TEST_F(ListingFormsTest, TheCarBarKeepsThreePortalsInARoomOf450) {
  TFWebDeskCar& form = Car();
  ASSERT_EQ(form.PortalButtons.size(), 6u);
  // The last button stands at 509, one pixel off the pitch of 100 that the others keep.
  const int lefts[] = {10, 110, 210, 310, 410, 509};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(form.PortalButtons[i]->x(), lefts[i]);
  EXPECT_NE(form.findChild<QToolButton*>("SettingsButton"), nullptr);
  GiveListingBarRoom(form, 450);
  // Index 3 would end at 410 and fit into 450, but as on the other form the overflow button takes
  // the place, here 310.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(form.PortalButtons[i]->isVisible(), i < 3) << i;
  EXPECT_TRUE(form.NextButton->isVisible());
  EXPECT_EQ(form.NextButton->x(), 310);
  SaveListingShot(&form, "car-narrow");
  form.PortalItems[4]->trigger();
  EXPECT_EQ(MainBrowser(&form)->navigated.back(), "https://autoscout24.cz/cs");
}

TEST_F(ListingFormsTest, AReadFillsTheSidePanelOnceAndAnAddCollectsIt) {
  if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
  const QByteArray png = ListingFormPicture("PNG", QColor(40, 110, 60));
  server_->Serve("/foto.png", png.toStdString());
  TFWebDeskRE& form = RealEstate();
  int reads = 0;
  // The reader for kind 1 is called from inside the click on the read button. It writes plain
  // values into Panel, and the widgets get them after it returns 0.
  SetRealEstateReader(1, [&] {
    ++reads;
    form.ClearSidePanel();
    // A second click while the read runs does nothing.
    form.ParseButton->click();
    form.Panel.Edit1 = QStringLiteral("Byt 3+kk, 72 m²");
    form.Panel.Edit2 = QStringLiteral("Praha 6 - Dejvice");
    form.Panel.ZdrojLabel = QStringLiteral("www.sreality.cz");
    form.Panel.Edit3 = QStringLiteral("8 900 000 Kč");
    form.Panel.Edit5 = QStringLiteral("72");
    form.Panel.Memo1 = QStringLiteral("Světlý byt po rekonstrukci.");
    form.Panel.PENB = 3;
    form.LoadPhoto(Url("/foto.png"));
    return 0;
  });
  form.URLEdit->setText("https://www.sreality.cz/detail/prodej/byt/3+kk/praha/1");
  // No navigation has run to enable the button, so the test does it; a click on a disabled button
  // would do nothing.
  form.ParseButton->setEnabled(true);
  form.ParseButton->click();
  // One read for two clicks: the click made inside the reader found the form already parsing.
  // Without that guard the reader would call itself without end.
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(form.Parsing);
  EXPECT_TRUE(form.AddButton->isEnabled());
  EXPECT_EQ(form.Edit1->text(), "Byt 3+kk, 72 m²");
  EXPECT_EQ(form.ZdrojLabel->text(), "www.sreality.cz");
  // PENB is used as the index into the combo box, so 3 selects this entry and 0, seen after the
  // add, is the reset state.
  EXPECT_EQ(form.PENBChBox->currentText(), "C - Úsporná");
  EXPECT_FALSE(form.Image1->pixmap().isNull());
  form.show();
  form.resize(1500, 900);
  QApplication::processEvents();
  SaveListingShot(&form, "realestate-read");

  // The user corrects the area before adding; Yes keeps the form open.
  form.Edit4->setText("65");
  messages.Answer(IDYES);
  form.AddButton->click();
  ASSERT_EQ(form.Items.size(), 1u);
  // The amount is parsed out of the displayed text: spaces and currency go, and 8 900 000 becomes
  // 8900000.
  EXPECT_EQ(form.Items[0].Cena, 8900000);
  // The reader set no Edit4, so 65 can only have come from the widget. An add takes what the user
  // sees and may have corrected.
  EXPECT_EQ(form.Items[0].ZastavenaPlocha, 65);
  EXPECT_EQ(form.Items[0].Foto, png);
  EXPECT_EQ(form.Items[0].FotoNazev, "foto.png");
  // After the add the panel is empty again, so the same listing is not added twice by a second
  // click.
  EXPECT_TRUE(form.Edit1->text().isEmpty());
  EXPECT_EQ(form.PENBChBox->currentIndex(), 0);
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Nemovitost byla přidána do seznamu porovnávaných nemovitostí, chcete vybrat další nemovitost?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Pokračovat ve výběru?"_cp);

  // A page of no portal reads nothing.
  form.URLEdit->setText("https://www.example.cz/");
  form.ParseButton->click();
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(form.AddButton->isEnabled());
}

TEST_F(ListingFormsTest, TheGalleryButtonReadsPortalAsGalleryAfterTheListing) {
  TFWebDeskRE& form = RealEstate();
  QStringList captions;
  // A result other than 0 is a failed read. It keeps the add button off at the end, even though
  // the gallery reader returns 0.
  SetRealEstateReader(1, [] { return 5; });
  SetPortalAGalleryReader([&] {
    // The caption is caught during the gallery read, because the button has its usual text back
    // once the click is over.
    captions << form.AddButton->text();
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::darkGreen), QColor(Qt::blue)})
      form.Panel.Gallery.Items().push_back({"foto.jpg", ListingFormPicture("JPEG", colour)});
    form.ShowGallery();
    return 0;
  });
  form.URLEdit->setText("https://www.sreality.cz/detail/1");
  // The flag asks for the gallery as well: with false the gallery reader is not called, with true
  // it runs even after a listing read that returned 5.
  form.ParseButtonClick(false);
  EXPECT_TRUE(captions.isEmpty());
  form.ParseButtonClick(true);
  EXPECT_EQ(captions, QStringList{"Načítá se Fotogalerie ...."});
  EXPECT_EQ(form.AddButton->text(), "Přidat získaná data do seznamu v ocenění");
  EXPECT_FALSE(form.AddButton->isEnabled());

  form.show();
  form.resize(1500, 900);
  QApplication::processEvents();
  EXPECT_TRUE(form.ImageEnView1->isVisible());
  EXPECT_EQ(form.ImageEnView1->size(), QSize(105, 105));
  EXPECT_FALSE(form.PrevImg->isEnabled());
  EXPECT_TRUE(form.NextImg->isEnabled());
  SaveListingShot(&form, "realestate-gallery-first");
  // Two steps take the index from 0 to 2, the last of three, where the next button goes off.
  form.NextImg->click();
  form.NextImg->click();
  EXPECT_EQ(form.Panel.Gallery.Index(), 2);
  EXPECT_TRUE(form.PrevImg->isEnabled());
  EXPECT_FALSE(form.NextImg->isEnabled());
  // JPEG is lossy, so the pixel is held to loose bounds and not to the exact blue.
  const QColor shown = form.ImageEnView1->pixmap().toImage().pixelColor(52, 40);
  EXPECT_GT(shown.blue(), 200);
  EXPECT_LT(shown.red(), 40);
  SaveListingShot(&form, "realestate-gallery-third");
  form.PrevImg->click();
  form.PrevImg->click();
  EXPECT_FALSE(form.PrevImg->isEnabled());

  // A listing page of portal A offers the gallery read, its price map does not.
  form.NavigateWait("https://www.sreality.cz/detail/2");
  EXPECT_TRUE(form.ParseButtonFotogalerie->isEnabled());
  form.NavigateWait("https://www.sreality.cz/cenova-mapa/praha");
  EXPECT_TRUE(form.ParseButton->isEnabled());
  EXPECT_FALSE(form.ParseButtonFotogalerie->isEnabled());

  // Clearing the panel hides the gallery picture and its buttons along with the data.
  form.ClearSidePanel();
  EXPECT_FALSE(form.ImageEnView1->isVisible());
  EXPECT_FALSE(form.PrevImg->isVisible());
}

TEST_F(ListingFormsTest, GetNemovitostiHandsOverWhatWasAddedBeforeTheNo) {
  if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
  const QByteArray png = ListingFormPicture("PNG", QColor(200, 120, 40));
  server_->Serve("/dum.png", png.toStdString());
  TFWebDeskRE& form = RealEstate();
  SetRealEstateReader(3, [&] {
    form.ClearSidePanel();
    form.Panel.Edit1 = QStringLiteral("Rodinný dům");
    form.Panel.Edit2 = QStringLiteral("Beroun");
    form.Panel.ZdrojLabel = QStringLiteral("www.bezrealitky.cz");
    form.Panel.Edit3 = QStringLiteral("6 250 000 Kč");
    form.Panel.Edit6 = QStringLiteral("812");
    form.Panel.PENB = 7;
    form.LoadPhoto(Url("/dum.png"));
    return 0;
  });
  // Both start as true, so that a timer that never ran would fail the checks for false.
  bool galleryShown = true;
  bool debugShown = true;
  // GetNemovitosti returns when the form has closed, so the user's actions are queued beforehand
  // and run in the event loop it starts.
  QTimer::singleShot(0, [&] {
    // isVisibleTo tells whether the button would show within the form, whether or not the form
    // itself is on screen yet.
    galleryShown = form.ParseButtonFotogalerie->isVisibleTo(&form);
    debugShown = form.RunButton->isVisibleTo(&form);
    form.URLEdit->setText("https://www.bezrealitky.cz/nemovitosti-byty-domy/1");
    form.ParseButton->setEnabled(true);
    form.ParseButton->click();
    // No ends the selection: the item is kept, the form closes, and the blocked call returns with
    // the count.
    messages.Answer(IDNO);
    form.AddButton->click();
  });
  TNemovitostRaw** list = nullptr;
  // Only the low byte is the caller's bool: 0x100 says no gallery.
  EXPECT_EQ(GetNemovitosti(&list, 0x100), 1);
  // The fixture's destructor removes kind 1 only, and this reader refers to locals of the test.
  SetRealEstateReader(3, nullptr);
  EXPECT_FALSE(galleryShown);
  EXPECT_FALSE(debugShown);
  EXPECT_FALSE(form.isVisible());
  // The entries now live in the returned list; the form starts empty at its next use.
  EXPECT_TRUE(form.Items.empty());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list[0], nullptr);
  EXPECT_EQ(list[1], nullptr);
  const TNemovitostRaw& record = *list[0];
  EXPECT_STREQ(record.Nazev, "Rodinný dům"_cp);
  EXPECT_STREQ(record.Lokalita, "Beroun");
  EXPECT_STREQ(record.Zdroj, "www.bezrealitky.cz");
  // A text that was never filled is handed over as a null pointer, not as an empty string.
  EXPECT_EQ(record.Popis, nullptr);
  EXPECT_EQ(record.Cena, 6250000);
  EXPECT_EQ(record.PlochaPozemku, 812);
  // The photo is raw data of a given size, so its length is compared before the bytes are.
  ASSERT_EQ(record.FotoSize, png.size());
  EXPECT_EQ(QByteArray(static_cast<const char*>(record.Foto), record.FotoSize), png);
  // The server's file had another name; the record gets this fixed one, not the one from the
  // address.
  EXPECT_STREQ(record.FotoNazev, "foto.png");
  EXPECT_EQ(record.PENB, 7);
  EXPECT_EQ(record.GalerieCount, 0);
  // The gallery pointer is set even for a count of 0, so a caller has to go by the count.
  EXPECT_NE(record.Galerie, nullptr);
  EXPECT_EQ(FreeNemovitosti(list), 0);
  // After the free the pointer serves as a mere key: the heap no longer knows it, and nothing is
  // read through it.
  EXPECT_FALSE(WebDeskOwns(list));

  // Closed at once: nothing, and the gallery button shown for a true flag.
  QTimer::singleShot(0, [&] {
    galleryShown = form.ParseButtonFotogalerie->isVisibleTo(&form);
    form.close();
  });
  EXPECT_EQ(GetNemovitosti(&list, 1), 0);
  EXPECT_TRUE(galleryShown);
  // Even a count of 0 gives a list, which holds just the terminator and has to be freed like a
  // full one.
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(FreeNemovitosti(list), 0);
}

TEST_F(ListingFormsTest, SeveralCarPricesAreOfferedAndThePickedOneAdded) {
  TFWebDeskCar& form = Car();
  form.show();
  form.resize(1400, 900);
  form.Panel.NazevEdit = QStringLiteral("Škoda Superb");
  form.Panel.ZdrojLabel = QStringLiteral("www.sauto.cz");
  // Two lines are two prices, which the form cannot choose between by itself.
  form.Panel.CenaEdit = QStringLiteral("Cena 890 000 Kč\nCena s DPH 1 076 900 Kč");
  form.ShowSidePanel();
  QApplication::processEvents();
  form.AddButton->setEnabled(true);
  // The first click adds nothing: it warns and opens a menu with one entry for each price line.
  form.AddButton->click();
  EXPECT_TRUE(form.Items.empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "U položky \"Cena\" je uvedeno několik hodnot.\nVvyberte tu, která se má použít."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění na duplicitu cen."_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
  const QList<QAction*> offered = form.CenyPopupMenu->actions();
  ASSERT_EQ(offered.size(), 2);
  // The texts are put together anew from label, amount and currency, which leaves two spaces
  // before the currency.
  EXPECT_EQ(offered[0]->text(), "Cena 890 000  Kč");
  EXPECT_EQ(offered[1]->text(), "Cena s DPH 1 076 900  Kč");
  EXPECT_TRUE(form.CenyPopupMenu->isVisible());
  SaveListingShot(form.CenyPopupMenu, "car-price-menu");
  SaveListingShot(&form, "car-form");
  offered[1]->trigger();
  // A trigger from code does not close the menu as a mouse click would.
  form.CenyPopupMenu->hide();
  EXPECT_EQ(form.CenaEdit->text(), "Cena s DPH 1 076 900  Kč");
  messages.Answer(IDYES);
  form.AddButton->click();
  ASSERT_EQ(form.Items.size(), 1u);
  // The label in front of the picked price does not disturb the parsing: 1 076 900 becomes
  // 1076900.
  EXPECT_EQ(form.Items[0].Cena, 1076900);
  EXPECT_EQ(form.Items[0].Nazev, "Škoda Superb"_cp);
  EXPECT_EQ(messages.Shown().back().text, "Vozidlo bylo přidáno do seznamu porovnávaných věcí, chcete vybrat další?"_cp);
  EXPECT_TRUE(form.NazevEdit->text().isEmpty());
  // The source label stays after an add on the car form, while the fields are emptied.
  EXPECT_EQ(form.ZdrojLabel->text(), "www.sauto.cz");
}

TEST_F(ListingFormsTest, GetCarsHandsOverAVehicleInEuroWithItsCurrencyNoted) {
  TFWebDeskCar& form = Car();
  SetCarReader(1, [&] {
    form.ClearSidePanel();
    form.Panel.NazevEdit = QStringLiteral("Octavia Combi");
    form.Panel.CenaEdit = QStringLiteral("12 500 €");
    form.Panel.InformaceMemo = QStringLiteral("Najeto 98 000 km");
    form.Panel.ZdrojLabel = QStringLiteral("www.sauto.cz");
    return 0;
  });
  QTimer::singleShot(0, [&] {
    form.URLEdit->setText("https://www.sauto.cz/osobni/detail/skoda/octavia/1");
    form.ParseButton->setEnabled(true);
    form.ParseButton->click();
    messages.Answer(IDNO);
    form.AddButton->click();
  });
  TCarRaw** list = nullptr;
  EXPECT_EQ(GetCars(&list, 0), 1);
  ASSERT_NE(list[0], nullptr);
  EXPECT_EQ(list[1], nullptr);
  EXPECT_EQ(list[0]->Cena, 12500);
  // Cena is a bare number, so a price in euro would lose its currency; the price text is put as a
  // first line before the information.
  EXPECT_STREQ(list[0]->Informace, "12 500  €\nNajeto 98 000 km"_cp);
  EXPECT_EQ(list[0]->Foto, nullptr);
  EXPECT_EQ(list[0]->FotoNazev, nullptr);
  EXPECT_EQ(FreeCars(list), 0);
}

TEST_F(ListingFormsTest, TheCarConsentItemLeavesTheConsentPageForTheNavigateButton) {
  TFWebDeskCar& form = Car();
  EXPECT_EQ(form.ForceConsentMI->text(), "Vynutit souhlas pro seznam.cz");
  form.URLEdit->setText("https://www.sauto.cz/");
  form.ForceConsentMI->trigger();
  // The item first loads the address that was in the field and then writes the consent page there
  // without going to it.
  EXPECT_EQ(MainBrowser(&form)->navigated.back(), "https://www.sauto.cz/");
  EXPECT_EQ(form.URLEdit->text(), "https://cmp.seznam.cz/nastaveni-souhlasu");
}

TEST_F(ListingFormsTest, ThePhotoTestTakesTheDebugPanelsAddressWithPortalAsQuery) {
  if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
  // The server and its list of requests are shared by the suite, so earlier photo requests must
  // not be counted below.
  server_->ClearRequests();
  TFWebDeskRE& form = RealEstate();
  // The address is given as a script would answer it, in quotes and with a query of its own. The
  // request below shows that the quotes go and the old query is replaced.
  form.ResultMemo->setPlainText(QStringLiteral("\"") + Url("/foto.webp?fl=old") + "\"");
  form.FotoTestMI->trigger();
  ASSERT_EQ(server_->Requests().size(), 1u);
  EXPECT_EQ(server_->Requests()[0].target, "/foto.webp?fl=res,1200,1200,1|wrm,/watermark/sreality.png,10|shr,,20|webp,80");
}

}  // namespace
