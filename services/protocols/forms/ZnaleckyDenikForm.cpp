/*
 * Shows the expert's journal and its clients in two lists over one store that all open windows
 * share. A command takes the focused row, works on a copy or a new record in a modal dialog, and
 * passes the result to the store only after OK; then the list concerned is read again. The journal
 * list shows the filtered view, so a row there is first traced to its place in the full journal.
 * The free functions at the end connect the windows to the program; the folder must be installed
 * before the first store is made, or the current directory is used.
 */
#include "services/protocols/forms/ZnaleckyDenikForm.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/panels/KXPageControl.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/forms/JournalDialogs.h"
#include "services/protocols/journal/JournalClasses.h"
#include "services/protocols/journal/ZnaleckyDenik.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// A record the user left as the dialog got it holds nothing to keep: no empty line is added.
bool IsAsMade(TKXDataClassObject& record) {
  // A fresh record of the same class gives the defaults, and comparing the written bytes covers
  // whatever fields Write puts out without naming them. Typing a value and clearing it again can
  // therefore still count as untouched.
  TKXDataClassObject made(record.GetDataClass());
  TMemoryStream shown;
  TMemoryStream empty;
  record.Write(&shown);
  made.Write(&empty);
  return shown.Bytes() == empty.Bytes();
}

constexpr std::uint8_t kPickerMode = 1;
constexpr std::uint8_t kJournalMode = 2;

// Held inside a function, like the other shared state here, so that it is built on first use and
// does not depend on the start-up order of other source files.
std::set<TFZnaleckyDenik*>& Windows() {
  static std::set<TFZnaleckyDenik*> windows;
  return windows;
}

// Owns the store while at least one window exists: the first constructor fills it, the last
// destructor empties it, and between those times it is null.
std::unique_ptr<TZnaleckyDenik>& SharedStore() {
  static std::unique_ptr<TZnaleckyDenik> store;
  return store;
}

// Asked each time a store is made, not once at installation, so a changed folder takes effect with
// the next store.
std::function<AnsiString()>& JournalFolder() {
  static std::function<AnsiString()> folder;
  return folder;
}

std::function<void()>& JournalOptionsSaver() {
  static std::function<void()> save;
  return save;
}

QPointer<TFZnaleckyDenik>& MainJournalWindow() {
  static QPointer<TFZnaleckyDenik> window;
  return window;
}

std::unique_ptr<TZnaleckyDenik> MakeStore() {
  return std::make_unique<TZnaleckyDenik>(JournalFolder() ? JournalFolder()() : AnsiString("./"));
}

// The cast is unchecked: the element must carry a TKXDataObject. A null element gives null, which
// the sort functions below do not test for, so the sorted lists must hold records only.
TKXDataObject* RecordOf(TKXBasic* element) {
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// The sort keys: a number, or a text in Czech collation, of the record or of its client.
bool ByMethodologyUp(TKXBasic* a, TKXBasic* b) { return RecordOf(a)->GetDword("Metodika") < RecordOf(b)->GetDword("Metodika"); }
// The descending orders swap the arguments instead of negating the result. Two equal records then
// compare false both ways, as a strict ordering needs; a negation would put each before the other.
bool ByMethodologyDown(TKXBasic* a, TKXBasic* b) { return ByMethodologyUp(b, a); }
bool ByNumberUp(TKXBasic* a, TKXBasic* b) {
  return RecordOf(a)->GetString("Číslo odhadu"_cp) < RecordOf(b)->GetString("Číslo odhadu"_cp);
}
bool ByNumberDown(TKXBasic* a, TKXBasic* b) { return ByNumberUp(b, a); }
// Serves both lists, because a journal entry and a client each hold their address under
// "Objednatel".
bool BySurnameUp(TKXBasic* a, TKXBasic* b) {
  return RecordOf(a)->GetString("Objednatel.Prijmeni") < RecordOf(b)->GetString("Objednatel.Prijmeni");
}
bool BySurnameDown(TKXBasic* a, TKXBasic* b) { return BySurnameUp(b, a); }

// A list of the window: read-only, its keys and double clicks go to the window's commands.
class TJournalListView : public TKXListView {
 public:
  TJournalListView(QWidget* parent, std::function<void(QKeyEvent*)> key, std::function<void()> open,
                   std::function<void(int)> header)
      : TKXListView(parent), key_(std::move(key)), open_(std::move(open)), header_(std::move(header)) {
    Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  // Returning true marks the key as handled, so the base list does not act on these four keys as
  // well; the rest keep their usual behaviour.
  bool LinesKey(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Insert:
      case Qt::Key_Delete:
        key_(event);
        return true;
      default:
        return TKXListView::LinesKey(event);
    }
  }
  void LinesDoubleClick(QMouseEvent*) override { open_(); }
  // The placeholder's text spans the row.
  void GetData() override {
    // The base call fills the rows first, since the placeholder is looked for as the last one. The
    // span has to be set again after each refill.
    TKXListView::GetData();
    if (Count() > 0 && Item(Count() - 1)->Data == kAddingLine)
      Lines()->setFirstColumnSpanned(Count() - 1, QModelIndex(), true);
  }
  void ColumnClick(int column) override { header_(column); }

 private:
  std::function<void(QKeyEvent*)> key_;
  std::function<void()> open_;
  std::function<void(int)> header_;
};

// A null placeholder leaves adding off, so the list has no extra last row; the client list is made
// that way.
TKXListView* MakeList(QWidget* page, const char* name, const char* reference, const char* placeholder,
                      std::function<void(QKeyEvent*)> key, std::function<void()> open, std::function<void(int)> header) {
  auto* list = new TJournalListView(page, std::move(key), std::move(open), std::move(header));
  list->setObjectName(name);
  list->Reference = reference;
  list->AutoHeight = false;
  list->ReadOnly = true;
  list->Lines()->header()->setStretchLastSection(true);
  if (placeholder) {
    list->EnableAdding = true;
    list->LastLineText = placeholder;
  }
  return list;
}

// Captions, widths and references are given together so that the reference at place n belongs to
// column n. A width of 80 under a heading 90 pixels wide becomes 106; a width of -100 starts at
// 100 or more, follows the list's size and does not go below 100.
void AddColumns(TKXListView& list, std::initializer_list<std::tuple<const char*, int, const char*>> columns) {
  std::vector<AnsiString> references;
  for (const auto& [caption, width, reference] : columns) {
    // A column is at least as wide as its heading in the desktop's font, with the heading's margins.
    const int headingWidth = list.fontMetrics().horizontalAdvance(AnsiToQString(caption)) + 16;
    TListColumn* column =
        list.AppendColumn(AnsiToQString(caption), std::max(width < 0 ? -width : width, headingWidth), Qt::AlignLeft);
    // A negative width sizes the column to the list, at least that wide.
    if (width < 0) {
      column->AutoSize = true;
      column->MinWidth = -width;
    }
    references.push_back(reference);
  }
  list.SetColumnReferences(references);
}

}  // namespace

// Null while no journal window is open, so callers outside a window must check it.
TZnaleckyDenik* TFZnaleckyDenik::Store() { return SharedStore().get(); }

TFZnaleckyDenik::TFZnaleckyDenik(QWidget* owner) : TKXForm(owner) {
  setObjectName("FZnaleckyDenik");
  setWindowTitle(AnsiToQString("Znalecký deník"_cp));
  // The store must exist before SetDataObjects hands its root to the form, because the lists find
  // their records by references below that root, such as "Deník filtered".
  if (Windows().empty() && !SharedStore()) SharedStore() = MakeStore();
  Windows().insert(this);
  SetDataObjects(SharedStore()->GetData(), nullptr);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName("ToolBar1");
  ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Each row ties a member pointer to its action and handler. The loop fills the members from it,
  // so a new button needs a row here and a member in the class.
  const struct {
    QAction** action;
    const char* name;
    const char* hint;
    QStyle::StandardPixmap icon;
    void (TFZnaleckyDenik::*command)();
  } commands[] = {
      {&AddButton, "AddButton", "Přidat záznam"_cp, QStyle::SP_FileDialogNewFolder, &TFZnaleckyDenik::AddButtonClick},
      {&SubButton, "SubButton", "Odstranit záznam"_cp, QStyle::SP_DialogDiscardButton, &TFZnaleckyDenik::SubButtonClick},
      {&EditButton, "EditButton", "Upravit záznam"_cp, QStyle::SP_FileDialogDetailedView,
       &TFZnaleckyDenik::EditButtonClick},
      {&FilterButton, "FilterButton", "Nastavení filtru"_cp, QStyle::SP_FileDialogContentsView,
       &TFZnaleckyDenik::FilterButtonClick},
  };
  for (const auto& command : commands) {
    if (command.action == &FilterButton) ToolBar->addSeparator();
    *command.action = ToolBar->addAction(style()->standardIcon(command.icon), AnsiToQString(command.hint));
    (*command.action)->setObjectName(command.name);
    connect(*command.action, &QAction::triggered, this, command.command);
  }
  layout->addWidget(ToolBar);

  PageControl = new TKXPageControl(this);
  PageControl->setObjectName("PageControl1");
  JournalPage = PageControl->AddPage("Znalecký deník"_cp);
  ClientPage = PageControl->AddPage("Databáze objednatelů"_cp);
  layout->addWidget(PageControl);
  // Both lists share this handler. Insert and Delete look up the current page themselves; Return
  // and Enter are sent to the double-click handler of the page, so keyboard and mouse behave
  // alike.
  auto keys = [this](QKeyEvent* event) {
    switch (event->key()) {
      case Qt::Key_Insert: return AddButtonClick();
      case Qt::Key_Delete: return SubButtonClick();
      default: return OnClientPage() ? KXListView2DblClick() : KXListView3DblClick();
    }
  };
  KXListView3 = MakeList(JournalPage, "KXListView3", "Deník filtered"_cp, "Vložte další položku zanleckého deníku"_cp,
                         keys, [this] { KXListView3DblClick(); }, [this](int column) { KXListView3ColumnClick(column); });
  AddColumns(*KXListView3, {{"Metodika", 80, "Metodika string"},
                            {"Číslo odhadu"_cp, 80, "Číslo odhadu"_cp},
                            {"Objednatel", 150, "Objednatel string"},
                            {"Adresa nemovitosti", 150, "Nemovitost string"},
                            {"Stav", 60, "Stav"},
                            {"Předmět ocenění"_cp, -100, "Předmět ocenění"_cp}});
  (new QVBoxLayout(JournalPage))->addWidget(KXListView3);
  KXListView2 = MakeList(ClientPage, "KXListView2", "Databáze objednatelů"_cp, nullptr, keys,
                         [this] { KXListView2DblClick(); }, [this](int column) { KXListView2ColumnClick(column); });
  AddColumns(*KXListView2, {{"Příjmení"_cp, 120, "Objednatel.Prijmeni"},
                            {"Jméno"_cp, 120, "Objednatel.Jmeno"},
                            {"Titul", 60, "Objednatel.Titul pred"},
                            {"Společnost"_cp, 120, "Objednatel.Spolecnost"},
                            {"Adresa", -120, "Objednatel.Mesto"}});
  auto* clientLayout = new QVBoxLayout(ClientPage);
  clientLayout->addWidget(KXListView2);
  PickerPanel = new QWidget(ClientPage);
  PickerPanel->setObjectName("PickerPanel");
  PickerPanel->setFixedHeight(40);
  auto* take = new TKXButton(PickerPanel);
  take->setObjectName("KXButton1");
  take->SetCaption("Převzít do odhadu"_cp);
  take->setGeometry(4, 6, 150, 28);
  take->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  auto* cancel = new TKXButton(PickerPanel);
  cancel->setObjectName("KXButton2");
  cancel->SetCaption("Zrušit"_cp);
  cancel->setGeometry(164, 6, 100, 28);
  cancel->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  clientLayout->addWidget(PickerPanel);
  // Hidden until SetMode asks for the picker, so a window on which SetMode was not called looks
  // like the journal.
  PickerPanel->hide();

  resize(760, 480);
  Loaded();
  // Comes last because it needs the store, the client list and its first column, which gets the
  // sort image.
  SortClients(0);
}

// The window leaves the set before the emptiness test; otherwise it would count itself and the
// store would never be closed.
TFZnaleckyDenik::~TFZnaleckyDenik() {
  Windows().erase(this);
  if (MainJournalWindow() == this) MainJournalWindow() = nullptr;
  // The last window closes the store, which writes what changed.
  if (Windows().empty()) SharedStore().reset();
}

// The caller keeps ownership of the target, which must live until the user has taken a client or
// closed the picker. A null target is allowed and nothing is then copied. A mode other than the
// two known ones is stored without changing the view.
void TFZnaleckyDenik::SetMode(std::uint8_t mode, TKXDataObject* target) {
  mode_ = mode;
  if (mode == kPickerMode) {
    PageControl->setTabVisible(PageControl->indexOf(JournalPage), false);
    PageControl->setCurrentWidget(ClientPage);
    ToolBar->hide();
    PickerPanel->show();
    target_ = target;
    KXListView2->GetData();
  } else if (mode == kJournalMode) {
    PageControl->setTabVisible(PageControl->indexOf(JournalPage), true);
    PageControl->setCurrentWidget(JournalPage);
    ToolBar->show();
    PickerPanel->hide();
    KXListView2->GetData();
    // The filter runs before the journal list is read, because that list shows the filtered
    // entries and not the journal itself.
    Store()->ApplyJournalFilter();
    KXListView3->GetData();
  }
}

bool TFZnaleckyDenik::OnClientPage() const { return PageControl->currentWidget() == ClientPage; }

// A row's Data is the record's place in the list's source, and a negative value marks a row
// without a record. The index is good only until that source is sorted, filtered or shortened, so
// it is taken anew for each command.
std::optional<std::uint16_t> TFZnaleckyDenik::SelectedIndex(TKXListView* list) const {
  TListItem* row = list->ItemFocused();
  if (!row || row->Data < 0 || !list->ElementOf(row)) return std::nullopt;
  return std::uint16_t(row->Data);
}

void TFZnaleckyDenik::RefillLists() {
  KXListView2->GetData();
  KXListView3->GetData();
}

void TFZnaleckyDenik::AddButtonClick() {
  const bool clients = OnClientPage();
  auto record = std::make_unique<TKXDataClassObject>(clients ? &DC_OBJEDNATEL : &DC_DENIK);
  // The record is set before the dialog is constructed, as in the other commands here, since the
  // constructor is given only a null owner and the dialog gets its data this way.
  SetNextFormData(record.get(), nullptr);
  std::unique_ptr<TKXForm> dialog(clients ? static_cast<TKXForm*>(new TFObjednatelDetail(nullptr))
                                          : static_cast<TKXForm*>(new TFDenikDetail(nullptr)));
  // On Cancel, or when nothing was filled in, the unique_ptr deletes the record. Past this line
  // release() gives it up, and the store has to take it over.
  if (RunJournalDialog(*dialog) != kJournalDialogOk || IsAsMade(*record)) return;
  if (clients) {
    Store()->AddClient(record.release());
    KXListView2->GetData();
    return;
  }
  Store()->AddEntry(record.release());
  Store()->ApplyJournalFilter();
  KXListView3->GetData();
}

void TFZnaleckyDenik::SubButtonClick() {
  TKXListView* list = OnClientPage() ? KXListView2 : KXListView3;
  const std::optional<std::uint16_t> index = SelectedIndex(list);
  if (!index) return;
  if (ShowMessageBox("Opravdu chcete odstranit záznam?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (list == KXListView2) {
    Store()->DeleteClient(*index);
    KXListView2->GetData();
    return;
  }
  // The row is a place in the filtered view; the journal holds the entry elsewhere.
  TKXList* entries = Store()->GetData()->GetList("Deník"_cp);
  TKXBasic* entry = Store()->GetData()->GetList("Deník filtered"_cp)->GetItem(*index);
  // The entry is found by pointer, so both lists must hold the same objects. If the filter shows
  // the journal's places 2 and 5, row 1 leads to the entry at 5 and DeleteEntry(5). The search
  // stops there, because the deletion changes the list being walked.
  for (std::uint16_t i = 0; i < entries->GetCount(); ++i)
    if (entries->GetItem(i) == entry) {
      Store()->DeleteEntry(i);
      break;
    }
  KXListView3->GetData();
}

// The dialog edits a copy, so Cancel leaves the stored client as it was. The copy lives only until
// this method returns.
void TFZnaleckyDenik::EditClient(std::uint16_t index) {
  TKXDataClassObject copy(&DC_OBJEDNATEL);
  copy.Assign(Store()->GetClient(index));
  SetNextFormData(&copy, nullptr);
  std::unique_ptr<TKXForm> dialog(new TFObjednatelDetail(nullptr));
  if (RunJournalDialog(*dialog) != kJournalDialogOk) return;
  Store()->UpdateClient(index, &copy);
  KXListView2->GetData();
}

// Takes a place in the filtered view. The entry's pointer is kept across the dialog and then
// sought in the full journal, whose index is what UpdateEntry expects.
void TFZnaleckyDenik::EditEntry(std::uint16_t index) {
  TKXDataObject* entry =
      RecordOf(Store()->GetData()->GetList("Deník filtered"_cp)->GetItem(index));
  TKXList* entries = Store()->GetData()->GetList("Deník"_cp);
  TKXDataClassObject copy(&DC_DENIK);
  copy.Assign(entry);
  SetNextFormData(&copy, nullptr);
  std::unique_ptr<TKXForm> dialog(new TFDenikDetail(nullptr));
  if (RunJournalDialog(*dialog) != kJournalDialogOk) return;
  // Called on the copy before the update, so that what is computed from the edited values reaches
  // the store together with them.
  Store()->ComputeEntryStrings(copy);
  for (std::uint16_t i = 0; i < entries->GetCount(); ++i)
    if (RecordOf(entries->GetItem(i)) == entry) Store()->UpdateEntry(i, &copy);
  // An edit can change whether the entry passes the filter, so the view is built again before it
  // is shown.
  Store()->ApplyJournalFilter();
  KXListView3->GetData();
}

// With no record selected nothing happens; unlike a double click, the button does not start a new
// entry from the placeholder row.
void TFZnaleckyDenik::EditButtonClick() {
  if (OnClientPage()) {
    if (const auto index = SelectedIndex(KXListView2)) EditClient(*index);
  } else if (const auto index = SelectedIndex(KXListView3)) {
    EditEntry(*index);
  }
}

void TFZnaleckyDenik::KXListView3DblClick() {
  TListItem* row = KXListView3->ItemFocused();
  // Tested before SelectedIndex, which gives no index for the placeholder and would make this
  // click do nothing.
  if (row && row->Data == TKXListView::kAddingLine) return AddButtonClick();
  if (const auto index = SelectedIndex(KXListView3)) EditEntry(*index);
}

void TFZnaleckyDenik::KXListView2DblClick() {
  const auto index = SelectedIndex(KXListView2);
  if (!index) return;
  if (mode_ == kPickerMode) return KXButton1Click();
  EditClient(*index);
}

// Without a selected client the picker stays open. Only the nested "Objednatel" address goes to
// the target, not the client record around it with its ID. The result is set before close() so
// that the caller finds it once the window is gone.
void TFZnaleckyDenik::KXButton1Click() {
  const auto index = SelectedIndex(KXListView2);
  if (!index) return;
  if (target_) target_->Assign(Store()->GetClient(*index)->GetDataObject("Objednatel"));
  SetModalResult(kJournalDialogOk);
  close();
}

void TFZnaleckyDenik::KXButton2Click() {
  SetModalResult(kJournalDialogCancel);
  close();
}

void TFZnaleckyDenik::FilterButtonClick() {
  TKXDataObject* options = OptionGroup(ogZnaleckyDenik);
  TKXDataClassObject filter(&DC_ZD_FILTR_OPTIONS);
  filter.Assign(options->GetDataObject("Filtr"));
  SetNextFormData(&filter, nullptr);
  std::unique_ptr<TKXForm> dialog(new TFDenikFilter(nullptr));
  if (RunJournalDialog(*dialog) != kJournalDialogOk) return;
  // The accepted filter goes back into the options first, so that both the saving and the new
  // filtering see it. Without an installed saver it still applies but is not saved from here.
  options->GetDataObject("Filtr")->Assign(&filter);
  if (JournalOptionsSaver()) JournalOptionsSaver()();
  Store()->ApplyJournalFilter();
  KXListView3->GetData();
}

// Mode 0 is ascending and any other value descending. The store's own list is reordered, which
// changes the clients' indexes, so the rows are read again at once.
void TFZnaleckyDenik::SortClients(std::uint8_t mode) {
  if (mode == clientSort_) return;
  clientSort_ = mode;
  Store()->GetData()->GetList("Databáze objednatelů"_cp)->Sort(mode == 0 ? BySurnameUp : BySurnameDown);
  KXListView2->SetColumnImage(KXListView2->Column(0), mode == 0 ? 0 : 1);
  KXListView2->GetData();
}

// The mode is twice the column plus one for descending: 3 is column 1, the appraisal number,
// descending. It indexes the six orders directly and must stay within 0 to 5; the orders must
// follow the first three columns set up in the constructor.
void TFZnaleckyDenik::SortJournal(std::uint8_t mode) {
  if (mode == journalSort_) return;
  journalSort_ = mode;
  static constexpr TKXCompareFunction kJournalOrders[] = {ByMethodologyUp, ByMethodologyDown, ByNumberUp,
                                                          ByNumberDown,    BySurnameUp,       BySurnameDown};
  Store()->GetData()->GetList("Deník"_cp)->Sort(kJournalOrders[mode]);
  ShowSortImages();
}

// Splits the mode back into column and direction: for 3, column 1 gets image 1 and columns 0 and 2
// get -1.
void TFZnaleckyDenik::ShowSortImages() {
  for (int column = 0; column < 3; ++column)
    KXListView3->SetColumnImage(KXListView3->Column(column),
                                journalSort_ / 2 == column ? journalSort_ % 2 : -1);
}

void TFZnaleckyDenik::KXListView2ColumnClick(int column) {
  if (column == 0) SortClients(clientSort_ == 0 ? 1 : 0);
}

// A click on the column already sorted ascending turns it to descending; any other case starts
// ascending. Column 2 gives 4, then 5, then 4 again. As the mode starts at 0, the first click on
// column 0 gives 1.
void TFZnaleckyDenik::KXListView3ColumnClick(int column) {
  if (column < 0 || column > 2) return;
  const std::uint8_t ascending = std::uint8_t(2 * column);
  SortJournal(journalSort_ == ascending ? ascending + 1 : ascending);
}

const std::set<TFZnaleckyDenik*>& OpenJournalWindows() { return Windows(); }

void InstallJournalWindows(std::function<AnsiString()> folder, std::function<void()> saveOptions) {
  JournalFolder() = std::move(folder);
  JournalOptionsSaver() = std::move(saveOptions);
  // The callback walks the set at the time of the call, so windows opened or closed after the
  // installation are taken into account.
  InstallJournalWindowsRefresh([] {
    for (TFZnaleckyDenik* window : Windows()) window->RefillLists();
  });
  // A new entry from a saved appraisal, shown first when the options ask for it.
  InstallJournalEntryDialog([](TKXDataObject& entry) {
    // The dialog works on the caller's entry itself, not on a copy; the caller learns from the
    // result whether the user confirmed it.
    SetNextFormData(&entry, nullptr);
    std::unique_ptr<TKXForm> dialog(new TFDenikDetail(nullptr));
    return RunJournalDialog(*dialog) == kJournalDialogOk;
  });
}

TFZnaleckyDenik* ShowJournalWindow() {
  QPointer<TFZnaleckyDenik>& window = MainJournalWindow();
  // The QPointer turns null when the window is destroyed, so the next call makes a new one; a
  // window that is merely hidden is shown again with its state.
  if (!window) {
    window = new TFZnaleckyDenik(nullptr);
    window->SetMode(kJournalMode, nullptr);
    window->IsPicker = false;
    if (KXLBasedApplication) {
      KXLBasedApplication->InsertPopupWnd(window);
      KXLBasedApplication->ShowWindow(window);
    }
  }
  if (!window->isVisible()) window->show();
  window->raise();
  if (KXLBasedApplication) KXLBasedApplication->ChangeActiveWnd(window);
  return window;
}

void UpdateJournalFromSavedAppraisal(TKXDataObject& root, JournalAnswers& answers) {
  const std::unique_ptr<TKXDataObject> record = JournalRecordOf(root);
  std::unique_ptr<TZnaleckyDenik> ownStore;
  TZnaleckyDenik* store = SharedStore().get();
  // No shared store means no open window. The temporary one is declared after the record and so is
  // destroyed before it on return. With windows open their store is used, so that two stores do
  // not work on the same files.
  if (!store) {
    ownStore = MakeStore();
    store = ownStore.get();
  }
  store->UpdateFromReport(record.get(), OptionGroup(ogZnaleckyDenik), &answers);
}
