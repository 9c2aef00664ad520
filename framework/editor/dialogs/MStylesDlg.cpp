/*
 * Lists the styles of a collection with a preview and lets the user add, edit and delete them in a
 * working copy. Fill must come first: it copies the target, builds the sample paragraph and fills
 * the list. A change of the current row leads to KXListBox1Select, which shows the style found in
 * the working copy under the row's text. The properties form writes into that same copy, and only
 * OK carries it to the target and on to the existing rich texts.
 */
#include "framework/editor/dialogs/MStylesDlg.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXStylesDlg.h"
#include "framework/editor/dialogs/MStylePropDlg.h"
#include "framework/editor/dialogs/PreviewText.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "framework/editor/dialogs/StyleEditing.h"
#include "framework/editor/dialogs/StylePreview.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TFStylesDlg::ShowPropertiesHook& PropertiesShower() {
  static TFStylesDlg::ShowPropertiesHook shower;
  return shower;
}

}  // namespace

void TFStylesDlg::SetShowProperties(ShowPropertiesHook hook) { PropertiesShower() = std::move(hook); }

TFStylesDlg::TFStylesDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FStylesDlg");
  setWindowTitle(AnsiToQString("Styly"));
  working_.AssignDefaultAttr = true;

  KXSimpleComboBox1 = MakeCombo(this, "KXSimpleComboBox1", {});
  // Stays disabled until Fill gets a document, since the list of used styles is drawn from one.
  KXSimpleComboBox1->setEnabled(false);
  auto* show = new QHBoxLayout;
  show->addWidget(MakeLabel(this, "Zobrazit:"));
  show->addWidget(KXSimpleComboBox1, 1);

  QGroupBox* list = MakeGroup(this, " Seznam stylů "_cp);
  auto* listLayout = new QVBoxLayout(list);
  KXListBox1 = new QListWidget(list);
  KXListBox1->setObjectName("KXListBox1");
  KXListBox1->setFixedWidth(180);
  listLayout->addWidget(KXListBox1);

  QGroupBox* sample = MakeGroup(this, " Náhled odstavce "_cp);
  auto* sampleLayout = new QHBoxLayout(sample);
  KXRichText1 = new TRichTextPreview(sample);
  KXRichText1->setObjectName("KXRichText1");
  KXRichText1->setMinimumSize(380, 140);
  KXRichText1->SetScale(0.5);
  sampleLayout->addWidget(KXRichText1);

  QGroupBox* font = MakeFontPreviewGroup(this, "KXLabel2", KXLabel2);
  QGroupBox* description = MakeDescriptionGroup(this, KXMemo1);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  KXButton4 = MakeButton(this, "KXButton4", "Nový"_cp);
  KXButton3 = MakeButton(this, "KXButton3", "Upravit");
  KXButton5 = MakeButton(this, "KXButton5", "Odstranit");
  auto* buttons = MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2);
  buttons->insertWidget(0, KXButton4);
  buttons->insertWidget(1, KXButton3);
  buttons->insertWidget(2, KXButton5);
  buttons->insertWidget(3, Label1);

  auto* right = new QVBoxLayout;
  right->addWidget(sample);
  right->addWidget(font);
  right->addWidget(description);
  auto* layout = new QGridLayout(this);
  layout->addLayout(show, 0, 0);
  layout->addWidget(list, 1, 0);
  layout->addLayout(right, 0, 1, 2, 1);
  layout->addLayout(buttons, 2, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  KXSimpleComboBox1->OnChange = [this](TKXSimpleComboBox*) { KXSimpleComboBox1Change(); };
  connect(KXListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list has no current item, and there is nothing to show then.
    if (row >= 0) KXListBox1Select();
  });
  connect(KXButton4, &QPushButton::clicked, this, [this] { KXButton4Click(); });
  connect(KXButton3, &QPushButton::clicked, this, [this] { KXButton3Click(); });
  connect(KXButton5, &QPushButton::clicked, this, [this] { KXButton5Click(); });
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFStylesDlg::Fill(TKXStyleCollection& target, TWPRichText* richText, bool systemMode) {
  target_ = &target;
  richText_ = richText;
  systemMode_ = systemMode;
  working_.Assign(target);
  // Must precede the filling of the list, because selecting a row writes the style's attributes
  // into *sample_.
  sample_ = BuildStyleSample(KXRichText1->Text());
  KXRichText1->Refresh();
  KXSimpleComboBox1->clear();
  KXSimpleComboBox1->addItem(AnsiToQString("Všechny styly"_cp));
  if (richText) {
    KXSimpleComboBox1->addItem(AnsiToQString("Použité styly"_cp));
    KXSimpleComboBox1->setEnabled(true);
  }
  KXSimpleComboBox1->setCurrentIndex(0);
  KXSimpleComboBox1Change();
  SelectCurrentStyle();
}

// Moves the selection to the style of the paragraph at the cursor. With no document, no active
// paragraph or no such style in the working copy, the row chosen by the refill stays.
void TFStylesDlg::SelectCurrentStyle() {
  if (!richText_ || !richText_->ActiveParagraph()) return;
  const AnsiString name = richText_->GetStyleNameForNr(richText_->ActiveParagraph()->Attr.Style);
  const TWPParStyle* style = name.empty() ? nullptr : working_.Find(name);
  if (!style) return;
  const QList<QListWidgetItem*> found = KXListBox1->findItems(AnsiToQString(style->Name), Qt::MatchExactly);
  if (found.isEmpty()) return;
  SelectRow(KXListBox1->row(found.front()));
  KXListBox1->setFocus();
}

// Rows out of range are ignored, so callers may pass 0 for an empty list; the edit and delete
// buttons then stay as KXListBox1Clear left them, disabled.
void TFStylesDlg::SelectRow(int row) {
  if (row < 0 || row >= KXListBox1->count()) return;
  // Setting the row that is already current emits no signal, so the details are refreshed
  // directly. Otherwise the signal does it.
  if (KXListBox1->currentRow() == row)
    KXListBox1Select();
  else
    KXListBox1->setCurrentRow(row);
  KXButton3->setEnabled(true);
  KXButton5->setEnabled(true);
}

void TFStylesDlg::KXListBox1Clear() {
  KXListBox1->clear();
  KXMemo1->clear();
  KXLabel2->clear();
  Label1->clear();
  KXButton3->setEnabled(false);
  KXButton5->setEnabled(false);
}

// Rebuilds the list for the chosen filter. With all styles shown, the style selected before is
// found again by its text; if it is gone or renamed, row 0 is selected. The list of used styles
// starts at row 0 regardless.
void TFStylesDlg::KXSimpleComboBox1Change() {
  // The text has to be copied before the clear below, which destroys the item.
  const QListWidgetItem* selected = KXListBox1->currentItem();
  const QString remembered = selected ? selected->text() : QString();
  KXListBox1Clear();
  int row = 0;
  if (KXSimpleComboBox1->currentIndex() <= 0) {
    for (int i = 0; i < working_.Count(); ++i) {
      const QString name = AnsiToQString(working_.Item(i)->Name);
      // The count before adding is the index the new item will get.
      if (name == remembered) row = KXListBox1->count();
      KXListBox1->addItem(name);
    }
  } else {
    if (!richText_) return;
    for (const AnsiString& name : UsedStyleNames(richText_->Document(), working_))
      KXListBox1->addItem(AnsiToQString(name));
  }
  SelectRow(row);
}

// The details are blanked first, so a row whose name is not in the working copy shows no text left
// over from the previous style.
void TFStylesDlg::KXListBox1Select() {
  KXMemo1->clear();
  KXLabel2->clear();
  Label1->clear();
  const QListWidgetItem* item = KXListBox1->currentItem();
  const TWPParStyle* style = item ? working_.Find(QStringToAnsi(item->text())) : nullptr;
  if (!style) return;
  AssignAttrFromStyle(*style, *sample_, KXRichText1->Text().Header());
  KXRichText1->Refresh();
  StyleFontPreviewToLabel(style, KXLabel2);
  KXMemo1->setPlainText(AnsiToQString(GetStyleDescription(style, &working_, true)));
  Label1->setText(QString::number(style->Tag()));
}

// SetTarget has to come before PrepareStyle, which searches the copy it makes, and ShowStyle after
// both, as it reads the prepared style. The hook, when set, replaces exec and supplies the result.
int TFStylesDlg::OpenProperties(const char* caption, bool newStyle, TWPParStyle* source) {
  TFStylePropDlg form(this);
  form.setWindowTitle(AnsiToQString(caption));
  form.SetTarget(working_);
  form.SetNewStyle(newStyle);
  form.PrepareStyle(source);
  form.SetSystemMode(systemMode_);
  form.ShowStyle();
  return PropertiesShower() ? PropertiesShower()(form) : form.exec();
}

void TFStylesDlg::KXButton4Click() {
  // The form writes to working_ only on OK, so after a cancel the list needs no refill.
  if (OpenProperties("Nový styl"_cp, true, nullptr) != QDialog::Accepted) return;
  KXSimpleComboBox1Change();
  SelectRow(KXListBox1->count() - 1);
}

void TFStylesDlg::KXButton3Click() {
  const int row = KXListBox1->currentRow();
  const QListWidgetItem* item = KXListBox1->currentItem();
  TWPParStyle* style = item ? working_.Find(QStringToAnsi(item->text())) : nullptr;
  if (!style) return;
  OpenProperties("Úprava stylu"_cp, false, style);
  KXSimpleComboBox1Change();
  // Selects by number, because a renamed style no longer matches the remembered text and the
  // refill would fall back to row 0.
  SelectRow(row);
}

void TFStylesDlg::KXButton5Click() {
  const int row = KXListBox1->currentRow();
  const QListWidgetItem* item = KXListBox1->currentItem();
  // When DeleteStyle refuses, the row stays in the list, keeping it in step with the working copy.
  if (!item || !DeleteStyle(working_, QStringToAnsi(item->text()))) return;
  // takeItem hands the item's ownership to the caller, hence the delete.
  delete KXListBox1->takeItem(row);
  if (KXListBox1->count() == 0) {
    KXListBox1Clear();
    return;
  }
  // Goes to the row above the deleted one: after row 3 it selects 2, after row 0 it stays at 0.
  SelectRow(std::max(0, row - 1));
}

// The target has to be written first, since each rich text is then synchronised from the target
// and not from the working copy.
void TFStylesDlg::KXButton1Click() {
  WriteStylesBack(working_, *target_);
  for (TWPRichText* text : TKXStylesDlg::ExistingRichTexts()) SyncStylesWithGlobalStyCol(*text, *target_);
  accept();
}
