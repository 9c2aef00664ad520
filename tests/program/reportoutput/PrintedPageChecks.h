#pragma once

// What the page tests look for in a printed report: pages that hold nothing between their
// header and footer, headings and lead-ins with nothing of their own after them, owners the
// report leaves out, and printed coefficients that do not make the printed products.

#include "platform/rtl/text/Cp1250.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/print/WPPaginator.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One paragraph of the report as printed: its text, whether it is a heading (kept with the
// next paragraph and set in bold or italics) and of what rank (0 the largest type), and the
// table cell it stands in.
struct PrintedParagraph {
  QString text;
  bool heading = false;
  int rank = 0;
  bool inTable = false;
  int table = 0;
  int row = 0;
  // The last cell of its table row that prints something.
  bool endsRow = false;
};

inline QString PrintedText(const AnsiString& text) {
  QString unicode = QString::fromStdString(cp1250::ToUtf8(text.c_str()));
  unicode.replace(QChar(0xA0), QChar(' '));
  return unicode.trimmed();
}

// The paragraphs of the report's body that print something, in order.
inline std::vector<PrintedParagraph> PrintedParagraphs(const TWPDocument& document) {
  std::vector<PrintedParagraph> paragraphs;
  for (const TParagraph* p = document.Body.First(); p; p = p->Next()) {
    PrintedParagraph printed;
    printed.text = PrintedText(p->Text());
    if (printed.text.isEmpty()) continue;
    printed.inTable = p->IsTable() || p->Attr.Cell.has_value();
    if (p->Attr.Cell) {
      printed.table = p->Attr.Cell->TableId;
      printed.row = p->Attr.Cell->Row;
    }
    const TAttr& first = p->FirstLine()->IsEmpty() ? p->Attr.DefaultAttr : p->FirstLine()->AttrAt(0);
    const bool marked = first.Has(afsBold) || first.Has(afsItalic);
    printed.heading = !printed.inTable && p->Attr.Has(paprKeepN) && marked;
    // Larger type ranks higher; italics rank below bold of the same size.
    printed.rank = -2 * int(first.Size) + (first.Has(afsBold) ? 0 : 1);
    paragraphs.push_back(printed);
  }
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    PrintedParagraph& p = paragraphs[i];
    const PrintedParagraph* next = i + 1 < paragraphs.size() ? &paragraphs[i + 1] : nullptr;
    p.endsRow = p.inTable && (!next || !next->inTable || next->table != p.table || next->row != p.row);
  }
  return paragraphs;
}

// The pages whose body holds no printed character, however many lines their header and footer
// take.
inline std::vector<int> BlankPages(const TWPPaginator& pages) {
  std::vector<int> blank;
  for (int page = 0; page < pages.PageCount(); ++page)
    if (pages.PageBodyText(page).trimmed().isEmpty()) blank.push_back(page + 1);
  return blank;
}

// The paragraphs with a part left empty between its separators, as an owner line "SJ, , podíl"
// whose name is missing: a comma right after a comma or a colon, or a comma that opens the text.
inline QStringList PartsLeftEmpty(const std::vector<PrintedParagraph>& paragraphs) {
  static const QRegularExpression empty(QStringLiteral("(^|[,:])\\s*,"));
  QStringList found;
  for (const PrintedParagraph& p : paragraphs)
    if (empty.match(p.text).hasMatch()) found << p.text;
  return found;
}

// Endings that promise a value the paragraph does not print: a comma, an abbreviated "number"
// and the parcels the access runs over.
inline bool EndsAsLeadIn(const QString& text) {
  static const QRegularExpression dangling(QStringLiteral("(,|(^|\\s)č\\.|přes pozemky)$"));
  return dangling.match(text).hasMatch();
}

// The headings and lead-ins that nothing of their own follows: a heading followed by a heading
// of its rank or a higher one, or by nothing; a paragraph ending with a colon followed by a
// heading or by nothing, or ending its table row; a paragraph that ends as a lead-in.
inline QStringList EmptyHeadingsAndLeadIns(const std::vector<PrintedParagraph>& paragraphs) {
  QStringList found;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const PrintedParagraph& p = paragraphs[i];
    const PrintedParagraph* next = i + 1 < paragraphs.size() ? &paragraphs[i + 1] : nullptr;
    if (p.heading && (!next || (next->heading && next->rank <= p.rank))) {
      found << "heading: " + p.text;
      continue;
    }
    if (p.text.endsWith(':') && (p.endsRow || !next || next->heading)) {
      found << "lead-in: " + p.text;
      continue;
    }
    if (EndsAsLeadIn(p.text)) found << "lead-in: " + p.text;
  }
  return found;
}

// A printed number: "52 500,-", "2 646,00", "0,95".
inline std::optional<double> PrintedNumber(QString text) {
  text.remove(QChar(' ')).remove(QStringLiteral(",-"));
  static const QRegularExpression number(QStringLiteral("^-?\\d+(,\\d+)?$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  return text.replace(',', '.').toDouble();
}

// Half the last printed digit of a number: what its rounding may have taken away.
inline double PrintedRounding(const QString& text) {
  const qsizetype comma = text.indexOf(',');
  if (comma < 0 || text.mid(comma) == ",-") return 0.5;
  return 0.5 * std::pow(10.0, -double(text.trimmed().size() - comma - 1));
}

// A table row that ends with a unit price, its coefficient and the adjusted unit price.
struct CoefficientRow {
  QString number;
  QStringList cells;
  double coefficient = 0;
};

// The rows of the report's tables whose last three cells are a price, a coefficient (printed
// with two to six decimals, between 0,3 and 3) and a price.
inline std::vector<CoefficientRow> CoefficientRows(const std::vector<PrintedParagraph>& paragraphs) {
  std::vector<CoefficientRow> rows;
  std::map<std::pair<int, int>, QStringList> cells;
  std::vector<std::pair<int, int>> order;
  for (const PrintedParagraph& p : paragraphs) {
    if (!p.inTable) continue;
    const auto key = std::make_pair(p.table, p.row);
    if (!cells.count(key)) order.push_back(key);
    cells[key] << p.text;
  }
  static const QRegularExpression coefficientText(QStringLiteral("^\\d,\\d{2,6}$"));
  for (const auto& key : order) {
    const QStringList& row = cells[key];
    if (row.size() < 4) continue;
    const QString& k = row[row.size() - 2];
    const std::optional<double> coefficient = PrintedNumber(k);
    if (!coefficientText.match(k).hasMatch() || !coefficient || *coefficient < 0.3 || *coefficient > 3) continue;
    if (!PrintedNumber(row[row.size() - 3]) || !PrintedNumber(row.last())) continue;
    rows.push_back({row.first(), row, *coefficient});
  }
  return rows;
}

// The rows whose printed coefficient times the printed price is not the printed product, beyond
// what rounding the two printed prices allows.
inline QStringList WrongProducts(const std::vector<CoefficientRow>& rows) {
  QStringList wrong;
  for (const CoefficientRow& row : rows) {
    const QString& priceText = row.cells[row.cells.size() - 3];
    const QString& productText = row.cells.last();
    const double price = *PrintedNumber(priceText);
    const double product = *PrintedNumber(productText);
    const double allowed = row.coefficient * PrintedRounding(priceText) + PrintedRounding(productText) + 1e-6;
    if (std::fabs(price * row.coefficient - product) > allowed) wrong << row.cells.join(QStringLiteral(" | "));
  }
  return wrong;
}

// What a check compared: the faults it found, how many comparables it compared and how many it
// found printed in the factor mode, whose factors print without values by design, so that a
// check that found nothing to compare is not taken for one that found nothing wrong.
struct ComparedChecks {
  QStringList wrong;
  int compared = 0;
  int factorMode = 0;
};

// The factors printed for each comparable ("Koeficienty srovnatelné nemovité věci č. 1 (...):"
// with a line "name: value" per factor, or "Koeficienty pozemku č. 1: KRC 0,90, KMP 1,05"), whose
// product is not the coefficient the comparable's row of the table above prints, beyond the
// factors' rounding.
inline ComparedChecks WrongFactorProducts(const std::vector<PrintedParagraph>& paragraphs) {
  ComparedChecks checks;
  QStringList& wrong = checks.wrong;
  std::map<QString, double> coefficients;
  std::vector<PrintedParagraph> table;
  static const QRegularExpression comparable(QStringLiteral("^Koeficienty srovnatelné nemovité věci č\\. (\\d+) .*:$"));
  static const QRegularExpression factorModeList(QStringLiteral("^Faktory srovnatelné nemovité věci č\\. \\d+ .*:$"));
  static const QRegularExpression factorLine(QStringLiteral(":\\s*(\\d+,\\d+)$"));
  static const QRegularExpression parcel(QStringLiteral("^Koeficienty pozemku č\\. (\\d+):(.*)$"));
  static const QRegularExpression parcelFactor(QStringLiteral("[A-Z]+ (\\d+,\\d+)"));
  const auto compare = [&](const QString& number, double product, int factors, const QString& what) {
    const auto found = coefficients.find(number);
    if (found == coefficients.end() || factors == 0) return;
    ++checks.compared;
    if (std::fabs(product - found->second) > 0.005 * factors + 0.005 + 1e-9)
      wrong << what + QStringLiteral(" = %1, coefficient %2").arg(product).arg(found->second);
  };
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const PrintedParagraph& p = paragraphs[i];
    if (p.inTable) {
      table.push_back(p);
      continue;
    }
    if (!table.empty()) {
      coefficients.clear();
      for (const CoefficientRow& row : CoefficientRows(table)) coefficients[row.number] = row.coefficient;
      table.clear();
    }
    if (factorModeList.match(p.text).hasMatch()) {
      ++checks.factorMode;
    } else if (const QRegularExpressionMatch m = comparable.match(p.text); m.hasMatch()) {
      double product = 1;
      int factors = 0;
      QString what = p.text;
      for (std::size_t j = i + 1; j < paragraphs.size(); ++j) {
        const QRegularExpressionMatch f = factorLine.match(paragraphs[j].text);
        if (paragraphs[j].heading || paragraphs[j].inTable || !f.hasMatch() || comparable.match(paragraphs[j].text).hasMatch()) break;
        product *= *PrintedNumber(f.captured(1));
        ++factors;
        what += " " + paragraphs[j].text;
      }
      compare(m.captured(1), product, factors, what);
    } else if (const QRegularExpressionMatch m = parcel.match(p.text); m.hasMatch()) {
      double product = 1;
      int factors = 0;
      for (auto it = parcelFactor.globalMatch(m.captured(2)); it.hasNext(); ++factors)
        product *= *PrintedNumber(it.next().captured(1));
      compare(m.captured(1), product, factors, p.text);
    }
  }
  return checks;
}
