/*
 * Builds the photo editing frame in code: a scrolling column of tools with two tabs, one for
 * adjustments and one for marks, beside the picture view and its status line. The tab builders
 * create the controls and give them object names, and BindHandlers then finds them by those names
 * and connects them to the frame's methods. Names and tool tables are therefore part of the logic:
 * prefixes, last digits and numbers decide what a button does. Handlers are bound last, after the
 * controls exist and have their starting values.
 */
#include "FotoEditorFrame.h"

#include "PhotoGraphics.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/image/KXImageScrollBox.h"
#include "framework/controls/panels/KXPageControl.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/photos/PhotoColors.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width of the tab control alone; the scroll area around it adds room for the vertical bar.
constexpr int kToolsWidth = 356;

QString FotoText(const char* cp1250) { return AnsiToQString(cp1250); }

// The colour images of the second tab: a name and its Windows colour.
struct TFotoColorImage {
  const char* Name;
  // Windows order, with blue in the high byte and red in the low one: 0x7F7FFF of ImageRed1 is red
  // 0xFF, green 0x7F and blue 0x7F. It has to pass through RgbOfWindowsColor before Qt can use it.
  std::uint32_t Color;
};
// The last digit of a name chooses the tool in BindHandlers: 2 fills an area, and these, ending in
// 1, highlight.
constexpr TFotoColorImage kHighlighterImages[] = {
    {"ImageLime1", 0x7FFF7F}, {"ImageYellow1", 0x7FFFFF}, {"ImageRed1", 0x7F7FFF},      {"ImageAqua1", 0xFFFF7F},
    {"ImageGray1", 0x7F7F7F}, {"ImageBlue1", 0xFFD8A7},   {"ImageLavender1", 0xFF9BC5}, {"ImageBlack1", 0x000000},
};
constexpr TFotoColorImage kFillImages[] = {
    {"ImageLime2", 0x7FFF7F}, {"ImageYellow2", 0x7FFFFF}, {"ImageRed2", 0x7F7FFF},      {"ImageAqua2", 0xFFFF7F},
    {"ImageGray2", 0x7F7F7F}, {"ImageBlue2", 0xFFD8A7},   {"ImageLavender2", 0xFF9BC5},
};

// The frame-tool buttons by their hints, with the colours they draw in.
struct TFotoFrameButton {
  const char* Name;
  // Serves as the tooltip, as the photoHint property and as the stem of the glyph's name:
  // "RamecekR" loads "RamecekRs.bmp".
  const char* Hint;
  std::uint32_t Color;
};
// Ordered for a grid five wide: the five frames make the first row and the five ellipses the
// second.
constexpr TFotoFrameButton kFrameButtons[] = {
    {"SpeedButton31", "RamecekR", 0x0000FF}, {"SpeedButton32", "RamecekG", 0x008000},
    {"SpeedButton33", "RamecekB", 0xFF0000}, {"SpeedButton34", "RamecekY", 0x00FFFF},
    {"SpeedButton35", "RamecekW", 0xFFFFFF}, {"SpeedButton41", "ElipsaR", 0x0000FF},
    {"SpeedButton42", "ElipsaG", 0x008000},  {"SpeedButton43", "ElipsaB", 0xFF0000},
    {"SpeedButton44", "ElipsaY", 0x00FFFF},  {"SpeedButton45", "ElipsaW", 0xFFFFFF},
};

// Entry a belongs to the button "SpeedButton" plus a + 1, so "Sipka01LB" is SpeedButton1 and
// "Sipka03" is SpeedButton17. The loops in BuildMarksTab and BindHandlers count to 20, so a change
// of length has to be made there too.
constexpr const char* kArrowHints[] = {"Sipka01LB", "Sipka01LT", "Sipka01RT", "Sipka01RB", "Sipka02LB",
                                       "Sipka02LT", "Sipka02RT", "Sipka02RB", "Sipka11LB", "Sipka11LT",
                                       "Sipka11RT", "Sipka11RB", "Sipka12LB", "Sipka12LT", "Sipka12RT",
                                       "Sipka12RB", "Sipka03",   "Sipka13",   "Sipka23",   "Sipka33"};

QIcon FotoColorIcon(QRgb color, bool chooser) {
  QPixmap swatch(22, 16);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  if (chooser) {
    const QColor bands[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    // Integer division starts the bands at offsets 0, 3, 6, 10, 13 and 16. A width of 4 closes the
    // wider steps and ends the last band exactly at the edge of the 20 pixel swatch; where the
    // step is 3, the next band paints over the extra pixel.
    for (int i = 0; i < 6; ++i) painter.fillRect(QRect(1 + i * 20 / 6, 1, 20 / 6 + 1, 14), bands[i]);
  } else {
    painter.fillRect(QRect(1, 1, 20, 14), QColor::fromRgb(color));
  }
  painter.setPen(Qt::darkGray);
  // An outline drawn with a one pixel pen is one pixel larger than its rectangle, so 19 by 13
  // borders the 20 by 14 area.
  painter.drawRect(QRect(1, 1, 19, 13));
  return QIcon(swatch);
}

// The object name is the key by which BindHandlers finds the button. The minimum width is measured
// from the caption in the button's own font, with 20 pixels to spare, so longer captions are not
// cut.
TKXButton* FotoButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new TKXButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->SetCaption(caption);
  button->setMinimumHeight(26);
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(AnsiToQString(caption)) + 20);
  return button;
}

QSpinBox* FotoSpin(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // The range comes before the value, since Qt clamps a value to the range in force: a new spin
  // box ends at 99 and would turn a zoom of 100 into 99.
  edit->setRange(minimum, maximum);
  edit->setValue(value);
  return edit;
}

QSlider* FotoTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int position) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setValue(position);
  return bar;
}

QGroupBox* FotoGroup(QWidget* parent, const char* caption) {
  auto* group = new QGroupBox(FotoText(caption), parent);
  return group;
}

}  // namespace

TFFotoEditorFrame::TFFotoEditorFrame(QWidget* owner)
    : TKXFrame(owner),
      bucketCursor_(PhotoCursor("CursorKYBLIK", 1, 30)),
      crossCursor_(PhotoCursor("CursorKRIZEK", 15, 15)) {
  setObjectName(QStringLiteral("FotoEditorFrame"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  // The tools keep the height their rows need in the desktop's font: in a window lower than
  // that they scroll rather than squeeze their rows onto one another.
  auto* tools = new QScrollArea(this);
  tools->setObjectName(QStringLiteral("ToolsScroll"));
  tools->setFrameShape(QFrame::NoFrame);
  tools->setWidgetResizable(true);
  tools->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Created without a parent; setWidget below hands it to the scroll area, which owns it from then
  // on and puts its controls within reach of findChild.
  KXPageControl1 = new TKXPageControl;
  KXPageControl1->setObjectName(QStringLiteral("KXPageControl1"));
  KXPageControl1->setFixedWidth(kToolsWidth);
  // The order of the two tabs matters: TFFotoEditor takes index 1 for the marks when it closes.
  BuildAdjustmentsTab(KXPageControl1->AddPage("Základní úpravy"_cp));
  BuildMarksTab(KXPageControl1->AddPage("Značky a zvýrazňovače"_cp));
  tools->setWidget(KXPageControl1);
  // The horizontal bar is switched off, so the area must be wide enough for the tools and the
  // vertical bar together, or the right edge would be hidden.
  tools->setFixedWidth(kToolsWidth + tools->verticalScrollBar()->sizeHint().width());
  layout->addWidget(tools);

  auto* viewColumn = new QVBoxLayout;
  KXImageScrollBox1 = new TKXImageScrollBox(this);
  KXImageScrollBox1->setObjectName(QStringLiteral("KXImageScrollBox1"));
  viewColumn->addWidget(KXImageScrollBox1, 1);
  auto* status = new QHBoxLayout;
  resolutionLabel_ = new QLabel(QStringLiteral("[0 x 0]"), this);
  resolutionLabel_->setObjectName(QStringLiteral("ResolutionLabel"));
  resolutionLabel_->setMinimumWidth(120);
  selectLabel_ = new QLabel(this);
  selectLabel_->setObjectName(QStringLiteral("SelectLabel"));
  selectLabel_->setMinimumWidth(260);
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar_->setRange(0, 100);
  progressBar_->hide();
  status->addWidget(resolutionLabel_);
  status->addSpacing(16);
  status->addWidget(selectLabel_);
  status->addStretch(1);
  status->addWidget(progressBar_);
  viewColumn->addLayout(status);
  layout->addLayout(viewColumn, 1);

  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmSelect);
  fillSensitivityTrackBar_->setValue(15);
  redoButton_->setEnabled(false);
  undoButton2_->setEnabled(false);
  // Returns false and leaves color as it was when the dialog is cancelled, which Qt reports as an
  // invalid colour. As a callable field it can be exchanged for another way of asking.
  AskColor = [this](QRgb& color) {
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(color), this);
    if (!chosen.isValid()) return false;
    color = chosen.rgb();
    return true;
  };
  // Comes after the values set above, so building the frame triggers none of the handlers, and
  // after both tabs, because it looks their controls up.
  BindHandlers();
  Loaded();
}

TFFotoEditorFrame::~TFFotoEditorFrame() = default;

// Controls whose values are needed later are kept in fields; the other buttons are reached by
// object name alone. A renamed button has to be renamed in BindHandlers as well.
void TFFotoEditorFrame::BuildAdjustmentsTab(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setSpacing(4);
  column->setContentsMargins(6, 6, 6, 6);

  QGroupBox* crop = FotoGroup(page, "Oříznutí"_cp);
  auto* cropGrid = new QGridLayout(crop);
  const char* cropCaptions[] = {"zleva:", "zhora:", "zprava:", "zdola:"};
  for (int i = 0; i < 4; ++i) {
    // The order is left, top, right, bottom, two to a row. For i = 3 the edit is KXIntEdit4, with
    // its label in row 1, column 2 and the edit itself in column 3.
    cropEdits_[i] = FotoSpin(crop, ("KXIntEdit" + std::to_string(i + 1)).c_str(), 0, 100000, 0);
    cropGrid->addWidget(new QLabel(FotoText(cropCaptions[i]), crop), i / 2, (i % 2) * 2);
    cropGrid->addWidget(cropEdits_[i], i / 2, (i % 2) * 2 + 1);
  }
  cropGrid->addWidget(FotoButton(crop, "CropButton", "Oříznout"_cp), 2, 0, 1, 4);
  column->addWidget(crop);

  QGroupBox* view = FotoGroup(page, "Zobrazení"_cp);
  auto* viewGrid = new QGridLayout(view);
  viewGrid->addWidget(new QLabel(FotoText("Lupa:"), view), 0, 0);
  zoomEdit_ = FotoSpin(view, "ZoomEdit", 1, 1000, 100);
  zoomEdit_->setSuffix(QStringLiteral(" %"));
  viewGrid->addWidget(zoomEdit_, 0, 1);
  viewGrid->addWidget(FotoButton(view, "PageSizeButton", "Zmenšit na obrazovku"_cp), 1, 0, 1, 2);
  viewGrid->addWidget(FotoButton(view, "OriginalSizeButton", "Originální velikost obrázku"_cp), 2, 0, 1, 2);
  viewGrid->addWidget(FotoButton(view, "FullSizeButton", "Přizpůsobit velikost obrazovce"_cp), 3, 0, 1, 2);
  column->addWidget(view);

  QGroupBox* size = FotoGroup(page, "Upravit velikost obrázku:"_cp);
  auto* sizeGrid = new QGridLayout(size);
  resizeEdit_ = FotoSpin(size, "ResizeEdit", 1, 10000, 100);
  resizeEdit_->setSuffix(QStringLiteral(" %"));
  sizeGrid->addWidget(resizeEdit_, 0, 0, 1, 3);
  sizeGrid->addWidget(FotoButton(size, "ResizeButton", "Upravit"_cp), 0, 3);
  resizeEditX_ = FotoSpin(size, "ResizeEditX", 1, 10000, 1);
  resizeEditY_ = FotoSpin(size, "ResizeEditY", 1, 10000, 1);
  sizeGrid->addWidget(resizeEditX_, 1, 0);
  sizeGrid->addWidget(new QLabel(QStringLiteral("x"), size), 1, 1);
  sizeGrid->addWidget(resizeEditY_, 1, 2);
  sizeGrid->addWidget(FotoButton(size, "ResizeButton2", "Upravit"_cp), 1, 3);
  column->addWidget(size);

  QGroupBox* turn = FotoGroup(page, "Otočení"_cp);
  auto* turnRow = new QHBoxLayout(turn);
  auto* left = new QToolButton(turn);
  left->setObjectName(QStringLiteral("RotationLeftButton"));
  left->setArrowType(Qt::LeftArrow);
  left->setToolTip(FotoText("Otočit vlevo"_cp));
  auto* right = new QToolButton(turn);
  right->setObjectName(QStringLiteral("RotationRightButton"));
  right->setArrowType(Qt::RightArrow);
  right->setToolTip(FotoText("Otočit vpravo"_cp));
  rotationEdit_ = new QDoubleSpinBox(turn);
  rotationEdit_->setObjectName(QStringLiteral("RotationEdit"));
  // Both directions are allowed, in steps as fine as a tenth of a degree.
  rotationEdit_->setRange(-360, 360);
  rotationEdit_->setDecimals(1);
  rotationEdit_->setSuffix(FotoText(" °"_cp));
  turnRow->addWidget(left);
  turnRow->addWidget(right);
  turnRow->addWidget(rotationEdit_, 1);
  turnRow->addWidget(FotoButton(turn, "RotationButton", "Otočit"_cp));
  column->addWidget(turn);

  QGroupBox* colours = FotoGroup(page, "Barvy"_cp);
  auto* colourGrid = new QGridLayout(colours);
  auto* colourButtons = new QHBoxLayout;
  colourButtons->addWidget(FotoButton(colours, "GrayButton", "Převést na odstíny šedi"_cp), 2);
  colourButtons->addWidget(FotoButton(colours, "NegativeButton", "Negativ"_cp), 1);
  colourGrid->addLayout(colourButtons, 0, 0, 1, 2);
  auto* moreColourButtons = new QHBoxLayout;
  moreColourButtons->addWidget(FotoButton(colours, "ColorButton", "Umožnit barvy"_cp));
  // Sharpening and softening are offered but carry no action.
  for (const char* name : {"KXButton5", "KXButton6"})
    moreColourButtons->addWidget(FotoButton(colours, name, std::string(name) == "KXButton5" ? "Zaostřit"_cp : "Zjemnit"_cp));
  colourGrid->addLayout(moreColourButtons, 1, 0, 1, 2);
  // The three sliders get their starting positions here, while no handler is connected, so the
  // picture is not touched.
  gammaTrackBar_ = FotoTrackBar(colours, "GammaTrackBar", 1, 70, 10);
  brightnessTrackBar_ = FotoTrackBar(colours, "BrightnessTrackBar", -50, 50, 0);
  contrastTrackBar_ = FotoTrackBar(colours, "ContrastTrackBar", -20, 20, 0);
  colourGrid->addWidget(new QLabel(FotoText("Gama:"), colours), 2, 0);
  colourGrid->addWidget(gammaTrackBar_, 2, 1);
  colourGrid->addWidget(new QLabel(FotoText("Jas:"), colours), 3, 0);
  colourGrid->addWidget(brightnessTrackBar_, 3, 1);
  colourGrid->addWidget(new QLabel(FotoText("Kontrast:"), colours), 4, 0);
  colourGrid->addWidget(contrastTrackBar_, 4, 1);
  column->addWidget(colours);

  auto* more = new QGridLayout;
  more->addWidget(FotoButton(page, "KXButton1", "Vložit ze schránky"_cp), 0, 0);
  more->addWidget(FotoButton(page, "KXButton2", "Orámovat"_cp), 0, 1);
  more->addWidget(FotoButton(page, "UndoButton", "Zpět"_cp), 1, 0);
  // Kept in a field as well as named, because the constructor disables it.
  redoButton_ = FotoButton(page, "KXButton4", "Opakovat"_cp);
  more->addWidget(redoButton_, 1, 1);
  column->addLayout(more);
  column->addStretch(1);
  // Called last, after the stretch, so the buttons sit at the bottom of the page.
  BuildDialogButtons(page, SaveButton, CancelButton, "SaveButton", "CancelButton");
}

// Makes one colour choice of the marks tab and adds it to colorImages_, the list from which
// BindHandlers connects the clicks.
QToolButton* TFFotoEditorFrame::ColorImage(QWidget* page, const char* name, QRgb color) {
  auto* image = new QToolButton(page);
  image->setObjectName(QString::fromLatin1(name));
  // The name decides: one starting with "ImageRGB" gets the rainbow icon and the tooltip for a
  // custom colour, while the others show their own colour.
  const bool chooser = QByteArray(name).startsWith("ImageRGB");
  image->setIcon(FotoColorIcon(color, chooser));
  image->setIconSize(QSize(22, 16));
  image->setCheckable(true);
  image->setAutoRaise(true);
  // The colour travels with the button, so a click handler needs no more than the button it is
  // given.
  image->setProperty("photoColor", QVariant::fromValue<uint>(color));
  if (chooser) image->setToolTip(FotoText("Vlastní barva"_cp));
  colorImages_.push_back(image);
  return image;
}

QToolButton* TFFotoEditorFrame::GlyphButton(QWidget* page, const char* name, const char* hint) {
  auto* button = new QToolButton(page);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  button->setProperty("photoHint", QString::fromLatin1(hint));
  // Without a glyph the button stays usable: it has no icon, but the tooltip still tells the tools
  // apart.
  const QImage glyph = PhotoGraphicsImage(QString::fromLatin1(hint) + QStringLiteral("s.bmp"));
  if (!glyph.isNull()) button->setIcon(QIcon(QPixmap::fromImage(glyph)));
  button->setIconSize(QSize(20, 20));
  button->setAutoRaise(true);
  return button;
}

// Uses the tables above for the colours, frames and arrows, so a tool's place in the grid follows
// from its place in its table.
void TFFotoEditorFrame::BuildMarksTab(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setSpacing(6);

  QGroupBox* highlighter = FotoGroup(page, "Zvýrazňovač"_cp);
  auto* highlightGrid = new QGridLayout(highlighter);
  int i = 0;
  for (const TFotoColorImage& image : kHighlighterImages)
    highlightGrid->addWidget(ColorImage(highlighter, image.Name, RgbOfWindowsColor(image.Color)), 0, i++);
  // i has run past the eight table colours, so the chooser lands in column 8.
  highlightGrid->addWidget(ColorImage(highlighter, "ImageRGB1", chosenColor_), 0, i);
  column->addWidget(highlighter);

  QGroupBox* fill = FotoGroup(page, "Vyplnit oblast"_cp);
  auto* fillGrid = new QGridLayout(fill);
  i = 0;
  for (const TFotoColorImage& image : kFillImages)
    fillGrid->addWidget(ColorImage(fill, image.Name, RgbOfWindowsColor(image.Color)), 0, i++);
  // The fill table has one colour fewer, so here the chooser is in column 7.
  fillGrid->addWidget(ColorImage(fill, "ImageRGB2", chosenColor_), 0, i);
  fillGrid->addWidget(new QLabel(FotoText("Citlivost:"), fill), 1, 0, 1, 3);
  fillSensitivityTrackBar_ = FotoTrackBar(fill, "FillSensitivityTrackBar", 0, 45, 15);
  fillGrid->addWidget(fillSensitivityTrackBar_, 1, 3, 1, 6);
  column->addWidget(fill);

  QGroupBox* frames = FotoGroup(page, "Orámovat oblast"_cp);
  auto* frameGrid = new QGridLayout(frames);
  i = 0;
  for (const TFotoFrameButton& button : kFrameButtons) {
    // Entry 5, SpeedButton41, goes to row 1, column 0, straight below the first frame.
    frameGrid->addWidget(GlyphButton(frames, button.Name, button.Hint), i / 5, i % 5);
    ++i;
  }
  column->addWidget(frames);

  QGroupBox* arrows = FotoGroup(page, "Šipky"_cp);
  auto* arrowGrid = new QGridLayout(arrows);
  // Twenty arrows fill four rows of five: a = 16 is SpeedButton17 in row 3, column 1.
  for (int a = 0; a < 20; ++a)
    arrowGrid->addWidget(GlyphButton(arrows, ("SpeedButton" + std::to_string(a + 1)).c_str(), kArrowHints[a]), a / 5,
                         a % 5);
  column->addWidget(arrows);

  QGroupBox* text = FotoGroup(page, "Textová poznámka"_cp);
  auto* textGrid = new QGridLayout(text);
  textEdit_ = new QLineEdit(text);
  KeepWithin(textEdit_);
  textEdit_->setText(QStringLiteral("Text"));
  textEdit_->setObjectName(QStringLiteral("TextEdit"));
  textGrid->addWidget(textEdit_, 0, 0, 1, 2);
  textGrid->addWidget(FotoButton(text, "AddTextButton", "Vložit text"_cp), 1, 0);
  textGrid->addWidget(FotoButton(text, "DelAddImageButton", "Odstranit značku"_cp), 1, 1);
  column->addWidget(text);

  // The undo button of this tab; it shares its handler with UndoButton on the first one.
  undoButton2_ = FotoButton(page, "KXButton3", "Zpět"_cp);
  column->addWidget(undoButton2_);
  column->addStretch(1);
  BuildDialogButtons(page, SaveButton2, CancelButton2, "SaveButton2", "CancelButton2");
}

// The two buttons come back through the reference parameters, so each tab fills its own pair of
// fields. Cancel gets no action in this class; the dialog around the frame supplies it.
void TFFotoEditorFrame::BuildDialogButtons(QWidget* page, TKXButton*& save, TKXButton*& cancel, const char* saveName,
                                           const char* cancelName) {
  auto* row = new QHBoxLayout;
  save = FotoButton(page, saveName, "Ok");
  cancel = FotoButton(page, cancelName, "Zrušit"_cp);
  row->addWidget(save);
  row->addWidget(cancel);
  // The cast is unchecked: the page must already have a QVBoxLayout, which both tab builders
  // create first.
  static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
}

// Connects the controls in three ways: named buttons through OnClick, Qt widgets through signals,
// and the picture view through its callback fields. It is meant to run once, since a second run
// would connect the Qt signals twice.
void TFFotoEditorFrame::BindHandlers() {
  const auto click = [this](const char* name, void (TFFotoEditorFrame::*handler)()) {
    // The button found is used at once, so a name passed here must belong to an existing
    // TKXButton.
    findChild<TKXButton*>(QString::fromLatin1(name))->OnClick = [this, handler](TKXWinControl*) { (this->*handler)(); };
  };
  click("GrayButton", &TFFotoEditorFrame::GrayButtonClick);
  click("NegativeButton", &TFFotoEditorFrame::NegativeButtonClick);
  click("ColorButton", &TFFotoEditorFrame::ColorButtonClick);
  click("CropButton", &TFFotoEditorFrame::CropButtonClick);
  click("RotationButton", &TFFotoEditorFrame::RotationButtonClick);
  click("ResizeButton", &TFFotoEditorFrame::ResizeButtonClick);
  click("ResizeButton2", &TFFotoEditorFrame::ResizeButton2Click);
  click("OriginalSizeButton", &TFFotoEditorFrame::OriginalSizeButtonClick);
  click("FullSizeButton", &TFFotoEditorFrame::FullSizeButtonClick);
  click("PageSizeButton", &TFFotoEditorFrame::PageSizeButtonClick);
  click("UndoButton", &TFFotoEditorFrame::UndoButtonClick);
  // Both tabs have their own undo button, and both lead to the same method.
  click("KXButton3", &TFFotoEditorFrame::UndoButtonClick);
  click("KXButton4", &TFFotoEditorFrame::KXButton4Click);
  click("KXButton1", &TFFotoEditorFrame::KXButton1Click);
  click("KXButton2", &TFFotoEditorFrame::KXButton2Click);
  click("DelAddImageButton", &TFFotoEditorFrame::DelAddImageButtonClick);
  click("AddTextButton", &TFFotoEditorFrame::AddTextButtonClick);
  // TFFotoEditor later puts its own handler in this place and calls SaveButton2Click from it.
  click("SaveButton2", &TFFotoEditorFrame::SaveButton2Click);
  connect(findChild<QToolButton*>(QStringLiteral("RotationLeftButton")), &QToolButton::clicked, this,
          [this] { RotationLeftButtonClick(); });
  connect(findChild<QToolButton*>(QStringLiteral("RotationRightButton")), &QToolButton::clicked, this,
          [this] { RotationRightButtonClick(); });
  // valueChanged also comes when code sets the value, not just when the user drags, so from here
  // on a setValue on these sliders runs the handler.
  connect(gammaTrackBar_, &QSlider::valueChanged, this, [this](int v) { GammaTrackBarChangeData(v); });
  connect(brightnessTrackBar_, &QSlider::valueChanged, this, [this](int v) { BrightnessTrackBarChangeData(v); });
  connect(contrastTrackBar_, &QSlider::valueChanged, this, [this](int v) { ContrastTrackBarChangeData(v); });
  // The same holds for the zoom: a value set by code reaches ZoomEditChangeData like a typed one.
  connect(zoomEdit_, &QSpinBox::valueChanged, this, [this](int v) { ZoomEditChangeData(v); });
  connect(textEdit_, &QLineEdit::textChanged, this, [this](const QString& t) { TextEditChange(t); });
  connect(KXPageControl1, &QTabWidget::currentChanged, this, [this](int index) { KXPageControl1Change(index); });
  for (QToolButton* image : colorImages_) {
    // "ImageLime2" fills an area and "ImageLime1" highlights; the choosers ImageRGB2 and ImageRGB1
    // follow the same rule.
    const bool fill = image->objectName().endsWith(QLatin1Char('2'));
    connect(image, &QToolButton::clicked, this, [this, image, fill] {
      fill ? BoundaryFillSpeedButtonClick(image) : HiLiteSpeedButtonClick(image);
    });
  }
  for (const TFotoFrameButton& frame : kFrameButtons) {
    auto* button = findChild<QToolButton*>(QString::fromLatin1(frame.Name));
    // Set here and not in GlyphButton, because the arrows are made there too and have no colour in
    // their table.
    button->setProperty("photoColor", QVariant::fromValue<uint>(RgbOfWindowsColor(frame.Color)));
    // The pointer is captured by value; a reference to the loop's variable would be dead by the
    // time of the click.
    connect(button, &QToolButton::clicked, this, [this, button] { OramovatOblastClick(button); });
  }
  // Stops at 20, so the frame and ellipse buttons, numbered 31 to 35 and 41 to 45, keep the single
  // handler given above.
  for (int a = 1; a <= 20; ++a) {
    auto* button = findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(a));
    connect(button, &QToolButton::clicked, this, [this, button] { SpeedButtonClick(button); });
  }
  // These are callback fields and not Qt signals: each holds one handler, and assigning another
  // replaces it.
  KXImageScrollBox1->OnRedraw = [this](TKXImageScrollBox*) { KXImageScrollBox1Redraw(); };
  KXImageScrollBox1->OnRubberbandChange = [this](TKXImageScrollBox*) { KXImageScrollBox1RubberbandChange(); };
  KXImageScrollBox1->OnQuickSelect = [this](TKXImageScrollBox*, const QRect& r) { KXImageScrollBox1QuickSelect(r); };
  KXImageScrollBox1->OnImageMouseUp = [this](TKXImageScrollBox*, const QPoint& p) { KXImageScrollBox1ImageMouseUp(p); };
}
