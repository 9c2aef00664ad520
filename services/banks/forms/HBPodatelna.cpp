/*
 * Puts up one modal window over the filings in the store of a TPodatelna. ShowHbPodatelna makes
 * the window on its first call, then applies the filter, fills the list and asks the service for
 * new states before the window appears. The user's actions find their filing through
 * SelectedFiling, pass it with podatelna_ to the filing functions, and call GetData where the rows
 * may have changed. The list view and the popup share the focused row as their one idea of what is
 * selected. Within this window the store is written to disk by the "Zavřít" button.
 */
#include "services/banks/forms/HBPodatelna.h"

#include "services/banks/csob/mortgage/efiling/FilingRefresh.h"
#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace {

// The one window, or null before the first showing. ShowHbPodatelna sets it and the destructor
// clears it, so a later call makes a new window instead of using a destroyed one.
TFHBPodatelna* FHBPodatelna = nullptr;

// The states' pictures by "Ikona": 0 refused (a red cross), 1 accepted (a green tick), 2 any
// other (a grey clock).
QIcon FilingStatePicture(int state) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The state indexes this array with no range check, so a caller must pass 0, 1 or 2;
  // FilingStateImages passes just these.
  const QColor colours[] = {QColor(0xC6, 0x28, 0x28), QColor(0x2E, 0x7D, 0x32), QColor(0x75, 0x75, 0x75)};
  painter.setBrush(colours[state]);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 14, 14);
  painter.setPen(QPen(Qt::white, 2));
  if (state == 0) {
    painter.drawLine(5, 5, 11, 11);
    painter.drawLine(11, 5, 5, 11);
  } else if (state == 1) {
    painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 5}}));
  } else {
    painter.drawLine(8, 4, 8, 8);
    painter.drawLine(8, 8, 11, 10);
  }
  return QIcon(picture);
}

// Built on the first call and kept for the rest of the run, so the list view may hold the returned
// pointer. The pictures are added in the order of their states, which makes a state's number its
// index in the list.
TCustomImageList* FilingStateImages() {
  static TCustomImageList images = [] {
    TCustomImageList list;
    for (int state = 0; state < 3; ++state) list.Add(FilingStatePicture(state));
    return list;
  }();
  return &images;
}

// The list of filings: the Delete key deletes the focused row, a right click opens the popup.
class TFilingListView : public TKXListView {
 public:
  TFilingListView(QWidget* parent, std::function<void()> popup) : TKXListView(parent), popup_(std::move(popup)) {}
  // Takes the Delete key for itself and leaves other keys and event types to the base class.
  bool LinesKey(QKeyEvent* event) override {
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Delete) {
      DeleteFocusedItem();
      // Other filings of the submission went with it: the lines are made anew.
      GetData();
      // True ends the handling here: the base class does not see the Delete key as well.
      return true;
    }
    return TKXListView::LinesKey(event);
  }
  void LinesContextMenu(QContextMenuEvent* event) override {
    // The click comes in the viewport's coordinates and is mapped to this control's before the
    // line is looked up. The focus must move before popup_ runs, because the menu works on the
    // focused row. A click beside the lines leaves the focus where it was, so the menu then speaks
    // of the row focused earlier.
    if (TListItem* line = LineAt(Lines()->viewport()->mapTo(this, event->pos()))) SetItemFocused(line);
    popup_();
    event->accept();
  }

 private:
  std::function<void()> popup_;
};

// The hourglass while the service is asked, the previous cursor back however it ends.
class TFilingWaitCursor {
 public:
  // Qt keeps the override cursors on a stack, so the one set here needs exactly one restore, made
  // by the destructor on an early return or an exception too.
  TFilingWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TFilingWaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and take away an override that somebody else has
  // set.
  TFilingWaitCursor(const TFilingWaitCursor&) = delete;
  TFilingWaitCursor& operator=(const TFilingWaitCursor&) = delete;
};

}  // namespace

// Builds the controls in code and wires their events. The podatelna is held by reference, so it
// must outlive the window, which stays in being between showings.
TFHBPodatelna::TFHBPodatelna(TPodatelna& podatelna, QWidget* owner) : TKXForm(owner), podatelna_(podatelna) {
  setObjectName("FHBPodatelna");
  setWindowTitle(AnsiToQString("Přehled podání na iPodatelnu ČSOB"_cp));
  SetDataObjects(podatelna.Store(), nullptr);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The popup menu is made further down; the callback may name it already because it runs on a
  // right click, when the constructor is long finished.
  KXListView1 = new TFilingListView(this, [this] { KXPopupMenu1Popup(); });
  KXListView1->setObjectName("KXListView1");
  KXListView1->Reference = "FPodání"_cp;
  KXListView1->ReadOnly = true;
  KXListView1->AutoHeight = false;
  KXListView1->Icon1Reference = "Ikona";
  KXListView1->SmallImages = FilingStateImages();
  KXListView1->LastLineColor = 0xFF0000;
  QFont font(QStringLiteral("Calibri"));
  font.setPixelSize(16);
  KXListView1->Lines()->setFont(font);
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  const struct {
    const char* caption;
    int width;
    Qt::Alignment alignment;
  } columns[] = {{"Pořadové číslo"_cp, 130, Qt::AlignLeft},
                 {"Číslo posudku"_cp, 130, Qt::AlignHCenter},
                 {"Objednatel", 250, Qt::AlignLeft},
                 {"Datum podání"_cp, 140, Qt::AlignHCenter},
                 {"Stav podání"_cp, 120, Qt::AlignHCenter}};
  // A column's caption is also the name of the field it shows. Rewording a caption therefore
  // breaks the column's link to its data; "Stav podání" is moreover read under the same name when
  // the popup opens.
  std::vector<AnsiString> references;
  for (const auto& column : columns) {
    KXListView1->AppendColumn(AnsiToQString(column.caption), column.width, column.alignment);
    references.push_back(column.caption);
  }
  KXListView1->SetColumnReferences(references);
  // The list view hands over the deleted element, and the store's other records of it are dealt
  // with in KXListView1DeleteItem.
  KXListView1->OnDeleteItem = [this](TKXListView*, TKXList*, TKXBasic* deleted) { KXListView1DeleteItem(deleted); };
  connect(KXListView1->Lines(), &QTreeWidget::itemDoubleClicked, this, [this] { KXListView1DblClick(); });
  layout->addWidget(KXListView1, 1);

  KXPanel1 = new QWidget(this);
  KXPanel1->setObjectName("KXPanel1");
  layout->addWidget(KXPanel1);
  KXGroupBox1 = new TKXGroupBox(KXPanel1);
  KXGroupBox1->setObjectName("KXGroupBox1");
  KXGroupBox1->Reference = "Filtr";
  KXGroupBox1->IntType = itByte;
  KXGroupBox1->setGeometry(8, 4, 430, 30);
  KXGroupBox1->SetHideBorder(true);
  KXLabel1 = new QLabel(AnsiToQString("Zobrazit:"_cp), KXGroupBox1);
  KXLabel1->setObjectName("KXLabel1");
  KXLabel1->setGeometry(4, 6, 70, 20);
  const auto radio = [this](const char* name, int index, const char* text, int left, int width) {
    auto* button = new TKXRadioButton(KXGroupBox1);
    button->setObjectName(name);
    button->Index = index;
    button->SetText(text);
    button->setGeometry(left, 4, width, 24);
    return button;
  };
  // The indexes 0, 1 and 2 must agree with the values of TFilingFilter, because
  // KXGroupBox1ChangeData turns the group's number into that type by a plain cast.
  KXRadioButton1 = radio("KXRadioButton1", 0, "vše"_cp, 76, 70);
  KXRadioButton2 = radio("KXRadioButton2", 1, "poslední týden"_cp, 150, 130);
  KXRadioButton3 = radio("KXRadioButton3", 2, "poslední měsíc"_cp, 284, 140);
  KXGroupBox1->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool) { KXGroupBox1ChangeData(value); };
  KXLabel2 = new QLabel(AnsiToQString("* Pokud je podání na iPodatelně odmítnuto lze zjistit důvody odmítnutí kliknutím "
                                      "pravým tlačítkem myši na odmítnuté položce."_cp),
                        KXPanel1);
  KXLabel2->setObjectName("KXLabel2");
  KXLabel3 = new QLabel(AnsiToQString("Stav podání na iPodatelně je možno ručně aktualizovat kliknutím pravým tlačítkem "
                                      "myši na položce a výběrem Aktualizovat."_cp),
                        KXPanel1);
  KXLabel3->setObjectName("KXLabel3");
  // The notes go below the filter and the buttons, each on as many lines as the desktop's font
  // needs at the window's width; the panel is as tall as they are.
  auto* notes = new QVBoxLayout(KXPanel1);
  // The top margin of 40 keeps the notes clear of the controls placed by hand: the filter box ends
  // at 4 + 30 = 34 and the buttons at 6 + 28 = 34.
  notes->setContentsMargins(8, 40, 8, 8);
  notes->setSpacing(2);
  for (QLabel* note : {KXLabel2, KXLabel3}) {
    note->setWordWrap(true);
    notes->addWidget(note);
  }
  KXButton1 = new TKXButton(KXPanel1);
  KXButton1->setObjectName("KXButton1");
  KXButton1->SetCaption("Aktualizovat");
  KXButton1->setGeometry(590, 6, 110, 28);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2 = new TKXButton(KXPanel1);
  KXButton2->setObjectName("KXButton2");
  KXButton2->SetCaption("Zavřít"_cp);
  // This button's place decides the window's width below: 706 + 110 for its right edge, 28 for its
  // height and 110 / 2 = 55 give 899. Moving or widening it resizes the window.
  KXButton2->setGeometry(706, 6, 110, 28);
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };

  KXPopupMenu1 = new TKXPopupMenu(this);
  KXPopupMenu1->setObjectName("KXPopupMenu1");
  Aktualizovat1 = KXPopupMenu1->addAction(QStringLiteral("Aktualizovat"));
  Aktualizovat1->setObjectName("Aktualizovat1");
  Odmitnuti1 = KXPopupMenu1->addAction(AnsiToQString("Zjistit důvod odmítnutí"_cp));
  Odmitnuti1->setObjectName("Odmitnuti1");
  connect(Aktualizovat1, &QAction::triggered, this, [this] { Aktualizovat1Click(); });
  connect(Odmitnuti1, &QAction::triggered, this, [this] { Odmitnuti1Click(); });
  KXPopupMenu1->Loaded();

  // The window is as wide as its buttons reach, with a margin of the button's height and half
  // the first button's width.
  resize(KXButton2->x() + KXButton2->width() + KXButton2->height() + KXButton1->width() / 2, 532);
  Loaded();
}

TFHBPodatelna::~TFHBPodatelna() {
  if (FHBPodatelna == this) FHBPodatelna = nullptr;
}

// The cast is unchecked and relies on the rows standing for data objects. The result can be null,
// so callers test it before use.
TKXDataObject* TFHBPodatelna::SelectedFiling() const {
  return static_cast<TKXDataObject*>(KXListView1->ElementOf(KXListView1->ItemFocused()));
}

// "Zavřít" keeps the deletions and states the window shows; closing it otherwise leaves the
// store file as it was, for the next save of the store.
void TFHBPodatelna::KXButton2Click() {
  SavePodatelnaData(podatelna_);
  close();
}

// Asks the service about the recent filings, counted from today, then reads the rows again to show
// the new states. It also runs from ShowHbPodatelna, before the window is visible.
void TFHBPodatelna::KXButton1Click() {
  MessageWindow message("Probíhá kontrola stavu podání na iPodatelně ..."_cp, Qt::WaitCursor);
  message.Show();
  RefreshRecentFilings(podatelna_, Today(), [&message](int row, int rows) {
    // For the third of twelve filings the line ends in "3 z 12.". The refresh holds this thread,
    // so events are processed after each change of the text to let the message repaint.
    message.ExtendedMessage("   kontroluje se podání "_cp + std::to_string(row) + " z " + std::to_string(rows) + ".");
    ProcessEventsLocally();
  });
  KXListView1->GetData();
}

// Asks for the reason whatever the filing's state is, unlike the popup's command, which is enabled
// for a refused filing alone.
void TFHBPodatelna::KXListView1DblClick() {
  TKXDataObject* filing = SelectedFiling();
  if (!filing) return;
  const TFilingWaitCursor wait;
  ShowRefusalReason(podatelna_, *filing, "Nelze aktualizovat stav podání.\n\n"_cp);
}

void TFHBPodatelna::KXGroupBox1ChangeData(int filter) {
  // The store is filtered first and the list read afterwards; in the other order the rows would
  // still follow the previous filter.
  ShowFilings(*podatelna_.Store(), TFilingFilter(filter), Today());
  KXListView1->GetData();
}

void TFHBPodatelna::KXPopupMenu1Popup() {
  // Sets the two commands for the focused row each time before the menu opens. With no row focused
  // both are disabled, yet the menu still appears.
  TKXDataObject* filing = SelectedFiling();
  Aktualizovat1->setEnabled(filing != nullptr);
  // The state is compared as exact text, without diacritics; a filing whose state is spelled in
  // another way gets no reason command.
  Odmitnuti1->setEnabled(filing && AnsiString(filing->GetString("Stav podání"_cp).c_str()) == "Odmitnuto");
  KXPopupMenu1->popup(QCursor::pos());
}

void TFHBPodatelna::Aktualizovat1Click() {
  TKXDataObject* filing = SelectedFiling();
  if (!filing) return;
  MessageWindow message("Probíhá kontrola stavu podání na iPodatelně ..."_cp, Qt::WaitCursor);
  message.Show();
  // The rows are read again only when the refresh reports true; otherwise the list stays as it is.
  if (RefreshFilingState(podatelna_, *filing)) KXListView1->GetData();
}

void TFHBPodatelna::Odmitnuti1Click() {
  TKXDataObject* filing = SelectedFiling();
  if (!filing) return;
  const TFilingWaitCursor wait;
  ShowRefusalReason(podatelna_, *filing, "Nelze zobrazit důvody odmítnutí.\n\n"_cp);
}

void TFHBPodatelna::KXListView1DeleteItem(TKXBasic* deleted) { ForgetDeletedFiling(*podatelna_.Store(), deleted); }

// Returns 0 without a window when the podatelna has no store, which also spares the constructor a
// null store. The window is kept after closing, so the filter and the rows are brought up to date
// on each call, before the modal loop starts.
int ShowHbPodatelna(TPodatelna& podatelna) {
  if (!podatelna.Store()) return 0;
  if (!FHBPodatelna) FHBPodatelna = new TFHBPodatelna(podatelna);
  FHBPodatelna->KXGroupBox1->ChangeData(false);
  FHBPodatelna->KXListView1->GetData();
  FHBPodatelna->KXButton1Click();
  return FHBPodatelna->ShowModal();
}
