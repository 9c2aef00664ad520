#include "platform/net/HttpsFailures.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each transport failure the user can meet reads as a Czech sentence with the client's own
// English words in brackets; a text the program wrote in Czech is never bracketed.
TEST(HttpsFailuresTest, TheTransportsWordsFollowACzechSentenceInBrackets) {
  const struct {
    const char* text;
    int curlResult;
    const char* shown;
  } cases[] = {
      {"HTTPS: Could not resolve host: x.invalid", CURLE_COULDNT_RESOLVE_HOST,
       "Server nelze v síti najít (HTTPS: Could not resolve host: x.invalid)"},
      {"HTTPS: Failed to connect", CURLE_COULDNT_CONNECT, "K serveru se nelze připojit (HTTPS: Failed to connect)"},
      {"HTTPS: SSL certificate problem", CURLE_PEER_FAILED_VERIFICATION,
       "Zabezpečené spojení se serverem nelze ověřit (HTTPS: SSL certificate problem)"},
      {"HTTPS: the answer is too large", CURLE_FILESIZE_EXCEEDED,
       "Odpověď serveru je příliš velká (HTTPS: the answer is too large)"},
      {"SMTP: Login denied", CURLE_LOGIN_DENIED,
       "Server odmítl přihlašovací jméno nebo heslo (SMTP: Login denied)"},
      {"SMTP: the message has no recipient", CURLE_URL_MALFORMAT,
       "Adresa serveru, odesílatele nebo příjemce chybí nebo není platná (SMTP: the message has no recipient)"},
      {"SMTP: Connection died", CURLE_RECV_ERROR, "Spojení se serverem bylo přerušeno (SMTP: Connection died)"},
      {"SMTP: the sending was interrupted", CURLE_ABORTED_BY_CALLBACK,
       "Přenos byl přerušen (SMTP: the sending was interrupted)"},
      {"HTTPS: the transfer cannot be prepared", 0,
       "Spojení se serverem se nezdařilo (HTTPS: the transfer cannot be prepared)"},
      {"Přihlašovací údaje nejsou zadány.", 0, "Přihlašovací údaje nejsou zadány."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ENetError error(cp1250::FromUtf8(c.text), c.curlResult);
    EXPECT_EQ(CzechNetFailureText(error), cp1250::FromUtf8(c.shown));
  }
}

TEST(HttpsFailuresTest, TheLeadAloneIsEmptyForATextThatIsNotTheTransports) {
  EXPECT_EQ(CzechNetFailureLead(ENetError("HTTPS: Failed to connect", CURLE_COULDNT_CONNECT)),
            "K serveru se nelze připojit"_cp);
  EXPECT_EQ(CzechNetFailureLead(std::runtime_error("HTTPS: not a transfer of ours")),
            "Spojení se serverem se nezdařilo"_cp);
  EXPECT_EQ(CzechNetFailureLead(std::runtime_error("Soubor nelze otevřít.")), "");
}

TEST(HttpsFailuresTest, AnErrorStatusNamesItsCodeInBoth) {
  EXPECT_EQ(CzechHttpStatusText(503), "Server odpověděl chybovým kódem 503 (HTTPS: the server answered 503)"_cp);
}

}  // namespace
