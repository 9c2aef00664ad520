/*
 * Reads a JSON answer as table rows, building a path for each value and looking it up in one
 * parser. Only an answer that is an array counts as a list; otherwise the constructor stops early.
 * Reads select a path with XPath and then take the text or child count found there, so those two
 * calls belong together.
 */
#include "webdesk/cadastre/KnTableRows.h"

#include "webdesk/JsonReader.h"
#include "webdesk/MessageWaits.h"

#include <algorithm>

namespace {

QString KnRowPath(int row, const char* key) {
  // Row 2 and key "id" give /json/[2]/id.
  return QStringLiteral("/json/[%1]/%2").arg(row).arg(QLatin1String(key));
}

}  // namespace

TKnTableRows::TKnTableRows(const QString& answer) : json_(std::make_unique<TipwJSON>()) {
  json_->Reset();
  json_->InputData(answer);
  if (!json_->Parse() || !json_->XPath(QStringLiteral("/json"))) return;
  if (!json_->XText().startsWith(QLatin1Char('['))) return;
  list_ = true;
  count_ = std::min(json_->XChildCount(), kKnRowLimit);
}

TKnTableRows::~TKnTableRows() = default;

bool TKnTableRows::Has(int row, const char* key) const { return json_->HasXPath(KnRowPath(row, key)); }

QString TKnTableRows::TextAt(const QString& path) const {
  if (!json_->XPath(path)) return QString();
  QString text = json_->XText();
  // Quotes go before the cut, so they do not use up the limit.
  StripQuotes(text);
  if (text.size() > kKnTextLimit) text.truncate(kKnTextLimit);
  return text;
}

QString TKnTableRows::Text(int row, const char* key) const { return TextAt(KnRowPath(row, key)); }

int TKnTableRows::Number(int row, const char* key) const { return KnWholeNumber(Text(row, key)); }

int TKnTableRows::SubCount(int row, const char* key) const {
  if (!json_->XPath(KnRowPath(row, key))) return 0;
  return std::min(json_->XChildCount(), kKnRowLimit);
}

QString TKnTableRows::SubText(int row, const char* key, int sub, const char* subKey) const {
  return TextAt(KnRowPath(row, key) + QStringLiteral("/[%1]/%2").arg(sub).arg(QLatin1String(subKey)));
}

// " 12 " gives 12; "12a", an empty text or a number too large for int gives 0.
int KnWholeNumber(const QString& text) {
  bool number = false;
  const int value = text.trimmed().toInt(&number);
  return number ? value : 0;
}
