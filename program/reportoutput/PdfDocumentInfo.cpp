/*
 * Adds title, author and producer to a finished PDF by appending an incremental update, leaving
 * the existing bytes in place. The last trailer supplies the size, the root and the old table's
 * position; all three must be found before anything is appended.
 */
#include "PdfDocumentInfo.h"

#include <QRegularExpression>

namespace {

// A PDF text string: UTF-16 with its byte-order mark, with "\", "(" and ")" escaped.
QByteArray PdfString(const QString& text) {
  // The length is given explicitly, and each UTF-16 unit follows with its high byte first.
  QByteArray bytes("\xFE\xFF", 2);
  for (const QChar ch : text) {
    bytes += char(ch.unicode() >> 8);
    bytes += char(ch.unicode() & 0xFF);
  }
  QByteArray escaped("(");
  for (const char byte : bytes) {
    if (byte == '\\' || byte == '(' || byte == ')') escaped += '\\';
    escaped += byte;
  }
  return escaped + ')';
}

}  // namespace

bool AppendPdfDocumentInfo(QByteArray& pdf, const TPdfDocumentInfo& info) {
  const qsizetype trailer = pdf.lastIndexOf("trailer");
  if (trailer < 0) return false;
  const QString tail = QString::fromLatin1(pdf.mid(trailer));
  static const QRegularExpression kSize(QStringLiteral(R"(/Size\s+(\d+))"));
  static const QRegularExpression kRoot(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))"));
  static const QRegularExpression kStart(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
  const QRegularExpressionMatch size = kSize.match(tail);
  const QRegularExpressionMatch root = kRoot.match(tail);
  const QRegularExpressionMatch start = kStart.match(tail);
  if (!size.hasMatch() || !root.hasMatch() || !start.hasMatch()) return false;

  // /Size is one above the highest object number and thus the first free one: with /Size 12 the
  // new object is 12 and the new size 13.
  const QByteArray number = size.captured(1).toLatin1();
  if (!pdf.endsWith('\n')) pdf += '\n';
  // Taken after the line break is added, because the table needs the object's exact byte offset.
  const qsizetype objectAt = pdf.size();
  pdf += number + " 0 obj\n<<\n/Title " + PdfString(info.Title) + "\n/Author " + PdfString(info.Author) +
         "\n/Producer " + PdfString(info.Producer) + "\n>>\nendobj\n";
  const qsizetype xrefAt = pdf.size();
  // A table entry must be exactly 20 bytes long, hence the ten padded digits and the blank before
  // the line end.
  pdf += "xref\n" + number + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
  // /Prev leads readers to the earlier table, where the other objects are found.
  pdf += "trailer\n<<\n/Size " + QByteArray::number(number.toLongLong() + 1) + "\n/Root " + root.captured(1).toLatin1() +
         "\n/Info " + number + " 0 R\n/Prev " + start.captured(1).toLatin1() + "\n>>\nstartxref\n" +
         QByteArray::number(xrefAt) + "\n%%EOF\n";
  return true;
}
