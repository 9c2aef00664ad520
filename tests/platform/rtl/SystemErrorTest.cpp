/*
 * Checks the messages users get for system error numbers. Common file errors have their own Czech
 * sentence, rarer ones a Czech introduction with the number, and a file message puts a sentence
 * naming the path before that reason.
 */
#include "platform/rtl/system/SystemError.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Words of the system's English texts that must not reach the user.
bool HasEnglishWord(const std::string& text) {
  // The search respects case and finds parts of words, so "error" is also found inside a longer
  // word.
  for (const char* word : {"Permission", "denied", "No such", "file", "directory", "exists", "space", "device",
                           "Read-only", "Operation", "not permitted", "Unknown", "error"})
    if (text.find(word) != std::string::npos) return true;
  return false;
}

TEST(SystemErrorTest, TheErrorsOfFilesAreToldInCzech) {
  EXPECT_EQ(SystemErrorMessage(EACCES), "Přístup odepřen: k souboru nebo složce nemáte potřebná oprávnění."_cp);
  EXPECT_EQ(SystemErrorMessage(ENOENT), "Soubor nebo složka neexistuje."_cp);
  EXPECT_EQ(SystemErrorMessage(ENOSPC), "Na disku není dost volného místa."_cp);
  // Walks through many errors to catch one that falls through to the system's English text.
  for (int error : {EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, EEXIST, ENOTEMPTY, EROFS, ENOSPC, EDQUOT, EFBIG,
                    ENAMETOOLONG, ELOOP, EMFILE, ENFILE, EBUSY, ETXTBSY, EXDEV, EIO, ENOMEM, EINVAL, EAGAIN, EINTR,
                    ESTALE, ENODEV, ENXIO})
    EXPECT_FALSE(HasEnglishWord(SystemErrorMessage(error))) << error << ": " << SystemErrorMessage(error);
}

TEST(SystemErrorTest, ARareErrorIsIntroducedInCzechWithItsNumber) {
  const std::string text = SystemErrorMessage(EPROTO);
  // rfind from position 0 matches only at the start, so this tests the prefix and leaves the text
  // in the parentheses open.
  EXPECT_EQ(text.rfind("Systémová chyba č. "_cp + std::to_string(EPROTO) + " (", 0), 0u) << text;
  EXPECT_EQ(text.back(), '.');
}

TEST(SystemErrorTest, AFileErrorNamesThePathBeforeTheReason) {
  // The path replaces %s, and the reason follows directly; the space between them comes from the
  // format.
  EXPECT_EQ(FileErrorMessage("Soubor \"%s\" nelze otevřít. "_cp, "/home/u/a.pos", EACCES),
            "Soubor \"/home/u/a.pos\" nelze otevřít. Přístup odepřen: k souboru nebo složce nemáte potřebná oprávnění."_cp);
}

}  // namespace
