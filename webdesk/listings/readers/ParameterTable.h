#pragma once

#include <QString>

#include <functional>
#include <vector>

// The parameter tables page scripts return: a JSON array in page order whose elements are
// objects with the row's label `nazev` and value `hodnota`, both as shown (escapes kept).

// At most this many rows of a table are read: the page is outside input.
inline constexpr int kMaxParameterRows = 100;

struct TParameterRow {
  QString label;
  QString value;
};

// The rows of the table (an empty slot gives an empty label and value); none when the result is
// not JSON or not an array of such objects.
std::vector<TParameterRow> ReadParameterRows(const QString& result);
// The texts of a JSON array of strings, each without its enclosing quotes, at most `limit`.
std::vector<QString> ReadScriptTextList(const QString& result, int limit);
// The members of a JSON object, each without its enclosing quotes; empty when there is none.
QString ReadScriptMember(const QString& result, const QString& member);

// What a row's label selects: the action runs with the row's value when the label text occurs
// in the row's label (case-sensitive).
struct TLabelAction {
  QString label;
  std::function<void(const QString& value)> act;
};
// Of a group only the first matching action runs; groups are tried one after another.
using TLabelGroup = std::vector<TLabelAction>;

void ApplyParameterRows(const std::vector<TParameterRow>& rows, const std::vector<TLabelGroup>& groups);
