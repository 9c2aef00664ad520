/*
 * Runs the car listing browser: its portal buttons, the side panel of one vehicle and the list of
 * vehicles the user has added. A parse runs the reader for the page in the address box, and
 * ShowSidePanel copies Panel into the controls, where the user may correct it. Adding goes the
 * other way: the price is settled first, TakeSidePanel copies the controls back, and the finished
 * item joins Items. Navigation, waiting and the photo views come from TFListingBrowser.
 */
#include "webdesk/listings/forms/FWebDeskCar.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/TextBoxes.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/ListingPrice.h"
#include "webdesk/listings/forms/ListingReaders.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QLineEdit* MakeCarEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  KeepWithin(edit);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

TFWebDeskCar::TFWebDeskCar() : TFListingBrowser("SettingsButton", CarBarDesign(), CarBarLayout) {
  setObjectName(QStringLiteral("FWebDeskCar"));
  ForceConsentMI->setText(QStringLiteral("Vynutit souhlas pro ") + CarConsentDomain());
  // The portals are added in enum order because AddPortal takes the next position of the bar
  // design at each call. The design has six positions, so a further portal needs a further one
  // there.
  for (int i = 0; i < int(TCarPortal::Count); ++i) {
    const auto portal = TCarPortal(i);
    AddPortal(CarPortalCaption(portal), CarPortalHost(portal), [this, portal] { PortalClick(portal); });
  }
  BuildCarRows();
  CenyPopupMenu = new QMenu(this);
  CenyPopupMenu->setObjectName(QStringLiteral("CenyPopupMenu"));
  connect(CenyPopupMenu, &QMenu::triggered, this, [this](QAction* item) { CenyPopupMIClick(item); });
  connect(ParseButton, &QPushButton::clicked, this, [this] { ParseButtonClick(); });
  connect(ParseButtonFotogalerie, &QPushButton::clicked, this, [this] { ParseButtonClick(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
}

TFWebDeskCar::~TFWebDeskCar() {
  // The global pointer is cleared only if it still means this form, so destroying an old form does
  // not detach a newer one.
  if (FWebDeskCar == this) FWebDeskCar = nullptr;
}

void TFWebDeskCar::BuildCarRows() {
  QFormLayout* rows = MainSideRows();
  NazevEdit = MakeCarEdit(MainSidePanel, "NazevEdit");
  PopisEdit = MakeCarEdit(MainSidePanel, "PopisEdit");
  CenaEdit = MakeCarEdit(MainSidePanel, "CenaEdit");
  CenaEdit->setFixedWidth(150);
  rows->addRow(QStringLiteral("Název:"), NazevEdit);
  rows->addRow(QStringLiteral("Popis:"), PopisEdit);
  rows->addRow(QStringLiteral("Cena:"), CenaEdit);
  // ZdrojLabel and Image1 were made by the base form; here they only get their place among the
  // rows.
  rows->addRow(QStringLiteral("Zdroj:"), ZdrojLabel);
  rows->addRow(QString(), Image1);
  InformaceMemo = new TMemo(MainSidePanel);
  InformaceMemo->setObjectName(QStringLiteral("InformaceMemo"));
  rows->addRow(InformaceMemo);
}

void TFWebDeskCar::ClearSidePanel() {
  // Panel goes first: ClearPhotoAndGallery asks the gallery in it whether the picture buttons
  // should still show.
  Panel.Clear();
  for (QLineEdit* edit : {NazevEdit, PopisEdit, CenaEdit}) edit->clear();
  InformaceMemo->clear();
  ClearPhotoAndGallery();
}

void TFWebDeskCar::ShowSidePanel() {
  NazevEdit->setText(Panel.NazevEdit);
  PopisEdit->setText(Panel.PopisEdit);
  CenaEdit->setText(Panel.CenaEdit);
  // A long text read from a page shows from its start.
  for (QLineEdit* edit : {NazevEdit, PopisEdit, CenaEdit}) edit->setCursorPosition(0);
  InformaceMemo->setPlainText(Panel.InformaceMemo);
  ZdrojLabel->setText(Panel.ZdrojLabel);
}

void TFWebDeskCar::TakeSidePanel() {
  Panel.NazevEdit = NazevEdit->text();
  Panel.PopisEdit = PopisEdit->text();
  Panel.CenaEdit = CenaEdit->text();
  Panel.InformaceMemo = InformaceMemo->toPlainText();
  Panel.ZdrojLabel = ZdrojLabel->text();
}

// Works on the text now in the price field, so a correction or a menu choice made by the user
// counts. With several prices it does not wait for the choice: the menu opens, -1 is returned, and
// the user adds again after picking one.
std::int32_t TFWebDeskCar::ChooseCarPrice() {
  const TCarPriceChoice choice = ReadCarPrices(QStringToAnsi(CenaEdit->text()));
  if (!choice.Ambiguous()) {
    chosenPriceLabel_ = choice.label;
    return choice.price;
  }
  ShowMessageBox("U položky \"Cena\" je uvedeno několik hodnot.\nVvyberte tu, která se má použít."_cp,
                 "Upozornění na duplicitu cen."_cp, MB_OK | MB_ICONWARNING);
  CenyPopupMenu->clear();
  for (const AnsiString& label : choice.labels) {
    // The label as it stands: an ampersand would otherwise mark a hot key.
    const QString text = AnsiToQString(label);
    QAction* item = CenyPopupMenu->addAction(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The tool tip keeps the unescaped label for CenyPopupMIClick: "A & B" has the menu text "A &&
    // B" but must reach the price field as "A & B".
    item->setToolTip(text);
  }
  // The middle of the price field in MainSidePanel's coordinates; at x = 60 and width 150 it is
  // 135.
  const QPoint centre(CenaEdit->x() + CenaEdit->width() / 2, CenaEdit->y() + CenaEdit->height() / 2);
  CenyPopupMenu->popup(MainSidePanel->mapToGlobal(centre));
  return -1;
}

void TFWebDeskCar::CenyPopupMIClick(QAction* item) { CenaEdit->setText(item->toolTip()); }

void TFWebDeskCar::ParseButtonClick() {
  // Readers may process messages while they wait, so a second click can arrive during a parse; it
  // is dropped here.
  if (Parsing) return;
  Parsing = true;
  TListingWaitCursor cursor;
  AddButton->setEnabled(false);
  std::int32_t result = -1;
  try {
    // An address without a reader leaves the result at -1, as a failing reader does, and AddButton
    // stays disabled.
    if (const TListingReader reader = CarReader(CarPortalKindOfUrl(URLEdit->text()))) result = reader();
  } catch (...) {
    result = -1;
  }
  ShowSidePanel();
  AddButton->setEnabled(result == 0);
  Parsing = false;
}

void TFWebDeskCar::AddButtonClick() {
  const std::int32_t price = ChooseCarPrice();
  // Nothing has been taken or cleared yet, so the side panel stays as it was while the user picks
  // a price.
  if (price == -1) return;
  TakeSidePanel();
  Items.push_back(MakeCarItem(Panel, price, chosenPriceLabel_));
  ClearSidePanel();
  if (ShowMessageBox("Vozidlo bylo přidáno do seznamu porovnávaných věcí, chcete vybrat další?"_cp,
                     "Pokračovat ve výběru?"_cp, MB_YESNO | MB_ICONQUESTION) == IDNO)
    FormClose();
}

void TFWebDeskCar::ForceConsentMIClick() {
  // The current page is loaded first because navigation events write the control's address into
  // URLEdit and would replace the consent address.
  NavigateWait(URLEdit->text());
  // The user opens the consent page with the navigate button.
  URLEdit->setText(CarConsentAddress());
}

void TFWebDeskCar::PortalClick(TCarPortal portal) { NavigateWait(CarPortalStart(portal)); }
