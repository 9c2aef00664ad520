/*
 * Splits a parcel number in two passes: the text is first cut at "/", "díl" and ".", then each
 * piece is reduced to its digits. Cutting has to come first, because the digits of neighbouring
 * pieces would otherwise run together.
 */
#include "services/cadastre/ParcelNumberSplit.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

AnsiString ParcelDigitsOnly(const AnsiString& text) {
  AnsiString digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

}  // namespace

void SplitParcelNumber(AnsiString text, AnsiString& stem, AnsiString& subdivision, AnsiString& part) {
  static const AnsiString partMarker = "díl"_cp;
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  const std::size_t slash = text.find('/');
  if (slash == AnsiString::npos) {
    stem = text;
    subdivision.clear();
  } else {
    stem = text.substr(0, slash);
    subdivision = text.substr(slash + 1);
    // "123/4 díl 2" is "123/4díl2" by now; without this cut the subdivision would become 42
    // instead of 4.
    if (const std::size_t marker = subdivision.find(partMarker); marker != AnsiString::npos)
      subdivision.erase(marker);
  }
  part.clear();
  if (const std::size_t marker = text.find(partMarker); marker != AnsiString::npos) {
    // Without a subdivision the stem still holds the marker: "123díl2" has to be cut to "123", or
    // the stem would be 1232.
    if (subdivision.empty()) stem = text.substr(0, marker);
    // Only one byte of the marker is skipped; the digit filter below drops its other letters, so
    // "íl2" gives 2.
    part = text.substr(marker + 1);
  }
  if (const std::size_t point = subdivision.find('.'); point != AnsiString::npos) subdivision.erase(point);
  stem = ParcelDigitsOnly(stem);
  subdivision = ParcelDigitsOnly(subdivision);
  part = ParcelDigitsOnly(part);
}
