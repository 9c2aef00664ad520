#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QString>

// A one-line box holds one line. Qt's line box keeps the line breaks of a text pasted, dropped
// or set into it (it only draws them as blanks), and the box would store them: a paste of a
// page into a title kept every break in the appraisal. What such a box shows and stores is
// instead the lines side by side, each line break (CR LF, CR, LF, or the line and paragraph
// separators) one space.
QString OneLine(const QString& text);
bool HasLineBreak(const QString& text);
// The same for a code-page-1250 text, whose breaks are CR LF, CR and LF.
AnsiString OneLine(const AnsiString& text);
