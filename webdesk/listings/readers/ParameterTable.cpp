/*
 * Turns the JSON text a page script returned into label and value rows, lists of texts or a single
 * member, and hands rows to actions chosen by label. The readers share one parse step that leaves
 * the root as the current node, so its first character tells an array from an object before an
 * element is read. Text that does not parse or has the other shape gives an empty result.
 */
#include "webdesk/listings/readers/ParameterTable.h"

#include "webdesk/JsonReader.h"
#include "webdesk/MessageWaits.h"

namespace {

// The node's JSON text without its enclosing quotes; empty when the path reaches nothing.
QString ParameterNodeText(TipwJSON& json, const QString& path) {
  if (!json.XPath(path)) return QString();
  QString text = json.XText();
  return StripQuotes(text);
}

// The parsed result with its root current; false when it is no JSON.
bool ParseScriptResult(TipwJSON& json, const QString& result) {
  json.Reset();
  json.InputData(result);
  return json.Parse() && json.XPath(QStringLiteral("/json"));
}

}  // namespace

std::vector<TParameterRow> ReadParameterRows(const QString& result) {
  std::vector<TParameterRow> rows;
  TipwJSON json;
  if (!ParseScriptResult(json, result)) return rows;
  if (!json.XText().startsWith(u'[')) return rows;
  const int count = std::min(json.XChildCount(), kMaxParameterRows);
  // Path elements count from 1, so the bound is inclusive: 150 children are capped to 100 and read
  // as [1] to [100].
  for (int i = 1; i <= count; ++i) {
    const QString element = QStringLiteral("/json/[%1]/").arg(i);
    rows.push_back({ParameterNodeText(json, element + QStringLiteral("nazev")),
                    ParameterNodeText(json, element + QStringLiteral("hodnota"))});
  }
  json.Reset();
  return rows;
}

std::vector<QString> ReadScriptTextList(const QString& result, int limit) {
  std::vector<QString> texts;
  TipwJSON json;
  if (!ParseScriptResult(json, result)) return texts;
  if (!json.XText().startsWith(u'[')) return texts;
  const int count = std::min(json.XChildCount(), limit);
  for (int i = 1; i <= count; ++i) texts.push_back(ParameterNodeText(json, QStringLiteral("/json/[%1]").arg(i)));
  json.Reset();
  return texts;
}

QString ReadScriptMember(const QString& result, const QString& member) {
  TipwJSON json;
  if (!ParseScriptResult(json, result) || !json.XText().startsWith(u'{')) return QString();
  return ParameterNodeText(json, QStringLiteral("/json/") + member);
}

void ApplyParameterRows(const std::vector<TParameterRow>& rows, const std::vector<TLabelGroup>& groups) {
  for (const TParameterRow& row : rows) {
    for (const TLabelGroup& group : groups) {
      for (const TLabelAction& action : group) {
        // The label test is a substring match, so within a group a longer label has to stand
        // before a shorter one it contains.
        if (!row.label.contains(action.label)) continue;
        action.act(row.value);
        break;
      }
    }
  }
}
