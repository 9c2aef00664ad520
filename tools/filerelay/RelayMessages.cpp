#include "RelayMessages.h"
#include "RelayFilePlaces.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The control's codes are libcurl's.
QString RelayCause(const RelayArguments& relay, int code) {
  const bool upload = relay.upload;
  switch (code) {
    case 2:
      return "Spojení SSH se serverem se nepodařilo navázat.";
    case 3:
      if (!relay.remoteFile.empty() && relay.remoteFile.back() == '/')
        return "Cesta na serveru končí znakem „/“, a označuje tedy složku, ne soubor.";
      return "Název serveru, port nebo cesta nejsou platné.";
    case 6:
      return "Název serveru nelze přeložit na adresu.";
    case 7:
      return "Server na zadaném portu nepřijímá spojení.";
    case 9:
      return upload ? "Server zápis nedovolil: soubor nebo složka na serveru je chráněna proti zápisu. Soubor na "
                      "serveru zůstal beze změny."
                    : "Server čtení souboru nedovolil.";
    case 21:
      return "Nový soubor nemohl na serveru zaujmout místo původního.";
    case 23:
      return "Místní soubor nelze zapsat.";
    case 25:
      return upload ? "Server soubor odmítl zapsat a důvod neuvedl (může jít například o systém souborů jen pro čtení). "
                      "Soubor na serveru zůstal beze změny."
                    : "Server soubor odmítl vydat a důvod neuvedl. Místní soubor zůstal beze změny.";
    case 26:
      return "Místní soubor nelze přečíst.";
    case 28:
      return "Server přestal odpovídat (vypršel časový limit).";
    case 56:
    case 79:
      return upload ? "Spojení se serverem se přerušilo. Soubor na serveru zůstal beze změny."
                    : "Spojení se serverem se přerušilo. Místní soubor zůstal beze změny.";
    case 60:
      return "Klíč serveru se liší od klíče zaznamenaného při dřívějším spojení: server svůj klíč změnil, nebo "
             "jde o jiný server. Heslo nebylo odesláno. Změnil-li klíč správce serveru, odstraňte řádek serveru ze "
             "souboru známých serverů FileRelay.";
    case 67:
      return "Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo.";
    case 70:
      return "Na disku serveru není dost místa. Soubor na serveru zůstal beze změny.";
    case 73:
      return "Na serveru je pod tímto jménem složka nebo symbolický odkaz, ne soubor.";
    case 78:
      return upload ? "Složka, do které se má soubor uložit, na serveru není."
                    : "Soubor na serveru není, nebo je to složka.";
    default:
      return QString("Přenos skončil chybou č. %1.").arg(code);
  }
}

// The names in quotes that a broken transfer left on the server beside its target, as the
// description says where a file stays (not a copy it names on the way, which was put back or
// removed).
QStringList RelayLeftFiles(const QString& description) {
  static const QRegularExpression quoted(
      "(?:stays? beside it as|kept as|the new one as|or) \"([^\"]*\\.(?:partial|previous)-[a-z0-9]{8})\"");
  // A name the sentences on the files' places give already, which may be only one of a file's
  // possible places, is not listed again as left.
  const QString placed = RelayFilePlaces(description);
  QStringList names;
  for (const QRegularExpressionMatch& match : quoted.globalMatch(description))
    if (!names.contains(match.captured(1)) && !placed.contains("„" + match.captured(1) + "“")) names << match.captured(1);
  return names;
}

}  // namespace

QString RelayFailureText(const RelayArguments& relay, const std::string& description) {
  const QString local = QString::fromLocal8Bit(relay.localFile);
  const QString remote = QString::fromLocal8Bit(relay.remoteFile);
  const QString host = QString::fromStdString(relay.host);
  QString text = relay.upload ? QString("Soubor „%1“ se nepodařilo odeslat na server %2 jako „%3“.").arg(local, host, remote)
                              : QString("Soubor „%1“ se nepodařilo stáhnout ze serveru %2 do „%3“.").arg(remote, host, local);
  bool numbered = false;
  const int code = QString::fromStdString(description.substr(0, description.find(':'))).toInt(&numbered);
  text += "\n" + RelayCause(relay, numbered ? code : 0);
  const QStringList left = RelayLeftFiles(QString::fromLocal8Bit(description));
  if (!left.isEmpty()) text += "\nNa serveru zůstalo: „" + left.join("“, „") + "“.";
  const QString places = RelayFilePlaces(QString::fromLocal8Bit(description));
  if (!places.isEmpty()) text += "\n" + places;
  return text;
}

QString RelayRecordedKeyText(const RelayArguments& relay, const std::string& sha256) {
  return QString("První spojení se serverem %1: jeho klíč %2 je nyní zaznamenán mezi známými servery a "
                 "při dalších spojeních se server ověřuje podle něj. Ověřte tento otisk u správce serveru.")
      .arg(QString::fromStdString(relay.host), QString::fromStdString(sha256));
}
