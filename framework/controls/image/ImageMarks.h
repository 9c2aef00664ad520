#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

// An editable mark over a picture, kept apart from its pixels until it is burnt in: a small
// picture drawn transparent (the colour of its bottom left pixel shows the picture below) or
// a text note. Its rectangle is in picture pixels.
struct TImageMark {
  enum TKind { mkImage, mkText };
  TKind Kind = mkImage;
  QImage Image;
  QString Text;
  QRect Rect;
  bool EditMode = false;
};

// The font of a text note: its height follows the note's rectangle.
QFont ImageMarkFont(int markHeight);
// The rectangle of a text note widened to hold its text on one line.
QRect FitTextMark(const QRect& rect, const QString& text);
// Draws one mark or every mark into the picture.
void DrawImageMark(QImage& picture, const TImageMark& mark);
void BurnImageMarks(QImage& picture, const std::vector<TImageMark>& marks);
// The mark's picture with its transparent colour made transparent.
QImage TransparentMarkImage(const QImage& image);
