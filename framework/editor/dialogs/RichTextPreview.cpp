/*
 * Keeps a rich text and a laid-out QTextDocument copy of it, and paints that copy in a disabled
 * widget. Changes made through Text() reach the screen only after Refresh() converts them again,
 * whereas the scale and page settings repaint by themselves. Painting takes one of two paths: a
 * framed box at a fixed scale, or a sheet of paper with margins once SetPageLayout has been
 * called.
 */
#include "framework/editor/dialogs/RichTextPreview.h"

#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace {

// The view lays text out at 96 pixels per inch: 15 twips a pixel.
constexpr double kTwipsPerViewPixel = 15;

}  // namespace

TRichTextPreview::TRichTextPreview(QWidget* parent)
    : QWidget(parent), text_(std::make_unique<TWPRichText>()), view_(std::make_unique<QTextDocument>()) {
  setEnabled(false);
  setAutoFillBackground(false);
}

TRichTextPreview::~TRichTextPreview() = default;

void TRichTextPreview::Refresh() {
  wp::ToQTextDocument(text_->Document(), *view_, false);
  view_->setDocumentMargin(0);
  update();
}

void TRichTextPreview::SetScale(double scale) {
  scale_ = scale;
  update();
}

void TRichTextPreview::SetPageLayout(int zooming, int xOffset, int yOffset) {
  fullPage_ = true;
  zooming_ = zooming;
  xOffset_ = xOffset;
  yOffset_ = yOffset;
  update();
}

void TRichTextPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fullPage_) {
    PaintPage(painter);
    return;
  }
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.translate(4, 4);
  painter.scale(scale_, scale_);
  // The painter is already scaled, so pixel sizes are divided by the scale: a 208 pixel wide
  // widget at scale 0.5 wraps its text at (208 - 8) / 0.5 = 400 view units.
  view_->setTextWidth((width() - 8) / scale_);
  view_->drawContents(&painter, QRectF(0, 0, (width() - 8) / scale_, (height() - 8) / scale_));
}

void TRichTextPreview::PaintPage(QPainter& painter) {
  painter.fillRect(rect(), palette().color(QPalette::Mid));
  const TWPPageSetup& page = text_->Document().Header.Page;
  // zooming_ acts as pixels per inch of 1440 twips: at 10, a page 12240 twips wide is drawn 85
  // pixels wide.
  const double perTwip = zooming_ / 1440.0;
  const double pageWidth = (page.Landscape ? page.PageHeight : page.PageWidth) * perTwip;
  const double pageHeight = (page.Landscape ? page.PageWidth : page.PageHeight) * perTwip;
  const QRectF paper(xOffset_, yOffset_ * perTwip, pageWidth, pageHeight);
  painter.fillRect(paper.translated(2, 2), Qt::darkGray);
  painter.fillRect(paper, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(paper);
  const QRectF body = paper.adjusted(page.LeftMargin * perTwip, page.TopMargin * perTwip, -page.RightMargin * perTwip,
                                     -page.BottomMargin * perTwip);
  // Margins that meet or cross leave no body; stopping here also keeps a negative width out of the
  // text layout.
  if (body.width() <= 0 || body.height() <= 0) return;
  painter.setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
  painter.drawRect(body);
  painter.save();
  painter.setClipRect(body);
  painter.translate(body.topLeft());
  // Converts view pixels to screen pixels. At zoom 10 it is 10 / 1440 * 15, about 0.104, so lines
  // break where they would on the full-size page.
  const double scale = perTwip * kTwipsPerViewPixel;
  painter.scale(scale, scale);
  view_->setTextWidth(body.width() / scale);
  view_->drawContents(&painter, QRectF(0, 0, body.width() / scale, body.height() / scale));
  painter.restore();
}
