/*
 * Collects forest stands from the results of page scripts and hands them to a caller as heap
 * records. AppendStands takes the results of three scripts: the group text, the stand's labels and
 * the storeys with their tables. It adds one TEtaz per storey to a vector that may already hold
 * storeys from earlier calls, skipping those whose key is there. HandOverStands then copies the
 * vector into nested lists, which go back through FreeUHUL. The element positions used by the
 * readers follow from how the scripts build their arrays, so the two must change together.
 */
#include "webdesk/lookups/ForestStands.h"

#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/JsonReader.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/lookups/ForestNumbers.h"
#include "webdesk/lookups/LookupLists.h"

#include <chrono>

extern "C" {
webdesk_abi::FreeUHUL FreeUHUL;
}

QString NliMapAddress() {
  return QString::fromStdString(OutsideSiteRoot(OutsideSite::ForestNli)) + QLatin1String(kNliMapPath);
}

QString UhulMapAddress() {
  return QString::fromStdString(OutsideSiteRoot(OutsideSite::ForestUhul)) + QLatin1String(kUhulMapPath);
}

const char* const kStandGroupScript =
    " var por_sk = document.getElementsByClassName('HkDiv HkPsk')[0];  result = "
    "por_sk.getElementsByClassName('HkD04_H')[0].innerText; ";

// Returns one flat array in which a label is followed by its value; ReadStandLabels pairs them up
// again.
const char* const kStandLabelsScript =
    "var tab_names = ['HkDiv HkPor', 'HkDiv HkPsk'];"
    "var pole = []; var pidx = 0;"
    "for(let name_idx=0; name_idx<tab_names.length; name_idx++) {"
    " var tabulky = document.getElementsByClassName(tab_names[name_idx]);"
    " for(let tbl_idx=0; tbl_idx<tabulky.length; tbl_idx++) {"
    "  for(let col_idx=0; col_idx<tabulky[tbl_idx].children.length; col_idx++) {"
    "   pole[pidx++] = tabulky[tbl_idx].children[col_idx].innerText;"
    "  }"
    " }"
    "}"
    "result = pole;";

// Gives one object per storey, limited to the shortest of the four collections so that idx is
// valid in each. Table rows are read from the fourth on. In "porost" and "zalesneni" rows, element
// 0 is reserved for a title attribute, which moves the cell texts up by one; "hlavicka" has no
// such extra element. The title comes from the first cell in "porost" but from the second in
// "zalesneni".
const char* const kStoreysScript =
    "var etaze = document.getElementsByClassName('HkDiv HkEtaz');"
    "var hlavicky = document.getElementsByClassName('HkEtazTab HkHsTab');"
    "var porosty = document.getElementsByClassName('HkEtazTab HkDrTab');"
    "var zalesneni = document.getElementsByClassName('HkEtazTab HkZalTab HkZkrN');"
    "var pocet = Math.min(etaze.length, hlavicky.length, porosty.length, zalesneni.length);"
    "var uhul = [];"
    "for(let idx=0; idx<pocet; idx++) {"
    " uhul[idx] = {etaz: [], hlavicka: [], porost: [], zalesneni: []};"
    " for(let e_idx=0; e_idx<etaze[idx].children.length; e_idx++)"
    "  uhul[idx].etaz.push(etaze[idx].children[e_idx].innerText);"
    " var prows = hlavicky[idx].rows;"
    " if(prows.length > 3) {"
    "  var tds = prows[3].getElementsByTagName('td');"
    "  for(let td_idx=0; td_idx<tds.length; td_idx++) uhul[idx].hlavicka.push(tds[td_idx].innerText);"
    " }"
    " var drows = porosty[idx].rows;"
    " for(let row_idx=3; row_idx<drows.length; row_idx++) {"
    "  var tds = drows[row_idx].getElementsByTagName('td');"
    "  var radka = [''];"
    "  for(let td_idx=0; td_idx<tds.length; td_idx++) {"
    "   if(td_idx == 0 && tds[td_idx].hasAttribute('title'))"
    "    radka[0] = tds[td_idx].getAttribute('title');"
    "   radka[td_idx+1] = tds[td_idx].innerText;"
    "  }"
    "  uhul[idx].porost.push(radka);"
    " }"
    " var zrows = zalesneni[idx].rows;"
    " for(let row_idx=3; row_idx<zrows.length; row_idx++) {"
    "  var tds = zrows[row_idx].getElementsByTagName('td');"
    "  var radka = [''];"
    "  for(let td_idx=0; td_idx<tds.length; td_idx++) {"
    "   if(td_idx == 1 && tds[td_idx].hasAttribute('title'))"
    "    radka[0] = tds[td_idx].getAttribute('title');"
    "   radka[td_idx+1] = tds[td_idx].innerText;"
    "  }"
    "  uhul[idx].zalesneni.push(radka);"
    " }"
    "}"
    "result = uhul;";

namespace {

// The parsed result of one script, reached by paths.
class TStandResult {
 public:
  // Takes over the shared JSON reader until the destructor resets it, so two of these must not be
  // alive at once on the same reader. Without a text, or when parsing fails, Count gives 0 and
  // Text gives an empty string, so a failed script reads like an empty page.
  TStandResult(TipwJSON& json, const std::optional<QString>& text) : json_(json) {
    json_.Reset();
    if (text) json_.InputData(*text);
    parsed_ = text && json_.Parse();
  }
  ~TStandResult() { json_.Reset(); }
  TStandResult(const TStandResult&) = delete;
  TStandResult& operator=(const TStandResult&) = delete;

  // Children of the node at the path; 0 when there is none.
  int Count(const QString& path) {
    return parsed_ && json_.XPath(path) ? json_.XChildCount() : 0;
  }
  // The text at the path without its enclosing quotes; empty when there is none.
  QString Text(const QString& path) {
    if (!parsed_ || !json_.XPath(path)) return {};
    QString text = json_.XText();
    return StripQuotes(text);
  }

 private:
  TipwJSON& json_;
  bool parsed_ = false;
};

// The index counts from 1, one more than the index used in the page scripts.
QString Element(const QString& path, int index) { return QStringLiteral("%1/[%2]").arg(path).arg(index); }

// The values of the stand's labels that this call reads once for all its storeys.
struct TStandLabels {
  QString Compartment, Validity, SubCompartment, Stand;
};

// Walks the flat array of labels and values: "Oddělení:", "12", "Dílec:", "A" sets Compartment to
// 12 and SubCompartment to A. If a label appears twice, the later value replaces the earlier one.
TStandLabels ReadStandLabels(TipwJSON& json, const std::optional<QString>& labels) {
  TStandLabels read;
  TStandResult result(json, labels);
  const int count = result.Count(QStringLiteral("/json"));
  const struct {
    const char* label;
    QString TStandLabels::*value;
  } tests[] = {{"Oddělení:", &TStandLabels::Compartment},
               {"Platnost:", &TStandLabels::Validity},
               {"Dílec:", &TStandLabels::SubCompartment},
               {"Porost:", &TStandLabels::Stand}};
  for (int i = 1; i <= count;) {
    const QString text = result.Text(Element(QStringLiteral("/json"), i));
    bool skip = false;
    for (const auto& test : tests) {
      // The last element has no value after it, so it cannot be taken as a label.
      if (i < count && text.contains(QString::fromUtf8(test.label))) {
        read.*test.value = result.Text(Element(QStringLiteral("/json"), i + 1));
        skip = true;
      }
    }
    // Stepping over the value as well keeps it from being tested as a label itself.
    i += skip ? 2 : 1;
  }
  return read;
}

// The values one storey's label pairs give.
struct TStoreyLabels {
  QString Label, Rotation;
  int Area = 0;
};

// Pairs labels with the element after them, as ReadStandLabels does, but within one storey's
// "etaz" array.
TStoreyLabels ReadStoreyLabels(TStandResult& result, const QString& storey) {
  TStoreyLabels read;
  const QString path = storey + QStringLiteral("/etaz");
  const int count = result.Count(path);
  for (int i = 1; i <= count;) {
    const QString text = result.Text(Element(path, i));
    const bool hasNext = i < count;
    const QString next = hasNext ? result.Text(Element(path, i + 1)) : QString();
    bool skip = false;
    if (hasNext && text.contains(QStringLiteral("Etáž:"))) {
      read.Label = next;
      skip = true;
    }
    if (hasNext && text.contains(QStringLiteral("Parc. plocha etáže:"))) {
      // The page gives hectares and the storey is held in square metres: "0,25" becomes 2500.
      read.Area = int(RoundHalfAway(ParseDecimalText(next) * 10000));
      skip = true;
    }
    if (hasNext && text.contains(QStringLiteral("Obmýtí/obnovní doba:"))) {
      read.Rotation = next;
      skip = true;
    }
    i += skip ? 2 : 1;
  }
  return read;
}

// The rotation period: the text before its first "/".
int Rotation(const QString& text) { return StandInteger(text.section(QLatin1Char('/'), 0, 0)); }

bool EndsRows(const QString& text) { return text.contains(QStringLiteral("Celkem:")); }

// Appends one entry per species row until the total row. Element 1 is the species name from the
// title attribute and element 2 the code from the first cell, so element n holds the text of cell
// n-1.
void ReadSpeciesRows(TStandResult& result, const QString& storey, TEtaz& etaz, const TEtazPorost& shared) {
  const QString path = storey + QStringLiteral("/porost");
  const int rows = result.Count(path);
  for (int j = 1; j <= rows; ++j) {
    const QString row = Element(path, j);
    const int cells = result.Count(row);
    // A row without its species code is no species row.
    if (cells <= 2) continue;
    const QString name = result.Text(Element(row, 1));
    const QString code = result.Text(Element(row, 2));
    if (EndsRows(code)) break;
    QString share, sixth, seventh;
    if (cells > 3) share = result.Text(Element(row, 3));
    if (cells > 6) sixth = result.Text(Element(row, 7));
    if (cells > 7) seventh = result.Text(Element(row, 8));
    // Starting from the shared entry gives each row the storey's key, area, rotation and header
    // values.
    TEtazPorost porost = shared;
    porost.Drevina = QStringToAnsi(code);
    porost.DrevinaNazev = QStringToAnsi(name);
    porost.Podil = StandInteger(share);
    // The seventh cell stands in only when the sixth is empty; a sixth cell with "0" is kept as 0.
    porost.Sloupec6 = StandInteger(sixth.isEmpty() ? seventh : sixth);
    etaz.Porosty.push_back(porost);
  }
}

// Works like ReadSpeciesRows, but here the title belongs to the second cell, so the code is
// element 3 and the area element 4. It needs etaz.PlochaEtaze set beforehand to work out the
// shares.
void ReadAfforestationRows(TStandResult& result, const QString& storey, TEtaz& etaz, const TEtazPorost& shared,
                           bool include) {
  const QString path = storey + QStringLiteral("/zalesneni");
  const int rows = result.Count(path);
  for (int j = 1; j <= rows; ++j) {
    const QString row = Element(path, j);
    const int cells = result.Count(row);
    // Tested before the length check, so that a total row with just two elements still ends the
    // table.
    if (cells > 1 && EndsRows(result.Text(Element(row, 2)))) break;
    // A row without its third element has no species code: it is no afforestation entry.
    if (cells < 3) continue;
    const QString name = result.Text(Element(row, 1));
    const QString code = result.Text(Element(row, 3));
    const QString area = cells > 3 ? result.Text(Element(row, 4)) : QString();
    // With include off the rows are walked but nothing is added.
    if (!include) continue;
    TEtazPorost porost = shared;
    porost.Drevina = QStringToAnsi(code);
    porost.DrevinaNazev = QStringToAnsi(QStringLiteral("zalesnění ") + name);
    // These two values belong to the species table and its header, so they are cleared; the
    // rotation and Hlavicka2 stay as shared.
    porost.Hlavicka1 = 0;
    porost.Sloupec6 = 0;
    // The area is in hectares like the storey's, which is held in square metres.
    porost.Podil = etaz.PlochaEtaze > 0
                       ? int(RoundHalfAway(ParseDecimalText(area) * 10000 * 100 / etaz.PlochaEtaze))
                       : 0;
    etaz.Porosty.push_back(porost);
  }
}

// The key is the stand's identification followed by the storey's label, as AppendStands builds it.
bool StoreyHeld(const std::vector<TEtaz>& stands, const AnsiString& porostEtaz) {
  for (const TEtaz& held : stands)
    if (held.PorostEtaz == porostEtaz) return true;
  return false;
}

AnsiString GroupText(const std::optional<QString>& group) {
  // A missing element makes the script fail in the page, which answers "null".
  if (!group || *group == QLatin1String("null")) return {};
  QString text = *group;
  return QStringToAnsi(StripQuotes(text));
}

}  // namespace

// Returns the number of storeys now held, including those from earlier calls, not the number
// added. The group, the validity and the stand's identification are read once and copied into each
// storey. A storey without any rows is still added.
int AppendStands(std::vector<TEtaz>& stands, TipwJSON& json, const TStandScriptResults& results,
                 bool includeAfforestation) {
  const AnsiString psk = GroupText(results.Group);
  // The labels are read to the end before the storeys are loaded, because both use the same JSON
  // reader.
  const TStandLabels labels = ReadStandLabels(json, results.Labels);
  // The three parts are joined without a separator: "12", "A" and "b" give "12Ab", and a storey
  // labelled "3" then has the key "12Ab3".
  const AnsiString standId = QStringToAnsi(labels.Compartment + labels.SubCompartment + labels.Stand);
  TStandResult result(json, results.Storeys);
  const int storeys = result.Count(QStringLiteral("/json"));
  for (int g = 1; g <= storeys; ++g) {
    const QString storey = Element(QStringLiteral("/json"), g);
    TEtaz etaz;
    etaz.StandId = standId;
    etaz.Platnost = QStringToAnsi(labels.Validity);
    etaz.PskText = psk;
    const TStoreyLabels storeyLabels = ReadStoreyLabels(result, storey);
    etaz.PlochaEtaze = storeyLabels.Area;
    etaz.PorostEtaz = standId + QStringToAnsi(storeyLabels.Label);
    // The storey read first wins; a repeated one is dropped before its tables are read.
    if (StoreyHeld(stands, etaz.PorostEtaz)) continue;
    const QString header = storey + QStringLiteral("/hlavicka");
    const int headerCells = result.Count(header);
    TEtazPorost shared;
    shared.PorostEtaz = etaz.PorostEtaz;
    shared.PlochaEtaze = etaz.PlochaEtaze;
    shared.Obmyti = Rotation(storeyLabels.Rotation);
    // Header cells have no title element in front, so element 2 is the second cell here.
    shared.Hlavicka1 = headerCells > 1 ? StandInteger(result.Text(Element(header, 2))) : 0;
    shared.Hlavicka2 = headerCells > 2 ? StandInteger(result.Text(Element(header, 3))) : 0;
    ReadSpeciesRows(result, storey, etaz, shared);
    ReadAfforestationRows(result, storey, etaz, shared, includeAfforestation);
    stands.push_back(std::move(etaz));
  }
  return int(stands.size());
}

// Turns the start of a validity range into a day count from 30 December 1899, the zero day of
// Delphi's TDateTime. "1.1.2015-31.12.2024" is cut into 1, 1 and 2015 and gives 42005; what
// follows the dash is not read. A text that gives no valid date returns 0.
double PlatnostOd(const AnsiString& platnost) {
  QString rest = AnsiToQString(platnost);
  // Cuts off the part before the separator. Without a separator it takes all that is left, so the
  // parts asked for afterwards come out as 0.
  const auto take = [&rest](QChar separator) {
    const qsizetype at = rest.indexOf(separator);
    const int value = StandInteger(at < 0 ? rest : rest.left(at));
    rest = at < 0 ? QString() : rest.mid(at + 1);
    return value;
  };
  const int day = take(QLatin1Char('.'));
  const int month = take(QLatin1Char('.'));
  const int year = take(QLatin1Char('-'));
  // Negative numbers must be stopped here, before the conversion to unsigned.
  if (day <= 0 || month <= 0 || year <= 0) return 0;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  // Catches days the month does not have, such as 31.2.
  if (!date.ok()) return 0;
  using std::chrono::sys_days;
  return double((sys_days(date) - sys_days(std::chrono::year(1899) / 12 / 30)).count());
}

// Builds a list of storeys, each with its own list of rows, all from the WebDesk heap. The
// storey's key is passed on in its rows, not in the storey's record.
TUHULItem** HandOverStands(const std::vector<TEtaz>& stands) {
  TUHULItem** list = WebDeskNewList<TUHULItem>(stands.size());
  for (std::size_t i = 0; i < stands.size(); ++i) {
    const TEtaz& etaz = stands[i];
    auto* item = static_cast<TUHULItem*>(WebDeskAllocate(sizeof(TUHULItem)));
    list[i] = item;
    item->StandId = LookupText(etaz.StandId);
    item->PlatnostOd = PlatnostOd(etaz.Platnost);
    item->PskText = LookupText(etaz.PskText);
    item->PlochaEtaze = etaz.PlochaEtaze;
    item->Porosty = WebDeskNewList<TUHULPorostItem>(etaz.Porosty.size());
    for (std::size_t j = 0; j < etaz.Porosty.size(); ++j) {
      const TEtazPorost& porost = etaz.Porosty[j];
      auto* row = static_cast<TUHULPorostItem*>(WebDeskAllocate(sizeof(TUHULPorostItem)));
      item->Porosty[j] = row;
      row->PorostEtaz = LookupText(porost.PorostEtaz);
      row->Drevina = LookupText(porost.Drevina);
      row->DrevinaNazev = LookupText(porost.DrevinaNazev);
      row->PlochaEtaze = porost.PlochaEtaze;
      row->Podil = porost.Podil;
      row->Obmyti = porost.Obmyti;
      row->Hlavicka1 = porost.Hlavicka1;
      row->Hlavicka2 = porost.Hlavicka2;
      row->Sloupec6 = porost.Sloupec6;
    }
  }
  return list;
}

// Mirrors HandOverStands: the inner list is released from within the storey's callback, while the
// pointer to it can still be read. A text field added to either record there needs its release
// here.
std::int32_t FreeUHUL(TUHULItem** list) {
  ReleaseLookupList(list, [](TUHULItem& item) {
    WebDeskRelease(item.StandId);
    WebDeskRelease(item.PskText);
    ReleaseLookupList(item.Porosty, [](TUHULPorostItem& row) {
      for (char* text : {row.DrevinaNazev, row.PorostEtaz, row.Drevina}) WebDeskRelease(text);
    });
  });
  return 0;
}
