// The headers that the libraries without windows include over and over: the standard library's
// and the run-time layer's text and stream classes. The build compiles them once into a
// precompiled header that every such library reuses (see docs/build.md). Qt's headers stay out:
// they would take names such as `slots` from every source of these libraries.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Literal.h"
