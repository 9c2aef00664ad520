/*
 * Edits the formatting of the selected paragraphs, with a live preview. Fill shows the values of
 * the first selected paragraph and copies text into the preview, where middle_ is the one
 * paragraph that the handlers reformat. Each change by the user goes to middle_ at once, and most
 * also raise a flag in touched_. The selected paragraphs stay as they are until OK, which reads
 * the controls through Choice and applies the result to each paragraph together with those flags.
 * The memory_ values carry the special indent and the line spacing from one change to the next.
 */
#include "framework/editor/dialogs/MParPropDlg.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/PreviewText.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "framework/editor/dialogs/SelectedParagraphs.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The unit is optional, and without one the function returns before it writes unitLabel. A caller
// that asks for the unit's label can later hide it, as SetSpacing does with KXLabel14.
void AddParagraphRow(QGridLayout* grid, int row, const char* label, QWidget* control, const char* unit = nullptr,
            QLabel** unitLabel = nullptr) {
  QWidget* parent = control->parentWidget();
  grid->addWidget(MakeLabel(parent, label), row, 0);
  grid->addWidget(control, row, 1);
  if (!unit) return;
  QLabel* label2 = MakeLabel(parent, unit);
  grid->addWidget(label2, row, 2);
  if (unitLabel) *unitLabel = label2;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text) {
  auto* box = new QCheckBox(AnsiToQString(text), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

TFParPropDlg::TFParPropDlg(TParDlgMemory& memory, QWidget* parent) : QDialog(parent), memory_(memory) {
  setObjectName("FParPropDlg");
  setWindowTitle(AnsiToQString("Vlastnosti odstavce"));

  QGroupBox* indents = MakeGroup(this, " Zarovnání a odsazení "_cp);
  auto* indentGrid = new QGridLayout(indents);
  // The place in this list is the stored alignment value, 0 to 3, so the order of the items can't
  // change freely.
  KXSimpleComboBox1 = MakeCombo(indents, "KXSimpleComboBox1", {"Vlevo", "Na střed"_cp, "Vpravo", "Do bloku"});
  KXDoubleEdit1 = MakeNumberBox(indents, "KXDoubleEdit1", 2, 0.1, 0, 50);
  KXDoubleEdit2 = MakeNumberBox(indents, "KXDoubleEdit2", 2, 0.1, 0, 50);
  // The items stand in the order of TSpecialIndent, as the index is cast to it.
  KXSimpleComboBox3 = MakeCombo(indents, "KXSimpleComboBox3", {"(žádné)"_cp, "první řádek"_cp, "předsazení"_cp});
  KXDoubleEdit3 = MakeNumberBox(indents, "KXDoubleEdit3", 2, 0.1, 0, 50);
  KXSimpleComboBox4 = MakeCombo(indents, "KXSimpleComboBox4", {"Nahoru", "Na střed"_cp, "Dolů"_cp});
  AddParagraphRow(indentGrid, 0, "Zarovnání:"_cp, KXSimpleComboBox1);
  AddParagraphRow(indentGrid, 1, "Odsazení zleva:"_cp, KXDoubleEdit1, "cm");
  AddParagraphRow(indentGrid, 2, "Odsazení zprava:"_cp, KXDoubleEdit2, "cm");
  AddParagraphRow(indentGrid, 3, "Speciální:"_cp, KXSimpleComboBox3);
  AddParagraphRow(indentGrid, 4, "O kolik:", KXDoubleEdit3, "cm");
  AddParagraphRow(indentGrid, 5, "Vertikální v buňce:"_cp, KXSimpleComboBox4);

  QGroupBox* spacing = MakeGroup(this, " Mezery a řádkování "_cp);
  auto* spacingGrid = new QGridLayout(spacing);
  KXDoubleEdit4 = MakeNumberBox(spacing, "KXDoubleEdit4", 2, 0.1, 0, 50);
  KXDoubleEdit5 = MakeNumberBox(spacing, "KXDoubleEdit5", 2, 0.1, 0, 50);
  // The order follows TLineSpacingKind: three fixed spacings first, then multiples, at least and
  // exactly. SetSpacing compares kinds by this order.
  KXSimpleComboBox2 = MakeCombo(spacing, "KXSimpleComboBox2",
                                {"Jednoduché"_cp, "1,5 řádku"_cp, "Dvojité"_cp, "Násobky"_cp, "Nejméně"_cp, "Přesně"_cp});
  KXDoubleEdit6 = MakeNumberBox(spacing, "KXDoubleEdit6", 2, 1, 0, 999);
  AddParagraphRow(spacingGrid, 0, "Mezera před:"_cp, KXDoubleEdit4, "cm");
  AddParagraphRow(spacingGrid, 1, "Mezera za:", KXDoubleEdit5, "cm");
  AddParagraphRow(spacingGrid, 2, "Řádkování:"_cp, KXSimpleComboBox2);
  // The unit's label is kept because this box holds centimetres for some kinds of spacing and a
  // plain multiple for another.
  AddParagraphRow(spacingGrid, 3, "Výška:"_cp, KXDoubleEdit6, "cm", &KXLabel14);
  spacingGrid->setRowStretch(4, 1);

  QGroupBox* paging = MakeGroup(this, " Stránkování "_cp);
  auto* pagingLayout = new QVBoxLayout(paging);
  KXCheckBox1 = MakeCheckBox(paging, "KXCheckBox1", "Vložit konec stránky před"_cp);
  KXCheckBox2 = MakeCheckBox(paging, "KXCheckBox2", "Svázat řádky"_cp);
  KXCheckBox3 = MakeCheckBox(paging, "KXCheckBox3", "Svázat s následujícím odstavcem"_cp);
  for (QCheckBox* box : {KXCheckBox1, KXCheckBox2, KXCheckBox3}) pagingLayout->addWidget(box);

  QGroupBox* preview = MakeGroup(this, " Náhled "_cp);
  auto* previewLayout = new QHBoxLayout(preview);
  KXRichText1 = new TRichTextPreview(preview);
  KXRichText1->setObjectName("KXRichText1");
  KXRichText1->setMinimumSize(460, 150);
  KXRichText1->SetScale(0.8);
  previewLayout->addWidget(KXRichText1);

  auto* buttons = MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2);

  auto* layout = new QGridLayout(this);
  layout->addWidget(indents, 0, 0, 2, 1);
  layout->addWidget(spacing, 0, 1);
  layout->addWidget(paging, 1, 1);
  layout->addWidget(preview, 2, 0, 1, 2);
  layout->addLayout(buttons, 3, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns false when there is no paragraph to work on, and the controls are then left unfilled.
// The paragraphs are kept as pointers until OK, so the document must not drop them while the
// dialog is open.
bool TFParPropDlg::Fill(TWPRichText& document) {
  document_ = &document;
  paragraphs_ = GetSelectedPars(document);
  // With a selection the preview is built around the paragraph where it starts, otherwise around
  // the active one, which also steps in when the location has no paragraph.
  const TParagraph* source =
      document.SelLength > 0 ? document.GetLocation(document.SelStart).Paragraph : document.ActiveParagraph();
  if (!source) source = document.ActiveParagraph();
  if (!source || paragraphs_.empty()) return false;
  // Must come before ShowValues, which calls SetSpacing and so already writes to middle_.
  middle_ = CopyActivePar(KXRichText1->Text(), document, *source);
  RefreshPreview();
  // The form shows the first paragraph alone. The others may differ, which is why OK passes on
  // what was touched along with the values.
  ShowValues(paragraphs_.front()->Attr, document);
  // Attached after the values are shown, so the first filling raises no touched flags.
  AttachHandlers();
  return true;
}

void TFParPropDlg::ShowValues(const TParAttr& attr, const TWPRichText& document) {
  // The mask keeps the index within the four items, whatever else the stored value holds: 6 & 3
  // gives 2.
  KXSimpleComboBox1->setCurrentIndex(attr.Alignment & 3);

  const TIndentsShown indents = ShowIndents(attr);
  KXDoubleEdit1->SetValue(indents.Left);
  KXDoubleEdit2->SetValue(indents.Right);
  KXSimpleComboBox3->setCurrentIndex(indents.Special);
  // SetIndent takes the kind of indent from memory_ and not from the list, so it has to match what
  // the form shows.
  memory_.Special = indents.Special;
  memory_.Amount = indents.Amount;
  if (indents.Special == siNone)
    KXDoubleEdit3->SetText("");
  else
    KXDoubleEdit3->SetValue(indents.Amount);
  KXDoubleEdit3->setEnabled(indents.Special != siNone);
  const TWPPageSetup& page = document.Document().Header.Page;
  // Half a centimetre less than the page width: a page 21 cm wide allows indents up to 20.5 cm.
  KXDoubleEdit1->MaxValue = KXDoubleEdit2->MaxValue = WPTwipsToCentimeter(page.PageWidth) - 0.5;

  KXDoubleEdit4->SetValue(WPTwipsToCentimeter(attr.SpaceBefore));
  KXDoubleEdit5->SetValue(WPTwipsToCentimeter(attr.SpaceAfter));
  // A starting text for the box. A multiple or a height replaces it just below, and for a fixed
  // spacing SetSpacing empties the box.
  KXDoubleEdit6->SetText("1,0");
  const TLineSpacingShown line = ShowLineSpacing(attr.LineSpacing, attr.Has(paprMultSpacing));
  KXSimpleComboBox2->setCurrentIndex(line.Kind);
  if (line.Kind >= lsMultiple) KXDoubleEdit6->SetValue(line.Value);
  // Set before SetSpacing so that it sees no change of kind; otherwise it would replace the
  // paragraph's own value with a remembered one.
  memory_.LastSpacingKind = line.Kind;
  SetSpacing();
  KXDoubleEdit4->MaxValue = KXDoubleEdit5->MaxValue = WPTwipsToCentimeter(page.PageHeight) - 0.5;

  KXCheckBox1->setChecked(attr.Has(paprNewPage));
  KXCheckBox2->setChecked(attr.Has(paprKeep));
  KXCheckBox3->setChecked(attr.Has(paprKeepN));
  KXSimpleComboBox4->setCurrentIndex(VertAlign(attr));
}

void TFParPropDlg::AttachHandlers() {
  KXSimpleComboBox1->OnChange = [this](TKXSimpleComboBox*) {
    touched_.Alignment = true;
    AlignmentComboBoxChange();
  };
  KXSimpleComboBox3->OnChange = [this](TKXSimpleComboBox*) {
    touched_.Special = true;
    SpecialIndentComboBoxChange();
  };
  KXSimpleComboBox2->OnChange = [this](TKXSimpleComboBox*) {
    touched_.LineSpacing = true;
    SpacingComboBoxChange();
  };
  KXSimpleComboBox4->OnChange = [this](TKXSimpleComboBox*) { VertAlComboBoxChange(); };
  // Builds a handler that raises the given flag and then updates the preview, so one function can
  // serve several boxes.
  const auto indent = [this](bool TParagraphTouched::*flag) {
    return [this, flag] {
      touched_.*flag = true;
      IndentDoubleEditsChangeData();
    };
  };
  KXDoubleEdit1->OnChange = indent(&TParagraphTouched::LeftIndent);
  KXDoubleEdit2->OnChange = indent(&TParagraphTouched::RightIndent);
  // The amount shares its flag with the list of special indents, since neither means anything
  // without the other. The line spacing box and its list share one in the same way.
  KXDoubleEdit3->OnChange = indent(&TParagraphTouched::Special);
  const auto spacing = [this](bool TParagraphTouched::*flag) {
    return [this, flag] {
      touched_.*flag = true;
      SpacingDoubleEditsChangeData();
    };
  };
  KXDoubleEdit4->OnChange = spacing(&TParagraphTouched::SpaceBefore);
  KXDoubleEdit5->OnChange = spacing(&TParagraphTouched::SpaceAfter);
  KXDoubleEdit6->OnChange = spacing(&TParagraphTouched::LineSpacing);
  // The clicked signal comes from the user's action and not from setChecked, so filling the form
  // leaves these flags alone.
  connect(KXCheckBox1, &QCheckBox::clicked, this, [this] { touched_.PageBreak = true; });
  connect(KXCheckBox2, &QCheckBox::clicked, this, [this] { touched_.Keep = true; });
  connect(KXCheckBox3, &QCheckBox::clicked, this, [this] { touched_.KeepNext = true; });
}

void TFParPropDlg::RefreshPreview() { KXRichText1->Refresh(); }

void TFParPropDlg::AlignmentComboBoxChange() {
  // An index of -1, nothing selected, counts as the first item.
  middle_->Attr.Alignment = std::uint8_t(std::max(0, KXSimpleComboBox1->currentIndex()));
  RefreshPreview();
}

// Choosing none empties and locks the amount box; choosing another kind brings back the remembered
// amount. The new kind has to be in memory_ before SetIndent runs, as that is where it is read.
void TFParPropDlg::SpecialIndentComboBoxChange() {
  const int index = std::max(0, KXSimpleComboBox3->currentIndex());
  if (index == siNone)
    KXDoubleEdit3->SetText("");
  else
    KXDoubleEdit3->SetValue(memory_.Amount);
  KXDoubleEdit3->setEnabled(index != siNone);
  memory_.Special = TSpecialIndent(index);
  SetIndent();
}

void TFParPropDlg::IndentDoubleEditsChangeData() { SetIndent(); }

void TFParPropDlg::SetIndent() {
  const double amount = DialogNumber(KXDoubleEdit3->Text(), 0);
  // The left and first line indents are worked out together because the special amount can bear on
  // both; the right indent goes straight from its box.
  const TIndents indents = IndentsFor(memory_.Special, DialogNumber(KXDoubleEdit1->Text(), 0), amount);
  // With no special indent the box is empty and reads as 0, which must not overwrite the
  // remembered amount.
  if (memory_.Special != siNone) memory_.Amount = amount;
  middle_->Attr.IndentLeft = WPCentimeterToTwips(indents.Left);
  middle_->Attr.IndentRight = WPCentimeterToTwips(DialogNumber(KXDoubleEdit2->Text(), 0));
  middle_->Attr.IndentFirst = WPCentimeterToTwips(indents.First);
  RefreshPreview();
}

void TFParPropDlg::SpacingComboBoxChange() { SetSpacing(); }

void TFParPropDlg::SpacingDoubleEditsChangeData() { SetSpacing(); }

// Serves the list and all three spacing boxes, and reads all of them each time. The order matters:
// a remembered value goes into the box first, then the text is read, and only then may the box be
// emptied.
void TFParPropDlg::SetSpacing() {
  const auto kind = TLineSpacingKind(std::max(0, KXSimpleComboBox2->currentIndex()));
  // On a change of kind the box takes over what the last pass remembered. Going from double to
  // multiples shows 2, as that pass stored fixedLines[2]; going from at least to exactly keeps the
  // height.
  if (kind != memory_.LastSpacingKind) {
    if (kind == lsMultiple) KXDoubleEdit6->SetValue(memory_.Multiple);
    if (kind == lsAtLeast || kind == lsExactly) KXDoubleEdit6->SetValue(memory_.Height);
    memory_.LastSpacingKind = kind;
  }
  const int before = WPCentimeterToTwips(DialogNumber(KXDoubleEdit4->Text(), 0));
  const int after = WPCentimeterToTwips(DialogNumber(KXDoubleEdit5->Text(), 0));
  const double value = DialogNumber(KXDoubleEdit6->Text(), 1.0);
  const bool fixed = kind <= lsDouble;
  if (fixed) KXDoubleEdit6->SetText("");
  KXDoubleEdit6->setEnabled(!fixed);
  // Multiples start at 1 and go by halves, while heights start at 0 and go by tenths.
  KXDoubleEdit6->MinValue = kind == lsMultiple ? 1 : 0;
  KXDoubleEdit6->Step = kind == lsMultiple ? 0.5 : 0.1;
  // The unit shows for at least and exactly only, because a multiple is not a length.
  KXLabel14->setVisible(kind >= lsAtLeast);
  static constexpr double fixedLines[] = {1.0, 1.5, 2.0};
  // The table has three entries, and the test on fixed keeps the index within them. After a height
  // the multiple goes back to 1, and after anything but a height the remembered height goes back
  // to 0.
  memory_.Multiple = fixed ? fixedLines[kind] : 1.0;
  memory_.Height = kind >= lsAtLeast ? value : 0;
  const TLineSpacingValue line = LineSpacingFor(kind, value);
  // The line height stands between the space before and the space after in the arguments, and all
  // are plain numbers, so a swap would compile unnoticed.
  Set_ParSpacing(middle_->Attr, before, line.Line, after, line.Multiple);
  RefreshPreview();
}

void TFParPropDlg::VertAlComboBoxChange() {
  SetVertAlign(middle_->Attr, KXSimpleComboBox4->currentIndex());
  RefreshPreview();
}

// Takes the boxes as text and leaves the conversion to ApplyParagraphChoice, so an empty box is
// still empty there and not yet a 0.
TParagraphChoice TFParPropDlg::Choice() const {
  TParagraphChoice choice;
  choice.Alignment = std::max(0, KXSimpleComboBox1->currentIndex());
  choice.LeftIndent = KXDoubleEdit1->Text();
  choice.RightIndent = KXDoubleEdit2->Text();
  choice.Special = TSpecialIndent(std::max(0, KXSimpleComboBox3->currentIndex()));
  choice.Amount = KXDoubleEdit3->Text();
  choice.SpaceBefore = KXDoubleEdit4->Text();
  choice.SpaceAfter = KXDoubleEdit5->Text();
  choice.LineSpacingKind = TLineSpacingKind(std::max(0, KXSimpleComboBox2->currentIndex()));
  choice.LineSpacing = KXDoubleEdit6->Text();
  choice.PageBreak = KXCheckBox1->isChecked();
  choice.Keep = KXCheckBox2->isChecked();
  choice.KeepNext = KXCheckBox3->isChecked();
  choice.VertAlign = KXSimpleComboBox4->currentIndex();
  return choice;
}

void TFParPropDlg::KXButton1Click() {
  const TParagraphChoice choice = Choice();
  // The controls are read once and the same choice goes to each paragraph, with the flags telling
  // which parts the user changed. With no paragraphs the loop does nothing and the dialog just
  // closes.
  for (TParagraph* paragraph : paragraphs_) ApplyParagraphChoice(paragraph->Attr, choice, touched_);
  accept();
}
