/*
 * Turns the owners table of a cadastre page into owner records: a page script collects the table's
 * rows, KnOwnerRows copies them into plain structs, and FillKnOwnerList walks those once from top
 * to bottom. The order of the rows carries meaning, since a header governs the rows below it and
 * partners follow their joint owner, so no step may sort or drop rows.
 */
#include "webdesk/cadastre/OwnersTable.h"

#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/KnTableRows.h"

#include <cstdint>
#include <cstddef>

// The pieces join into a single line, so a // comment inside would swallow the rest. The td texts
// overwrite the th texts, which lets a row made of th cells still give a name. A page without the
// table answers an empty array.
const QString kKnOwnersScript = QStringLiteral(
    "var tbls = document.getElementsByTagName('table');var lines = [];for(var tidx=0; tidx<tbls.length; tidx++) {"
    "    if(tbls[tidx].hasAttribute('summary') && tbls[tidx].getAttribute('summary') == 'Vlastníci, jiní oprávnění') {"
    "       lines = tbls[tidx].rows; break; } }var r_cnt = lines.length;var pole = [];var vidx = 0;"
    "for(var i=0; i<r_cnt; i++){ var obj = {nazev:'', hodnota:'', partner:''};"
    " var partners = lines[i].getElementsByClassName('partnerSJM'); obj.partner = partners.length;"
    " var ths = lines[i].getElementsByTagName('th'); if(ths.length) obj.nazev = ths[0].innerText;"
    " if(ths.length > 1) obj.hodnota = ths[1].innerText; var tds = lines[i].getElementsByTagName('td');"
    " if(tds.length) obj.nazev = tds[0].innerText; if(tds.length > 1) obj.hodnota = tds[1].innerText;"
    " pole[i] = obj;}result = pole;");

namespace {

struct TKnRightHeader {
  const char* text;
  std::int32_t kind;
};

// In the order the rows are tested.
const TKnRightHeader kKnRightHeaders[] = {
    {"Vlastnické právo", 0},
    {"Obhospodařování majetku", 3},
    {"Právo hospodaření s majetkem státu", 1},
    {"Právo hospodařit s majetkem státu", 1},
    {"Příslušnost hospodařit s majetkem státu", 2},
};

const TKnRightHeader* KnRightHeaderOf(const QString& name) {
  // The first match in table order wins; null marks a row that is no header.
  for (const TKnRightHeader& header : kKnRightHeaders)
    if (name.contains(QString::fromUtf8(header.text))) return &header;
  return nullptr;
}

bool KnJointOwnership(const QString& name) {
  return name.startsWith(QLatin1String("SJ")) || name.startsWith(QLatin1String("MCP"));
}

// The partner's name from the row after `row` when that row holds a partner; it is consumed.
char* TakeKnPartner(const std::vector<TKnOwnerRow>& rows, std::size_t& row) {
  if (row + 1 >= rows.size() || rows[row + 1].Partner == 0) return nullptr;
  ++row;
  return WebDeskCopyText(rows[row].Nazev);
}

}  // namespace

std::vector<TKnOwnerRow> KnOwnerRows(const TKnTableRows& rows) {
  std::vector<TKnOwnerRow> owners;
  owners.reserve(std::size_t(rows.Count()));
  for (int row = 1; row <= rows.Count(); ++row)
    owners.push_back({rows.Text(row, "nazev"), rows.Text(row, "hodnota"), rows.Number(row, "partner")});
  return owners;
}

bool FillKnOwnerList(TVlastnikItem** list, const std::vector<TKnOwnerRow>& rows) {
  bool otherRight = false;
  std::int32_t kind = 0;
  std::size_t slot = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (const TKnRightHeader* header = KnRightHeaderOf(rows[row].Nazev)) {
      kind = header->kind;
      // Once set, the mark stays, even when a later ownership header puts kind back to 0.
      otherRight = otherRight || kind != 0;
      continue;
    }
    auto* owner = static_cast<TVlastnikItem*>(WebDeskAllocate(sizeof(TVlastnikItem)));
    // The slot falls behind the row, as headers and consumed partners take none: an ownership
    // header, an "SJ" row and two partner rows fill slot 0 alone.
    list[slot++] = owner;
    owner->Nazev = WebDeskCopyText(rows[row].Nazev);
    owner->Podil = WebDeskCopyText(rows[row].Hodnota);
    owner->TypPrava = kind;
    if (KnJointOwnership(rows[row].Nazev)) {
      owner->Partner1 = TakeKnPartner(rows, row);
      // At most two partners are taken; a third such row is walked like any other.
      if (owner->Partner1) owner->Partner2 = TakeKnPartner(rows, row);
    }
  }
  return otherRight;
}
