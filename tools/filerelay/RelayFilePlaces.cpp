/*
 * Reads the English description of a failed transfer for what it says about files on the server,
 * and tells that in Czech. RelayFilePlaces tries one pattern for each kind of statement and joins
 * the sentences of those that match in a set order; when none matches, the text is empty. The
 * patterns repeat the description's wording to the letter, so a change in that wording drops a
 * sentence without any error. RelayNamesInCzech is the shared step that turns quoted names and
 * their dates into Czech.
 */
#include "RelayFilePlaces.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString RelayQuoted(const QString& name) { return "„" + name + "“"; }

// A file's words "kept as "A"" or ""A" or "B"", from the captures at `first` on.
QString RelayPlacesOf(const QRegularExpressionMatch& match, int first) {
  // The pattern has two branches: a certain name fills the capture `first`, two possible names
  // fill the two after it. hasCaptured tells which branch matched, so the patterns `earlier` and
  // `fresh` must keep this layout of three captures.
  if (match.hasCaptured(first)) return "uložen jako " + RelayQuoted(match.captured(first));
  return "jako " + RelayQuoted(match.captured(first + 1)) + ", nebo jako " + RelayQuoted(match.captured(first + 2));
}

// Where copies of the file several replaces left aside stay, of which the newest could not go back
// under the name, or none is known as the newest.
QString RelayCopiesLeft(const QString& description, const QString& copies) {
  static const QRegularExpression newest("; the newest, \"([^\"]*)\", could not be put back");
  static const QRegularExpression ahead(
      "a date ahead of the server's clock was set, not written, the newest is not known; .* [Rr]ename the one that "
      "belongs under the name to \"([^\"]*)\"");
  static const QRegularExpression clockless(
      "as the server's clock could not be read, a date set ahead cannot be told from one written and the newest is not "
      "known; .* [Rr]ename the one that belongs under the name to \"([^\"]*)\"");
  // This pattern also matches the descriptions meant for `ahead` and `clockless`, as both contain
  // "the newest is not known; ". It must therefore be tried after them, or their reason for the
  // doubt would be lost.
  static const QRegularExpression undated(
      "the newest is not known; .* [Rr]ename the one that belongs under the name to \"([^\"]*)\"");
  // The opening has no full stop, because each branch below carries the sentence on; the last
  // return closes it when no branch applies.
  QString text = "Nedokončené výměny souboru na serveru odložily jeho dřívější podoby jako " + RelayNamesInCzech(copies);
  if (const QRegularExpressionMatch match = newest.match(description); match.hasMatch())
    return text + "; nejnovější z nich, " + RelayQuoted(match.captured(1)) + ", se nepodařilo vrátit pod původní jméno.";
  if (const QRegularExpressionMatch match = ahead.match(description); match.hasMatch())
    return text + "; datum napřed oproti hodinám serveru bylo nastaveno, nevzniklo zápisem, a tak nelze určit, "
                  "která je nejnovější. Kopie FileRelay ponechal, jak jsou; tu, která patří pod původní jméno, "
                  "přejmenujte na " + RelayQuoted(match.captured(1)) + ".";
  if (const QRegularExpressionMatch match = clockless.match(description); match.hasMatch())
    return text + "; hodiny serveru nebylo možné zjistit, a tak nelze datum nastavené dopředu odlišit od zapsaného ani "
                  "určit, která je nejnovější. Kopie FileRelay ponechal, jak jsou; tu, která patří pod původní jméno, "
                  "přejmenujte na " + RelayQuoted(match.captured(1)) + ".";
  if (const QRegularExpressionMatch match = undated.match(description); match.hasMatch())
    return text + "; bez dat všech z nich nelze určit, která je nejnovější. Kopie FileRelay ponechal, jak jsou; tu, "
                  "která patří pod původní jméno, přejmenujte na " + RelayQuoted(match.captured(1)) + ".";
  return text + ".";
}

// A file said to be under the name may since have been set aside by another transfer's replace.
QString RelayAsideByAnother(const QString& description) {
  static const QRegularExpression aside(
      "a file under \"([^\"]*)\" may since have been set aside by another transfer's replace as \"([^\"]*)\" and "
      "eight letters");
  const QRegularExpressionMatch match = aside.match(description);
  // An empty result tells RelayFilePlaces to add no sentence.
  if (!match.hasMatch()) return QString();
  return "Soubor pod jménem " + RelayQuoted(match.captured(1)) + " mohla mezitím odložit stranou výměna jiného přenosu; "
         "pak je uložen jako " + RelayQuoted(match.captured(2)) + " s osmi znaky na konci.";
}

}  // namespace

QString RelayNamesInCzech(const QString& text) {
  // Captures by number: 1 the name, 2 its date, 3 (also called server) the mention of the server's
  // clock, 4 the date set ahead, 5 the date not told. The whole parenthesis is optional, so a bare
  // name matches too. For example, "a" (dated D by the server's clock) becomes „a“ (s datem D
  // podle hodin serveru).
  static const QRegularExpression named(
      "\"([^\"]*)\"(?: \\((?:dated ([^,)]*?)(?<server> by the server's clock)?(, ahead of the server's clock: a date set, "
      "not written)?|(its date not told by the server))\\))?");
  QString czech;
  // The end of the last match; the text between it and the next match is copied as it stands, and
  // so is the rest after the loop.
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : named.globalMatch(text)) {
    czech += text.mid(from, match.capturedStart() - from) + RelayQuoted(match.captured(1));
    // Captures 5 and 2 come from different branches and exclude each other. A name without a date
    // has neither and gets no parenthesis.
    if (match.hasCaptured(5))
      czech += " (datum server neuvedl)";
    else if (match.hasCaptured(2))
      czech += " (s datem " + match.captured(2) + (match.hasCaptured("server") ? " podle hodin serveru" : "") +
               (match.hasCaptured(4) ? ", napřed oproti hodinám serveru: datum bylo nastaveno, nevzniklo zápisem)"
                                     : ")");
    from = match.capturedEnd();
  }
  return czech + text.mid(from);
}

QString RelayFilePlaces(const QString& description) {
  static const QRegularExpression holds(
      "\"([^\"]*)\" on the server holds the earlier file, or the new one should the server yet carry out the rename "
      "it did not answer; until then the new one is kept as \"([^\"]*)\"");
  // Both this pattern and the next accept one certain name, 'kept as "A"', or two possible ones,
  // '"A" or "B"', which RelayPlacesOf tells apart.
  static const QRegularExpression earlier("the earlier file is (?:kept as \"([^\"]*)\"|\"([^\"]*)\" or \"([^\"]*)\")");
  static const QRegularExpression fresh("the new (?:one|file) is (?:kept as \"([^\"]*)\"|\"([^\"]*)\" or \"([^\"]*)\")");
  // Capture 1 tells one copy from several. Capture 2 is the whole list of names with their dates
  // in parentheses, which RelayNamesInCzech turns later.
  static const QRegularExpression copies(
      "left (the earlier file|earlier files of it) aside as (\"[^\"]*\"(?: \\([^)]*\\))?(?:, \"[^\"]*\"(?: \\([^)]*\\))?)*)");
  // Found before anything else because both ways out of the method may need it.
  const QString aside = RelayAsideByAnother(description);
  // This statement already tells where both files are, so the method returns here. Its words "the
  // new one is kept as" would also match `fresh` below and name the new file a second time.
  const QRegularExpressionMatch held = holds.match(description);
  if (held.hasMatch())
    return "Pod jménem " + RelayQuoted(held.captured(1)) + " je na serveru původní soubor, nebo nový, pokud server "
           "příkaz, na který neodpověděl, ještě provede; do té doby je nový soubor uložen jako " +
           RelayQuoted(held.captured(2)) + "." + (aside.isEmpty() ? "" : " " + aside);
  // Capture 2 says how another transfer's file got there, capture 3 the name from which the
  // earlier file was put back. They belong to different branches, and both are absent when the
  // description stops at "the one sent".
  static const QRegularExpression taken(
      "\"([^\"]*)\" on the server holds a file other than the one sent(?:, which another transfer (uploaded|put there)|: "
      "the earlier file, which another transfer put back from \"([^\"]*)\")");
  static const QRegularExpression freshGone("the new file is no longer kept as \"([^\"]*)\"");
  QStringList sentences;
  const QRegularExpressionMatch takenAt = taken.match(description);
  // With capture 3 the description leaves two files possible, so the sentence names both instead
  // of choosing one.
  if (takenAt.hasMatch() && takenAt.hasCaptured(3))
    sentences << "Pod jménem " + RelayQuoted(takenAt.captured(1)) + " je na serveru jiný soubor než odeslaný: buď "
                 "původní soubor, který jiný přenos vrátil z " + RelayQuoted(takenAt.captured(3)) +
                     ", nebo soubor, který tam místo něj nahrál jiný přenos.";
  else if (takenAt.hasMatch())
    sentences << "Pod jménem " + RelayQuoted(takenAt.captured(1)) + " je na serveru jiný soubor než odeslaný, " +
                     (takenAt.captured(2) == "uploaded" ? "nahraný jiným přenosem." : "uložený tam jiným přenosem.");
  const QRegularExpressionMatch freshGoneAt = freshGone.match(description);
  if (freshGoneAt.hasMatch())
    sentences << "Nový soubor už na serveru není uložen jako " + RelayQuoted(freshGoneAt.captured(1)) +
                     ": jiný přenos jej mohl nahradit nebo odstranit.";
  // With the earlier file back, the removal of the new one is added to the same entry when the
  // description tells it.
  if (description.contains("is back under its name"))
    sentences << QString("Původní soubor je zpět pod svým jménem, soubor na serveru je tedy beze změny.") +
                     (description.contains(", was removed") ? " Nový soubor byl odstraněn." : "");
  const QRegularExpressionMatch earlierAt = earlier.match(description);
  if (earlierAt.hasMatch()) sentences << "Původní soubor je na serveru " + RelayPlacesOf(earlierAt, 1) + ".";
  // `fresh` matches the beginning of this statement too, so the longer pattern is asked first
  // below; otherwise the warning that the file may be gone would be left out.
  static const QRegularExpression freshForNow(
      "the new file is kept as \"([^\"]*)\" for now, and may be gone, as the server may yet carry out what it did not "
      "answer");
  static const QRegularExpression alike(
      "\"([^\"]*)\" on the server holds a file of the size and modification time of the one sent, which may be another "
      "transfer's");
  const QRegularExpressionMatch alikeAt = alike.match(description);
  if (alikeAt.hasMatch())
    sentences << "Pod jménem " + RelayQuoted(alikeAt.captured(1)) + " je na serveru soubor stejné velikosti a doby "
                 "změny jako odeslaný, může to však být soubor jiného přenosu: " +
                     (description.contains("as the connection broke off while its bytes were read back to tell which")
                          ? "spojení se přerušilo, když se jeho obsah načítal zpět, aby se to zjistilo."
                          : "server neumožnil zjistit, který to je.");
  const QRegularExpressionMatch freshForNowAt = freshForNow.match(description);
  const QRegularExpressionMatch freshAt = fresh.match(description);
  if (freshForNowAt.hasMatch())
    sentences << "Nový soubor je na serveru zatím uložen jako " + RelayQuoted(freshForNowAt.captured(1)) +
                     ", ale server na příkaz neodpověděl a může jej provést ještě dodatečně; pak tam už nový soubor "
                     "nebude.";
  else if (freshAt.hasMatch())
    sentences << "Nový soubor je na serveru " + RelayPlacesOf(freshAt, 1) + ".";
  // The words looked for here are also part of the `freshForNow` statement, whose sentence already
  // gives the warning. Without the first condition it would appear twice, and would speak of two
  // places where one was named.
  if (!freshForNowAt.hasMatch() && description.contains("as the server may yet carry out what it did not answer"))
    sentences << "Server na příkaz neodpověděl a může jej provést ještě dodatečně, proto jsou uvedena obě možná místa.";
  const QRegularExpressionMatch copiesAt = copies.match(description);
  // One copy is told here in the singular. Several go to RelayCopiesLeft, which also explains why
  // the newest is not back under the name.
  if (copiesAt.hasMatch() && copiesAt.captured(1) == "the earlier file")
    sentences << "Nedokončená výměna souboru na serveru odložila jeho dřívější podobu jako " +
                     RelayNamesInCzech(copiesAt.captured(2)) +
                     (description.contains("which could not be put back") ? ", a tu se nepodařilo vrátit pod původní jméno."
                                                                           : ".");
  else if (copiesAt.hasMatch())
    sentences << RelayCopiesLeft(description, copiesAt.captured(2));
  // The doubt about a file set aside since then comes last, because it qualifies the sentences
  // before it.
  if (!aside.isEmpty()) sentences << aside;
  return sentences.join(" ");
}
