/*
 * Fills one parcel record by driving the shared browser to the parcel's page and running three
 * table scripts there: attributes, soil units, building attributes. The rows come back as text and
 * are matched by the label in their first cell. On request the building's page is opened last, and
 * its cadastral area and title-deed numbers replace those of the parcel. The browser is not taken
 * back afterwards, so a caller must have read what it needs from its own page beforehand.
 */
#include "webdesk/cadastre/ParcelPage.h"

#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnPageSteps.h"
#include "webdesk/cadastre/KnTableRows.h"

#include <cstring>

// Both class names must be on the element. Without one, indexing [0] has no rows to give, so the
// callers test the answer with ElementMissing before they parse it. The property cells covers th
// and td alike, so labels in header cells are found too.
const QString kKnAttributeTableScript = QStringLiteral(
    "var prs = document.getElementsByClassName('atributySMapou stinuj')[0].rows;var pole = [];"
    "for(var i=0; i<prs.length; i++) {    var obj = {nazev:'', hodnota:'', url:''};"
    "    var tds = prs[i].cells;    if(tds.length > 0) obj.nazev = tds[0].innerText;"
    "    if(tds.length > 1) obj.hodnota = tds[1].innerText;    var aaa = prs[i].getElementsByTagName('a');"
    "    if(aaa.length > 0) obj.url = aaa[0].href;    pole[i] = obj;}result = pole;");

namespace {

// Rows with fewer than two td cells are skipped, which leaves out headings made of th. The
// comparison with 0 makes JavaScript convert the area text to a number, so rows whose area is no
// positive number are dropped; pidx keeps the answer free of holes.
const QString kKnSoilUnitsScript = QStringLiteral(
    "var tbls = document.getElementsByTagName('table');var lines = [];"
    "for(var tidx=0; tidx<tbls.length; tidx++) {"
    "    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == 'Seznam BPEJ') {"
    "       lines = tbls[tidx].rows; break;    }}var pole = [];var pidx = 0;"
    "for(var i=0; i<lines.length; i++) {    var tds = lines[i].getElementsByTagName('td');"
    "    if(tds.length < 2) continue;    var obj = {bpej:'', vymera:''};"
    "    obj.bpej = tds[0].innerText;    obj.vymera = tds[1].innerText;"
    "    if(obj.vymera > 0) pole[pidx++] = obj;}result = pole;");

const QString kKnBuildingAttributesScript = QStringLiteral(
    "var tbls = document.getElementsByTagName('table');var lines = [];"
    "for(var tidx=0; tidx<tbls.length; tidx++) {"
    "    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == 'Atributy stavby') {"
    "       lines = tbls[tidx].rows; break;    }}var stavby = [];"
    "for(var i=0; i<lines.length; i++) {    var obj = {nazev:'', hodnota:'', url:''};"
    "    var tds = lines[i].cells;    if(tds.length > 0) obj.nazev = tds[0].innerText;"
    "    if(tds.length > 1) obj.hodnota = tds[1].innerText;    var aaa = lines[i].getElementsByTagName('a');"
    "    if(aaa.length > 0) obj.url = aaa[0].href;    stavby[i] = obj;}result = stavby;");

bool KnNameHas(const QString& name, const char* label) { return name.contains(QString::fromUtf8(label)); }

// Replaces a text of the record with a copy of the value.
void ReplaceKnText(char*& field, const QString& value) {
  // The old copy goes first, so a label met twice leaves just the last value and no lost memory.
  WebDeskRelease(field);
  field = WebDeskCopyText(value);
}

// Step 2: the attribute rows of the parcel; the building's address when a row names it.
void TakeKnParcelAttributes(const TKnTableRows& rows, TPozemekItem* item, QString& buildingUrl) {
  // Each label is tested on its own and by containment, so extra text around it does no harm, and
  // a later row with the same label overwrites an earlier one.
  for (int row = 1; row <= rows.Count(); ++row) {
    const QString name = rows.Text(row, "nazev");
    const QString value = rows.Text(row, "hodnota");
    if (KnNameHas(name, "Výměra")) item->Vymera = KnWholeNumber(value);
    if (KnNameHas(name, "Druh pozemku:")) ReplaceKnText(item->DruhPozemku, value);
    if (KnNameHas(name, "Parcelní číslo:")) ReplaceKnText(item->ParcelniCislo, CleanParcelNumber(value));
    if (KnNameHas(name, "Katastrální území:")) item->KodKU = ParseBracketedNumber(value);
    if (KnNameHas(name, "Číslo LV:")) item->CisloLV = ParseBracketedNumber(value);
    // Stays empty when the row has no link; ReadParcelPage then has no building page to follow.
    if (KnNameHas(name, "Stavba na pozemku:")) buildingUrl = rows.Text(row, "url");
  }
}

void TakeKnSoilUnits(const TKnTableRows& rows, TPozemekItem* item) {
  // An answer that is no array leaves the units already in the record alone, while an empty array
  // replaces them with an empty list.
  if (!rows.IsList()) return;
  if (item->BPEJ) {
    // The walk ends at the first null entry, so a list stored here must be null-terminated.
    for (TBPEJItem** slot = item->BPEJ; *slot; ++slot) WebDeskRelease(*slot);
    WebDeskRelease(item->BPEJ);
  }
  item->BPEJ = WebDeskNewList<TBPEJItem>(std::size_t(rows.Count()));
  for (int row = 1; row <= rows.Count(); ++row) {
    auto* unit = static_cast<TBPEJItem*>(WebDeskAllocate(sizeof(TBPEJItem)));
    unit->Kod = rows.Number(row, "bpej");
    unit->Vymera = rows.Number(row, "vymera");
    // Rows count from 1 and list slots from 0.
    item->BPEJ[row - 1] = unit;
  }
}

std::int32_t KnParcelReadResult(const TPozemekItem* item) {
  // The area is a whole number here, so 1 passes and 0 fails. The parcel number counts as read
  // once its pointer is set; its text is not examined.
  return item->Vymera > 0.01 && item->ParcelniCislo ? 0 : 1;
}

}  // namespace

TPozemekItem* InitPozemekItem(TPozemekItem* item) {
  // The assignment overwrites the text and list pointers without releasing them, so use it only on
  // a record that owns nothing yet.
  if (item) *item = TPozemekItem{};
  return item;
}

TPozemekItem* NewPozemekItem() {
  return InitPozemekItem(static_cast<TPozemekItem*>(WebDeskAllocate(sizeof(TPozemekItem))));
}

std::int32_t ParseBracketedNumber(const QString& text) {
  QString rest = text;
  const qsizetype open = rest.indexOf(QLatin1Char('['));
  // The part up to "[" goes before "]" is looked for, so a stray "]" in front cannot cut the text:
  // "a] b [12]" becomes "12]" and then "12". With neither bracket the text stays whole.
  if (open >= 0) rest.remove(0, open + 1);
  const qsizetype close = rest.indexOf(QLatin1Char(']'));
  if (close >= 0) rest.truncate(close);
  return KnWholeNumber(rest);
}

std::int32_t ParseBracketedNumber(const char* text) { return ParseBracketedNumber(TextOfCaller(text)); }

QString CleanParcelNumber(const QString& text) {
  QString cleaned;
  bool begun = false;
  for (const QChar c : text) {
    const bool numberPart = c.isDigit() || c == QLatin1Char('/');
    // Line breaks are dropped up to the first digit or "/", also those between a prefix and the
    // number. A text with no digit at all comes back whole but for its line breaks: "st." and a
    // line break give "st.".
    if (!begun && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) continue;
    if (numberPart) begun = true;
    else if (begun) break;
    cleaned += c;
  }
  return cleaned;
}

// The caller keeps the record whatever the result. A negative answer can leave it partly filled,
// since each step stores its values before the next script runs.
std::int32_t ReadParcelPage(TCadastreBrowser& browser, const QString& url, TPozemekItem* item, bool followBuilding) {
  if (url.isEmpty() || !item) return -100;
  if (browser.NavigateWait(url, QStringLiteral("Nepodařilo se načíst stránky s detailem pozemku!")) != 0) return -100;
  PumpMessageQueue();
  QString answer;
  if (browser.ExecuteScriptWait(kKnAttributeTableScript, answer) != 0) return -10;
  // A page without its attribute table has nothing of the parcel: the record stays as made.
  if (ElementMissing(answer)) return KnParcelReadResult(item);
  QString buildingUrl;
  TakeKnParcelAttributes(TKnTableRows(answer), item, buildingUrl);

  // This script and the next must run before any building page is opened, as they read the
  // document the browser shows at that moment.
  if (browser.ExecuteScriptWait(kKnSoilUnitsScript, answer) != 0) return -10;
  TakeKnSoilUnits(TKnTableRows(answer), item);

  if (browser.ExecuteScriptWait(kKnBuildingAttributesScript, answer) != 0) return -10;
  const TKnTableRows building(answer);
  for (int row = 1; row <= building.Count(); ++row)
    if (KnNameHas(building.Text(row, "nazev"), "Stavební objekt:"))
      ReplaceKnText(item->StavebniObjekt, building.Text(row, "hodnota"));

  // A building page that fails to load or to run its script fails the whole read, although the
  // parcel's own fields are filled by then. One without an attribute table merely leaves the
  // parcel's numbers in place.
  if (followBuilding && !buildingUrl.isEmpty()) {
    if (browser.NavigateWait(buildingUrl, QStringLiteral("Nepodařilo se načíst stránky s detailem stavby na pozemku!")) !=
        0)
      return -100;
    PumpMessageQueue();
    if (browser.ExecuteScriptWait(kKnAttributeTableScript, answer) != 0) return -10;
    if (!ElementMissing(answer)) {
      const TKnTableRows rows(answer);
      for (int row = 1; row <= rows.Count(); ++row) {
        const QString name = rows.Text(row, "nazev");
        if (KnNameHas(name, "Katastrální území:")) item->KodKU = ParseBracketedNumber(rows.Text(row, "hodnota"));
        if (KnNameHas(name, "Číslo LV:")) item->CisloLV = ParseBracketedNumber(rows.Text(row, "hodnota"));
      }
    }
  }
  return KnParcelReadResult(item);
}
