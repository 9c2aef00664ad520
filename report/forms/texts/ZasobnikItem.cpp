/*
 * Edits one snippet's name, shortcut, context and default flag through a data object that stands
 * between the widgets and the stack. GetData copies the object to the widgets, SetData copies them
 * back, and nothing reaches ZasobnikTextu before OKButtonClick. The caller sets the mode and
 * EditedIndex before running the dialog, since they decide which item is written and which one the
 * duplicate check passes over. Ok then refills the editor's tree and frees the data object;
 * otherwise the destructor frees it.
 */
#include "ZasobnikItem.h"

#include "ZasobnikEdit.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"
#include "report/texts/TextStack.h"
#include "report/texts/TextStackContexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString ItemDialogText(const char* cp1250) { return AnsiToQString(cp1250); }

}  // namespace

TFZasobnikItem::TFZasobnikItem(TKXDataObject* data, TFZasobnikEdit* editor, QWidget* parent)
    : QDialog(parent), data_(data), editor_(editor) {
  setObjectName("FZasobnikItem");
  setWindowTitle(ItemDialogText("Položka zásobníku textů"_cp));
  KXStringEdit1 = new QLineEdit(this);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit2 = new QLineEdit(this);
  KXStringEdit2->setObjectName("KXStringEdit2");
  // The stack file stores a name and a shortcut behind a one-byte length.
  for (QLineEdit* edit : {KXStringEdit1, KXStringEdit2}) KeepWithin(edit, kMaxStoredLength);
  KXSelection1 = new QComboBox(this);
  KXSelection1->setObjectName("KXSelection1");
  KXCheckBox1 = new QCheckBox(ItemDialogText("Použít tento text jako výchozí při tvorbě posudků"_cp), this);
  KXCheckBox1->setObjectName("KXCheckBox1");
  OKButton = new QPushButton("Ok", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  StornoButton = new QPushButton(ItemDialogText("Zrušit"_cp), this);
  StornoButton->setObjectName("StornoButton");

  auto* fields = new QFormLayout;
  fields->addRow(ItemDialogText("Název:"_cp), KXStringEdit1);
  fields->addRow(ItemDialogText("Zkratka:"_cp), KXStringEdit2);
  fields->addRow(ItemDialogText("Zatřídění:"_cp), KXSelection1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(StornoButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(KXCheckBox1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KXStringEdit1->setMinimumWidth(320);

  // The context list has to be filled before GetData, which selects a row in it.
  KXSelection1SetParams();
  GetData();
  // textEdited comes only from the user's typing, so the setText calls in GetData do not mark the
  // name as edited.
  connect(KXStringEdit1, &QLineEdit::textEdited, this, [this] { nameEdited_ = true; });
  connect(KXStringEdit1, &QLineEdit::editingFinished, this, &TFZasobnikItem::KXStringEdit1ChangeData);
  // activated is likewise sent only for the user's choice; setCurrentIndex in GetData does not
  // clear the default flag.
  connect(KXSelection1, &QComboBox::activated, this, &TFZasobnikItem::KXSelection1ChangeData);
  connect(OKButton, &QPushButton::clicked, this, &TFZasobnikItem::OKButtonClick);
  connect(StornoButton, &QPushButton::clicked, this, &TFZasobnikItem::StornoButtonClick);
  // Runs for Ok and cancel alike, while exec has not yet returned.
  connect(this, &QDialog::finished, this, [this] {
    if (editor_) editor_->FocusTree();
  });
}

TFZasobnikItem::~TFZasobnikItem() {
  // After Ok the object is already gone and ownsData_ is false.
  if (ownsData_) delete data_;
}

void TFZasobnikItem::SetEditMode(int mode) { mode_ = mode; }

// Adds the contexts in table order, because GetData uses the table row as the list's index. The id
// travels as the entry's data.
void TFZasobnikItem::KXSelection1SetParams() {
  for (int row = 0; TextStackContexts[row].id != kSelItemEnd; ++row)
    KXSelection1->addItem(AnsiToQString(TextStackContexts[row].text), TextStackContexts[row].id);
}

void TFZasobnikItem::GetData() {
  KXStringEdit1->setText(AnsiToQString(AnsiString(data_->GetString("Nazev").c_str())));
  KXStringEdit2->setText(AnsiToQString(AnsiString(data_->GetString("Shortcut").c_str())));
  // A context that is not in the table gives a negative row, which leaves the list without a
  // choice; ChosenContext then returns 0.
  KXSelection1->setCurrentIndex(TextStackContextRow(data_->GetDword("Typ")));
  KXCheckBox1->setChecked(data_->GetBool("Default"));
  nameEdited_ = false;
}

void TFZasobnikItem::SetData() {
  data_->SetString("Nazev", TKXString(QStringToAnsi(KXStringEdit1->text())));
  data_->SetString("Shortcut", TKXString(QStringToAnsi(KXStringEdit2->text())));
  data_->SetDword("Typ", ChosenContext());
  data_->SetBool("Default", KXCheckBox1->isChecked());
}

std::uint16_t TFZasobnikItem::ChosenContext() const {
  return std::uint16_t(KXSelection1->currentIndex() < 0 ? 0 : KXSelection1->currentData().toUInt());
}

// Writes to the data object at once, and the checkbox has to follow it, because SetData later
// copies the checkbox back over the flag.
void TFZasobnikItem::KXSelection1ChangeData() {
  data_->SetDword("Typ", ChosenContext());
  // A default text belongs to its context: another context starts without one.
  data_->SetBool("Default", false);
  KXCheckBox1->setChecked(false);
}

// Warns when another snippet of the same context has exactly this name. It is only a warning: the
// name stays in the field and in the data object.
void TFZasobnikItem::KXStringEdit1ChangeData() {
  if (!nameEdited_ || !ZasobnikTextu) return;
  // Cleared before the message appears, because the box takes the focus and editingFinished can
  // come a second time for the same text.
  nameEdited_ = false;
  const AnsiString name = QStringToAnsi(KXStringEdit1->text());
  data_->SetString("Nazev", TKXString(name));
  const std::uint16_t context = ChosenContext();
  for (int i = 0; i < ZasobnikTextu->Count(); ++i) {
    const TPolozkaZasobniku& item = ZasobnikTextu->GetItem(i);
    // The edited snippet must not clash with itself. In add mode EditedIndex is -1, so no item is
    // passed over.
    if (i != EditedIndex && item.Context == context && item.Name == name) {
      ShowMessageBox("Tento název je již použit."_cp, "", MB_ICONWARNING);
      return;
    }
  }
}

// Builds a user's snippet with an empty text; the text itself is typed later in the stack editor.
void TFZasobnikItem::AddItem() {
  TPolozkaZasobniku item;
  item.Name = AnsiString(data_->GetString("Nazev").c_str());
  item.Shortcut = AnsiString(data_->GetString("Shortcut").c_str());
  item.Context = std::uint16_t(data_->GetDword("Typ"));
  item.TimeStamp = std::int32_t(GetTimeStamp());
  item.Modified = true;
  item.UserItem = true;
  // With a stream present, FillTree does not try to load a text for the new item, and
  // StoreEditedText has somewhere to write.
  item.Text = std::make_unique<TMemoryStream>();
  item.Size = 0;
  ZasobnikTextu->AddItem(std::move(item));
  // Relies on the stack adding at the end: with 4 items before, the new one has index 4.
  EditedIndex = ZasobnikTextu->Count() - 1;
}

void TFZasobnikItem::ChangeItem() {
  TPolozkaZasobniku& item = ZasobnikTextu->GetItem(EditedIndex);
  item.Name = AnsiString(data_->GetString("Nazev").c_str());
  item.Shortcut = AnsiString(data_->GetString("Shortcut").c_str());
  item.Context = std::uint16_t(data_->GetDword("Typ"));
  // Always cleared here; OKButtonClick sets it again through the stack when the box is checked.
  item.Default = false;
  item.TimeStamp = std::int32_t(GetTimeStamp());
  item.Modified = true;
}

// Without a stack the click does nothing and the dialog stays open. Otherwise the item is written
// first, so that EditedIndex is valid in both modes for the default flag and the refill.
void TFZasobnikItem::OKButtonClick() {
  if (!ZasobnikTextu) return;
  SetData();
  if (mode_ == kAddMode)
    AddItem();
  else
    ChangeItem();
  // Through the stack, so that its context keeps one default and the global stack none.
  if (data_->GetBool("Default")) ZasobnikTextu->SetDefaultText(EditedIndex);
  if (editor_) editor_->FillTree(EditedIndex);
  // Freed only after its last use above. From here GetDataObject returns null, and the cleared
  // flag keeps the destructor from freeing it again.
  delete data_;
  data_ = nullptr;
  ownsData_ = false;
  accept();
}

void TFZasobnikItem::StornoButtonClick() { reject(); }

