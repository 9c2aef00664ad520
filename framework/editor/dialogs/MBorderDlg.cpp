/*
 * Shows the borders and shading of the selected paragraphs and writes the user's changes back on
 * OK. Fill stores the range, loads its state into the controls and only then attaches the
 * handlers. From there each handler marks its attribute in touched_, and those that alter the
 * picture call Repaint. The toggle buttons themselves hold the state of the sides;
 * SpeedButtonClick keeps them consistent, whether the click came from a button or from the
 * preview. OK hands State and touched_ to ApplyBorderState, while Cancel leaves the paragraphs
 * alone.
 */
#include "framework/editor/dialogs/MBorderDlg.h"

#include "framework/editor/dialogs/BorderPreviewBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXColorPick.h"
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
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The glyph of a toggle: a square whose chosen lines are dark.
enum TGlyphLine { glTop = 1, glBottom = 2, glLeft = 4, glRight = 8, glBetween = 16 };

// Lines not chosen are drawn too, thin, dotted and grey, so that each glyph keeps the outline of
// the whole square.
QIcon ToggleGlyph(int lines) {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const auto line = [&](bool dark, int x1, int y1, int x2, int y2) {
    painter.setPen(QPen(dark ? QColor(Qt::black) : QColor(190, 190, 190), dark ? 2 : 1, dark ? Qt::SolidLine : Qt::DotLine));
    painter.drawLine(x1, y1, x2, y2);
  };
  line(lines & glTop, 3, 3, 17, 3);
  line(lines & glBottom, 3, 17, 17, 17);
  line(lines & glLeft, 3, 3, 3, 17);
  line(lines & glRight, 17, 3, 17, 17);
  line(lines & glBetween, 3, 10, 17, 10);
  return QIcon(picture);
}

QToolButton* MakeToggle(QWidget* parent, const char* name, int lines) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setCheckable(true);
  button->setIcon(ToggleGlyph(lines));
  button->setIconSize(QSize(20, 20));
  return button;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* text) {
  auto* box = new QCheckBox(AnsiToQString(text), parent);
  box->setObjectName(name);
  return box;
}

// The labels are created in the control's parent, so the control has to be made inside its group
// box before it comes here.
void AddBorderRow(QGridLayout* grid, int row, const char* label, QWidget* control, const char* unit = nullptr) {
  grid->addWidget(MakeLabel(control->parentWidget(), label), row, 0);
  grid->addWidget(control, row, 1);
  if (unit) grid->addWidget(MakeLabel(control->parentWidget(), unit), row, 2);
}

// The conversion cuts off a fraction: a value of 2.7 gives 2. The box's limits are not applied, as
// typed text may exceed them.
int BoxNumber(const TDialogNumberBox* box, int fallback) {
  return int(DialogNumber(box->Text(), fallback));
}

}  // namespace

// Only builds the controls. The OK handler uses document_ and range_, so the form may be shown
// only after Fill has returned true.
TFBorderDlg::TFBorderDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FBorderDlg");
  setWindowTitle(AnsiToQString("Ohraničení a stínování"_cp));

  QGroupBox* shading = MakeGroup(this, " Stínování "_cp);
  auto* shadingGrid = new QGridLayout(shading);
  KXColorPick1 = new TKXColorPick(shading);
  KXColorPick1->setObjectName("KXColorPick1");
  KXColorPick1->SetEditable(true);
  KXIntEdit1 = MakeNumberBox(shading, "KXIntEdit1", 0, 1, 0, 100);
  AddBorderRow(shadingGrid, 0, "Barva:", KXColorPick1);
  AddBorderRow(shadingGrid, 1, "Sytost:", KXIntEdit1, "%");

  QGroupBox* lines = MakeGroup(this, " Ohraničení "_cp);
  auto* linesLayout = new QHBoxLayout(lines);
  auto* toggles = new QGridLayout;
  // The button numbers do not follow TBorderToggle: 2 is the bottom and 3 the top. Code that goes
  // from a side to a button needs SideButton or a table.
  SpeedButton1 = MakeToggle(lines, "SpeedButton1", glTop | glBottom | glLeft | glRight);
  SpeedButton2 = MakeToggle(lines, "SpeedButton2", glBottom);
  SpeedButton3 = MakeToggle(lines, "SpeedButton3", glTop);
  SpeedButton4 = MakeToggle(lines, "SpeedButton4", glLeft);
  SpeedButton5 = MakeToggle(lines, "SpeedButton5", glRight);
  SpeedButton6 = MakeToggle(lines, "SpeedButton6", glTop | glBottom | glLeft | glRight | glBetween);
  toggles->addWidget(SpeedButton1, 0, 0);
  toggles->addWidget(SpeedButton6, 0, 1);
  toggles->addWidget(SpeedButton3, 1, 0);
  toggles->addWidget(SpeedButton2, 1, 1);
  toggles->addWidget(SpeedButton4, 2, 0);
  toggles->addWidget(SpeedButton5, 2, 1);
  toggles->setRowStretch(3, 1);
  linesLayout->addLayout(toggles);
  PaintBox1 = new TBorderPreviewBox(lines);
  PaintBox1->setObjectName("PaintBox1");
  linesLayout->addWidget(PaintBox1);

  QGroupBox* style = MakeGroup(this, " Styl ohraničení "_cp);
  auto* styleGrid = new QGridLayout(style);
  KXCheckBox1 = MakeCheck(style, "KXCheckBox1", "Dvojitě"_cp);
  KXCheckBox2 = MakeCheck(style, "KXCheckBox2", "Tečkovaně"_cp);
  KXCheckBox3 = MakeCheck(style, "KXCheckBox3", "Tence");
  styleGrid->addWidget(KXCheckBox1, 0, 0, 1, 3);
  styleGrid->addWidget(KXCheckBox2, 1, 0, 1, 3);
  styleGrid->addWidget(KXCheckBox3, 2, 0, 1, 3);
  KXIntEdit2 = MakeNumberBox(style, "KXIntEdit2", 0, 1, 0, 1000);
  KXIntEdit3 = MakeNumberBox(style, "KXIntEdit3", 0, 1, 0, 255);
  KXColorPick2 = new TKXColorPick(style);
  KXColorPick2->setObjectName("KXColorPick2");
  KXColorPick2->SetEditable(true);
  AddBorderRow(styleGrid, 3, "Tloušťka:"_cp, KXIntEdit2, "bodů"_cp);
  AddBorderRow(styleGrid, 4, "Mezera:", KXIntEdit3, "bodů"_cp);
  AddBorderRow(styleGrid, 5, "Barva:", KXColorPick2);

  auto* buttons = MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2);

  auto* layout = new QGridLayout(this);
  layout->addWidget(lines, 0, 0);
  layout->addWidget(style, 0, 1, 2, 1);
  layout->addWidget(shading, 1, 0);
  layout->addLayout(buttons, 2, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps plain pointers to the text and its paragraphs, which have to live until the form closes.
// Call it once for each form, since a second call would connect the click handlers again. After
// false the form has no handlers and is not meant to be shown.
bool TFBorderDlg::Fill(TWPRichText& document) {
  document_ = &document;
  range_ = GetSelectedPars(document);
  if (range_.empty()) return false;
  // A line between paragraphs needs at least two of them.
  SpeedButton6->setEnabled(range_.size() > 1);
  const TBorderState state = ReadBorderState(range_, document.Document().Header);
  SpeedButton3->setChecked(state.Top);
  SpeedButton2->setChecked(state.Bottom);
  SpeedButton4->setChecked(state.Left);
  SpeedButton5->setChecked(state.Right);
  SpeedButton6->setChecked(state.Between);
  KXCheckBox1->setChecked(state.Double);
  KXCheckBox2->setChecked(state.Dotted);
  KXCheckBox3->setChecked(state.Thin);
  KXIntEdit2->SetValue(state.Width);
  // A thin line leaves no width to choose; the check box's handler follows the same rule.
  KXIntEdit2->setEnabled(!state.Thin);
  KXIntEdit3->SetValue(state.Spacing);
  KXColorPick2->SetPickedRgb(state.LineColor);
  KXColorPick1->SetPickedRgb(state.ShadingColor);
  KXIntEdit1->SetValue(state.Shading);
  // ReadBorderState gives no value for the box button, so it is derived here from the four sides.
  SyncToggles();
  // The setters above do not report user changes, so loading the values marks nothing as touched.
  AttachHandlers();
  Repaint();
  return true;
}

// Connects to clicked rather than toggled, because clicked is not sent when code calls setChecked;
// otherwise buttons moved along with another would count as pressed by the user. Width, spacing
// and the line styles do not repaint, as the preview has no place for them.
void TFBorderDlg::AttachHandlers() {
  KXColorPick1->OnColorChanged = [this](TKXColorPick*) {
    touched_.ShadingColor = true;
    Repaint();
  };
  KXColorPick2->OnColorChanged = [this](TKXColorPick*) {
    touched_.LineColor = true;
    Repaint();
  };
  KXIntEdit1->OnChange = [this] {
    touched_.Shading = true;
    Repaint();
  };
  KXIntEdit2->OnChange = [this] { touched_.Width = true; };
  KXIntEdit3->OnChange = [this] { touched_.Spacing = true; };
  connect(KXCheckBox1, &QCheckBox::clicked, this, [this] { touched_.Double = true; });
  connect(KXCheckBox2, &QCheckBox::clicked, this, [this] { touched_.Dotted = true; });
  connect(KXCheckBox3, &QCheckBox::clicked, this, [this](bool checked) {
    touched_.Thin = true;
    KXIntEdit2->setEnabled(!checked);
  });
  QToolButton* toggles[] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6};
  // The index passed on is the number in the button's name, so the array has to stay in that
  // order.
  for (int i = 0; i < 6; ++i) connect(toggles[i], &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i + 1); });
  PaintBox1->OnMouseDown = [this](int x, int y) { PaintBox1MouseDown(x, y); };
}

QToolButton* TFBorderDlg::SideButton(TBorderToggle side) const {
  switch (side) {
    case btTop: return SpeedButton3;
    case btBottom: return SpeedButton2;
    case btLeft: return SpeedButton4;
    case btRight: return SpeedButton5;
  }
  return SpeedButton3;
}

// The box button is on exactly when all four sides are, and the between button cannot stay on
// without them. With everything on, switching the left side off also clears SpeedButton1 and
// SpeedButton6.
void TFBorderDlg::SyncToggles() {
  const bool box =
      SpeedButton2->isChecked() && SpeedButton3->isChecked() && SpeedButton4->isChecked() && SpeedButton5->isChecked();
  SpeedButton1->setChecked(box);
  SpeedButton6->setChecked(SpeedButton6->isChecked() && box);
}

// Expects the pressed button to have its new state already. Qt flips a checkable button before it
// sends clicked, and the preview's handler flips it by hand.
void TFBorderDlg::SpeedButtonClick(int index) {
  switch (index) {
    case 1:
      if (SpeedButton1->isChecked()) {
        for (QToolButton* side : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) side->setChecked(true);
      } else {
        // The between button goes off as well, since it depends on a full box.
        for (QToolButton* side : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
          side->setChecked(false);
      }
      touched_.Top = touched_.Bottom = touched_.Left = touched_.Right = true;
      break;
    case 6:
      // Switching the between line on completes the box around it; switching it off leaves the
      // sides as they are.
      if (SpeedButton6->isChecked())
        for (QToolButton* side : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
          side->setChecked(true);
      touched_.Between = true;
      break;
    default:
      // Ordered by button number from 2 on: index 4 reads entry 2, the left side. A new side
      // button would need its entry at the matching place.
      static constexpr bool TBorderTouched::*sides[] = {&TBorderTouched::Bottom, &TBorderTouched::Top,
                                                        &TBorderTouched::Left, &TBorderTouched::Right};
      touched_.*sides[index - 2] = true;
      SyncToggles();
      break;
  }
  Repaint();
}

// A click on the picture acts as a click on the side's button. Since setChecked sends no clicked
// signal, the handler is called directly, after the flip. A point on the left side gives 2, which
// flips SpeedButton4 and passes 4 on.
void TFBorderDlg::PaintBox1MouseDown(int x, int y) {
  const int side = BorderSideAt(x, y);
  if (side < 0) return;
  QToolButton* button = SideButton(TBorderToggle(side));
  button->setChecked(!button->isChecked());
  // Indexed by TBorderToggle, so its order has to follow that enum.
  static constexpr int indexes[] = {3, 2, 4, 5};  // top, bottom, left, right
  SpeedButtonClick(indexes[side]);
}

// Reads the controls whether the user changed them or not, including a width box that is disabled
// for a thin line. For a mixed selection some values therefore describe only part of it, and
// touched_ has to go along with the state.
TBorderState TFBorderDlg::State() const {
  TBorderState state;
  state.Top = SpeedButton3->isChecked();
  state.Bottom = SpeedButton2->isChecked();
  state.Left = SpeedButton4->isChecked();
  state.Right = SpeedButton5->isChecked();
  state.Between = SpeedButton6->isChecked();
  state.Double = KXCheckBox1->isChecked();
  state.Dotted = KXCheckBox2->isChecked();
  state.Thin = KXCheckBox3->isChecked();
  state.Width = BoxNumber(KXIntEdit2, 0);
  state.Spacing = BoxNumber(KXIntEdit3, 0);
  state.LineColor = KXColorPick2->PickedRgb();
  state.ShadingColor = KXColorPick1->PickedRgb();
  state.Shading = BoxNumber(KXIntEdit1, 0);
  return state;
}

void TFBorderDlg::Repaint() {
  TBorderPreviewLook look;
  look.Top = SpeedButton3->isChecked();
  look.Bottom = SpeedButton2->isChecked();
  look.Left = SpeedButton4->isChecked();
  look.Right = SpeedButton5->isChecked();
  look.LineColor = KXColorPick2->PickedColor();
  // ShadedColor mixes in the intensity beforehand, because the preview takes one finished colour.
  // Its top byte is 0, which fromRgb ignores, so the colour comes out opaque.
  look.Shading = QColor::fromRgb(ShadedColor(KXColorPick1->PickedRgb(), BoxNumber(KXIntEdit1, 100)));
  PaintBox1->SetLook(look);
}

// Returned by value, so an image taken earlier does not change when the preview is painted again.
QImage TFBorderDlg::PreviewImage() const { return PaintBox1->Picture(); }

// Writes before accept, so that the paragraphs are already changed when exec returns Accepted to
// ShowModal. The form is accepted even if nothing was touched.
void TFBorderDlg::KXButton1Click() {
  ApplyBorderState(range_, document_->Document().Header, State(), touched_);
  accept();
}
