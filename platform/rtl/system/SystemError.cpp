#include "platform/rtl/system/SystemError.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <locale.h>
#include <string>

namespace {

struct SystemErrorText {
  int error;
  const char* text;
};

// The errors a user meets with files and folders, in the program's language: the system's own
// texts come in whatever language its installation has messages for, mostly English.
constexpr SystemErrorText kSystemErrorTexts[] = {
    {EACCES, "Přístup odepřen: k souboru nebo složce nemáte potřebná oprávnění."_cp},
    {EPERM, "Operace není povolena: k souboru nebo složce nemáte potřebná oprávnění."_cp},
    {ENOENT, "Soubor nebo složka neexistuje."_cp},
    {ENOTDIR, "Část cesty není složka."_cp},
    {EISDIR, "Cesta vede ke složce, ne k souboru."_cp},
    {EEXIST, "Soubor už existuje."_cp},
    {ENOTEMPTY, "Složka není prázdná."_cp},
    {EROFS, "Disk je připojen jen pro čtení."_cp},
    {ENOSPC, "Na disku není dost volného místa."_cp},
    {EDQUOT, "Byla překročena kvóta místa na disku."_cp},
    {EFBIG, "Soubor je příliš velký."_cp},
    {ENAMETOOLONG, "Název souboru nebo cesta je příliš dlouhá."_cp},
    {ELOOP, "Cesta obsahuje příliš mnoho symbolických odkazů."_cp},
    {EMFILE, "Program má otevřeno příliš mnoho souborů."_cp},
    {ENFILE, "V systému je otevřeno příliš mnoho souborů."_cp},
    {EBUSY, "Soubor nebo zařízení používá jiný program."_cp},
    {ETXTBSY, "Soubor používá jiný program."_cp},
    {EXDEV, "Soubor nelze přesunout na jiný disk."_cp},
    {EIO, "Chyba čtení nebo zápisu na disku."_cp},
    {ENOMEM, "Nedostatek paměti."_cp},
    {EINVAL, "Neplatný argument."_cp},
    {EAGAIN, "Prostředek je dočasně nedostupný, zkuste to znovu."_cp},
    {EINTR, "Operace byla přerušena."_cp},
    {ESTALE, "Soubor na síťovém disku již není dostupný."_cp},
    {ENODEV, "Zařízení neexistuje."_cp},
    {ENXIO, "Zařízení nebo adresa neexistuje."_cp},
};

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
  for (const SystemErrorText& known : kSystemErrorTexts)
    if (known.error == error) return known.text;
  // A rare error keeps the system's words, introduced in Czech with its number.
  return AnsiString("Systémová chyba č. "_cp) + std::to_string(error) + " (" +
         cp1250::FromUtf8(strerror_l(error, UserMessageLocale())) + ").";
}

AnsiString FileErrorMessage(const char* pattern, const AnsiString& path, int error) {
  AnsiString text = pattern;
  const auto at = text.find("%s");
  if (at != AnsiString::npos) text.replace(at, 2, path);
  return text + SystemErrorMessage(error);
}
