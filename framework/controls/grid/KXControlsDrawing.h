#pragma once

#include "framework/controls/KXWinControl.h"
#include "framework/document/KXColor.h"
#include "platform/rtl/text/AnsiString.h"

#include <QRect>

#include <cstdint>

class QIcon;
class QPainter;
class QPalette;

// Cells drawn to look like the controls of their columns, without making a control per cell:
// sunken edit and choice boxes, push buttons, check boxes and radio buttons. Every routine
// draws with the painter's font; the edit's text takes the painter's pen colour.

// The edit box: a sunken edge, the inside filled with the background, the text single-line and
// vertically centred. The enabled flag changes nothing in an edit's look.
void DrawEditCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background,
                  eAlignment alignment, bool enabled);

// Flags of DrawButtonCell.
inline constexpr std::uint8_t kButtonPressed = 0x01;
inline constexpr std::uint8_t kButtonFocused = 0x10;

// The push button: a raised (or pressed) frame, the inside filled with the background, a focus
// rectangle 2 pixels further in when focused, the caption centred with the icon before it;
// caption and icon in the disabled look when not enabled.
void DrawButtonCell(QPainter& painter, const QRect& rect, const AnsiString& text, std::uint8_t flags, const QIcon* icon,
                    bool enabled, TColor background);

// The check box (a square of 15 pixels) and the radio button (14 pixels) at the rectangle's
// left, 2 pixels below its top, on the background without an edge, with the caption after it.
void DrawCheckCell(QPainter& painter, const QRect& rect, const AnsiString& text, bool checked, bool enabled,
                   TColor background);
void DrawRadioCell(QPainter& painter, const QRect& rect, const AnsiString& text, bool checked, bool enabled,
                   TColor background);

// The combo box and the selection look alike: a sunken edge, the inside filled, the text 4
// pixels from the left, the drop-down arrow 2 pixels from the right edge and the top.
void DrawComboCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background, bool enabled);
void DrawSelectionCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background, bool enabled);

// Where an edit's text starts from the box's left: 3 pixels, and for right alignment the room
// left of the text less 4 when at least 7 pixels remain beside it.
int EditCellTextMargin(int boxWidth, int textWidth, eAlignment alignment);
// Where a button's icon goes: centred over caption and icon across, its top the room above the
// text less the icon's height; each at least 2 pixels in.
QPoint ButtonCellIconPlace(const QRect& rect, int textWidth, int textHeight, QSize icon);

inline constexpr int kCheckCellSquare = 15;
inline constexpr int kRadioCellSquare = 14;

// The pieces the sheet's cells are drawn with as well.
void DrawCheckBox(QPainter& painter, const QPalette& palette, const QRect& box, bool checked, bool enabled);
void DrawComboArrow(QPainter& painter, const QPalette& palette, const QRect& button);
