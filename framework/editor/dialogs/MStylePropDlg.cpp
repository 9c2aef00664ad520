/*
 * Edits one paragraph style on a private copy of the style collection and writes it to the
 * caller's collection on OK. The caller must call SetTarget, then PrepareStyle, then ShowStyle,
 * because each works on what the one before set up. Format changes take a detour through the
 * sample paragraph: a dialog formats the sample, ReadSample copies a chosen set of elements back
 * into the style, and ShowStyleSample refreshes the font preview and description. Cancelling drops
 * the private copy, so the caller's collection stays as it was.
 */
#include "framework/editor/dialogs/MStylePropDlg.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXBorderDlg.h"
#include "framework/editor/dialogs/KXParDlg.h"
#include "framework/editor/dialogs/KXTabsDlg.h"
#include "framework/editor/dialogs/PreviewText.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "framework/editor/dialogs/StyleEditing.h"
#include "framework/editor/dialogs/StylePreview.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <strings.h>

namespace {

// The hook lives in a function-local static, so one hook serves all instances of the form. An
// empty hook means the real dialog runs.
TFStylePropDlg::RunFormatDialogHook& FormatDialogRunner() {
  static TFStylePropDlg::RunFormatDialogHook runner;
  return runner;
}

TFStylePropDlg::ChooseFontHook& FontChooser() {
  static TFStylePropDlg::ChooseFontHook chooser;
  return chooser;
}

bool RunFormatDialog(TKXCustomDlg& dialog) {
  return FormatDialogRunner() ? FormatDialogRunner()(dialog) : dialog.Execute();
}

// Without a hook the Qt font dialog runs, which picks no colour, so color comes back unchanged. On
// cancel font is left alone too.
bool ChooseFont(QFont& font, QColor& color, QWidget* parent) {
  if (FontChooser()) return FontChooser()(font, color, parent);
  bool confirmed = false;
  const QFont chosen = QFontDialog::getFont(&confirmed, font, parent);
  if (confirmed) font = chosen;
  return confirmed;
}

// Ignores case, so a style that refers to "normal" finds one named "Normal".
bool SameName(const AnsiString& a, const AnsiString& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

constexpr std::uint32_t kFontElements = TWPParStyle::wpseFontBold | TWPParStyle::wpseFontItalic |
                                        TWPParStyle::wpseFontUnderline | TWPParStyle::wpseFontFont |
                                        TWPParStyle::wpseFontSize | TWPParStyle::wpseFontColor;
// Each mask names what one menu command may change in the style. ReadSample passes it on, so that
// confirming the paragraph dialog does not also take fonts, tabs or borders from the sample.
constexpr std::uint32_t kParagraphElements =
    TWPParStyle::wpseIndentLeft | TWPParStyle::wpseIndentRight | TWPParStyle::wpseIndentFirst |
    TWPParStyle::wpseSpaceBefore | TWPParStyle::wpseMultSpaceBetween | TWPParStyle::wpseSpaceBetween |
    TWPParStyle::wpseSpaceAfter | TWPParStyle::wpseAlign | TWPParStyle::wpseKeepTogether | TWPParStyle::wpseKeepNext;
// The background colour and shading belong here as well as the lines, as this mask goes with the
// border dialog.
constexpr std::uint32_t kBorderElements = TWPParStyle::wpseBrdLines | TWPParStyle::wpseBrdWidth |
                                          TWPParStyle::wpseBrdColor | TWPParStyle::wpseColor |
                                          TWPParStyle::wpseShading | TWPParStyle::wpseBorderSpacing;

}  // namespace

void TFStylePropDlg::SetRunFormatDialog(RunFormatDialogHook hook) { FormatDialogRunner() = std::move(hook); }

void TFStylePropDlg::SetChooseFont(ChooseFontHook hook) { FontChooser() = std::move(hook); }

TFStylePropDlg::TFStylePropDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FStylePropDlg");
  setWindowTitle(AnsiToQString("Vlastnosti stylu"));

  KXStringEdit1 = new QLineEdit(this);
  KeepWithin(KXStringEdit1);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXSimpleComboBox1 = MakeCombo(this, "KXSimpleComboBox1", {});
  KXSimpleComboBox2 = MakeCombo(this, "KXSimpleComboBox2", {});
  auto* names = new QGridLayout;
  names->addWidget(MakeLabel(this, "Název:"_cp), 0, 0);
  names->addWidget(KXStringEdit1, 0, 1);
  names->addWidget(MakeLabel(this, "Založit na stylu:"_cp), 1, 0);
  names->addWidget(KXSimpleComboBox1, 1, 1);
  names->addWidget(MakeLabel(this, "Styl následujícího:"_cp), 2, 0);
  names->addWidget(KXSimpleComboBox2, 2, 1);
  names->setColumnStretch(1, 1);

  QGroupBox* sample = MakeGroup(this, " Náhled odstavce "_cp);
  auto* sampleLayout = new QHBoxLayout(sample);
  KXRichText1 = new TRichTextPreview(sample);
  KXRichText1->setObjectName("KXRichText1");
  KXRichText1->setMinimumSize(420, 130);
  KXRichText1->SetScale(0.5);
  KXRichText1->Text().ShowInvisibleText = true;
  sampleLayout->addWidget(KXRichText1);
  // The text belongs to the preview widget; sample_ points to the paragraph in it that the format
  // dialogs and ReadSample work on.
  sample_ = BuildStyleSample(KXRichText1->Text());
  KXRichText1->Refresh();

  QGroupBox* font = MakeFontPreviewGroup(this, "KXLabel4", KXLabel4);
  QGroupBox* description = MakeDescriptionGroup(this, KXMemo1);

  KXButton3 = MakeButton(this, "KXButton3", "Formát..."_cp);
  KXPopupMenu1 = new QMenu(this);
  KXPopupMenu1->setObjectName("KXPopupMenu1");
  KXPopupMenu1->addAction(AnsiToQString("Písmo"_cp), this, [this] { Psmo1Click(); });
  KXPopupMenu1->addAction(AnsiToQString("Odstavec"), this, [this] { Odstavec1Click(); });
  KXPopupMenu1->addAction(AnsiToQString("Tabulátory"_cp), this, [this] { Tabultory1Click(); });
  KXPopupMenu1->addAction(AnsiToQString("Ohraničení"_cp), this, [this] { Ohranien1Click(); });
  auto* buttons = MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2);
  buttons->insertWidget(0, KXButton3);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(names);
  layout->addWidget(sample);
  layout->addWidget(font);
  layout->addWidget(description);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // textEdited fires only for the user's typing, so the setText in ShowStyle does not run this
  // handler.
  connect(KXStringEdit1, &QLineEdit::textEdited, this, [this] { KXStringEdit1Change(); });
  KXSimpleComboBox1->OnChange = [this](TKXSimpleComboBox*) { KXSimpleComboBox1Change(); };
  connect(KXButton3, &QPushButton::clicked, this,
          [this] { KXPopupMenu1->popup(KXButton3->mapToGlobal(QPoint(3, KXButton3->height()))); });
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies the styles into own_, which the form edits, and keeps the pointer for OK. The target must
// outlive the form's use.
void TFStylePropDlg::SetTarget(TKXStyleCollection& target) {
  target_ = &target;
  own_.Assign(target);
}

// Needs own_ filled by SetTarget. An existing style is looked up by name, so edited_ is the form's
// copy while source_ remains the caller's object. With null a style under a fresh name is added to
// own_ only; the target does not see it before OK.
void TFStylePropDlg::PrepareStyle(TWPParStyle* source) {
  source_ = source;
  edited_ = source ? own_.Find(source->Name) : own_.Add(NewStyleName(own_));
}

// Fills both lists from own_. Entry 0 has a special meaning in each: no base style in the first,
// the edited style itself in the second. Both selections fall back to 0 when no name matches.
void TFStylePropDlg::ShowStyle() {
  KXStringEdit1->setText(AnsiToQString(edited_->Name));
  KXSimpleComboBox1->clear();
  KXSimpleComboBox1->addItem(AnsiToQString("(žádný styl)"_cp));
  KXSimpleComboBox2->clear();
  KXSimpleComboBox2->addItem(AnsiToQString(edited_->Name));
  int base = 0;
  int next = 0;
  for (int i = 0; i < own_.Count(); ++i) {
    const TWPParStyle* style = own_.Item(i);
    // The edited style is skipped, so it cannot be picked as its own base, and in the second list
    // it already stands at 0. With styles A, B, C and B edited, the lists are (none), A, C and B,
    // A, C; a base of C gives index 3 - 1 = 2.
    if (style == edited_) continue;
    KXSimpleComboBox1->addItem(AnsiToQString(style->Name));
    KXSimpleComboBox2->addItem(AnsiToQString(style->Name));
    if (SameName(style->Name, edited_->BasedOnName())) base = KXSimpleComboBox1->count() - 1;
    if (SameName(style->Name, edited_->NextStyleName())) next = KXSimpleComboBox2->count() - 1;
  }
  KXSimpleComboBox1->setCurrentIndex(base);
  KXSimpleComboBox2->setCurrentIndex(next);
  ApplyStyleToSample();
  ShowStyleSample();
}

void TFStylePropDlg::ApplyStyleToSample() {
  AssignAttrFromStyle(*edited_, *sample_, KXRichText1->Text().Header());
  KXRichText1->Refresh();
}

void TFStylePropDlg::ShowStyleSample() {
  StyleFontPreviewToLabel(edited_, KXLabel4);
  KXMemo1->setPlainText(AnsiToQString(GetStyleDescription(edited_, &own_, true)));
}

void TFStylePropDlg::KXStringEdit1Change() {
  // Entry 0 stands for the edited style, so it follows the name being typed. OK reads the next
  // style as text and would otherwise pass on the old name.
  if (KXSimpleComboBox2->count() > 0) KXSimpleComboBox2->setItemText(0, KXStringEdit1->text());
}

void TFStylePropDlg::KXSimpleComboBox1Change() {
  const int index = KXSimpleComboBox1->currentIndex();
  // Index 0 is the "no style" caption, not a style name, so it is turned into an empty base name.
  const AnsiString base = index > 0 ? QStringToAnsi(KXSimpleComboBox1->currentText()) : AnsiString();
  if (!SetBasedOn(own_, *edited_, base)) return;
  ApplyStyleToSample();
  ShowStyleSample();
}

// Character formatting is taken from the first character of the first line, or from the
// paragraph's default attribute when that line is empty. The rest of the sample's characters are
// not consulted.
void TFStylePropDlg::ReadSample(std::uint32_t elements) {
  const TLine* line = sample_->FirstLine();
  const TAttr chr = line->Length() > 0 ? line->AttrAt(0) : sample_->Attr.DefaultAttr;
  edited_->ReadFromPar(sample_->Attr, chr, KXRichText1->Text().Header(), elements);
}

void TFStylePropDlg::RunOnSample(TKXCustomDlg& dialog, std::uint32_t elements) {
  TWPRichText& text = KXRichText1->Text();
  // The selection is dropped and the cursor put at the start of the sample paragraph, so the
  // dialog starts from that paragraph and not from where the cursor last stood.
  text.SelLength = 0;
  text.SetLocation({sample_, sample_->FirstLine(), 0});
  dialog.RichText = &text;
  const bool confirmed = RunFormatDialog(dialog);
  // Runs on cancel too, before the result is checked, so the preview shows the text as the dialog
  // left it.
  KXRichText1->Refresh();
  if (!confirmed) return;
  ReadSample(elements);
  ShowStyleSample();
}

// Starts the font dialog from the sample's first character, the same one ReadSample later reads,
// and writes the answer over the whole sample.
void TFStylePropDlg::Psmo1Click() {
  TWPRichText& text = KXRichText1->Text();
  const TLine* line = sample_->FirstLine();
  const TAttr current = line->Length() > 0 ? line->AttrAt(0) : sample_->Attr.DefaultAttr;
  QFont font(AnsiToQString(text.GetFontName(current.Font)));
  // Size is kept in half points: 24 is shown as 12 pt and written back as 12 * 2 = 24. A size of 0
  // or less leaves Qt's default size in the dialog.
  if (current.Size > 0) font.setPointSize(current.Size / 2);
  font.setBold(current.Has(afsBold));
  font.setItalic(current.Has(afsItalic));
  font.setUnderline(current.Has(afsUnderline));
  font.setStrikeOut(current.Has(afsStrikeOut));
  // Colours are stored as numbers that the text header translates. Number 0 is not looked up and
  // is offered as black.
  QColor color = QColor::fromRgb(current.Color ? text.Header().NrToColor(current.Color) : 0);
  if (!ChooseFont(font, color, this)) return;
  TAttr chosen = current;
  chosen.Font = std::uint8_t(text.GetFontNr(QStringToAnsi(font.family())));
  // rgb() carries alpha in its top byte; the mask cuts it off, so opaque red 0xFFFF0000 is looked
  // up as 0xFF0000.
  chosen.Color = std::uint8_t(text.Header().ColorToNr(color.rgb() & 0xFFFFFF));
  // pointSize() is -1 for a font sized in pixels; the current size is then kept.
  chosen.Size = std::int16_t(font.pointSize() > 0 ? font.pointSize() * 2 : current.Size);
  const auto set = [&](TOneWrtStyle bit, bool on) { on ? chosen.Include(bit) : chosen.Exclude(bit); };
  set(afsBold, font.bold());
  set(afsItalic, font.italic());
  set(afsUnderline, font.underline());
  set(afsStrikeOut, font.strikeOut());
  for (int l = 0; l < sample_->LineCount(); ++l)
    for (int i = 0; i < sample_->Line(l)->Length(); ++i) sample_->Line(l)->AttrAt(i) = chosen;
  // The default attribute must change along with the characters, because ReadSample falls back to
  // it when the first line is empty.
  sample_->Attr.DefaultAttr = chosen;
  KXRichText1->Refresh();
  ReadSample(kFontElements);
  ShowStyleSample();
}

void TFStylePropDlg::Odstavec1Click() {
  TKXParDlg dialog;
  RunOnSample(dialog, kParagraphElements);
}

void TFStylePropDlg::Tabultory1Click() {
  TKXTabsDlg dialog;
  RunOnSample(dialog, TWPParStyle::wpseTabs);
}

void TFStylePropDlg::Ohranien1Click() {
  TKXBorderDlg dialog;
  RunOnSample(dialog, kBorderElements);
}

// Needs SetTarget first, as target_ is dereferenced. Null in place of source_ marks a new style;
// otherwise source_ is the target's style being edited. The name and the next style are read from
// the controls only here, whereas base and formatting are already in edited_.
void TFStylePropDlg::KXButton1Click() {
  ConfirmStyle(*edited_, newStyle_ ? nullptr : source_, *target_, systemMode_, QStringToAnsi(KXStringEdit1->text()),
               QStringToAnsi(KXSimpleComboBox2->currentText()));
  accept();
}
