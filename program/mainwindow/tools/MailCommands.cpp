/*
 * Turns the mail commands into a message to support: the command window's actions are matched once
 * by their captions, and a click passes on the active document's file name, or an empty path when
 * no document is active.
 */
#include "ToolCommands.h"

#include "IToolCommandHost.h"

#include "program/mail/SupportMail.h"
#include "program/mail/forms/MailForm.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>

void TToolCommands::ConnectMailCommands() {
  InstallMailComposer();
  const QString menuItem = AnsiToQString("Elektronická pošta"_cp);
  const QString button = AnsiToQString("Poslat e-mail");
  // The search covers the actions that exist now; one added later stays unconnected.
  for (QAction* action : host_.CommandWindow()->findChildren<QAction*>())
    if (action->text() == menuItem || action->text() == button)
      connect(action, &QAction::triggered, this, [this] { Mail1Click(); });
}

// The document's file is only read: the lock it holds keeps other writers out, not readers.
void TToolCommands::Mail1Click() {
  TKXDocument* document = host_.TxrApplication()->GetActiveDocument();
  const AnsiString path = document ? AnsiString(document->GetFileName()) : AnsiString();
  SendMailToSupport(path);
}
