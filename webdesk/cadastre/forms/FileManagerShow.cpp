/*
 * Asks the desktop's file manager over D-Bus to show a file, and opens the file's folder with the
 * default handler when that request gets no proper reply.
 */
#include "webdesk/cadastre/forms/FileManagerShow.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

void ShowFileInFileManager(const QString& path) {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                     QStringLiteral("/org/freedesktop/FileManager1"),
                                                     QStringLiteral("org.freedesktop.FileManager1"),
                                                     QStringLiteral("ShowItems"));
  call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
  const QDBusConnection bus = QDBusConnection::sessionBus();
  // The call blocks for at most 3000 ms. A timeout or an error is not a ReplyMessage, so both go
  // on to the folder.
  if (bus.isConnected() && bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
