// What the portal readers make of a listing page's script results: the first byte chooses the
// parameter table with the label actions (0), an area text in both unit variants (1), the
// escape replacements (2) or portal D's address table (3). Areas are never negative, a table never has more rows than its
// bound, and an escape replacement leaves none of its escapes behind.
#include "FuzzInput.h"

#include "webdesk/listings/readers/ParameterTable.h"
#include "webdesk/listings/readers/PortalReaders.h"
#include "webdesk/listings/readers/ReaderSteps.h"
#include "webdesk/listings/readers/ScriptText.h"

#include <QString>

namespace listingtablesfuzz {

void FuzzListingParameterTable(const QString& text) {
  const std::vector<TParameterRow> rows = ReadParameterRows(text);
  if (rows.size() > std::size_t(kMaxParameterRows)) Broken("more parameter rows than the bound");
  QString built, usable, locality;
  std::int32_t energy = 0;
  ApplyParameterRows(rows, {{AreaAction(QStringLiteral("Zastavěná plocha"), built)},
                            {AreaAction(QStringLiteral("Plocha bytu"), usable),
                             AreaAction(QStringLiteral("Podlahová plocha"), usable, TAreaUnits::SplitUnits)},
                            {EnergyAction(QStringLiteral("PENB"), energy)},
                            {{QStringLiteral("Lokalita"), [&](const QString& value) { locality = value; }}}});
  if (built.startsWith(u'-') || usable.startsWith(u'-')) Broken("a negative area");
  if (energy < 0 || energy > 7) Broken("an energy class out of its range");
  if (ReadScriptTextList(text, 50).size() > 50) Broken("more texts than the bound");
  ReadScriptMember(text, QStringLiteral("o1"));
}

void FuzzListingAreaText(const QString& text) {
  if (AreaFromText(text) < 0 || AreaFromText(text, TAreaUnits::SplitUnits) < 0) Broken("a negative area");
}

// The text as a page script's JSON result writes it: backslash, quote, line feed and tab escaped.
QString JsonEscapedListingText(const QString& text) {
  QString escaped;
  for (const QChar c : text) {
    if (c == u'\\' || c == u'"') escaped += u'\\';
    if (c == u'\n') escaped += QStringLiteral("\\n");
    else if (c == u'\t') escaped += QStringLiteral("\\t");
    else escaped += c;
  }
  return escaped;
}

void FuzzListingUnescape(const QString& text) {
  for (const TScriptUnescape variant : {TScriptUnescape::LineBreak, TScriptUnescape::Space,
                                        TScriptUnescape::Semicolon, TScriptUnescape::SemicolonReturn}) {
    QString changed = text;
    UnescapeScriptText(changed, variant);
    // Every escape stands for fewer characters than it has.
    if (changed.size() > text.size()) Broken("a decoded text longer than its escapes");
  }
  QString escaped = JsonEscapedListingText(text);
  UnescapeScriptText(escaped, TScriptUnescape::LineBreak);
  if (escaped != text) Broken("an escaped text that does not come back as it was");
}

void FuzzListingAddressTable(const QString& text) {
  if (!PortalDAddress(ReadParameterRows(text)).startsWith(QStringLiteral("kraj ")))
    Broken("an address without its region's label");
}

TAXARO_FUZZ_ENTRY(listing_tables) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  switch (selector % 4) {
    case 0:
      FuzzListingParameterTable(text);
      break;
    case 1:
      FuzzListingAreaText(text);
      break;
    case 2:
      FuzzListingUnescape(text);
      break;
    default:
      FuzzListingAddressTable(text);
      break;
  }
  return 0;
}

}  // namespace listingtablesfuzz
