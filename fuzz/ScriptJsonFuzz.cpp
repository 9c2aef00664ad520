// Page scripts' results in WebDesk: the script JSON reader over the bytes as UTF-8, then every
// path a page reader can name in what was read: each element and member, down the tree.
#include "FuzzInput.h"

#include "webdesk/JsonReader.h"

#include <QString>

namespace scriptjsonfuzz {

// Visits the node at the path and its children by the paths the readers use.
void VisitScriptJson(TipwJSON& json, const QString& path, int depth) {
  if (depth > TipwJSON::kMaxDepth + 1 || !json.XPath(path)) return;
  const QString text = json.XText();
  const int children = json.XChildCount();
  if (text.isEmpty()) Broken("a node without text");
  const bool array = text.startsWith(u'[');
  for (int i = 1; i <= children && i <= 64; ++i) {
    const QString element = path + QStringLiteral("/[%1]").arg(i);
    if (array && !json.HasXPath(element)) Broken("a counted element cannot be reached");
    VisitScriptJson(json, element, depth + 1);
  }
  VisitScriptJson(json, path + QStringLiteral("/nazev"), depth + 1);
  VisitScriptJson(json, path + QStringLiteral("/hodnota"), depth + 1);
}

TAXARO_FUZZ_ENTRY(script_json) {
  const std::string_view bytes = BytesOf(data, size);
  TipwJSON json;
  json.Reset();
  json.InputData(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
  if (json.Parse()) VisitScriptJson(json, QStringLiteral("/json"), 0);
  return 0;
}

}  // namespace scriptjsonfuzz
