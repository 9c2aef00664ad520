// The headers that the libraries without windows include over and over: the standard library's,
// Qt Core's text, date, folder and thread classes, Qt Gui's image, and the run-time layer's text
// and stream classes. The build compiles them once into a precompiled header that every such
// library reuses (see docs/build.md). Qt's keyword macros (`slots`, `signals`, `emit`) come with
// them into every source of these libraries, which therefore must not use them as names.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Literal.h"
