#pragma once

#include <QString>

#include <cstdint>

// What the portal readers do with the texts page scripts return.

// The escapes of a script's result decoded in one pass; backslash-n and backslash-t become:
// LineBreak a line feed and a tab, Space a space each, Semicolon ";" each; SemicolonReturn also
// turns backslash-r into ";" (the others leave it). An escaped quote, backslash or slash becomes
// the character itself and a \u escape its UTF-16 unit, so that no JSON escape reaches a text
// the user reads.
enum class TScriptUnescape { LineBreak, Space, Semicolon, SemicolonReturn };
void UnescapeScriptText(QString& text, TScriptUnescape variant);

// Which unit marks AreaFromText drops: Plain "m2" and "m3"; SplitUnits (portal J) also an
// escaped line break between m and the digit.
enum class TAreaUnits { Plain, SplitUnits };
// The whole number of an area (or price) text in code page 1250: the first unit marks removed,
// every other non-digit ignored except that a "," or "." followed by one or two final digits
// opens a decimal part, rounded half away from zero. 0 when no digit is left or it does not fit.
std::int32_t AreaFromText(const QString& text, TAreaUnits units = TAreaUnits::Plain);

// Removes the first occurrence of the label, then spaces and control characters at both ends.
void StripLabel(QString& text, const QString& label);

// A heading split at its first escaped line break (backslash-n): the title before it and the
// locality after it; without one the whole text is the title and there is no locality.
struct TSplitHeading {
  QString title;
  QString locality;
  bool split = false;
};
TSplitHeading SplitHeading(const QString& result);

// The energy class's index (1 for A up to 7 for G) when the value's first character is one of
// those capitals, else 0.
std::int32_t EnergyClassOfValue(const QString& value);
// The index of the first capital A to G that stands alone (no letter on either side), else 0:
// the class within a text such as "Energetická náročnost budovy: B".
std::int32_t EnergyClassInText(const QString& text);

// Whether a script's result holds the four letters of a missing element.
bool HoldsNull(const QString& result);
