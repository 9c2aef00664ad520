/*
 * Connects the e-mail actions of the main window and starts a support mail with the path of the
 * active document, or an empty path when there is none.
 */
#include "MainWindowMail.h"

#include "MMainWindow.h"
#include "MainWindowAppStatus.h"

#include "app/mail/SupportMail.h"
#include "app/mail/forms/MailForm.h"
#include "framework/KXDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>

void ConnectMailCommands(TFMainWindow& window) {
  InstallMailComposer();
  const QString menuItem = AnsiToQString("Elektronická pošta"_cp);
  const QString button = AnsiToQString("Poslat e-mail");
  // Actions are matched by their visible text, so a changed caption loses its connection. A second
  // call would connect the matches twice.
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text() == menuItem || action->text() == button)
      QObject::connect(action, &QAction::triggered, &window, [&window] { Mail1Click(window); });
}

// The document's file is only read: the lock it holds keeps other writers out, not readers.
void Mail1Click(TFMainWindow& window) {
  TKXDocument* document = window.TxrApplication()->GetActiveDocument();
  const AnsiString path = document ? AnsiString(document->GetFileName()) : AnsiString();
  SendMailToSupport(path);
}
