#pragma once

#include <QString>

class QPainter;
class QWidget;

// Draws a library radio button into the widget: the glyph in a square of a control's height
// at the left, inset by three scaled pixels and centred vertically, and the text word-wrapped
// 2 pixels right of the square.
void PaintRadioButton(QPainter& painter, const QWidget* widget, bool checked, const QString& text);
// The square's side at the configured size.
int RadioGlyphSide();
// The height of the text word-wrapped into the width less the glyph's room.
int RadioTextHeight(const QWidget* widget, const QString& text);
