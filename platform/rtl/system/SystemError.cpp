#include "platform/rtl/system/SystemError.h"

#include "platform/rtl/text/Cp1250.h"

#include <cstring>
#include <locale.h>

namespace {

// The user's message locale, made once: strerror_l gives its texts in that language.
locale_t UserMessageLocale() {
  static const locale_t locale = [] {
    locale_t user = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    return user ? user : newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

}  // namespace

AnsiString SystemErrorMessage(int error) {
  return cp1250::FromUtf8(strerror_l(error, UserMessageLocale()));
}

AnsiString FileErrorMessage(const char* pattern, const AnsiString& path, int error) {
  AnsiString text = pattern;
  const auto at = text.find("%s");
  if (at != AnsiString::npos) text.replace(at, 2, path);
  return text + SystemErrorMessage(error);
}
