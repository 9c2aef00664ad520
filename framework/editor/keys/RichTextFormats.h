#pragma once

#include "platform/wp/model/WPAttr.h"

class QTextCharFormat;
class QTextCursor;

// The character style bits as the editor's view carries them: the model's bits in their own
// property, and the look that shows them.

// The bits of a view format: its own property, with what the look adds.
TWrtStyle StyleBitsOf(const QTextCharFormat& format);
// Sets or clears one bit and the look that shows it.
void SetStyleBit(QTextCharFormat& format, TOneWrtStyle style, bool on);
// Sets or clears the bit for every character of the cursor's selection, as one undo step.
void SetStyleBitInRange(const QTextCursor& range, TOneWrtStyle style, bool on);
