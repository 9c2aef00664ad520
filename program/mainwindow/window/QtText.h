#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QString>

// The main window's texts handed to Qt and back: code page 1250 literals and the library's
// strings.
inline QString Text(AnsiText cp1250) { return AnsiToQString(cp1250); }
inline QString Q(const TKXString& text) { return AnsiToQString(AnsiString(text)); }
inline TKXString K(const QString& text) { return TKXString(QStringToAnsi(text)); }
