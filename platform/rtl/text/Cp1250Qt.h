#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QString>

// The user-interface and operating-system edges: code page 1250 <-> QString.
QString AnsiToQString(const AnsiString& text);
AnsiString QStringToAnsi(const QString& text);
