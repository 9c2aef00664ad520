/*
 * Runs the real-estate listing browser: its portal buttons, the side panel of one property and the
 * list of properties the user has added. A parse picks the reader by the kind of the address, lets
 * it fill Panel and shows the result in the controls; adding copies the corrected controls back
 * into Panel and makes an item of it. One kind of portal also has a gallery reader, started by the
 * second parse button. Two portals need the second browser control, whose completed navigation
 * sends the main control to the address it reached.
 */
#include "webdesk/listings/forms/FWebDeskRE.h"

#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/vcl/TextBoxes.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/forms/ListingReaders.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QLineEdit* MakeRealEstateEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  KeepWithin(edit);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

TFWebDeskRE::TFWebDeskRE() : TFListingBrowser("CookieSettingsButton", RealEstateBarDesign(), RealEstateBarLayout) {
  setObjectName(QStringLiteral("FWebDeskRE"));
  ForceConsentMI->setText(QStringLiteral("Vynutit souhlas pro ") + PortalADomain());
  // Enum order decides the position on the bar, since AddPortal uses the next left edge of the
  // design; eleven edges allow for eleven portals.
  for (int i = 0; i < int(TRealEstatePortal::Count); ++i) {
    const auto portal = TRealEstatePortal(i);
    AddPortal(RealEstatePortalCaption(portal), RealEstatePortalHost(portal), [this, portal] { PortalClick(portal); });
  }
  BuildRealEstateRows();
  connect(ParseButton, &QPushButton::clicked, this, [this] { ParseButtonClick(false); });
  connect(ParseButtonFotogalerie, &QPushButton::clicked, this, [this] { ParseButtonClick(true); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  // The main control's events are attached by the base form; the second control's completion
  // matters to this form's portals and is attached here.
  EdgeBrowser2->OnNavigationCompleted = [this](bool success, int status) { SecondBrowserCompleted(success, status); };
}

TFWebDeskRE::~TFWebDeskRE() {
  // A newer form may already have taken the global pointer, which must then stay.
  if (FWebDeskRE == this) FWebDeskRE = nullptr;
}

void TFWebDeskRE::BuildRealEstateRows() {
  QFormLayout* rows = MainSideRows();
  Edit1 = MakeRealEstateEdit(MainSidePanel, "Edit1");
  Edit2 = MakeRealEstateEdit(MainSidePanel, "Edit2");
  Edit3 = MakeRealEstateEdit(MainSidePanel, "Edit3");
  Edit4 = MakeRealEstateEdit(MainSidePanel, "Edit4");
  Edit5 = MakeRealEstateEdit(MainSidePanel, "Edit5");
  Edit6 = MakeRealEstateEdit(MainSidePanel, "Edit6");
  rows->addRow(QStringLiteral("Název:"), Edit1);
  rows->addRow(QStringLiteral("Lokalita:"), Edit2);
  rows->addRow(QStringLiteral("Zdroj:"), ZdrojLabel);
  // Rows with a unit go through AddUnitRow, which puts the edit and its unit label side by side in
  // one field of the form layout.
  AddUnitRow(QStringLiteral("Cena:"), Edit3, QStringLiteral("Kč"));
  rows->addRow(QString(), Image1);
  AddUnitRow(QStringLiteral("Zastavěná plocha:"), Edit4, QStringLiteral("m²"));
  AddUnitRow(QStringLiteral("Užitná plocha:"), Edit5, QStringLiteral("m²"));
  AddUnitRow(QStringLiteral("Plocha pozemku:"), Edit6, QStringLiteral("m²"));
  PENBChBox = new QComboBox(MainSidePanel);
  PENBChBox->setObjectName(QStringLiteral("PENBChBox"));
  // The position in this list is the value kept in Panel.PENB: 0 for "Není", 1 for A, up to 7 for
  // G. Reordering the items would change the meaning of the stored values.
  PENBChBox->addItems({QStringLiteral("Není"), QStringLiteral("A - Mimořádně úsporná"),
                       QStringLiteral("B - Velmi úsporná"), QStringLiteral("C - Úsporná"),
                       QStringLiteral("D - Méně  úsporná"), QStringLiteral("E - Nehospodárná"),
                       QStringLiteral("F - Velmi nehospodárná"), QStringLiteral("G - Mimořádně nehospodárná")});
  rows->addRow(QStringLiteral("Energetická náročnost:"), PENBChBox);
  Memo1 = new TMemo(MainSidePanel);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  rows->addRow(Memo1);
}

void TFWebDeskRE::ClearSidePanel() {
  // The gallery inside Panel has to be empty before ClearPhotoAndGallery decides whether its
  // buttons show.
  Panel.Clear();
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) edit->clear();
  Memo1->clear();
  PENBChBox->setCurrentIndex(0);
  ClearPhotoAndGallery();
}

void TFWebDeskRE::ShowSidePanel() {
  const std::pair<QLineEdit*, const QString*> edits[] = {{Edit1, &Panel.Edit1}, {Edit2, &Panel.Edit2},
                                                         {Edit3, &Panel.Edit3}, {Edit4, &Panel.Edit4},
                                                         {Edit5, &Panel.Edit5}, {Edit6, &Panel.Edit6}};
  // A long text read from a page shows from its start, not from where the cursor ended.
  for (const auto& [edit, text] : edits) {
    edit->setText(*text);
    edit->setCursorPosition(0);
  }
  ZdrojLabel->setText(Panel.ZdrojLabel);
  Memo1->setPlainText(Panel.Memo1);
  // With eight items the indexes 0 to 7 are accepted. Anything else, such as 8, selects nothing,
  // and TakeSidePanel then reads it back as -1.
  PENBChBox->setCurrentIndex(Panel.PENB >= 0 && Panel.PENB < PENBChBox->count() ? Panel.PENB : -1);
}

void TFWebDeskRE::TakeSidePanel() {
  const std::pair<QLineEdit*, QString*> edits[] = {{Edit1, &Panel.Edit1}, {Edit2, &Panel.Edit2},
                                                   {Edit3, &Panel.Edit3}, {Edit4, &Panel.Edit4},
                                                   {Edit5, &Panel.Edit5}, {Edit6, &Panel.Edit6}};
  // Only texts and the energy class travel back. The photo and gallery live in Panel itself and
  // have no edited copy in the controls.
  for (const auto& [edit, text] : edits) *text = edit->text();
  Panel.ZdrojLabel = ZdrojLabel->text();
  Panel.Memo1 = Memo1->toPlainText();
  Panel.PENB = PENBChBox->currentIndex();
}

// Kind 1 is the one ParseButtonClick reads a gallery for. NavigateWait disables the button, and a
// failed navigation does not get here, so it then stays disabled.
void TFWebDeskRE::PageCompleted(const QString& url) { ParseButtonFotogalerie->setEnabled(PortalKindOfUrl(url) == 1); }

void TFWebDeskRE::ParseButtonClick(bool galleryButton) {
  // A reader may process messages while waiting, and a click arriving then must not start a second
  // parse over the same Panel.
  if (Parsing) return;
  Parsing = true;
  TListingWaitCursor cursor;
  AddButton->setEnabled(false);
  // The kind is taken once, so the reader and the gallery step agree even if the address box
  // changes during the parse.
  const std::int32_t kind = PortalKindOfUrl(URLEdit->text());
  std::int32_t result = -1;
  try {
    if (const TListingReader reader = RealEstateReader(kind)) result = reader();
    // The gallery is read after the main reader, whatever that returned. Its own return value is
    // not used: AddButton depends on the main result, unless the gallery reader throws.
    if (kind == 1 && galleryButton) {
      // The caption of the disabled AddButton serves as the progress text; both the normal path
      // and the catch block put the usual caption back.
      AddButton->setText(QStringLiteral("Načítá se Fotogalerie ...."));
      if (const TListingReader gallery = PortalAGalleryReader()) gallery();
      AddButton->setText(QStringLiteral("Přidat získaná data do seznamu v ocenění"));
    }
  } catch (...) {
    // A reader that fails in the middle leaves what it read; nothing of it is offered to add.
    result = -1;
    AddButton->setText(QStringLiteral("Přidat získaná data do seznamu v ocenění"));
  }
  ShowSidePanel();
  AddButton->setEnabled(result == 0);
  Parsing = false;
}

void TFWebDeskRE::AddButtonClick() {
  // The controls are read back first, so the item holds the user's corrections and not just what
  // the reader found.
  TakeSidePanel();
  Items.push_back(MakeNemovitostItem(Panel));
  ClearSidePanel();
  if (ShowMessageBox("Nemovitost byla přidána do seznamu porovnávaných nemovitostí, chcete vybrat další nemovitost?"_cp,
                     "Pokračovat ve výběru?"_cp, MB_YESNO | MB_ICONQUESTION) == IDNO)
    FormClose();
}

void TFWebDeskRE::ForceConsentMIClick() {
  // The address box is set before the navigation, which then starts from it, so the consent page
  // opens without a further click.
  URLEdit->setText(PortalAConsentAddress());
  NavigateWait(URLEdit->text());
}

void TFWebDeskRE::PortalClick(TRealEstatePortal portal) {
  const QString start = RealEstatePortalStart(portal);
  // Returns after the main control has loaded, failed or been stopped, and the second control
  // starts only then. Its navigation is not waited for: SecondBrowserCompleted carries on when it
  // ends.
  NavigateWait(start);
  // These portals set their consent on a page of their own, which the second control passes
  // through before the main control follows to where it ended up.
  if (portal == TRealEstatePortal::G || portal == TRealEstatePortal::F) {
    try {
      EdgeBrowser2->Navigate(start);
    } catch (...) {
      NavigationError = QStringLiteral("!!! Neznámá chyba navigace");
    }
  }
}

void TFWebDeskRE::SecondBrowserCompleted(bool success, int webErrorStatus) {
  if (!success) {
    // On failure the main control stays on the page it already shows; only the error text records
    // what happened.
    NavigationError = QStringLiteral("Chyba č. %1").arg(webErrorStatus);
    return;
  }
  try {
    // The address is read from the second control at completion, so a redirect on the way is
    // followed to its end.
    EdgeBrowser1->Navigate(EdgeBrowser2->LocationURL());
  } catch (...) {
    NavigationError = QStringLiteral("!!! Neznámá chyba navigace");
  }
}
