#include "platform/browser/ScriptResult.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The script as a JavaScript string literal (JSON's string form is one).
QString ScriptAsStringLiteral(const QString& script) {
  const QByteArray array = QJsonDocument(QJsonArray{script}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

QString ScriptWithJsonResult(const QString& script) {
  return QStringLiteral(
             "(function(){try{var v=(0,eval)(%1);var t=JSON.stringify(v);"
             "return typeof t==='string'?t:'null';}catch(e){return 'null';}})()")
      .arg(ScriptAsStringLiteral(script));
}
