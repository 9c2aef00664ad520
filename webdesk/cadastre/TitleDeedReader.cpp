/*
 * Reads a whole title deed into the caller's record in two phases. ResolveLVWorker first runs five
 * table scripts on the deed page and keeps their rows as plain text; then the build functions turn
 * those rows into lists, opening detail pages for parcels, buildings and units. The phases must
 * not be mixed, because opening a detail page replaces the deed page that the scripts read.
 * Progress goes to one label per table, and a user's stop is remembered in a flag shared by the
 * build functions.
 */
#include "webdesk/cadastre/TitleDeedReader.h"

#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnPageSteps.h"
#include "webdesk/cadastre/KnRecords.h"
#include "webdesk/cadastre/KnTableRows.h"
#include "webdesk/cadastre/OwnersTable.h"
#include "webdesk/cadastre/ParcelPage.h"
#include "webdesk/cadastre/ParcelReaders.h"

#include <vector>

namespace {

using TKnDeedRows = std::vector<TVytezovanaPolozka>;

constexpr int kKnDeedPauseMs = 500;

// The script of a table whose rows carry parcel links ("Práva stavby", "Stavby"): with
// `building`, rows without a building link are left out and the row's value is its building
// link (the last one); else the row's value is its text and rows without a parcel link are left
// out.
QString KnLinkedParcelsScript(const char* summary, bool building) {
  // Both values go in through one arg call, so a percent sign in the summary is not taken for the
  // second marker. The flag becomes a literal true or false in the script's condition. A building
  // row without parcel links is kept, with an empty pozemky array.
  return QStringLiteral(
             "var tbls = document.getElementsByTagName('table');var lines = [];"
             "for(var tidx=0; tidx<tbls.length; tidx++) {"
             "    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == '%1') {"
             "       lines = tbls[tidx].rows; break;    }}var stavby = [];var sidx = 0;"
             "for(var i=0; i<lines.length; i++) {    var obj = {url:'', hodnota:'', pozemky:[]};"
             "    var aaa = lines[i].getElementsByTagName('a');    var stavba = false;"
             "    for(var a=0; a<aaa.length; a++) {"
             "        if(aaa[a].getAttribute('title') == 'Informace o parcele') {"
             "            obj.pozemky.push({url: aaa[a].href, hodnota: aaa[a].innerText});        }"
             "        if(aaa[a].getAttribute('title') == 'Informace o stavbě') {"
             "            obj.url = aaa[a].href; obj.hodnota = aaa[a].innerText; stavba = true;        }    }"
             "    if(%2) {        if(!stavba) continue;    } else {"
             "        if(!obj.pozemky.length) continue;        obj.hodnota = lines[i].innerText;    }"
             "    stavby[sidx++] = obj;}result = stavby;")
      .arg(QString::fromUtf8(summary), building ? QStringLiteral("true") : QStringLiteral("false"));
}

// Uses cells, so labels in th cells count too. Without the table the loop does not run and the
// answer is an empty array.
const QString kKnUnitAttributesScript = QStringLiteral(
    "var tbls = document.getElementsByTagName('table');var lines = [];"
    "for(var tidx=0; tidx<tbls.length; tidx++) {"
    "    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == 'Atributy jednotky') {"
    "       lines = tbls[tidx].rows; break;    }}var jednotky = [];"
    "for(var i=0; i<lines.length; i++) {    var obj = {nazev:'', hodnota:'', url:''};"
    "    var tds = lines[i].cells;    if(tds.length > 0) obj.nazev = tds[0].innerText;"
    "    if(tds.length > 1) obj.hodnota = tds[1].innerText;    var aaa = lines[i].getElementsByTagName('a');"
    "    if(aaa.length > 0) obj.url = aaa[0].href;    jednotky[i] = obj;}result = jednotky;");

// Decides which members KnDeedRowsOf copies, so it must fit the objects that the script paired
// with it returns.
enum class TKnDeedTable { Owners, LinkRows, LinkedParcels };

// One step of the first phase: the script to run, the shape of its rows, and the label that shows
// how many were found.
struct TKnDeedTableRead {
  QString script;
  TKnDeedTable kind;
  TKnDeedLabel label;
};

// Copies everything out of the parsed answer, so the rows remain usable after it is gone and the
// browser has moved on.
TKnDeedRows KnDeedRowsOf(const TKnTableRows& rows, TKnDeedTable kind) {
  TKnDeedRows read;
  read.reserve(std::size_t(rows.Count()));
  for (int row = 1; row <= rows.Count(); ++row) {
    TVytezovanaPolozka item;
    if (kind == TKnDeedTable::Owners) {
      item.Nazev = rows.Text(row, "nazev");
      item.Hodnota = rows.Text(row, "hodnota");
      item.Partner = rows.Number(row, "partner");
    } else {
      item.Url = rows.Text(row, "url");
      item.Hodnota = rows.Text(row, "hodnota");
    }
    if (kind == TKnDeedTable::LinkedParcels)
      for (int j = 1, links = rows.SubCount(row, "pozemky"); j <= links; ++j) {
        // Address and text are appended in pairs, so both lists have the same length and index j
        // means the same link in each; BuildKnDeedBuildings depends on that.
        item.PozemkyUrl << rows.SubText(row, "pozemky", j, "url");
        item.PozemkyHodnota << rows.SubText(row, "pozemky", j, "hodnota");
      }
    read.push_back(std::move(item));
  }
  return read;
}

// The zero-based index of the current item equals the number already done: index 2 of 10 reads as
// 2 processed, working on item 3.
QString KnProgressText(int done, int count) {
  return QStringLiteral("zpracováno %1 z %2, zpracovává se položka č. %3 ...").arg(done).arg(count).arg(done + 1);
}

QString KnProcessedText(int count) { return QStringLiteral("zpracováno %1 položek").arg(count); }

// A stop the user asked for, noted and cleared.
bool KnStopNoted(TCadastreBrowser& browser, bool& stopped) {
  if (!browser.StopRequested()) return false;
  // Clearing the request lets the lists after this one still be read; the flag is set here and not
  // reset, so the final result remembers the stop.
  browser.ClearStopRequest();
  stopped = true;
  return true;
}

void BuildKnDeedOwners(TLVItemResult& deed, const TKnDeedRows& rows) {
  std::vector<TKnOwnerRow> owners;
  owners.reserve(rows.size());
  for (const TVytezovanaPolozka& row : rows) owners.push_back({row.Nazev, row.Hodnota, row.Partner});
  // Sized for all rows, though headers and partners yield no record, so unused slots can remain at
  // the end.
  deed.Vlastnici = WebDeskNewList<TVlastnikItem>(rows.size());
  FillKnOwnerList(deed.Vlastnici, owners);
}

// With details, the parcel pages are opened and unreadable parcels are left out; without them, the
// parcels carry just the text of their deed row.
void BuildKnDeedParcels(TCadastreBrowser& browser, TLVItemResult& deed, const TKnDeedRows& rows, bool details,
                        bool& stopped) {
  const int count = int(rows.size());
  deed.Pozemky = WebDeskNewList<TPozemekItem>(rows.size());
  std::size_t slot = 0;
  for (int p = 0; p < count; ++p) {
    browser.SetDeedLabel(TKnDeedLabel::Parcels, KnProgressText(p, count));
    TPozemekItem* parcel = NewPozemekItem();
    const TVytezovanaPolozka& row = rows[std::size_t(p)];
    // No page is opened on this path, so there is no pause and no stop to ask about.
    if (!details) {
      parcel->ParcelniCislo = WebDeskCopyText(row.Hodnota);
      deed.Pozemky[slot++] = parcel;
      continue;
    }
    // The building is followed here, so its cadastral area and title-deed numbers win over those
    // of the parcel page.
    const std::int32_t read = ReadParcelPage(browser, row.Url, parcel, true);
    KnPlainPause(kKnDeedPauseMs);
    if (read == 0) {
      // The deed's own row text replaces the number cleaned from the detail page, so records look
      // alike with and without details.
      WebDeskRelease(parcel->ParcelniCislo);
      parcel->ParcelniCislo = WebDeskCopyText(row.Hodnota);
      deed.Pozemky[slot++] = parcel;
    } else {
      // Not yet in the list, so it has to be released here; the slot is used by the next parcel
      // that succeeds.
      ReleaseKnParcel(parcel);
    }
    if (KnStopNoted(browser, stopped)) break;
  }
  browser.SetDeedLabel(TKnDeedLabel::Parcels, KnProcessedText(count));
}

// Unlike the deed's own parcels, those linked to a building stay in the list even when their page
// fails, because the link text alone identifies them.
void BuildKnDeedBuildings(TCadastreBrowser& browser, TLVItemResult& deed, const TKnDeedRows& rows, bool details,
                          bool& stopped) {
  const int count = int(rows.size());
  deed.Stavby = WebDeskNewList<TLVStavbaItem>(rows.size());
  for (int b = 0; b < count; ++b) {
    browser.SetDeedLabel(TKnDeedLabel::Buildings, KnProgressText(b, count));
    const TVytezovanaPolozka& row = rows[std::size_t(b)];
    auto* building = static_cast<TLVStavbaItem*>(WebDeskAllocate(sizeof(TLVStavbaItem)));
    // Linked into the deed at once, so everything hung on it afterwards already has an owner. No
    // row is left out, so the index serves as the slot.
    deed.Stavby[b] = building;
    building->Nazev = WebDeskCopyText(row.Hodnota);
    const int links = int(row.PozemkyHodnota.size());
    // A building without parcel links gets no parcel list at all, rather than an empty one.
    if (links == 0) continue;
    building->Pozemky = WebDeskNewList<TPozemekItem>(std::size_t(links));
    for (int j = 0; j < links; ++j) {
      TPozemekItem* parcel = NewPozemekItem();
      building->Pozemky[j] = parcel;
      bool stop = false;
      if (details) {
        // The result is not needed: after a failure the parcel still gets its number from the link
        // text below.
        ReadParcelPage(browser, row.PozemkyUrl[j], parcel, false);
        KnPlainPause(kKnDeedPauseMs);
        stop = KnStopNoted(browser, stopped);
      }
      if (stop) break;
      // The page may have stored a number of its own, which must be released before the link text
      // takes its place.
      WebDeskRelease(parcel->ParcelniCislo);
      parcel->ParcelniCislo = WebDeskCopyText(row.PozemkyHodnota[j]);
    }
  }
  browser.SetDeedLabel(TKnDeedLabel::Buildings, KnProcessedText(count));
}

// Takes no details switch: the page of each unit is opened in either case, until the user stops.
void BuildKnDeedUnits(TCadastreBrowser& browser, TLVItemResult& deed, const TKnDeedRows& rows, bool& stopped) {
  const int count = int(rows.size());
  deed.Jednotky = WebDeskNewList<TLVJednotkaItem>(rows.size());
  for (int u = 0; u < count; ++u) {
    browser.SetDeedLabel(TKnDeedLabel::Units, KnProgressText(u, count));
    auto* unit = static_cast<TLVJednotkaItem*>(WebDeskAllocate(sizeof(TLVJednotkaItem)));
    deed.Jednotky[u] = unit;
    // Set before the page is read, so a unit whose page fails still carries its name in the list.
    unit->Nazev = WebDeskCopyText(rows[std::size_t(u)].Hodnota);
    ReadUnitPage(browser, rows[std::size_t(u)].Url, unit);
    KnPlainPause(kKnDeedPauseMs);
    if (KnStopNoted(browser, stopped)) break;
  }
  browser.SetDeedLabel(TKnDeedLabel::Units, KnProcessedText(count));
}

// Works from the collected rows alone, so it needs no browser and runs in full even after a stop.
void BuildKnDeedRights(TLVItemResult& deed, const TKnDeedRows& rows) {
  deed.PravaStavby = WebDeskNewList<TLVPravoStavbyItem>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    auto* right = static_cast<TLVPravoStavbyItem*>(WebDeskAllocate(sizeof(TLVPravoStavbyItem)));
    deed.PravaStavby[r] = right;
    right->Nazev = WebDeskCopyText(rows[r].Hodnota);
  }
}

void ReplaceKnUnitText(char*& field, const QString& value) {
  WebDeskRelease(field);
  field = WebDeskCopyText(value);
}

}  // namespace

void BlankEscapes(QString& text) {
  // These are the two-character escapes left in the answer's text, a backslash and a letter, not
  // real control characters. Each becomes one blank, so a label broken over two lines reads
  // "Způsob využití:" again.
  for (const char* escape : {"\\n", "\\t", "\\r"}) text.replace(QLatin1String(escape), QStringLiteral(" "));
}

// Answers 0 also when the unit's or the building's page lacks its table, or when no building is
// linked; the fields concerned then keep their values. A negative answer can leave the unit partly
// filled, and the browser stays on the last page opened.
std::int32_t ReadUnitPage(TCadastreBrowser& browser, const QString& url, TLVJednotkaItem* unit) {
  if (url.isEmpty() || !unit) return -100;
  if (browser.NavigateWait(url, QStringLiteral("Nepodařilo se načíst stránky s detailem jednotky!")) != 0) return -100;
  PumpMessageQueue();
  QString answer;
  if (browser.ExecuteScriptWait(kKnUnitAttributesScript, answer) != 0) return -10;
  if (ElementMissing(answer)) return 0;
  const TKnTableRows rows(answer);
  QString buildingUrl;
  for (int row = 1; row <= rows.Count(); ++row) {
    QString name = rows.Text(row, "nazev");
    // Labels of several words can be broken across lines on the page, and the comparisons below
    // expect single blanks. The value is stored without this replacement.
    BlankEscapes(name);
    const QString value = rows.Text(row, "hodnota");
    if (name.contains(QStringLiteral("Podíl na společných částech:"))) ReplaceKnUnitText(unit->PodilSpolecneCasti, value);
    if (name.contains(QStringLiteral("Způsob využití:"))) ReplaceKnUnitText(unit->ZpusobVyuziti, value);
    // Either label names the building; when both occur, the later row supplies the text and the
    // address.
    for (const QString& label : {QStringLiteral("Budova:"), QStringLiteral("Vymezena v:")})
      if (name.contains(label)) {
        ReplaceKnUnitText(unit->Budova, value);
        buildingUrl = rows.Text(row, "url");
      }
  }
  // The three codes stand on the building's page, so without its address they cannot be read.
  if (buildingUrl.isEmpty()) return 0;
  if (browser.NavigateWait(buildingUrl, QStringLiteral("Nepodařilo se načíst stránky s detailem stavby s jednotkou!")) !=
      0)
    return -100;
  PumpMessageQueue();
  if (browser.ExecuteScriptWait(kKnAttributeTableScript, answer) != 0) return -10;
  if (ElementMissing(answer)) return 0;
  const TKnTableRows building(answer);
  for (int row = 1; row <= building.Count(); ++row) {
    const QString name = building.Text(row, "nazev");
    // Parsed for each row but stored just under a matching label; a text with no number in it
    // gives 0.
    const std::int32_t number = ParseBracketedNumber(building.Text(row, "hodnota"));
    if (name.contains(QStringLiteral("Katastrální území:"))) unit->KodKU = number;
    if (name.contains(QStringLiteral("Číslo LV:"))) unit->CisloLV = number;
    if (name.contains(QStringLiteral("Část obce:"))) unit->KodCastiObce = number;
  }
  return 0;
}

// Answers 0 when all was built, 2 when the user stopped part of it, -10 when a table script failed
// and 100 when the deed shows no owner rows.
std::int32_t ResolveLVWorker(TCadastreBrowser& browser) {
  const TKnParkedTargets& parked = browser.ParkedTargets();
  // The record must already exist, as it is filled in place and not created here; without one
  // there is nothing to do and the answer is 0.
  if (!parked.TitleDeedTarget || !*parked.TitleDeedTarget) return 0;
  TLVItemResult& deed = **parked.TitleDeedTarget;
  const bool details = parked.ReadDetails;
  browser.ShowTitleDeedPanel();
  const TKnDeedLabel labels[] = {TKnDeedLabel::Owners, TKnDeedLabel::Parcels, TKnDeedLabel::Buildings,
                                 TKnDeedLabel::Units, TKnDeedLabel::Rights};
  for (const TKnDeedLabel label : labels) browser.SetDeedLabel(label, QStringLiteral("načítá se ..."));

  // The order fixes the indices of read below: 0 owners, 1 parcels, 2 units, 3 rights, 4
  // buildings. Moving an entry means moving the matching reference too.
  const TKnDeedTableRead tables[] = {
      {kKnOwnersScript, TKnDeedTable::Owners, TKnDeedLabel::Owners},
      {KnLinkRowsScript("Pozemky"), TKnDeedTable::LinkRows, TKnDeedLabel::Parcels},
      {KnLinkRowsScript("Jednotky"), TKnDeedTable::LinkRows, TKnDeedLabel::Units},
      {KnLinkedParcelsScript("Práva stavby", false), TKnDeedTable::LinkedParcels, TKnDeedLabel::Rights},
      {KnLinkedParcelsScript("Stavby", true), TKnDeedTable::LinkedParcels, TKnDeedLabel::Buildings},
  };
  TKnDeedRows read[5];
  // The bound must equal the number of entries in tables and the size of read.
  for (std::size_t t = 0; t < 5; ++t) {
    QString answer;
    if (browser.ExecuteScriptWait(tables[t].script, answer) != 0) {
      ShowKnReadFailure();
      return -10;
    }
    read[t] = KnDeedRowsOf(TKnTableRows(answer), tables[t].kind);
    // Owners come first so that a page without them ends the run before the other scripts. The
    // other tables may be empty and then give empty lists.
    if (t == 0 && read[t].empty()) {
      ShowKnReadFailure();
      return 100;
    }
    browser.SetDeedLabel(tables[t].label, QStringLiteral("načteno %1 položek").arg(read[t].size()));
  }
  const TKnDeedRows& owners = read[0];
  const TKnDeedRows& parcels = read[1];
  const TKnDeedRows& units = read[2];
  const TKnDeedRows& rights = read[3];
  const TKnDeedRows& buildings = read[4];

  // Done after all five scripts have succeeded, so a failed run leaves the deed's earlier lists
  // intact. It must precede the build functions, which overwrite the list pointers without
  // releasing them.
  ReleaseKnDeedLists(deed);
  bool stopped = false;
  BuildKnDeedOwners(deed, owners);
  BuildKnDeedParcels(browser, deed, parcels, details, stopped);
  BuildKnDeedBuildings(browser, deed, buildings, details, stopped);
  BuildKnDeedUnits(browser, deed, units, stopped);
  BuildKnDeedRights(deed, rights);
  // A stopped run still leaves usable lists; 2 tells the caller that they may be incomplete.
  return stopped ? 2 : 0;
}
