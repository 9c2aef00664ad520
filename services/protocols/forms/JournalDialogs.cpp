/*
 * Builds the dialogs of the expert journal in code: the client's details, a journal entry and the
 * journal's filter. TJournalDialog supplies the buttons and the sizing. A derived constructor
 * creates its content, places it through PlaceButtons or PlaceScrolled, calls Loaded and finally
 * puts the focus in a first box. A finished dialog is run by RunJournalDialog, through the
 * installed runner if there is one and as an ordinary modal form otherwise.
 */
#include "services/protocols/forms/JournalDialogs.h"

#include "appraisal/sections/forms/AdresaFrame.h"
#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/WindowPlacement.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "appraisal/document/methodology/MethodologySelItems.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

constexpr int kJournalCaption = 150;
constexpr int kJournalWidth = 560;
// PlaceScrolled subtracts this height plus 8 from the room on the screen and PlaceButtons adds the
// same amount to the window, so the two must stay in step.
constexpr int kJournalButtonsHeight = 40;

TJournalDialogRunner& InstalledRunner() {
  static TJournalDialogRunner runner;
  return runner;
}

// Buttons are 100 wide, so the positions 0 and 110 leave a gap of 10 between OK and Cancel.
TKXButton* DialogButton(QWidget* panel, const char* name, const char* caption, int left) {
  auto* button = new TKXButton(panel);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, 6, 100, 28);
  return button;
}

}  // namespace

// Returns the previous runner so that the caller can put it back later. Setting an empty one
// returns to RunFormModal.
TJournalDialogRunner SetJournalDialogRunner(TJournalDialogRunner runner) {
  return std::exchange(InstalledRunner(), std::move(runner));
}

int RunJournalDialog(TKXForm& dialog) { return InstalledRunner() ? InstalledRunner()(dialog) : RunFormModal(dialog); }

TFObjednatelFrame::TFObjednatelFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FObjednatelFrame");
  Hint = "Objednatel";
  TFormRows rows(kJournalCaption, kJournalWidth);
  QWidget* group = rows.Group(this, "ObjednatelRows");
  // name identifies the edit for findChild, item is the data it is tied to, and caption is the
  // label the user sees.
  const struct {
    const char* name;
    const char* item;
    const char* caption;
    int width;
  } fields[] = {{"KXStringEdit1", "Osloveni", "Oslovení:"_cp, 200},  {"KXStringEdit2", "Titul pred", "Titul:", 120},
                {"KXStringEdit3", "Jmeno", "Jméno:"_cp, 250},        {"KXStringEdit4", "Prijmeni", "Příjmení:"_cp, 250},
                {"KXStringEdit5", "Spolecnost", "Společnost:"_cp, 0}, {"KXStringEdit6", "ICO", "IČO:"_cp, 120},
                {"KXStringEdit7", "Ulice", "Ulice:", 250},            {"KXStringEdit8", "CP", "č. p.:"_cp, 80},
                {"KXStringEdit9", "CO", "č. o.:"_cp, 80},             {"KXStringEdit10", "Mesto", "Město:"_cp, 250},
                {"KXStringEdit11", "PSC", "PSČ:"_cp, 80}};
  for (const auto& field : fields) rows.Text(field.name, field.item, field.caption, field.width);
  // StackRows comes after the last row, because its result becomes the frame's height, and the
  // dialogs read that height to place what lies below.
  resize(group->width(), StackRows(group));
  Loaded();
}

TJournalDialog::TJournalDialog(QWidget* owner) : TKXForm(owner) {
  OkPanel = new QWidget(this);
  OkPanel->setObjectName("OkPanel");
  OkButton = DialogButton(OkPanel, "OkButton", "OK", 0);
  CancelButton = DialogButton(OkPanel, "CancelButton", "Zrušit"_cp, 110);
  OkButton->OnClick = [this](TKXWinControl*) {
    // When the edit in progress cannot be committed, the dialog stays open and no result is set.
    if (!CommitActiveEdit(this)) return;
    SetModalResult(kJournalDialogOk);
    close();
  };
  // Cancel does not commit the active edit, so a value that OK would stop at cannot keep the
  // dialog open.
  CancelButton->OnClick = [this](TKXWinControl*) {
    SetModalResult(kJournalDialogCancel);
    close();
  };
  ClosePanel = new QWidget(this);
  ClosePanel->setObjectName("ClosePanel");
  CloseButton = DialogButton(ClosePanel, "CloseButton", "Zavřít"_cp, 0);
  // Unlike OK and Cancel, this leaves the modal result untouched.
  CloseButton->OnClick = [this](TKXWinControl*) { close(); };
  // Only the OK panel shows at first. PlaceButtons positions both panels, so they can be exchanged
  // without a new layout.
  ClosePanel->hide();
}

// The buttons come first among the dialog's controls, and would otherwise take the focus: what
// the user types at once would go nowhere and Return would end the dialog.
void TJournalDialog::StartIn(QWidget* box) {
  // findChild returns null when no box has the name sought; the focus then stays where it was.
  if (box) box->setFocus(Qt::OtherFocusReason);
}

// Shows content at full height if the screen has room and otherwise in a shorter area with a
// vertical scroll bar. The content must already have its final size, since the height and width
// are read from it here.
void TJournalDialog::PlaceScrolled(QWidget* content) {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ContentScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area becomes the content's parent and owner.
  scroll->setWidget(content);
  const QSize room = WindowRoomOnScreen(*this);
  // With room for 700 and content of 900, the area gets 700 - 40 - 8 = 652, and PlaceButtons
  // brings the window back to 700. If the room is unknown, the content's full height is used and
  // nothing scrolls.
  const int available = room.isValid() ? room.height() - kJournalButtonsHeight - 8 : content->height();
  // The lower bound keeps the height from turning negative on a very small screen.
  const int height = std::min(content->height(), std::max(available, kJournalButtonsHeight));
  // A scroll bar beside the content rather than over its right edge.
  const int bar = height < content->height() ? scroll->verticalScrollBar()->sizeHint().width() : 0;
  scroll->setGeometry(0, 0, content->width() + bar, height);
  PlaceButtons(height, content->width() + bar);
}

// Both panels end 10 before the right edge: 222 - 212 and 112 - 102.
void TJournalDialog::PlaceButtons(int contentHeight, int width) {
  OkPanel->setGeometry(width - 222, contentHeight + 4, 212, kJournalButtonsHeight);
  ClosePanel->setGeometry(width - 112, contentHeight + 4, 102, kJournalButtonsHeight);
  resize(width, contentHeight + kJournalButtonsHeight + 8);
}

TFObjednatelDetail::TFObjednatelDetail(QWidget* owner) : TJournalDialog(owner) {
  setObjectName("FObjednatelDetail");
  setWindowTitle(AnsiToQString("Detail objednatele"_cp));
  auto* frame = new TFObjednatelFrame(this);
  frame->setParent(this);
  frame->move(4, 8);
  frame->show();
  // The frame sits at 4, 8, so the added 12 leaves 8 free on its right and 4 below it.
  PlaceButtons(frame->height() + 12, frame->width() + 12);
  Loaded();
  // Searching from the frame instead of the dialog limits the match to the frame's own boxes.
  StartIn(frame->findChild<TKXStringEdit*>("KXStringEdit1"));
}

// Lays the entry out from top to bottom, with y as the next free position: head, address, client,
// remaining rows. Each part must have its final height before y moves on, so a new part needs its
// own step of y.
TFDenikDetail::TFDenikDetail(QWidget* owner) : TJournalDialog(owner) {
  setObjectName("FDenikDetail");
  setWindowTitle(AnsiToQString("Položka znaleckého deníku"_cp));
  auto* content = new QWidget(this);
  content->setObjectName("DenikContent");
  TFormRows head(kJournalCaption, kJournalWidth);
  QWidget* top = head.Group(content, "DenikHead");
  head.Text("KXStringEdit1", "Číslo odhadu"_cp, "Číslo odhadu:"_cp, 200);
  TKXSelection* methodology = head.Choice("KXSelection1", "Metodika", "Metodika:", 0);
  methodology->IntType = TKXSelection::itDWord;
  methodology->SetParams(MethodologySelItems());
  top->move(0, 8);
  int y = 8 + StackRows(top);

  // The frames are the dialog's own, so that they take its entry; they only sit in the content
  // that scrolls.
  auto* address = new TFAdresaFrame(this);
  // QWidget::setParent hides a widget that gets a new parent, hence the call to show below.
  address->setParent(content);
  address->move(0, y);
  address->show();
  // The fixed rows need 560 + 12; a wider address frame widens the whole content.
  const int width = std::max(kJournalWidth + 12, address->width() + 8);
  y += address->height() + 4;
  auto* clientHeading = new TKXLabel(content);
  QFont bold = clientHeading->font();
  bold.setBold(true);
  clientHeading->setFont(bold);
  clientHeading->SetText("Objednatel:");
  clientHeading->setGeometry(6, y, 300, DefaultControlHeight);
  y += DefaultControlHeight + 2;
  auto* client = new TFObjednatelFrame(this);
  client->setParent(content);
  client->move(0, y);
  client->show();
  y += client->height() + 4;

  TFormRows rows(kJournalCaption, kJournalWidth);
  QWidget* rest = rows.Group(content, "DenikRest");
  // The names start at KXStringEdit20, clear of KXStringEdit1 to 11 in the client frame that
  // shares this content.
  const struct {
    const char* name;
    const char* item;
    const char* caption;
    int width;
  } texts[] = {{"KXStringEdit20", "Předmět úkonu"_cp, "Předmět úkonu:"_cp, 0},
               {"KXStringEdit21", "Předmět ocenění"_cp, "Předmět ocenění:"_cp, 0},
               {"KXStringEdit22", "Datum zadání"_cp, "Datum zadání:"_cp, 110},
               {"KXStringEdit23", "Datum dokončení"_cp, "Datum dokončení:"_cp, 110},
               {"KXStringEdit24", "Datum provedení"_cp, "Datum provedení:"_cp, 110},
               {"KXStringEdit25", "Datum proplacení"_cp, "Datum proplacení:"_cp, 110}};
  for (const auto& text : texts) rows.Text(text.name, text.item, text.caption, text.width);
  rows.Int("KXIntEdit1", "Účtované hodiny"_cp, "Účtované hodiny:"_cp)->IntType = itWord;
  const struct {
    const char* name;
    const char* item;
    const char* caption;
  } amounts[] = {{"KXDoubleEdit1", "Účtovaná odměna"_cp, "Účtovaná odměna:"_cp},
                 {"KXDoubleEdit2", "Účtované náklady"_cp, "Účtované náklady:"_cp},
                 {"KXDoubleEdit3", "Přiznaná odměna"_cp, "Přiznaná odměna:"_cp},
                 {"KXDoubleEdit4", "Přiznané náklady"_cp, "Přiznané náklady:"_cp}};
  for (const auto& amount : amounts) {
    // The row has to exist first, because the edit is created as a child of CurrentRow. The
    // temporary AnsiString lives until the end of the call, so its c_str stays valid for it.
    rows.Row((AnsiString(amount.name) + "Row").c_str(), amount.caption);
    auto* edit = new TKXDoubleEdit(rows.CurrentRow());
    edit->setObjectName(amount.name);
    edit->Reference = amount.item;
    edit->DecimalPlaces = 2;
    edit->DecimalPlacesFixed = true;
    // Lets an amount hold NaN, the mark for an empty value, which is different from an amount of
    // 0.
    edit->allowedNaN = true;
    edit->setGeometry(6 + kJournalCaption, 0, 130, DefaultControlHeight);
  }
  rows.Text("KXStringEdit26", "Poznámka"_cp, "Poznámka:"_cp);
  rows.Row("KXCheckRow");
  int x = 6 + kJournalCaption;
  // Only the first pair is spelt out; it gives the list its element type.
  for (const auto& [name, item] : {std::pair{"KXCheckBox1", "Vytisknuto"}, {"KXCheckBox2", "Odesláno"_cp},
                                   {"KXCheckBox3", "Potvrzeno"}, {"KXCheckBox4", "Zálohováno"_cp}}) {
    auto* box = new TKXCheckBox(rows.CurrentRow());
    box->setObjectName(name);
    box->Reference = item;
    // The same text is both data reference and caption, so rewording the label here would also
    // change the item the box is tied to.
    box->SetText(item);
    box->TextAlignment = taRight;
    box->setGeometry(x, 0, 100, DefaultControlHeight);
    // The four boxes start at 156, 256, 356 and 456, and the last ends at 556, just inside the row
    // width of 560.
    x += 100;
  }
  rest->move(0, y);
  y += StackRows(rest);
  // The size must be set before PlaceScrolled, which compares this height with the room on the
  // screen.
  content->resize(width, y + 4);
  PlaceScrolled(content);
  Loaded();
  StartIn(findChild<TKXStringEdit*>("KXStringEdit1"));
}

// Holds the two filters of the journal, by date of completion and by methodology, with the date
// range in a single row.
TFDenikFilterFrame::TFDenikFilterFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FDenikFilterFrame");
  TFormRows rows(230, 500);
  QWidget* group = rows.Group(this, "FiltrRows");
  TKXGroupBox* byDate = rows.Radio("KXGroupBox1", "Datum vyhotovení"_cp, "Zobrazení podle data vyhotovení:"_cp,
                                   {{0, "Vše"_cp}, {1, "Aktuální rok"_cp}, {2, "Rozsah datumu - od"}}, 1);
  byDate->IntType = itByte;
  rows.Text("KXStringEdit1", "Datum od", "Datum od", 110);
  // The label and the second date join the row that rows.Text has just made, so no other row may
  // be added in between. The label spans 352 to 376 and the box 378 to 488, within the width of
  // 500.
  auto* to = new TKXLabel(rows.CurrentRow());
  to->SetText("do");
  to->setGeometry(6 + 230 + 116, 0, 24, DefaultControlHeight);
  auto* until = new TKXStringEdit(rows.CurrentRow());
  until->setObjectName("KXStringEdit2");
  until->Reference = "Datum do";
  until->setGeometry(6 + 230 + 142, 0, 110, DefaultControlHeight);
  TKXGroupBox* byMethodology = rows.Radio("KXGroupBox2", "Metodiky", "Zobrazení podle metodiky"_cp,
                                          {{0, "Vše"_cp}, {1, "Jen vyhláškové"_cp}, {2, "Jen tržní"_cp}}, 1);
  byMethodology->IntType = itByte;
  resize(group->width(), StackRows(group));
  Loaded();
}

// Follows the same steps as TFObjednatelDetail, but the focus starts in "Datum od" and not in the
// radio group above it.
TFDenikFilter::TFDenikFilter(QWidget* owner) : TJournalDialog(owner) {
  setObjectName("FDenikFilter");
  setWindowTitle(AnsiToQString("Nastavení filtru pro zobrazení znaleckého deníku"_cp));
  auto* frame = new TFDenikFilterFrame(this);
  frame->setParent(this);
  frame->move(4, 8);
  frame->show();
  PlaceButtons(frame->height() + 12, frame->width() + 12);
  Loaded();
  StartIn(frame->findChild<TKXStringEdit*>("KXStringEdit1"));
}
