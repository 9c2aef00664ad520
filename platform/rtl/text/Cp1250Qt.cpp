/*
 * Both directions go through UTF-16 with explicit lengths, so a zero character inside the given
 * size does not end the text.
 */
#include "platform/rtl/text/Cp1250Qt.h"

#include "platform/rtl/text/Cp1250.h"

QString AnsiToQString(AnsiText text) {
  const std::u16string wide = cp1250::ToUtf16(text);
  return QString::fromUtf16(wide.data(), qsizetype(wide.size()));
}

AnsiString QStringToAnsi(const QString& text) {
  return cp1250::FromUtf16(std::u16string_view(
      reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
}
