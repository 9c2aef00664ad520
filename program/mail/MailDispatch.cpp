/*
 * Sends a mail request along the route that the options name and returns that route's result code.
 * The program's own composer is a replaceable function held in one static slot, which
 * SetMailComposer fills and SendMailByOption calls. The desktop route converts the request, hands
 * it to the platform and reports a failure to the user itself. A route that cannot be served ends
 * in the notice.
 */
#include "MailDispatch.h"

#include "MailComposition.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/mail/DesktopMail.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>

namespace {

// A static inside the function is constructed at the first call, so a composer can be installed
// from another file's start-up code whatever the order of initialisation.
MailComposer& Composer() {
  static MailComposer composer;
  return composer;
}

void ShowRetiredRouteNotice() {
  ShowMessageBox("Odesílání emailu přes SMTP server firmy Corvina již bohužel není možné.\r\n"
                 "Nastavte si prosím v menu Volby - položka Nastavení - záložka komunikace položku Použít "
                 "interního emailového klienta a\r\n"
                 "nastavte údaje pro připojení k Vašemu SMTP serveru.\r\n"
                 "Návod naleznete na webových stránkách programu Taxaro, záložka informace pro uživatele."_cp,
                 "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
}

int SendThroughDesktopClient(const TMailRequest& request) {
  // The predicate accepts every path, so only empty parts of a longer list are dropped here; no
  // file is left out silently for being missing.
  DesktopMailRequest desktop{request.recipient, request.copy, request.subject,
                             SplitAttachmentList(request.attachments, [](const AnsiString&) { return true; }),
                             request.body};
  const int code = SendDesktopMail(desktop);
  if (code != kDesktopMailHandedOver)
    ShowMessageBox(MailClientFailureText(code), "Chyba e-mailového klienta"_cp, MB_OK | MB_ICONWARNING);
  return code;
}

}  // namespace

// The former composer is returned so that a caller can put it back. Passing an empty function
// uninstalls the composer.
MailComposer SetMailComposer(MailComposer composer) {
  MailComposer previous = std::move(Composer());
  Composer() = std::move(composer);
  return previous;
}

int SendMailByOption(const TMailRequest& request) {
  const std::uint32_t route = OptionGroup(ogKomunikace)->GetDword("EmailOptions");
  // The slot is tested because calling an empty std::function throws. With no composer installed,
  // this route falls through to the notice.
  if (route == kMailRouteOwnClient && Composer()) return Composer()(request);
  if (route == kMailRouteDesktopClient) return SendThroughDesktopClient(request);
  ShowRetiredRouteNotice();
  return 0;
}

AnsiString MailClientFailureText(int code) {
  // This code is handled before the table because its text also tells the user how to set up a
  // mail program.
  if (code == kDesktopMailNoMailProgram)
    return "Odeslání e-mailu se nezdařilo: v tomto počítači není nastaven žádný e-mailový program (chybí program "
           "„xdg-email“ nebo výchozí poštovní klient).\nNainstalujte e-mailový program a v nastavení systému jej "
           "zvolte jako výchozí, nebo ve „Volby – Nastavení“ na záložce „Komunikace“ zvolte interního e-mailového "
           "klienta."_cp;
  static constexpr std::array<const char*, 27> kReasons = {
      "Neznámá chyba."_cp,
      "Přerušeno uživatelem."_cp,
      "Nespecifikovaná chyba."_cp,
      "Chyba přihlášení."_cp,
      "Nedostatečné místo na disku."_cp,
      "Nedostatek paměti."_cp,
      "Přístup odepřen."_cp,
      "Neznámá chyba."_cp,
      "Příliš mnoho MAPI sessions."_cp,
      "Příliš mnoho souborů k přiložení."_cp,
      "Příliš mnoho příjemců."_cp,
      "Příloha nenalezena."_cp,
      "Chyba při otevírání přílohy."_cp,
      "Chyba při vytváření přílohy."_cp,
      "Neznámý příjemce"_cp,
      "Špatný typ příjemce."_cp,
      "Žádné zprávy."_cp,
      "Zpráva neplatná."_cp,
      "Příliš dlouhé tělo zprávy."_cp,
      "Neplatná MAPI session."_cp,
      "Nepodporovaný typ."_cp,
      "Nejednoznačný příjemce."_cp,
      "Zpráva používána."_cp,
      "Chyba síťového připojení."_cp,
      "Neplatná pole."_cp,
      "Neplatný příjemce."_cp,
      "Nepodporovaná funkce."_cp,
  };
  // The code is the index into the table, so the order of the entries must not change. Code 11
  // gives "Příloha nenalezena."; 0, negative codes and those from 27 up give the first entry.
  const char* reason = code > 0 && code < int(kReasons.size()) ? kReasons[code] : kReasons[0];
  return "Odeslání e-mailu se nezdařilo. "_cp + AnsiString(reason);
}
