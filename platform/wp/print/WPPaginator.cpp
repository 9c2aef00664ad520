#include "WPPaginator.h"

#include "platform/wp/model/WPDocument.h"
#include "platform/wp/print/WPKeepTogether.h"
#include "platform/wp/print/WPParagraphCopy.h"
#include "platform/wp/print/WPPictureQuality.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"
#include "platform/wp/view/WPParagraphFrames.h"
#include "platform/wp/view/WPQtDocument.h"

#include "platform/rtl/system/Exception.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerPixel = 15.0;  // at 96 dots per inch
constexpr int kDotsPerMeter96 = 3780;
// Headers and footers stand this far from the page's edge, or halfway into a narrower margin.
constexpr double kDecorationDistance = 720 / kTwipsPerPixel;
// The rich text's default font, for characters that name none.
constexpr const char* kDefaultFontFamily = "Arial";
constexpr double kDefaultPointSize = 9;

// The layout's own unit of length, in pixels.
constexpr double kLayoutUnit = 1.0 / 64;

double Pixels(std::int32_t twips) { return twips / kTwipsPerPixel; }

// A page break of the model is a form feed inside a paragraph: the page ends before the
// paragraph when it starts with one, and after it otherwise.
void ApplyPageBreaks(QTextDocument& view) {
  const QChar formFeed(QChar(12));
  // The breaks are laid out together when the last is in place.
  QTextCursor edit(&view);
  edit.beginEditBlock();
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
    const int at = block.text().indexOf(formFeed);
    if (at < 0) continue;
    const QTextBlock breaking = at == 0 ? block.previous() : block;
    if (breaking.isValid()) {
      QTextBlockFormat format = breaking.blockFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
      QTextCursor(breaking).setBlockFormat(format);
    }
    QTextCursor cursor(block);
    for (int found = at; found >= 0; found = block.text().indexOf(formFeed)) {
      cursor.setPosition(block.position() + found);
      cursor.deleteChar();
    }
  }
  edit.endEditBlock();
}

// Empty paragraphs that end the text print nothing, and a break after its last line leads
// nowhere: either would only open a blank page. They go from the view up to the last paragraph
// with something in it, unless a table ends the text.
void DropTrailingBlankParagraphs(QTextDocument& view) {
  QTextBlock last = view.lastBlock();
  while (last.isValid() && last.length() <= 1 && last.previous().isValid()) last = last.previous();
  if (last == view.lastBlock() && last.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto) return;
  QTextCursor cursor(last);
  if (cursor.currentTable() || cursor.currentFrame() != view.rootFrame()) return;
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  QTextBlockFormat format = last.blockFormat();
  format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter);
  cursor.setBlockFormat(format);
}

// The text's own page header or footer as a text of its own, in RTF; empty when it has none.
AnsiString OwnDecoration(const TWPDocument& document, const TWPParagraphList& paragraphs) {
  if (paragraphs.IsEmpty()) return {};
  TWPDocument text;
  text.Body.Clear();
  wp::CopyParagraphs(document, paragraphs, text, text.Body);
  return rtf::WriteDocument(text);
}

void Draw(QPainter& painter, const QTextDocument& view, const QRectF& clip) {
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  context.palette.setColor(QPalette::Text, Qt::black);
  view.documentLayout()->draw(&painter, context);
}

// A header or footer with its paragraphs' borders and shading.
void DrawFramed(QPainter& painter, const QTextDocument& view, const QRectF& clip) {
  const wp::TParagraphFrames frames(view, 0);
  frames.PaintShading(painter, 0);
  Draw(painter, view, clip);
  frames.PaintLines(painter, 0);
}

}  // namespace

TWPPaginator::TWPPaginator(const TWPDocument& document, const TWPHeaderFooters& headerFooters, TWPFieldGetText fieldText)
    : layoutDevice_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      headerFooters_(headerFooters),
      fieldText_(std::move(fieldText)) {
  layoutDevice_->setDotsPerMeterX(kDotsPerMeter96);
  layoutDevice_->setDotsPerMeterY(kDotsPerMeter96);
  const TWPPageSetup& page = document.Header.Page;
  pageSize_ = QSizeF(Pixels(page.LaidWidth()), Pixels(page.LaidHeight()));
  const double width = std::max(1.0, Pixels(page.LaidWidth() - page.LeftMargin - page.RightMargin));
  // The layout keeps lengths in 64ths of a pixel; a page height it can hold exactly puts each
  // page's lines where the page bands begin.
  const double height = std::max(1.0, std::floor(Pixels(page.LaidHeight() - page.TopMargin - page.BottomMargin) / kLayoutUnit) * kLayoutUnit);
  body_ = QRectF(Pixels(page.LeftMargin), Pixels(page.TopMargin), width, height);
  headerTop_ = std::min(kDecorationDistance, Pixels(page.TopMargin) / 2);
  footerBottom_ = pageSize_.height() - std::min(kDecorationDistance, Pixels(page.BottomMargin) / 2);

  // A text printed without headers and footers of its own ranges shows those it carries.
  struct OwnDecorations {
    TWPHeaderFooterKind kind;
    const TWPParagraphList* all;
    const TWPParagraphList* first;
  };
  for (const OwnDecorations& own : {OwnDecorations{wpIsHeader, &document.PageHeader, &document.FirstPageHeader},
                                    OwnDecorations{wpIsFooter, &document.PageFooter, &document.FirstPageFooter}})
    if (!headerFooters_.Has(own.kind)) {
      const AnsiString all = OwnDecoration(document, *own.all);
      if (!all.empty()) headerFooters_.Assign(own.kind, wpraOnAllPages, all);
      const AnsiString first = OwnDecoration(document, *own.first);
      if (!first.empty()) headerFooters_.Assign(own.kind, wpraOnFirstPage, first);
    }

  bodyView_ = NewView();
  // The page size comes first, so that the text is laid out once, into its pages.
  bodyView_->setPageSize(body_.size());
  wp::ToQTextDocument(document, *bodyView_, false, wp::TShapedGlyphs::Kept);
  ApplyPageBreaks(*bodyView_);
  DropTrailingBlankParagraphs(*bodyView_);
  wp::KeepTogetherAcrossPages(*bodyView_);
  frames_ = std::make_unique<wp::TParagraphFrames>(*bodyView_, body_.height());
}

TWPPaginator::~TWPPaginator() = default;

std::unique_ptr<QTextDocument> TWPPaginator::NewView() const {
  auto view = std::make_unique<QTextDocument>();
  // A view made for printing is never edited: no undo steps to record.
  view->setUndoRedoEnabled(false);
  view->setDocumentMargin(0);
  QFont font(kDefaultFontFamily);
  font.setPointSizeF(kDefaultPointSize);
  view->setDefaultFont(font);
  view->documentLayout()->setPaintDevice(layoutDevice_.get());
  return view;
}

void TWPPaginator::SetPictureQuality(int jpegQuality) {
  pictureQuality_ = jpegQuality;
  wp::ReducePictures(*bodyView_, jpegQuality);
}

int TWPPaginator::PageCount() const { return std::max(1, bodyView_->pageCount()); }

std::unique_ptr<QTextDocument> TWPPaginator::Decoration(TWPHeaderFooterKind kind, int pageIndex) const {
  const AnsiString& rtf = headerFooters_.For(kind, pageIndex + 1);
  if (rtf.empty()) return nullptr;
  TWPDocument text;
  try {
    rtf::ReadDocument(rtf, text);
  } catch (const Exception&) {
    // A damaged header is left out; the report itself still prints.
    return nullptr;
  }
  wp::RenderFields(text, text.Body, pageIndex + 1, PageCount(), fieldText_);
  auto view = NewView();
  wp::ToQTextDocument(text, *view, false, wp::TShapedGlyphs::Kept);
  if (pictureQuality_ > 0) wp::ReducePictures(*view, pictureQuality_);
  view->setTextWidth(body_.width());
  return view;
}

void TWPPaginator::PaintPage(QPainter& painter, int pageIndex) const {
  const double height = body_.height();
  // Borders and shading are cut at the page's end already; their lines reach into the margins.
  const auto paintFrames = [&](void (wp::TParagraphFrames::*paint)(QPainter&, int) const) {
    painter.save();
    painter.translate(body_.topLeft());
    painter.translate(0, -pageIndex * height);
    ((*frames_).*paint)(painter, pageIndex);
    painter.restore();
  };
  paintFrames(&wp::TParagraphFrames::PaintShading);
  painter.save();
  painter.translate(body_.topLeft());
  painter.setClipRect(QRectF(QPointF(0, 0), body_.size()), Qt::IntersectClip);
  painter.translate(0, -pageIndex * height);
  // Lines that begin where the next page begins belong to it: the band stops one layout unit
  // short, so that the layout does not draw them here (a PDF keeps clipped text readable).
  Draw(painter, *bodyView_, QRectF(0, pageIndex * height, body_.width(), height - kLayoutUnit));
  painter.restore();
  paintFrames(&wp::TParagraphFrames::PaintLines);

  if (const auto header = Decoration(wpIsHeader, pageIndex)) {
    painter.save();
    painter.translate(body_.left(), headerTop_);
    DrawFramed(painter, *header, QRectF(QPointF(0, 0), header->size()));
    painter.restore();
  }
  if (const auto footer = Decoration(wpIsFooter, pageIndex)) {
    painter.save();
    painter.translate(body_.left(), footerBottom_ - footer->size().height());
    DrawFramed(painter, *footer, QRectF(QPointF(0, 0), footer->size()));
    painter.restore();
  }
}

namespace {

// The lines of a view whose top lies in the band, as text.
QStringList LinesIn(const QTextDocument& view, double top, double bottom) {
  QStringList lines;
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
    const QRectF bounds = view.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double y = bounds.top() + line.y();
      if (y >= top && y < bottom) lines.append(block.text().mid(line.textStart(), line.textLength()));
    }
  }
  return lines;
}

}  // namespace

QString TWPPaginator::PageBodyText(int pageIndex) const {
  return LinesIn(*bodyView_, pageIndex * body_.height(), (pageIndex + 1) * body_.height()).join(QChar('\n'));
}

QString TWPPaginator::PageText(int pageIndex) const {
  QStringList lines;
  if (const auto header = Decoration(wpIsHeader, pageIndex)) lines += LinesIn(*header, 0, header->size().height() + 1);
  lines += LinesIn(*bodyView_, pageIndex * body_.height(), (pageIndex + 1) * body_.height());
  if (const auto footer = Decoration(wpIsFooter, pageIndex)) lines += LinesIn(*footer, 0, footer->size().height() + 1);
  return lines.join(QChar('\n'));
}
