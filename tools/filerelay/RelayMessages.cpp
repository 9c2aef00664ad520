#include "RelayMessages.h"
#include "RelayFilePlaces.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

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
      return "Klíč serveru se nepodařilo ověřit. Heslo nebylo odesláno.";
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

// Causes that the code alone does not tell apart, known by the words of the description: the
// first row that matches says the cause instead of the code's text, its %1, %2 ... the row's
// captures in order (paths, groups, seconds as the description gives them).
struct RelayCauseDetail {
  QRegularExpression pattern;
  const char* czech;
};

const std::vector<RelayCauseDetail>& RelayCauseDetails() {
  static const std::vector<RelayCauseDetail> details = {
      {QRegularExpression("^60: the host key of .* differs from the key recorded"),
       "Klíč serveru se liší od klíče zaznamenaného při dřívějším spojení: server svůj klíč změnil, nebo jde o jiný "
       "server. Heslo nebylo odesláno. Změnil-li klíč správce serveru, odstraňte řádek serveru ze souboru známých "
       "serverů FileRelay."},
      {QRegularExpression("^60: Denied establishing ssh session: mismatch SHA256 fingerprint"),
       "Klíč serveru neodpovídá otisku zadanému volbou --host-key-sha256. Heslo nebylo odesláno."},
      {QRegularExpression("^56: connection lost: .* during the key exchange"),
       "Spojení se serverem se přerušilo během výměny klíčů, ještě než server ukázal svůj klíč. Nic nebylo přeneseno "
       "a heslo nebylo odesláno; zaznamenaný klíč serveru platí dál."},
      {QRegularExpression("^21: \"([^\"]*)\" on the server cannot be replaced: its folder cannot be listed"),
       "Soubor „%1“ na serveru nelze nahradit: jeho složku nelze vypsat, a tak nejsou známa jeho oprávnění ani "
       "skupina; nový soubor by měl oprávnění 0600 (rw-------). Soubor na serveru zůstal beze změny, nic nebylo "
       "odesláno."},
      {QRegularExpression("^21: the new file would belong to the group \"([^\"]*)\" where \"([^\"]*)\" belongs to "
                          "\"([^\"]*)\", which the server does not let \"([^\"]*)\" give it"),
       "Nový soubor by na serveru patřil skupině „%1“, ale „%2“ patří skupině „%3“ a server uživateli „%4“ nedovolí "
       "dát novému souboru tuto skupinu. Soubor na serveru zůstal beze změny."},
      {QRegularExpression("^21: the new file would belong to the group \"([^\"]*)\" where \"([^\"]*)\" belongs to "
                          "\"([^\"]*)\", and SFTP gives a group by its number only"),
       "Nový soubor by na serveru patřil skupině „%1“, ale „%2“ patří skupině „%3“; SFTP zadává skupinu jen jejím "
       "číslem a to server neuvádí. Soubor na serveru zůstal beze změny."},
      {QRegularExpression("^28: time-out: .* within (\\d+) seconds while the folder \"([^\"]*)\" was being listed for "
                          "\"([^\"]*)\""),
       "Server přestal odpovídat během výpisu složky „%2“ (kvůli souboru „%3“) a časový limit %1 s vypršel. Soubor na "
       "serveru zůstal beze změny."},
      {QRegularExpression("^28: time-out: .* within (\\d+) seconds while \"([^\"]*)\" was being downloaded \\((\\d+) "
                          "bytes"),
       "Server přestal odpovídat během stahování souboru „%2“ (dosud přijato bajtů: %3) a časový limit %1 s vypršel. "
       "Místní soubor zůstal beze změny."},
  };
  return details;
}

// The cause told by its row, or empty when no row knows the description.
QString RelayDetailedCause(const QString& description) {
  for (const RelayCauseDetail& detail : RelayCauseDetails()) {
    const QRegularExpressionMatch match = detail.pattern.match(description);
    if (!match.hasMatch()) continue;
    // In one pass, so that a name holding "%2" stays as it is.
    const QString pattern = QString::fromUtf8(detail.czech);
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
      if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1].isDigit())
        text += match.captured(pattern[++at].digitValue());
      else
        text += pattern[at];
    }
    return text;
  }
  return QString();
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

// The cause's sentences less those that say a file is unchanged.
QString WithoutUnchangedClaim(const QString& cause) {
  QStringList kept;
  for (const QString& sentence : cause.split(". ", Qt::SkipEmptyParts))
    if (!sentence.contains("beze změny")) kept << sentence;
  QString text = kept.join(". ");
  if (!text.isEmpty() && !text.endsWith('.')) text += '.';
  return text;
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
  const QString places = RelayFilePlaces(QString::fromLocal8Bit(description));
  const QString cause = RelayDetailedCause(QString::fromLocal8Bit(description));
  QString general = cause.isEmpty() ? RelayCause(relay, numbered ? code : 0) : cause;
  // Where the sentences on the files' places say what may have become of them, no sentence says
  // the file stayed as it was.
  if (!places.isEmpty()) general = WithoutUnchangedClaim(general);
  text += "\n" + general;
  const QStringList left = RelayLeftFiles(QString::fromLocal8Bit(description));
  if (!left.isEmpty()) text += "\nNa serveru zůstalo: „" + left.join("“, „") + "“.";
  if (!places.isEmpty()) text += "\n" + places;
  return text;
}

QString RelayRecordedKeyText(const RelayArguments& relay, const std::string& sha256) {
  return QString("První spojení se serverem %1: jeho klíč %2 je nyní zaznamenán mezi známými servery a "
                 "při dalších spojeních se server ověřuje podle něj. Ověřte tento otisk u správce serveru.")
      .arg(QString::fromStdString(relay.host), QString::fromStdString(sha256));
}
