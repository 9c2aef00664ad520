/*
 * Builds the Czech texts that filerelay shows for a failed transfer, for copies put back under
 * their name and for a newly recorded host key. RelayFailureText looks for a cause from the most
 * exact reading of the English description to the plainest, a sentence for the number before its
 * first colon, then adds what became of the files, what was left on the server and what to do. The
 * helpers share one convention: a pattern that does not match yields an empty text, and the caller
 * goes on to the next. Patterns and descriptions must therefore agree word for word.
 */
#include "RelayMessages.h"
#include "RelayFilePlaces.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

// The control's codes are libcurl's.
QString RelayCause(const RelayArguments& relay, int code) {
  // Several codes mean different things in the two directions, so the direction is read once for
  // all the cases.
  const bool upload = relay.upload;
  switch (code) {
    case 2:
      return "Spojení SSH se serverem se nepodařilo navázat.";
    case 3:
      // back() needs a string that is not empty, hence the order of the two conditions. A path
      // such as "in/" names a folder, which is a more useful answer than the general one below.
      if (!relay.remoteFile.empty() && relay.remoteFile.back() == '/')
        return "Cesta na serveru končí znakem „/“, a označuje tedy složku, ne soubor.";
      return "Název serveru, port nebo cesta nejsou platné.";
    case 6:
      return "Název serveru nelze přeložit na adresu.";
    case 7:
      return "Server na zadaném portu nepřijímá spojení.";
    case 9:
      // A claim that a file is unchanged stands in a sentence of its own and uses the words "beze
      // změny". WithoutUnchangedClaim cuts out sentences by these words and RelayOutcome looks for
      // them to avoid saying the same twice, so a new text has to keep both habits.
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
    // Both codes are told as a broken connection; which of them came makes no difference to the
    // user.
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
    // For an upload the missing thing is the folder that should receive the file, for a download
    // it is the file itself.
    case 78:
      return upload ? "Složka, do které se má soubor uložit, na serveru není."
                    : "Soubor na serveru není, nebo je to složka.";
    // Also reached with 0, which RelayFailureText passes when the description does not begin with
    // a number.
    default:
      return QString("Přenos skončil chybou č. %1.").arg(code);
  }
}

// A Czech pattern with the captures of a match for its %1, %2 ... in one pass, so that a name
// holding "%2" stays as it is; names in the captures' own quotes take Czech ones, and their dates
// Czech words.
QString RelayFilledIn(const QString& pattern, const QRegularExpressionMatch& match) {
  // A placeholder is one digit, so "%10" would be capture 1 followed by "0". A capture that took
  // no part in the match gives an empty text. Captures that include their English quotes come out
  // in Czech ones, so a pattern writes a bare %2 for them; a capture without quotes needs „%1“
  // around it.
  QString text;
  for (qsizetype at = 0; at < pattern.size(); ++at) {
    if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1].isDigit())
      text += RelayNamesInCzech(match.captured(pattern[++at].digitValue()));
    else
      text += pattern[at];
  }
  return text;
}

// Causes that the code alone does not tell apart, known by the words of the description: the
// first row that matches says the cause instead of the code's text, its %1, %2 ... the row's
// captures in order (paths, groups, seconds as the description gives them).
struct RelayCauseDetail {
  // Matched against the whole description, whose number and colon come first; most rows begin with
  // that number so that the same words under another code do not match.
  QRegularExpression pattern;
  // UTF-8, converted with fromUtf8 when the row is used. A placeholder may occur more than once,
  // as a name often does.
  const char* czech;
};

const std::vector<RelayCauseDetail>& RelayCauseDetails() {
  // The order of the rows matters. The row for a lost key exchange that ends in "the key recorded
  // for it stays" stands before the shorter one, which matches the same description and would
  // leave out that the recorded key still holds. The rows for an unfinished replace differ in the
  // number of copies and of new files, because the Czech sentence has to agree with both.
  static const std::vector<RelayCauseDetail> details = {
      {QRegularExpression("^60: the host key of (.*), (SHA256:[^,]*), differs from the key recorded in \"([^\"]*)\""),
       "Klíč serveru %1 (%2) se liší od klíče, který je pro server zaznamenán v souboru známých serverů FileRelay "
       "„%3“: server svůj klíč změnil, nebo jde o jiný server. Heslo nebylo odesláno. Změnil-li klíč správce "
       "serveru, ověřte u něj otisk %2 a odstraňte řádek serveru ze souboru „%3“."},
      {QRegularExpression("^60: the host key of (.*) differs from the key recorded in \"([^\"]*)\" \\(the server "
                          "offers another type of key than the recorded ([^:]*):"),
       "Server %1 nabízí jiný typ klíče než %3, který je pro něj zaznamenán v souboru známých serverů FileRelay "
       "„%2“: server svůj klíč změnil, nebo jde o jiný server. Heslo nebylo odesláno. Změnil-li klíč správce "
       "serveru, odstraňte řádek serveru ze souboru „%2“."},
      {QRegularExpression("^60: the host key of (.*), (SHA256:[^,]*), is not the pinned key (SHA256:[^;]*);"),
       "Klíč serveru %1 (%2) neodpovídá otisku %3 zadanému volbou --host-key-sha256. Heslo nebylo odesláno."},
      {QRegularExpression("^56: connection lost: .* during the key exchange, .*; the key recorded for it stays"),
       "Spojení se serverem se přerušilo během výměny klíčů, dříve než mohl být klíč serveru ověřen. Heslo nebylo "
       "odesláno a klíč zaznamenaný pro server platí dál."},
      {QRegularExpression("^56: connection lost: .* during the key exchange"),
       "Spojení se serverem se přerušilo během výměny klíčů, dříve než mohl být klíč serveru ověřen. Heslo nebylo "
       "odesláno."},
      {QRegularExpression("^(?:21|78): \"([^\"]*)\" is not on the server, but a replace that may still be running set "
                          "the earlier file aside as (\"[^\"]*\"), with a new file (\"[^\"]*\") beside it that does not say "
                          "how long .*, rename (\"[^\"]*\") to "),
       "Soubor „%1“ na serveru není, ale výměna, která možná ještě probíhá, odložila jeho dřívější podobu jako %2 a "
       "vedle ní leží nový soubor %3, který neuvádí, jak dlouho ještě může trvat jeho přenos (zapsal jej FileRelay, "
       "který to zatím neuvedl, nebo přerušené odesílání). Kopii FileRelay ponechal, jak je. Až nebude probíhat žádný "
       "přenos souboru „%1“, přejmenujte %4 na „%1“."},
      {QRegularExpression("^(?:21|78): \"([^\"]*)\" is not on the server, but a replace that may still be running set "
                          "the earlier file aside as (\"[^\"]*\"), with new files (.*) beside it that do not say how long "
                          ".*, rename (\"[^\"]*\") to "),
       "Soubor „%1“ na serveru není, ale výměna, která možná ještě probíhá, odložila jeho dřívější podobu jako %2 a "
       "vedle ní leží nové soubory %3, které neuvádějí, jak dlouho ještě mohou trvat jejich přenosy (zapsal je "
       "FileRelay, který to zatím neuvedl, nebo přerušené odesílání). Kopii FileRelay ponechal, jak je. Až nebude "
       "probíhat žádný přenos souboru „%1“, přejmenujte %4 na „%1“."},
      {QRegularExpression("^(?:21|78): \"([^\"]*)\" is not on the server, but a replace that may still be running set "
                          "earlier files of it aside as (.*), with a new file (\"[^\"]*\") beside it that does not say "
                          "how long .*, rename (\"[^\"]*\") to "),
       "Soubor „%1“ na serveru není, ale výměny, které možná ještě probíhají, odložily jeho dřívější podoby jako %2 a "
       "vedle nich leží nový soubor %3, který neuvádí, jak dlouho ještě může trvat jeho přenos (zapsal jej FileRelay, "
       "který to zatím neuvedl, nebo přerušené odesílání). Kopie FileRelay ponechal, jak jsou. Až nebude probíhat "
       "žádný přenos souboru „%1“, přejmenujte %4 na „%1“."},
      {QRegularExpression("^(?:21|78): \"([^\"]*)\" is not on the server, but a replace that may still be running set "
                          "earlier files of it aside as (.*), with new files (.*) beside it that do not say how long .*, "
                          "rename (\"[^\"]*\") to "),
       "Soubor „%1“ na serveru není, ale výměny, které možná ještě probíhají, odložily jeho dřívější podoby jako %2 a "
       "vedle nich leží nové soubory %3, které neuvádějí, jak dlouho ještě mohou trvat jejich přenosy (zapsal je "
       "FileRelay, který to zatím neuvedl, nebo přerušené odesílání). Kopie FileRelay ponechal, jak jsou. Až nebude "
       "probíhat žádný přenos souboru „%1“, přejmenujte %4 na „%1“."},
      {QRegularExpression("^(?:21|78): \"([^\"]*)\" is not on the server, but (?:a replace|replaces) that did not finish"),
       "Soubor „%1“ na serveru není."},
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
      {QRegularExpression("^3: \"(.*)\" holds a line break in its name, which the server's listing of the folder "
                          "cannot carry"),
       "Název „%1“ obsahuje zalomení řádku, které výpis složky ze serveru nedokáže přenést: odesílání by v něm soubor "
       "znovu nenašlo, a nemohlo by jej tedy bezpečně nahradit."},
      {QRegularExpression("^\\d+: the note of the replace could not be made: "),
       "Spojení se serverem se přerušilo, když se vedle nového souboru zakládala poznámka o tom, do kdy výměna skončí."},
  };
  return details;
}

// The notes a refusal says are dated ahead of the server's clock, in Czech.
QString RelayNotesAheadCzech(const QString& told) {
  // Captures: 1 the note, 2 its date, 3 the time a transfer first saw it, 4 the empty folder that
  // records this. The last two are missing when the end counts from this transfer's own sight of
  // the note, and that chooses the sentence below.
  static const QRegularExpression ahead(
      " \\((\"[^\"]*\") is dated ([^,]*), ahead of the server's clock, as a date set or a clock put back leaves it: its "
      "end counts from (?:when this transfer saw it|(\\S+ \\S+ UTC) by the server's clock, when a transfer first saw it, as "
      "the empty folder (\"[^\"]*\") records)\\)");
  QString text;
  // There may be one such parenthesis for each note, so all are turned, in the order given.
  for (const QRegularExpressionMatch& match : ahead.globalMatch(told))
    text += RelayFilledIn(match.hasCaptured(3)
                              ? " (poznámka %1 má datum %2, napřed oproti hodinám serveru, jak je zanechá nastavené datum "
                                "nebo vrácené hodiny: její konec se počítá od %3 podle hodin serveru, kdy ji poprvé "
                                "uviděl některý přenos, jak zaznamenává prázdná složka %4)"
                              : " (poznámka %1 má datum %2, napřed oproti hodinám serveru, jak je zanechá nastavené datum "
                                "nebo vrácené hodiny: její konec se počítá od chvíle, kdy ji tento přenos uviděl)",
                          match);
  return text;
}

// The copy a way out renames: its name, or the one that belongs under the name.
QString RelayCopyInCzech(const QString& copy) {
  // A quote at the start means that the description names the copy. Otherwise it holds the words
  // "the copy that belongs under the name", and the Czech for them ends in a comma because a
  // relative clause closes there; the callers continue the sentence directly after it.
  return copy.startsWith('"') ? RelayNamesInCzech(copy) : QString("kopii, která patří pod původní jméno,");
}

// "; the new file(s) … , which then belong(s) to no transfer, can be removed too" in Czech; empty
// where the words are not there.
QString RelayFreshCzech(const QString& told) {
  // The list of names ends before ", which then belong", and the lookahead requires the statement
  // to end at "; " or at the end of the text. Capture 1 picks singular or plural, capture 2 holds
  // the names.
  static const QRegularExpression fresh(
      "; the new (file|files) (.*?), which then belongs? to no transfer, can be removed too(?=; |$)");
  const QRegularExpressionMatch match = fresh.match(told);
  if (!match.hasMatch()) return QString();
  // The text begins with a space, so callers can append it to a finished sentence without asking
  // whether it is empty.
  return RelayFilledIn(match.captured(1) == "file"
                           ? " Nový soubor %2 pak už k žádnému přenosu nepatří a lze jej také odstranit."
                           : " Nové soubory %2 pak už k žádnému přenosu nepatří a lze je také odstranit.",
                       match);
}

// Who settles a name whose folder the user may not change, in Czech: the copy to rename, the files
// to remove, and the copy to download meanwhile; empty where the words are not there.
QString RelayFolderRefusedCzech(const QString& told) {
  // The groups have names because many parts are optional. The group `removed` takes as little as
  // it can and everything after it is optional, so without the lookahead it would match nothing at
  // all. With it, "and removes "a", "b"; nothing was uploaded" gives "a", "b". The group `instead`
  // is found only when its statement follows directly, or after the one about new files.
  static const QRegularExpression folder(
      " The server does not let \"(?<user>[^\"]*)\" make files in the folder \"(?<folder>[^\"]*)\", so no transfer of "
      "\"[^\"]*\" can put the earlier file back: once no transfer of \"(?<name>[^\"]*)\" is running, someone who may "
      "change the folder renames (?<copy>the copy that belongs under the name|\"[^\"]*\") to \"[^\"]*\"(?: and removes "
      "(?<removed>.*?))?(?=; the new files? |; meanwhile |; the empty |; nothing was |$)(?:; the new files? .*?, which then "
      "belongs? to no transfer, can be removed too)?(?:; meanwhile the earlier file can be downloaded as "
      "(?<instead>\"[^\"]*\"))?");
  const QRegularExpressionMatch match = folder.match(told);
  if (!match.hasMatch()) return QString();
  const QString name = match.captured("name");
  // These captures were taken without their quotes, so the Czech quotes are written here; the copy
  // and the files to remove still carry theirs and go through RelayNamesInCzech.
  QString text = " Server nedovolí uživateli „" + match.captured("user") + "“ zakládat soubory ve složce „" +
                 match.captured("folder") + "“, a tak dřívější podobu pod původní jméno nevrátí žádný jeho přenos. Až "
                 "nebude probíhat žádný přenos souboru „" + name + "“, musí ten, kdo smí složku měnit, přejmenovat " +
                 RelayCopyInCzech(match.captured("copy")) + " na „" + name + "“" +
                 (match.hasCaptured("removed") ? " a odstranit " + RelayNamesInCzech(match.captured("removed")) : "") +
                 "." + RelayFreshCzech(told);
  // A copy that can be downloaded meanwhile is not named in each description, so this sentence may
  // be missing.
  if (match.hasCaptured("instead"))
    text += " Dřívější podobu lze mezitím stáhnout jako " + RelayNamesInCzech(match.captured("instead")) + ".";
  return text;
}

// What else the way out of a refusal removes, beyond the copy to rename that the Czech cause names
// already, in Czech; empty where it removes nothing.
QString RelayRemovalsCzech(const QString& told) {
  // Looks for the wording addressed to the user, "rename … and remove …". The wording for someone
  // else, "renames … and removes …", does not match and belongs to RelayFolderRefusedCzech.
  static const QRegularExpression removals(
      " is running, rename .*? to \"[^\"]*\" and remove (.*?)(?=; the new files? |; the empty |; nothing was |$)");
  const QRegularExpressionMatch match = removals.match(told);
  // The two parts are independent: the new files may be told without other removals, and when
  // neither is there the result is empty.
  return (match.hasMatch() ? " Odstraňte také " + RelayNamesInCzech(match.captured(1)) + "." : QString()) +
         RelayFreshCzech(told);
}

// The refusal of a transfer whose name another transfer's replace still held once the transfer's
// time-out was up, or whose folder the user may not change once the declared end had passed: until
// when it may run, its notes and the copies, and what to do; empty for any other description.
QString RelayStillHeldCause(const QString& description) {
  // One pattern for the whole refusal, tied to the start and the end of the description: if any
  // clause is worded differently, nothing is told by this method and RelayFailureText tries the
  // next cause. The first group, the file's name, has no name of its own and so stays number 1,
  // which is what %1 means in the RelayFilledIn calls below. The optional clauses are named
  // groups, and each is asked for with hasCaptured before its sentence is added.
  static const QRegularExpression held(
      "^(?:21|78): \"([^\"]*)\" is not on the server: (?<several>another transfer's replace|other transfers' replaces) "
      "set (?<copies>the earlier file|earlier files of it) aside as (?<kept>.*) and (?<ran>may have|may|could) run (?:until "
      "(?<until>\\S+ \\S+) UTC(?<server> by the server's clock)?(?<passed>, which has passed)?(?<unread>, which this "
      "transfer could not read to tell whether that has passed)?|for a time that the "
      "server, which does not date (?:its note|their notes), does not tell), as (?:its note|their notes) (?<notes>.*) "
      "beside (?:its new file|their new files) (?<fresh>.*) declares?(?: \\(a note naming (?<named>\\d+) seconds, more "
      "than any FileRelay declares, is believed for (?<believed>\\d+)\\))?(?<ahead>(?: \\(\"[^\"]*\" is dated [^,]*, "
      "ahead of the server's clock, as a date set or a clock put back leaves it: its end counts from (?:when this "
      "transfer saw it|\\S+ \\S+ UTC by the server's clock, when a transfer first saw it, as the empty folder "
      "\"[^\"]*\" records)\\))*)(?:; this transfer waited for (?:it|them) for (?<waited>\\d+) seconds?, its time-out)?\\."
      "(?<next> After that time the next transfer of \"[^\"]*\" puts the earlier file back itself\\.)?(?: A later "
      "transfer counts that end again from when it sees the note, and one whose time-out is longer than "
      "(?<longer>\\d+) seconds? puts the earlier file back itself\\.)?(?: Once no transfer of \"[^\"]*\" is running, "
      "rename (?<copy>the copy that belongs under the name|\"[^\"]*\") to \"[^\"]*\" and remove (?<removed>.*?)(?:; the "
      "new files? .*?, which then belongs? to no transfer, can be removed too)?|(?<folderRefused> The "
      "server does not let \"[^\"]*\" make files in the folder .*?))(?:; the "
      "empty (?:file|folder) made to read the server's clock stays (?:beside it|on the server) as \"[^\"]*\")?; "
      "nothing was (?:uploaded|downloaded)$");
  const QRegularExpressionMatch match = held.match(description);
  if (!match.hasMatch()) return QString();
  // Two separate numbers steer the grammar: `several` counts the replaces and governs verbs and
  // pronouns, `copies` counts the files set aside. One replace may have left several copies, so
  // neither can stand for the other.
  const bool several = match.captured("several") != "another transfer's replace";
  const bool copies = match.captured("copies") != "the earlier file";
  // The description says "could run" when the declared end has passed, which puts the Czech in the
  // past tense and adds "jen".
  const bool ended = match.captured("ran") == "could";
  QString text = RelayFilledIn(several ? "Soubor „%1“ na serveru není: výměny jiných přenosů odložily "
                                       : "Soubor „%1“ na serveru není: výměna jiného přenosu odložila ",
                               match) +
                 (copies ? "jeho dřívější podoby jako " : "jeho dřívější podobu jako ") +
                 RelayNamesInCzech(match.captured("kept"));
  // The transfer could not read whether the end has passed. The sentence then uses the past tense
  // without "jen" and says below that the answer is not known.
  const bool unread = match.hasCaptured("unread");
  if (ended)
    text += several ? " a mohly probíhat jen " : " a mohla probíhat jen ";
  else if (unread)
    text += several ? " a mohly probíhat " : " a mohla probíhat ";
  else
    text += several ? " a mohou probíhat " : " a může probíhat ";
  // Without `until` the server gave no date for the note, so there is no time to tell. With one
  // replace, "may run until T UTC by the server's clock" becomes "a může probíhat až do T UTC
  // podle hodin serveru".
  if (match.hasCaptured("until"))
    text += (ended ? "do " : "až do ") + match.captured("until") + (match.hasCaptured("server") ? " UTC podle hodin serveru" : " UTC") +
            (match.hasCaptured("passed") ? ", a ta doba již uplynula" : "") +
            (unread ? ", které tento přenos nedokázal zjistit, a tak neví, zda ta doba již uplynula" : "");
  else
    text += QString("neznámo jak dlouho, protože server neuvádí datum ") + (several ? "jejich poznámek" : "její poznámky");
  text += (several ? ", jak uvádějí jejich poznámky " : ", jak uvádí její poznámka ") +
          RelayNamesInCzech(match.captured("notes")) +
          (several ? " vedle jejich nových souborů " : " vedle jejího nového souboru ") +
          RelayNamesInCzech(match.captured("fresh"));
  // Two numbers are told here: what the note names and the shorter time for which it is believed.
  // A reader who sees the large number in the note's name can thus understand the end given above.
  if (match.hasCaptured("named"))
    text += " (poznámka uvádí " + match.captured("named") + " s, víc, než uvádí kterýkoli FileRelay, a platí tedy jen " +
            match.captured("believed") + " s)";
  // Adds nothing when the group `ahead` is empty, as it is when no note is dated ahead.
  text += RelayNotesAheadCzech(match.captured("ahead"));
  // Either branch ends the long sentence begun above with a full stop; what follows are sentences
  // of their own that begin with a space.
  if (match.hasCaptured("waited"))
    text += (several ? ". Tento přenos na ně čekal " : ". Tento přenos na ni čekal ") + match.captured("waited") +
            " s, celý svůj časový limit.";
  else
    text += ".";
  if (match.hasCaptured("next"))
    text += RelayFilledIn(" Po této době vrátí dřívější podobu pod původní jméno sám další přenos souboru „%1“.", match);
  // The end is counted anew by each later transfer that sees the note, so waiting alone may not
  // help; the seconds tell how long a time-out has to be exceeded for the transfer to put the file
  // back itself.
  if (match.hasCaptured("longer"))
    text += " Další přenos bude tento konec počítat znovu od chvíle, kdy poznámku uvidí; dřívější podobu pod původní "
            "jméno vrátí sám ten, jehož časový limit je delší než " + match.captured("longer") + " s.";
  // Who may settle a folder the user may not change, and how, is told as for a copy alone.
  if (match.hasCaptured("folderRefused")) return text + RelayFolderRefusedCzech(description);
  // The sentence is put together from pieces because the copy and the files to remove need their
  // own treatment, while the pieces with %1 still go through RelayFilledIn. The new files that can
  // be removed too come last, from the whole description.
  return text + RelayFilledIn(" Až nebude probíhat žádný přenos souboru „%1“, přejmenujte ", match) +
         RelayCopyInCzech(match.captured("copy")) + RelayFilledIn(" na „%1“ a odstraňte ", match) +
         RelayNamesInCzech(match.captured("removed")) + "." + RelayFreshCzech(description);
}

// The cause told by its row, or empty when no row knows the description.
QString RelayDetailedCause(const QString& description) {
  // The rows are tried from the top and the first match ends the search, so a more exact row has
  // to stand above a more general one.
  for (const RelayCauseDetail& detail : RelayCauseDetails()) {
    const QRegularExpressionMatch match = detail.pattern.match(description);
    if (!match.hasMatch()) continue;
    return RelayFilledIn(QString::fromUtf8(detail.czech), match);
  }
  // Empty makes RelayFailureText fall back to the sentence for the code alone.
  return QString();
}

// What a time-out waited for, as the description says it after "while", and in Czech the words
// that follow "Server přestal odpovídat" (with the commas a clause of "když" takes).
struct RelayAwaited {
  // Matched against the words after "while" and not against the whole description, so ^ stands for
  // the start of that clause.
  QRegularExpression pattern;
  // Begins with its own space or comma, because RelayTimeOutCause joins it directly to the words
  // before it.
  const char* czech;
};

const std::vector<RelayAwaited>& RelayAwaitedWaits() {
  // Byte counts are captured as text and shown as given: '"a" was being uploaded (5 of 9 bytes'
  // becomes " během odesílání souboru „a“ (odesláno bajtů: 5 z 9)".
  static const std::vector<RelayAwaited> waits = {
      {QRegularExpression("^connecting and logging on"), " při navazování spojení a přihlašování"},
      {QRegularExpression("^the folder \"([^\"]*)\" was being listed for \"([^\"]*)\""),
       " během výpisu složky „%1“ (kvůli souboru „%2“)"},
      {QRegularExpression("^\"([^\"]*)\" was being downloaded \\((\\d+) bytes"),
       " během stahování souboru „%1“ (dosud přijato bajtů: %2)"},
      {QRegularExpression("^\"([^\"]*)\" was being uploaded \\((\\d+) of (\\d+) bytes"),
       " během odesílání souboru „%1“ (odesláno bajtů: %2 z %3)"},
      {QRegularExpression("^\"([^\"]*)\" was being opened for the upload"),
       " při zakládání dočasného souboru „%1“ pro odesílaný soubor"},
      {QRegularExpression("^\"([^\"]*)\" was being opened to learn whether it may be written"),
       " při zjišťování, zda lze soubor „%1“ přepsat"},
      {QRegularExpression("^the note of the replace was being made"),
       ", když se vedle nového souboru zakládala poznámka o tom, do kdy výměna skončí,"},
      {QRegularExpression("^the earlier file was stepping aside for the new one"),
       ", když se původní soubor odkládal stranou, aby uvolnil jméno novému,"},
      {QRegularExpression("^the new file was taking the name \"([^\"]*)\""),
       ", když nový soubor přebíral jméno „%1“,"},
      {QRegularExpression("^the earlier file was being put back under its name"),
       ", když se původní soubor vracel pod své jméno,"},
      {QRegularExpression("^the new file was being given the permissions of \"([^\"]*)\""),
       ", když se novému souboru nastavovala oprávnění souboru „%1“,"},
      {QRegularExpression("^the new file was being given the group of \"([^\"]*)\""),
       ", když se novému souboru nastavovala skupina souboru „%1“,"},
  };
  return waits;
}

// "28: time-out: HOST did not answer within N seconds while ...": what was awaited and how long.
QString RelayTimeOutCause(const QString& description) {
  // Capture 1 is the time-out in seconds, capture 2 what was awaited. The "while" is optional, so
  // a time-out that does not say what it waited for is still recognised.
  static const QRegularExpression timeOut("^28: time-out: .* did not answer within (\\d+) seconds?(?: while )?(.*)$");
  const QRegularExpressionMatch match = timeOut.match(description);
  if (!match.hasMatch()) return QString();
  // Stays empty when no row knows the clause. The sentence then still tells the time-out and its
  // length, only without the step.
  QString awaited;
  for (const RelayAwaited& wait : RelayAwaitedWaits()) {
    const QRegularExpressionMatch waited = wait.pattern.match(match.captured(2));
    if (!waited.hasMatch()) continue;
    awaited = RelayFilledIn(QString::fromUtf8(wait.czech), waited);
    break;
  }
  // With 60 seconds "while connecting and logging on", the result is "Server přestal odpovídat při
  // navazování spojení a přihlašování a časový limit 60 s vypršel."
  return "Server přestal odpovídat" + awaited + " a časový limit " + match.captured(1) + " s vypršel.";
}

// What the description says became of the files, where the cause does not say it yet.
QString RelayOutcome(const QString& description, const QString& cause, bool placed) {
  // The quotes are inside the capture, so RelayFilledIn turns them and the Czech sentence writes a
  // bare %1.
  static const QRegularExpression nameStaysFree("; no file was made under the name (\"[^\"]*\") on the server");
  // Each condition below pairs words of the description with a Czech sentence, and several
  // conditions can hold at once. Where the cause may already say the same, it is searched for
  // those words first.
  QStringList sentences;
  // A failure before the log-on, or a refused or lost key exchange, reached no file either way.
  if ((description.contains("; no file was transferred") || description.contains("; nothing was sent")) &&
      !cause.contains("Nic nebylo přeneseno"))
    sentences << (cause.contains("beze změny") ? "Nic nebylo přeneseno."
                                               : "Nic nebylo přeneseno, soubor na serveru i místní soubor zůstaly beze "
                                                 "změny.");
  if (const QRegularExpressionMatch match = nameStaysFree.match(description); match.hasMatch())
    sentences << RelayFilledIn("Soubor na serveru zůstal beze změny: pod jménem %1 nový soubor nevznikl.", match);
  // The comparison ignores case because a cause may have these words at the start of a sentence or
  // in the middle of one, as the row about a folder that cannot be listed does.
  if (description.contains("; nothing was uploaded") && !cause.contains("nic nebylo odesláno", Qt::CaseInsensitive))
    sentences << "Nic nebylo odesláno.";
  if (description.contains("; nothing was downloaded") && !cause.contains("nic nebylo staženo", Qt::CaseInsensitive))
    sentences << "Nic nebylo staženo, místní soubor zůstal beze změny.";
  if (description.contains("; what arrived was discarded and the local file is unchanged"))
    sentences << "Přijatá data byla zahozena, místní soubor zůstal beze změny.";
  // When the sentences on the files' places exist, they tell what became of the file, and a claim
  // that it is unchanged could contradict them; `placed` holds this sentence back.
  if (!placed && description.contains(" on the server is unchanged") && !cause.contains("beze změny"))
    sentences << "Soubor na serveru zůstal beze změny.";
  return sentences.join(" ");
}

// The names in quotes that a broken transfer left on the server beside its target (a replace's
// note too), as the description says where a file stays (not a copy it names on the way, which was
// put back or removed).
QStringList RelayLeftFiles(const QString& description) {
  // A name counts as left behind when one of the listed phrases stands before it and it ends in
  // .partial-, .previous- or .clock- with eight lower-case letters or digits. A note's name may go
  // on with its declared end, so "a.partial-ab12cd34" and "a.partial-ab12cd34.ends-within-60s"
  // both match, and other quoted names are passed over.
  static const QRegularExpression quoted(
      "(?:stays? beside it as|stays on the server as|kept as|the new one as|or|the note as) "
      "\"([^\"]*\\.(?:partial|previous|clock)-[a-z0-9]{8}(?:\\.ends-within-\\d+s)?)\"");
  // A name the sentences on the files' places give already, which may be only one of a file's
  // possible places, is not listed again as left.
  const QString placed = RelayFilePlaces(description);
  QStringList names;
  // The name is looked up together with its Czech quotes, so a file whose name merely begins
  // another listed name, as a new file's begins its note's, is not taken for one already told. A
  // name the description repeats is listed once.
  for (const QRegularExpressionMatch& match : quoted.globalMatch(description))
    if (!names.contains(match.captured(1)) && !placed.contains("„" + match.captured(1) + "“")) names << match.captured(1);
  return names;
}

// The cause's sentences less those that say a file is unchanged.
QString WithoutUnchangedClaim(const QString& cause) {
  // Sentences are told apart by a full stop and a space. A whole sentence goes when it has the
  // words in it, along with anything else it says. Pieces split at an abbreviation such as "č. 5"
  // are joined again with the same two characters and come out as they were.
  QStringList kept;
  for (const QString& sentence : cause.split(". ", Qt::SkipEmptyParts))
    if (!sentence.contains("beze změny")) kept << sentence;
  QString text = kept.join(". ");
  // When the last sentence was dropped, the one now at the end has lost its full stop to the
  // split. From "Na disku serveru není dost místa. Soubor na serveru zůstal beze změny." the first
  // sentence remains and gets it back. An empty text stays empty.
  if (!text.isEmpty() && !text.endsWith('.')) text += '.';
  return text;
}

// A path as the window's line shows it: a line break in it is written as the control writes it,
// so that the line stays whole.
QString RelayShownPath(const std::string& path) {
  // The path is read in the system's local encoding. A line break becomes a backslash and a
  // letter, two visible characters.
  return QString::fromLocal8Bit(path).replace('\n', "\\n").replace('\r', "\\r");
}

// What a put-back left beside the name, in Czech, from the words that follow the copies: the new
// files of replaces that ended, notes that could not be removed, and the file by which the
// server's clock was read; empty where there is none, and none where the words are not these.
std::optional<QString> RelaySettledLeftCzech(const QString& tail) {
  // The six patterns describe clauses that may follow the copies, in this order, each at most
  // once. All begin with ^ because each clause has to follow directly on the one before; the
  // lookahead ends a list of names at the next "; the " or at the end of the text.
  static const QRegularExpression abandoned(
      "^; the unfinished new (file of a replace|files of replaces)(?:, whose declared end has passed,|, which nothing "
      "had written for (\\d+) seconds?(?: at least)?,) stays? beside it as (.*?)(?=; the |$)");
  static const QRegularExpression malformed(
      "^; the empty (note|notes) (.*?), which declares? no end in seconds and so held the name for no time, (?:was|were) "
      "removed(?=; the |$)");
  static const QRegularExpression probes(
      "^; the empty (folder|folders) (.*?), named as a reading of the server's clock names (?:it, stays|them, stay) as "
      "nothing shows who made (?:it|them)(?=; the |$)");
  static const QRegularExpression notes(
      "^; the (note of the replace|notes of the replaces), which could not be removed, stays? beside it as "
      "(.*?)(?=; the |$)");
  static const QRegularExpression records(
      "^; the (record of when a note dated ahead was first seen|records of when notes dated ahead were first seen), "
      "which could not be removed, stays? beside it as (.*?)(?=; the |$)");
  // Ends with $ instead of a lookahead, so this clause is accepted only as the last one.
  static const QRegularExpression clock(
      "^; the empty folder made to read the server's clock stays (beside it|on the server) as (\"[^\"]*\")$");
  QString text;
  // How much of tail has been understood so far. Each clause found moves it past its match, and a
  // clause that is missing leaves it where it was. tail.mid(at) makes the remaining text a string
  // of its own, so that ^ matches at its start.
  qsizetype at = 0;
  if (const QRegularExpressionMatch match = abandoned.match(tail.mid(at)); match.hasMatch()) {
    const bool one = match.captured(1) == "file of a replace";
    // This piece may contain %2, the seconds without a write. It is put into the pattern before
    // RelayFilledIn runs, which then fills it together with %3. Without capture 2 the declared end
    // has passed and no seconds are told.
    const QString since = !match.hasCaptured(2)
                              ? (one ? "jejíž ohlášený konec již uplynul," : "jejichž ohlášený konec již uplynul,")
                              : (one ? "do kterého nikdo nezapisoval %2 s," : "do kterých nikdo nezapisoval nejméně %2 s,");
    text += RelayFilledIn(one ? " Nedokončený nový soubor výměny, " + since + " zůstal na serveru vedle jako %3; už k "
                                "žádnému běžícímu přenosu nepatří a lze jej odstranit."
                              : " Nedokončené nové soubory výměn, " + since + " zůstaly na serveru vedle jako %3; už k "
                                "žádnému běžícímu přenosu nepatří a lze je odstranit.",
                          match);
    at += match.capturedEnd();
  }
  // Capture 1 chooses singular or plural and capture 2 holds the names; the next three clauses
  // have the same layout.
  if (const QRegularExpressionMatch match = malformed.match(tail.mid(at)); match.hasMatch()) {
    text += RelayFilledIn(match.captured(1) == "note"
                              ? " Prázdná poznámka %2, která neuvádí konec v sekundách, a jméno tedy nedržela, byla "
                                "odstraněna."
                              : " Prázdné poznámky %2, které neuvádějí konec v sekundách, a jméno tedy nedržely, byly "
                                "odstraněny.",
                          match);
    at += match.capturedEnd();
  }
  if (const QRegularExpressionMatch match = probes.match(tail.mid(at)); match.hasMatch()) {
    text += RelayFilledIn(match.captured(1) == "folder"
                              ? " Prázdná složka %2 má jméno, jaké dává zjišťování času serveru, ale nic neukazuje, "
                                "kdo ji založil, a tak zůstala na serveru vedle."
                              : " Prázdné složky %2 mají jméno, jaké dává zjišťování času serveru, ale nic neukazuje, "
                                "kdo je založil, a tak zůstaly na serveru vedle.",
                          match);
    at += match.capturedEnd();
  }
  if (const QRegularExpressionMatch match = notes.match(tail.mid(at)); match.hasMatch()) {
    text += RelayFilledIn(match.captured(1) == "note of the replace"
                              ? " Poznámku výměny %2 se nepodařilo odstranit a zůstala na serveru vedle."
                              : " Poznámky výměn %2 se nepodařilo odstranit a zůstaly na serveru vedle.",
                          match);
    at += match.capturedEnd();
  }
  if (const QRegularExpressionMatch match = records.match(tail.mid(at)); match.hasMatch()) {
    // "records of" does not start with "record of", as an s stands where the blank should be, so
    // this short test is enough to tell one record from several.
    text += RelayFilledIn(match.captured(1).startsWith("record of")
                              ? " Záznam %2 o tom, kdy poznámku s datem napřed poprvé uviděl některý přenos, se "
                                "nepodařilo odstranit a zůstal na serveru vedle."
                              : " Záznamy %2 o tom, kdy poznámky s datem napřed poprvé uviděl některý přenos, se "
                                "nepodařilo odstranit a zůstaly na serveru vedle.",
                          match);
    at += match.capturedEnd();
  }
  if (const QRegularExpressionMatch match = clock.match(tail.mid(at)); match.hasMatch()) {
    // The clock folder may lie beside the file or elsewhere on the server, and the Czech says
    // "vedle" only in the first case.
    text += RelayFilledIn(match.captured(1) == "beside it"
                              ? " Prázdná složka %2, podle jejíhož data se zjišťoval čas serveru, zůstala na serveru vedle."
                              : " Prázdná složka %2, podle jejíhož data se zjišťoval čas serveru, zůstala na serveru.",
                          match);
    at += match.capturedEnd();
  }
  // Words left over mean that something was said which no pattern knows. nullopt reports this,
  // while an empty text means that there was nothing more to tell; the caller needs the
  // difference.
  if (at != tail.size()) return std::nullopt;
  return text;
}

// What the put-back of one copy, or of the newest of several, says beyond the name, and where the
// new files of replaces that ended stay: in Czech, or empty where the words are not these.
QString RelaySettledCopiesCzech(const QString& settled) {
  // Capture 3 is the optional date of the copy with its leading space and parentheses. It is kept
  // apart from the name here and joined to it again below, so that RelayNamesInCzech sees the two
  // together and translates the date as well.
  static const QRegularExpression one(
      "^\"([^\"]*)\" was not on the server: a replace that did not finish had left the earlier file aside as "
      "(\"[^\"]*\"), which was put back under its name( \\(dated [^)]*\\))?");
  // Captures: 1 the file's name, 2 all copies, 3 the newest, which was put back, 4 the others, 5
  // the verb that shows whether one or several others remain.
  static const QRegularExpression several(
      "^\"([^\"]*)\" was not on the server: replaces that did not finish had left earlier files of it aside as "
      "(.*); the newest, (\"[^\"]*\"), was put back under its name, and (.*) (stays?) beside it; should another of them "
      "belong under the name, rename it to \"[^\"]*\"");
  QString text;
  // Where the words about the copies end; RelaySettledLeftCzech has to account for everything from
  // there on.
  qsizetype told = 0;
  if (const QRegularExpressionMatch match = one.match(settled); match.hasMatch()) {
    text = RelayFilledIn("Soubor „%1“ na serveru nebyl: nedokončená výměna odložila jeho dřívější podobu jako ", match) +
           RelayNamesInCzech(match.captured(2) + match.captured(3)) +
           " a FileRelay ji před přenosem vrátil pod původní jméno.";
    told = match.capturedEnd();
  } else if (const QRegularExpressionMatch match = several.match(settled); match.hasMatch()) {
    // The sentence is filled in two parts because the Czech verb between them depends on capture
    // 5: "stays" gives "zůstala", "stay" gives "zůstaly".
    text = RelayFilledIn("Soubor „%1“ na serveru nebyl: nedokončené výměny odložily jeho dřívější podoby jako %2. "
                         "FileRelay před přenosem vrátil pod původní jméno nejnovější z nich, %3; %4 ",
                         match) +
           (match.captured(5) == "stays" ? "zůstala" : "zůstaly") +
           RelayFilledIn(" na serveru vedle. Patří-li pod původní jméno jiná z nich, přejmenujte ji na „%1“.", match);
    told = match.capturedEnd();
  } else {
    return QString();
  }
  const std::optional<QString> left = RelaySettledLeftCzech(settled.mid(told));
  // If the rest was not understood, the finished beginning is given up too. A half translation
  // would hide the unknown part, whereas an empty result makes RelaySettledCopiesText show the
  // description itself.
  return left ? text + *left : QString();
}

}  // namespace

// Puts the message together in lines: what failed, the cause with the outcome, the files left on
// the server and where the earlier and new files are; the way out is added at the end. The lines
// on files are left out when there is nothing to tell.
QString RelayFailureText(const RelayArguments& relay, const std::string& description) {
  const QString local = RelayShownPath(relay.localFile);
  const QString remote = RelayShownPath(relay.remoteFile);
  const QString host = QString::fromStdString(relay.host);
  // The three texts go into one call of arg, which replaces all places in a single pass. Chained
  // calls would fill a "%2" that happens to be part of a path.
  QString text = relay.upload ? QString("Soubor „%1“ se nepodařilo odeslat na server %2 jako „%3“.").arg(local, host, remote)
                              : QString("Soubor „%1“ se nepodařilo stáhnout ze serveru %2 do „%3“.").arg(remote, host, local);
  bool numbered = false;
  // The number before the first colon: "28: time-out: …" gives 28. Without a colon, find returns
  // npos and the whole text is tried; when that is not a number, `numbered` stays false and the
  // general sentence is asked for code 0.
  const int code = QString::fromStdString(description.substr(0, description.find(':'))).toInt(&numbered);
  const QString told = QString::fromLocal8Bit(description);
  // Needed before the cause is finished, because it decides whether claims of an unchanged file
  // may stay in it.
  const QString places = RelayFilePlaces(told);
  // Each reader returns an empty text for a description it does not know, so the next is asked
  // only then. The sentence for the code is the last resort and always gives a text.
  QString cause = RelayTimeOutCause(told);
  if (cause.isEmpty()) cause = RelayStillHeldCause(told);
  if (cause.isEmpty()) cause = RelayDetailedCause(told);
  QString general = cause.isEmpty() ? RelayCause(relay, numbered ? code : 0) : cause;
  // Where the sentences on the files' places say what may have become of them, no sentence says
  // the file stayed as it was.
  if (!places.isEmpty()) general = WithoutUnchangedClaim(general);
  // Receives the cause after the cut above, so that its searches for words already said are made
  // in what the user will really see.
  const QString outcome = RelayOutcome(told, general, !places.isEmpty());
  text += "\n" + general + (outcome.isEmpty() ? "" : " " + outcome);
  // These names exclude those in the sentences on places, which are added after them, so a file is
  // not told in both.
  const QStringList left = RelayLeftFiles(QString::fromLocal8Bit(description));
  if (!left.isEmpty()) text += "\nNa serveru zůstalo: „" + left.join("“, „") + "“.";
  if (!places.isEmpty()) text += "\n" + places;
  // The still-held cause tells its way out whole.
  if (RelayStillHeldCause(told).isEmpty()) {
    // One or the other, not both: each of the two methods appends the sentence about new files
    // that can be removed, which would otherwise appear twice. The folder's wording comes first
    // because there the user cannot carry out the way out alone.
    const QString folder = RelayFolderRefusedCzech(told);
    text += folder.isEmpty() ? RelayRemovalsCzech(told) : folder;
  }
  return text;
}

// Falls back to the English words as they came when they cannot be told in Czech completely, so
// that no remark about a file is lost.
QString RelaySettledCopiesText(const std::string& settled) {
  const QString told = QString::fromLocal8Bit(settled);
  const QString czech = RelaySettledCopiesCzech(told);
  return czech.isEmpty() ? told : czech;
}

QString RelayRecordedKeyText(const RelayArguments& relay, const std::string& sha256) {
  // Host and key are filled in by one call of arg, so a percent sign in the first cannot be taken
  // for the place of the second.
  return QString("První spojení se serverem %1: jeho klíč %2 je nyní zaznamenán mezi známými servery a "
                 "při dalších spojeních se server ověřuje podle něj. Ověřte tento otisk u správce serveru.")
      .arg(QString::fromStdString(relay.host), QString::fromStdString(sha256));
}
