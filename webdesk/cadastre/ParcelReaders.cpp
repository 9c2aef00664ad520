/*
 * Reads parcels and owners from the page the cadastre form shows into the targets parked on the
 * browser. KnReadParcels picks rows of the deed's parcel table by the filter and opens a page for
 * each, while the two other readers stay on the page shown and share ReadKnOwnersInto. Each frees
 * what its target held and nulls it before storing a new record or list, so the caller's pointer
 * does not dangle. InstallKnPageReaders registers the readers for ReadParkedTargets.
 */
#include "webdesk/cadastre/ParcelReaders.h"

#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnPageSteps.h"
#include "webdesk/cadastre/KnRecords.h"
#include "webdesk/cadastre/KnTableRows.h"
#include "webdesk/cadastre/OwnersTable.h"
#include "webdesk/cadastre/ParcelPage.h"
#include "webdesk/cadastre/TitleDeedReader.h"

#include <vector>

namespace {

const QString kKnParcelAttributesScript = QStringLiteral(
    "var tbls = document.getElementsByTagName('table');var lines = [];"
    "for(var tidx=0; tidx<tbls.length; tidx++) {"
    "    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == 'Atributy parcely') {"
    "       lines = tbls[tidx].rows; break;    }}var pole = [];"
    "for(var i=0; i<lines.length; i++) {    var obj = {nazev:'', hodnota:'', url:''};"
    "    var tds = lines[i].getElementsByTagName('td');    if(tds.length > 0) obj.nazev = tds[0].innerText;"
    "    if(tds.length > 1) obj.hodnota = tds[1].innerText;    var aaa = lines[i].getElementsByTagName('a');"
    "    if(aaa.length > 0) obj.url = aaa[0].href;    pole[i] = obj;}result = pole;");

constexpr int kKnDetailPauseMs = 500;

// The row's first cell: its text up to the first tab, as the page joins the cells (the answer
// keeps the tab as the escape "\t").
QString KnFirstCell(const QString& rowText) {
  qsizetype end = rowText.size();
  // Both spellings of the tab are tried and the earlier one wins; without a tab the whole text is
  // the cell.
  for (const QString& tab : {QStringLiteral("\\t"), QStringLiteral("\t")}) {
    const qsizetype at = rowText.indexOf(tab);
    if (at >= 0 && at < end) end = at;
  }
  return rowText.left(end);
}

// The part of a row that the filter is compared with: a first cell "st. 12/3; část" gives
// "st.12/3". Blanks go because KnParcelFilterEntries removes them from the entries as well.
QString KnRowKey(const QString& rowText) {
  QString key = KnFirstCell(rowText);
  for (const QChar cut : {QLatin1Char(';'), QLatin1Char(',')}) {
    const qsizetype at = key.indexOf(cut);
    if (at >= 0) key.truncate(at);
  }
  key.remove(QLatin1Char(' '));
  return key;
}

// Drops prefixes and punctuation: "st.123/4" gives "123/4".
QString KnNumberKey(const QString& key) {
  QString number;
  for (const QChar c : key)
    if (c.isDigit() || c == QLatin1Char('/')) number += c;
  return number;
}

// The owners of the page shown into the target, and the other-right mark into the flag: 0, or
// -10 / 100 after the failure message.
std::int32_t ReadKnOwnersInto(TCadastreBrowser& browser, TVlastnikItem*** target, bool* otherRight, bool logged) {
  QString answer;
  // The old list is still untouched here, so a failed script or a page without owner rows leaves
  // the caller's data as it was.
  if (browser.ExecuteScriptWait(kKnOwnersScript, answer) != 0 || ElementMissing(answer)) {
    ShowKnReadFailure();
    return -10;
  }
  const std::vector<TKnOwnerRow> rows = KnOwnerRows(TKnTableRows(answer));
  if (logged) browser.Log(QStringLiteral("NavigaceLV - vytěženo"));
  if (rows.empty()) {
    ShowKnReadFailure();
    return 100;
  }
  // Tested after the reading, so a failure message can appear even when there is nowhere to store
  // the owners.
  if (!target) return -10;
  ReleaseKnOwners(*target);
  *target = nullptr;
  // One slot per row is the upper bound FillKnOwnerList needs; header and partner rows leave slots
  // unused at the end.
  TVlastnikItem** list = WebDeskNewList<TVlastnikItem>(rows.size());
  *target = list;
  const bool other = FillKnOwnerList(list, rows);
  if (otherRight) *otherRight = other;
  if (logged) browser.Log(QStringLiteral("NavigaceLV - roztříděno"));
  return 0;
}

}  // namespace

// The summary lands inside a single-quoted JavaScript string, so it must hold no single quote or
// backslash. The first link of a row gives its address, the whole row its text, and pidx closes
// the gaps left by rows without a link.
QString KnLinkRowsScript(const char* summary) {
  return QStringLiteral(
             "var tbls = document.getElementsByTagName('table');var lines = [];for(var tidx=0; tidx<tbls.length; tidx++) "
             "{    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == '%1') {       lines = "
             "tbls[tidx].rows; break;    }}var p_cnt = lines.length;var pole = [];var pidx = 0;for(var i=0; i<p_cnt; "
             "i++) {    if(lines[i].getElementsByTagName('a').length) {       var obj = {url:'', hodnota:''};       "
             "obj.url = lines[i].getElementsByTagName('a')[0].href;       obj.hodnota = lines[i].innerText;       "
             "pole[pidx++] = obj;    }}result = pole;")
      .arg(QString::fromUtf8(summary));
}

QStringList KnParcelFilterEntries(const QString& filter) {
  QStringList entries;
  for (QString piece : filter.split(QLatin1Char(','))) {
    // Blanks inside an entry go first; the trimming after that takes tabs, line breaks and other
    // control characters from the ends. " St. 12/1 ,, 45" yields "st.12/1" and "45".
    piece.remove(QLatin1Char(' '));
    qsizetype begin = 0;
    qsizetype end = piece.size();
    while (begin < end && piece[begin].unicode() <= ' ') ++begin;
    while (end > begin && piece[end - 1].unicode() <= ' ') --end;
    piece = piece.mid(begin, end - begin);
    if (!piece.isEmpty()) entries << piece.toLower();
  }
  return entries;
}

// An entry "123/4" selects both "123/4" and "st. 123/4", the second through its number key. An
// entry "st. 123/4" does not select a plain "123/4", because the entries themselves are not
// reduced to numbers.
bool KnParcelFilterSelects(const QStringList& entries, const QString& rowText) {
  const QString key = KnRowKey(rowText).toLower();
  if (entries.contains(key)) return true;
  const QString number = KnNumberKey(key);
  // A row without digits has an empty number key and can match by its full key alone.
  return !number.isEmpty() && entries.contains(number);
}

// Answers 0 once the detail loop has run, even when single parcels could not be read or the user
// stopped it; the list then holds fewer parcels than were selected.
std::int32_t KnReadParcels(TCadastreBrowser& browser) {
  TKnParkedTargets& parked = browser.ParkedTargets();
  QString answer;
  if (browser.ExecuteScriptWait(KnLinkRowsScript("Pozemky"), answer) != 0 || ElementMissing(answer)) {
    ShowKnReadFailure();
    return -10;
  }
  const TKnTableRows rows(answer);
  // A null filter takes all rows; a filter that is set but yields no entries, such as ",", selects
  // none and ends with 100.
  const bool filtered = parked.ParcelFilter != nullptr;
  const QStringList entries = KnParcelFilterEntries(TextOfCaller(parked.ParcelFilter));
  // The choice is made before the first detail page is opened. Later navigation replaces the deed
  // page, but the addresses stay available in rows.
  std::vector<int> selected;
  for (int row = 1; row <= rows.Count(); ++row)
    if (!filtered || KnParcelFilterSelects(entries, rows.Text(row, "hodnota"))) selected.push_back(row);
  if (selected.empty()) {
    ShowKnReadFailure();
    return 100;
  }
  if (!parked.ParcelsTarget) return -10;
  ReleaseKnParcels(*parked.ParcelsTarget);
  *parked.ParcelsTarget = nullptr;
  TPozemekItem** list = WebDeskNewList<TPozemekItem>(selected.size());
  *parked.ParcelsTarget = list;
  std::size_t slot = 0;
  const int count = int(selected.size());
  for (int j = 1; j <= count; ++j) {
    browser.SetWorkingText(QStringLiteral("načítá se %1. pozemek z %2 ...").arg(j).arg(count));
    TPozemekItem* parcel = NewPozemekItem();
    // The building is not followed, so the area and title-deed numbers are those of the parcel's
    // own page.
    const std::int32_t read = ReadParcelPage(browser, rows.Text(selected[std::size_t(j - 1)], "url"), parcel, false);
    KnPlainPause(kKnDetailPauseMs);
    // The slot advances for parcels read in full, which keeps the list free of gaps: if the second
    // of three fails, slots 0 and 1 hold the first and third.
    if (read == 0) list[slot++] = parcel;
    else ReleaseKnParcel(parcel);
    // Asked after the parcel is stored, so the one just read is kept. Clearing the request keeps
    // it from ending the next run at once.
    if (browser.StopRequested()) {
      browser.ClearStopRequest();
      break;
    }
  }
  return 0;
}

std::int32_t KnReadParcelWithOwners(TCadastreBrowser& browser) {
  TKnParkedTargets& parked = browser.ParkedTargets();
  if (!parked.ParcelTarget) return -10;
  ReleaseKnParcel(*parked.ParcelTarget);
  *parked.ParcelTarget = nullptr;
  // Parked before anything is read, so the caller owns the record and must release it even when a
  // script fails below.
  TPozemekItem* parcel = NewPozemekItem();
  *parked.ParcelTarget = parcel;
  QString answer;
  if (browser.ExecuteScriptWait(kKnParcelAttributesScript, answer) != 0) return -10;
  const TKnTableRows rows(answer);
  for (int row = 1; row <= rows.Count(); ++row) {
    const QString name = rows.Text(row, "nazev");
    const QString value = rows.Text(row, "hodnota");
    if (name.contains(QStringLiteral("Výměra"))) parcel->Vymera = KnWholeNumber(value);
    if (name.contains(QStringLiteral("Druh pozemku:"))) {
      WebDeskRelease(parcel->DruhPozemku);
      parcel->DruhPozemku = WebDeskCopyText(value);
    }
    // Converts the whole cell text, unlike ReadParcelPage, which takes the number in brackets.
    if (name.contains(QStringLiteral("Číslo LV:"))) parcel->CisloLV = KnWholeNumber(value);
    if (name.contains(QStringLiteral("Stavba na pozemku:"))) {
      WebDeskRelease(parcel->StavbaNaPozemku);
      // Holds the address behind the row's link, not the text of the cell.
      parcel->StavbaNaPozemku = WebDeskCopyText(rows.Text(row, "url"));
    }
  }
  // The owners decide the result: the parcel stays filled when they cannot be read. The
  // other-right mark is not asked for here, hence the null.
  return ReadKnOwnersInto(browser, parked.OwnersTarget, nullptr, false);
}

std::int32_t KnNavigateOwners(TCadastreBrowser& browser) {
  TKnParkedTargets& parked = browser.ParkedTargets();
  return ReadKnOwnersInto(browser, parked.OwnersTarget, parked.OwnersFlagTarget, true);
}

void InstallKnPageReaders() {
  TKnTargetReaders& readers = KnTargetReaders();
  // The targets handed over are those of the one cadastre form, on which the readers work.
  const auto onForm = [](std::int32_t (*reader)(TCadastreBrowser&)) {
    // The function pointer is captured by value because the installed callback outlives this call.
    // The form is looked up on each run, so the readers can be installed before it exists.
    return [reader](const TKnParkedTargets&) -> std::int32_t {
      TCadastreBrowser* browser = CadastreBrowser();
      return browser ? reader(*browser) : -10;
    };
  };
  readers.ParcelWithOwners = onForm(KnReadParcelWithOwners);
  readers.Owners = onForm(KnNavigateOwners);
  readers.Parcels = onForm(KnReadParcels);
  readers.TitleDeed = onForm(ResolveLVWorker);
}
