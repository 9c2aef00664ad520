/*
 * Builds the photo pages of an attachment from tables of rows, where each slot gives a picture's
 * number and its size in centimetres. The base constructor lays out the title, then the rows from
 * top to bottom, and collects pictures and captions in two parallel vectors before it connects the
 * picture events to the page's own handlers. Each page class hands its table to the base and calls
 * Loaded() in its own constructor, when the controls already exist. CreateFotoLayoutFrame chooses
 * the class by the page kind.
 */
#include "FotoLayoutFrames.h"

#include "PhotoEditorEvents.h"

#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// Pixels of the frame per centimetre of print area.
constexpr int kLayoutPixelsPerCm = 24;
constexpr int kLayoutMargin = 8;
constexpr int kLayoutGap = 12;
constexpr int kLayoutRowHeight = 24;
constexpr int kLayoutLabelWidth = 64;
// The greatest height a scrolling page asks for. Three rows of 8 cm pictures come to 740 pixels of
// content, and with the 6 added in the constructor to 746, just below the limit.
constexpr int kLayoutScrollingHeight = 760;

TKXLabel* LayoutLabel(QWidget* parent, const char* text, int x, int y) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(x, y + 3, kLayoutLabelWidth, kLayoutRowHeight - 4);
  return label;
}

TKXStringEdit* LayoutEdit(QWidget* parent, const std::string& name, const std::string& reference, int x, int y,
                          int width) {
  auto* edit = new TKXStringEdit(parent);
  edit->setObjectName(QString::fromStdString(name));
  edit->Reference = reference.c_str();
  edit->setGeometry(x, y, width, kLayoutRowHeight - 2);
  return edit;
}

// Adds the picture widths and one gap between neighbours: two pictures of 8 cm give 2 * 192 + 12 =
// 396 pixels. A row is expected to hold at least one slot.
int RowWidth(const TFotoLayoutRow& row) {
  int width = 0;
  for (const TFotoLayoutSlot& slot : row) width += slot.WidthCm * kLayoutPixelsPerCm;
  return width + kLayoutGap * int(row.size() - 1);
}

}  // namespace

TFFotoLayoutFrame::TFFotoLayoutFrame(QWidget* owner, const char* name, const std::vector<TFotoLayoutRow>& rows,
                                     bool scrolls)
    : TKXMainFrame(owner) {
  setObjectName(QString::fromLatin1(name));
  QWidget* content = this;
  if (scrolls) {
    auto* box = new TKXScrollBox(this);
    box->setObjectName(QStringLiteral("KXScrollBox1"));
    // The content keeps the size that resize() gives it below; the box does not stretch it to its
    // viewport.
    box->setWidgetResizable(false);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    // Made without a parent because setWidget() hands it over to the box, which owns it from then
    // on.
    content = new QWidget;
    box->setWidget(content);
  }
  // The widest row decides the width of the page; the title spans it and narrower rows are centred
  // in it.
  int width = 0;
  for (const TFotoLayoutRow& row : rows) width = std::max(width, RowWidth(row));
  LayoutLabel(content, "Titulek:", kLayoutMargin, kLayoutMargin);
  // Captions are named KXStringEdit1 to KXStringEdit8 on the largest page, so a ninth picture
  // would collide with the name of the title.
  title_ = LayoutEdit(content, "KXStringEdit9", "Titulek", kLayoutMargin + kLayoutLabelWidth, kLayoutMargin,
                      width - kLayoutLabelWidth);
  int top = kLayoutMargin + kLayoutRowHeight + kLayoutGap;
  // Each call answers the top of the next row. With rows of 360 and 396 pixels, the first one
  // starts at 8 + (396 - 360) / 2 = 26 and the second at 8.
  for (const TFotoLayoutRow& row : rows) top = PlaceRow(content, row, top, kLayoutMargin + (width - RowWidth(row)) / 2);
  // The last top already includes the gap after the last row, which serves as the bottom margin.
  content->resize(width + 2 * kLayoutMargin, top);
  // A scrolling page shows its width whole and scrolls down.
  if (scrolls)
    resize(content->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2, std::min(top + 6, kLayoutScrollingHeight));
  else
    resize(content->size());
  // Must follow the placing of the rows, since PlaceRow fills pictures_. The handlers capture the
  // frame itself.
  for (TKXImage* picture : pictures_) {
    picture->OnConvert = [this](TPicture& p, AnsiString& n, TKXImage* s) { KXImageConvert(p, n, s); };
    picture->OnImageEdit = [this](TKXWinControl* s) { ImageEdit(s); };
    picture->OnGetPictureMatrix = [this](TKXImage* s, TPictureMatrix& m) { KXImage1GetPictureMatrix(s, m); };
  }
}

// Works in two passes, because the caption line depends on the tallest picture of the row. A row
// of 11 cm pictures at top 44 is 264 pixels high, so its captions stand at 44 + 264 + 4 = 312 and
// the next row starts at 312 + 24 + 12 = 348.
int TFFotoLayoutFrame::PlaceRow(QWidget* content, const TFotoLayoutRow& row, int top, int left) {
  int x = left;
  int height = 0;
  for (const TFotoLayoutSlot& slot : row) {
    const std::string number = std::to_string(slot.Number);
    auto* picture = new TKXImage(content);
    picture->setObjectName(QString::fromStdString("KXImage" + number));
    picture->Reference = ("Soubor" + number).c_str();
    picture->PictureWidth = slot.WidthCm;
    picture->PictureHeight = slot.HeightCm;
    picture->setGeometry(x, top, slot.WidthCm * kLayoutPixelsPerCm, slot.HeightCm * kLayoutPixelsPerCm);
    // Picture() and Caption() index by position and not by Number, so a table must list its slots
    // in the order 1, 2, 3 and so on without holes.
    pictures_.push_back(picture);
    height = std::max(height, picture->height());
    x += picture->width() + kLayoutGap;
  }
  const int captionTop = top + height + 4;
  // The second pass repeats the horizontal steps of the first, which keeps each caption under its
  // own picture.
  x = left;
  for (const TFotoLayoutSlot& slot : row) {
    const std::string number = std::to_string(slot.Number);
    const int width = slot.WidthCm * kLayoutPixelsPerCm;
    LayoutLabel(content, "Popisek:", x, captionTop);
    // The field takes what the label leaves of the picture's width: under a 6 cm picture 144 - 64
    // = 80 pixels.
    captions_.push_back(LayoutEdit(content, "KXStringEdit" + number, "Popis" + number, x + kLayoutLabelWidth, captionTop,
                                   width - kLayoutLabelWidth));
    x += width + kLayoutGap;
  }
  return captionTop + kLayoutRowHeight + kLayoutGap;
}

TKXImage* TFFotoLayoutFrame::Picture(int number) const {
  return number >= 1 && number <= PictureCount() ? pictures_[std::size_t(number - 1)] : nullptr;
}

TKXStringEdit* TFFotoLayoutFrame::Caption(int number) const {
  return number >= 1 && number <= int(captions_.size()) ? captions_[std::size_t(number - 1)] : nullptr;
}

void TFFotoLayoutFrame::KXImageConvert(TPicture& picture, AnsiString& newName, TKXImage* sender) {
  ConvertImageToJpeg(picture, newName, sender);
}

// Without a data object, Loaded() runs first and the object is asked for again. If there is still
// none, EditImageInFotoEditor returns without opening the editor.
void TFFotoLayoutFrame::ImageEdit(TKXWinControl* sender) {
  if (!GetDataObject()) Loaded();
  EditImageInFotoEditor(GetDataObject(), sender);
}

// The resolution is read at each request, so a changed option applies from the next one.
void TFFotoLayoutFrame::KXImage1GetPictureMatrix(TKXImage*, TPictureMatrix& matrix) {
  matrix.Resolution = PhotoResolution();
}

TFFotoLayoutOneFrame::TFFotoLayoutOneFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutOneFrame", {{{1, 17, 26}}}, false) {
  Loaded();
}

TFFotoLayoutTwoFrame::TFFotoLayoutTwoFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutTwoFrame", {{{1, 15, 11}}, {{2, 15, 11}}}, false) {
  Loaded();
}

TFFotoLayoutThreeFrame::TFFotoLayoutThreeFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutThreeFrame", {{{1, 10, 8}}, {{2, 10, 8}}, {{3, 10, 8}}}, true) {
  Loaded();
}

TFFotoLayoutThree3Frame::TFFotoLayoutThree3Frame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutThree3Frame", {{{1, 15, 11}}, {{2, 8, 11}, {3, 8, 11}}}, false) {
  Loaded();
}

TFFotoLayoutFourFrame::TFFotoLayoutFourFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutFourFrame", {{{1, 8, 11}, {2, 8, 11}}, {{3, 8, 11}, {4, 8, 11}}}, false) {
  Loaded();
}

TFFotoLayoutFiveFrame::TFFotoLayoutFiveFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutFiveFrame",
                        {{{1, 15, 11}}, {{2, 6, 5}, {3, 6, 5}}, {{4, 6, 5}, {5, 6, 5}}}, true) {
  Loaded();
}

TFFotoLayoutSixFrame::TFFotoLayoutSixFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutSixFrame",
                        {{{1, 8, 8}, {2, 8, 8}}, {{3, 8, 8}, {4, 8, 8}}, {{5, 8, 8}, {6, 8, 8}}}, true) {
  Loaded();
}

TFFotoLayoutEightFrame::TFFotoLayoutEightFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutEightFrame",
                        {{{1, 6, 5}, {2, 6, 5}}, {{3, 6, 5}, {4, 6, 5}}, {{5, 6, 5}, {6, 6, 5}}, {{7, 6, 5}, {8, 6, 5}}},
                        true) {
  Loaded();
}

TFFotoLayoutTextFrame::TFFotoLayoutTextFrame(QWidget* owner)
    : TFFotoLayoutFrame(owner, "FFotoLayoutTextFrame", {{{1, 17, 26}}}, false) {
  Loaded();
}

// The kind is not the number of pictures: 5 is the second page with three pictures and 6 the page
// with four. Callers must be ready for null, for instance for kind 4.
TFFotoLayoutFrame* CreateFotoLayoutFrame(int pageKind, QWidget* owner) {
  switch (pageKind) {
    case 1: return new TFFotoLayoutOneFrame(owner);
    case 2: return new TFFotoLayoutTwoFrame(owner);
    case 3: return new TFFotoLayoutThreeFrame(owner);
    case 5: return new TFFotoLayoutThree3Frame(owner);
    case 6: return new TFFotoLayoutFourFrame(owner);
    case 7: return new TFFotoLayoutFiveFrame(owner);
    case 8: return new TFFotoLayoutSixFrame(owner);
    case 9: return new TFFotoLayoutEightFrame(owner);
    case 30: return new TFFotoLayoutTextFrame(owner);
    default: return nullptr;
  }
}
