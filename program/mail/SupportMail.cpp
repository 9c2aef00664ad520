/*
 * Prepares a message to the program's support, asks whether the open document may go with it, and
 * sends it by the user's usual mail route.
 */
#include "SupportMail.h"

#include "MailComposition.h"
#include "MailDispatch.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr int kNotSent = 2;

// Yes attaches, No sends without the file, Cancel sends nothing.
int AskToAttach(const AnsiString& documentPath) {
  // The second button, No, is the default, so pressing Enter at once sends the message without the
  // client's data.
  return ShowMessageBox("Ke zprávě pro podporu programu bude přiložen otevřený dokument „"_cp +
                            AttachmentName(documentPath) +
                            "“.\r\nDokument obsahuje údaje o klientovi a opustí tento počítač.\r\n\r\n"
                            "Přiložit dokument ke zprávě?"_cp,
                        "Dotaz", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
}

}  // namespace

AnsiString SupportMailAddress() { return "podpora@taxaro.cz"; }

int SendMailToSupport(const AnsiString& documentPath) {
  TMailRequest request{SupportMailAddress(), "", "Program Taxaro", "", "Automatický e-mail z programu Taxaro"_cp};
  if (!documentPath.empty()) {
    const int answer = AskToAttach(documentPath);
    // The value equals the composer's result for a cancelled message, so callers can treat both
    // cases alike.
    if (answer == IDCANCEL) return kNotSent;
    if (answer == IDYES) request.attachments = documentPath;
  }
  return SendMailByOption(request);
}
