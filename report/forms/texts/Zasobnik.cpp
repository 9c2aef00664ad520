/*
 * Lets the user store an editor's selection in the shared text stack or insert a stored text.
 * SetMode and Bind prepare the dialog before it is shown: Bind remembers the target and its
 * context and fills both lists. Each list line carries its item's index in ZasobnikTextu, and a
 * pick goes through that index to the item's stream and on to the target. Adding runs the other
 * way, from the selection into a new item. Both close the dialog with accept() when done.
 */
#include "Zasobnik.h"

#include "CollatedItems.h"
#include "TextStackTarget.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"
#include "report/texts/TextStack.h"
#include "report/texts/TextStackContexts.h"
#include "report/texts/TextStackEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString PickerText(const char* cp1250) { return AnsiToQString(cp1250); }

void AddLine(QListWidget* list, const TPolozkaZasobniku& item, int index) {
  auto* line = new TCollatedListItem(AnsiToQString(item.Name), list);
  // The lists sort themselves, so a line's row says nothing about its place in the stack; the
  // index has to travel with the line.
  line->setData(TFZasobnik::kIndexRole, index);
}

}  // namespace

TFZasobnik::TFZasobnik(QWidget* parent) : QDialog(parent) {
  setObjectName("FZasobnik");
  setWindowTitle(PickerText("Zásobník textů"_cp));
  KXListBox1 = new QListWidget(this);
  KXListBox1->setObjectName("KXListBox1");
  KXListBox2 = new QListWidget(this);
  KXListBox2->setObjectName("KXListBox2");
  for (QListWidget* list : {KXListBox1, KXListBox2}) {
    list->setSortingEnabled(true);
    list->setMinimumSize(220, 180);
    connect(list, &QListWidget::itemClicked, this, &TFZasobnik::KXListBoxSelected);
    // Depending on the platform, one click can raise both signals; KXListBoxSelected copes with
    // the second.
    connect(list, &QListWidget::itemActivated, this, &TFZasobnik::KXListBoxSelected);
  }
  KXButton3 = new QPushButton(PickerText("Jiný ..."_cp), this);
  KXButton3->setObjectName("KXButton3");
  connect(KXButton3, &QPushButton::clicked, this, &TFZasobnik::KXButton3Click);

  auto* upper = new QGridLayout;
  upper->addWidget(new QLabel(PickerText("Globální:"_cp), this), 0, 0);
  upper->addWidget(new QLabel(PickerText("Lokální:"_cp), this), 0, 1);
  upper->addWidget(KXButton3, 0, 2, Qt::AlignRight);
  upper->addWidget(KXListBox1, 1, 0);
  upper->addWidget(KXListBox2, 1, 1, 1, 2);

  Panel3 = new QWidget(this);
  Panel3->setObjectName("Panel3");
  KXStringEdit1 = new QLineEdit(Panel3);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit2 = new QLineEdit(Panel3);
  KXStringEdit2->setObjectName("KXStringEdit2");
  // The stack file stores a name and a shortcut behind a one-byte length.
  for (QLineEdit* edit : {KXStringEdit1, KXStringEdit2}) KeepWithin(edit, kMaxStoredLength);
  KXButton1 = new QPushButton(PickerText("Přidat do globálního zásobníku"_cp), Panel3);
  KXButton1->setObjectName("KXButton1");
  KXButton2 = new QPushButton(PickerText("Přidat do lokálního zásobníku"_cp), Panel3);
  KXButton2->setObjectName("KXButton2");
  connect(KXButton1, &QPushButton::clicked, this, &TFZasobnik::KXButton1Click);
  connect(KXButton2, &QPushButton::clicked, this, &TFZasobnik::KXButton2Click);
  auto* lower = new QGridLayout(Panel3);
  lower->setContentsMargins(0, 0, 0, 0);
  lower->addWidget(new QLabel(PickerText("Popis:"_cp), Panel3), 0, 0);
  lower->addWidget(KXStringEdit1, 0, 1);
  lower->addWidget(new QLabel(PickerText("Zkratka:"_cp), Panel3), 1, 0);
  lower->addWidget(KXStringEdit2, 1, 1);
  lower->addWidget(KXButton1, 2, 0, 1, 2);
  lower->addWidget(KXButton2, 3, 0, 1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(Panel3);
  // Ties the dialog to the layout's size hint, so it shrinks when SetMode hides Panel3.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFZasobnik::SetMode(int mode) {
  mode_ = mode;
  Panel3->setVisible(mode == kAddMode);
  if (mode == kPickMode) KXListBox1->setFocus();
}

void TFZasobnik::Bind(TTextStackTarget* target) {
  target_ = target;
  // Read once here; a later change of the editor's context is not noticed until the next Bind.
  context_ = target ? target->GetContext() : 0;
  KXListBox1->clear();
  KXListBox2->clear();
  if (!ZasobnikTextu) return;
  for (int i = 0; i < ZasobnikTextu->Count(); ++i) {
    const TPolozkaZasobniku& item = ZasobnikTextu->GetItem(i);
    // Tested first, so for an editor of context 0 the global texts go to the global list and the
    // local list stays empty. Items of other contexts appear in neither list.
    if (item.Context == 0)
      AddLine(KXListBox1, item, i);
    else if (item.Context == context_)
      AddLine(KXListBox2, item, i);
  }
}

void TFZasobnik::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TFZasobnik::FormShow() {
  if (mode_ != kPickMode) return;
  // The editor's own texts take precedence, so this can override the focus that SetMode gave to
  // the global list.
  if (KXListBox2->count() > 0)
    KXListBox2->setFocus();
  else if (KXListBox1->count() > 0)
    KXListBox1->setFocus();
}

void TFZasobnik::KXListBoxSelected(QListWidgetItem* line) {
  // After the first signal of a click accept() has hidden the dialog, so the visibility test drops
  // the second one and the text is inserted only once.
  if (!line || !target_ || !ZasobnikTextu || !isVisible()) return;
  const int index = line->data(kIndexRole).toInt();
  TPolozkaZasobniku& item = ZasobnikTextu->GetItem(index);
  // Texts are loaded on first use. If there is still none afterwards, nothing is inserted, but the
  // dialog closes all the same.
  if (!item.Text) ZasobnikTextu->LoadItemText(index);
  if (item.Text) {
    item.Text->SetPosition(0);
    target_->InsertFromStream(*item.Text);
    // The stream stays with the stack, so it is left at its start for the next reader.
    item.Text->SetPosition(0);
  }
  accept();
}

void TFZasobnik::KXButton3Click() {
  // The menu is built at the first click and reused; the context table ends at the row whose id is
  // kSelItemEnd.
  if (!KXPopupMenu1) {
    KXPopupMenu1 = new QMenu(this);
    KXPopupMenu1->setObjectName("KXPopupMenu1");
    for (int row = 0; TextStackContexts[row].id != kSelItemEnd; ++row) {
      const auto context = std::uint16_t(TextStackContexts[row].id);
      QAction* entry = KXPopupMenu1->addAction(AnsiToQString(TextStackContexts[row].text));
      entry->setData(context);
      connect(entry, &QAction::triggered, this, [this, context] { MenuItemClick(context); });
    }
  }
  KXPopupMenu1->popup(KXButton3->mapToGlobal(QPoint(KXButton3->width(), 0)));
}

void TFZasobnik::MenuItemClick(std::uint16_t context) { FillLocalList(context); }

// Changes only what the list shows. context_ keeps the editor's own context, and KXButton2Click
// goes on storing there.
void TFZasobnik::FillLocalList(std::uint16_t context) {
  KXListBox2->clear();
  if (!ZasobnikTextu) return;
  for (int i = 0; i < ZasobnikTextu->Count(); ++i)
    if (ZasobnikTextu->GetItem(i).Context == context) AddLine(KXListBox2, ZasobnikTextu->GetItem(i), i);
}

void TFZasobnik::KXButton1Click() {
  if (AddToStack(0, KXListBox1)) accept();
}

void TFZasobnik::KXButton2Click() {
  if (AddToStack(context_, KXListBox2)) accept();
}

bool TFZasobnik::AddToStack(std::uint16_t context, QListWidget* list) {
  if (!ZasobnikTextu || !target_) return false;
  const AnsiString name = QStringToAnsi(KXStringEdit1->text());
  const AnsiString shortcut = QStringToAnsi(KXStringEdit2->text());
  // Checked before anything is stored or cut. On a refusal the callers leave the dialog open, so
  // the user can correct the entries.
  if (const char* refusal = RefuseStackEntry(*ZasobnikTextu, name, shortcut, context)) {
    ShowMessageBox(refusal, "", MB_ICONWARNING);
    return false;
  }
  TPolozkaZasobniku item;
  item.Name = name;
  item.Shortcut = shortcut;
  item.Text = std::make_unique<TMemoryStream>();
  target_->SaveSelectionToStream(*item.Text);
  item.Text->SetPosition(0);
  // Taken after the selection has been written, as the stream is empty before that.
  item.Size = std::uint32_t(item.Text->GetSize());
  item.Context = context;
  item.Modified = true;
  item.Default = false;
  item.UserItem = true;
  item.TimeStamp = -1;
  ZasobnikTextu->AddItem(std::move(item));
  // Relies on AddItem appending: the new item is taken to be the last one.
  const int index = ZasobnikTextu->Count() - 1;
  AddLine(list, ZasobnikTextu->GetItem(index), index);
  // Cut only now that the stack holds the text, so a refused entry leaves the document unchanged.
  if (CutSelection) target_->DeleteSelection();
  return true;
}
