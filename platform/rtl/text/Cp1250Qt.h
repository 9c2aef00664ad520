#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <QString>

// The user-interface and operating-system edges: code page 1250 <-> QString.
QString AnsiToQString(AnsiText text);
AnsiString QStringToAnsi(const QString& text);
