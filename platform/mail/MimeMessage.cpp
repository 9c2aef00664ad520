/*
 * Writes a mail as one text ready for SMTP: the headers, the body in Base64 and, where there are
 * attachments, a multipart envelope around them all. BuildMimeMessage puts the headers in order
 * and leaves the character set and encoded words to MimeText. Header texts lose their control
 * characters before they are encoded. The body's part is built once and serves both forms,
 * directly after the headers or behind the first boundary.
 */
#include "MimeMessage.h"

#include "MailAddress.h"
#include "MimeText.h"

#include "platform/rtl/system/Clock.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>

namespace {

constexpr const char* kCrLf = "\r\n";

// One blank replaces one control character, so CR LF becomes two blanks and the length stays.
AnsiString WithoutControls(AnsiString text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return text;
}

// Each address of a ";"-joined field, its name encoded, joined by ", " as headers list them.
std::string AddressHeader(const AnsiString& field) {
  std::string header;
  std::size_t start = 0;
  while (start <= field.size()) {
    // For the last address find gives npos, which the minimum turns into the field's size; start
    // then becomes size + 1 and ends the loop. An empty field makes one pass and gives an empty
    // header.
    const std::size_t end = std::min(field.find(';', start), field.size());
    const AnsiString address = TrimMailText(field.substr(start, end - start));
    // The controls must go before the encoding, since EncodeMimeAddress returns an address without
    // "<" unchanged.
    if (!address.empty()) header += (header.empty() ? "" : ", ") + EncodeMimeAddress(WithoutControls(address));
    start = end + 1;
  }
  return header;
}

std::string Base64Lines(const std::string& bytes) {
  const QByteArray base64 = QByteArray::fromStdString(bytes).toBase64();
  std::string lines;
  // 76 characters are the longest line MIME allows for Base64 and hold 57 bytes. Every line, the
  // last one too, ends with CR LF; empty content gives no line at all.
  for (qsizetype at = 0; at < base64.size(); at += 76) lines += base64.mid(at, 76).toStdString() + kCrLf;
  return lines;
}

std::string MessageDate() {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(rtl_clock::Now().time_since_epoch()).count();
  const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
  const int offset = local.offsetFromUtc() / 60;
  // The sign is taken off before the division, so that hours and minutes are both positive: -210
  // minutes become "-0330", 120 become "+0200".
  const int magnitude = offset < 0 ? -offset : offset;
  // The C locale keeps the names of day and month English, as the header requires, whatever
  // language the user has set.
  return QLocale::c().toString(local, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")).toStdString() +
         (offset < 0 ? "-" : "+") + QStringLiteral("%1%2").arg(magnitude / 60, 2, 10, QLatin1Char('0')).arg(magnitude % 60, 2, 10, QLatin1Char('0')).toStdString();
}

// A boundary that the parts cannot contain: it is derived from their own content.
std::string Boundary(const MailMessage& message) {
  // Equal content gives an equal boundary. The "_" in its prefix is not in the Base64 alphabet, so
  // no encoded line can match it.
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArray::fromStdString(message.body));
  for (const MailAttachment& attachment : message.attachments) hash.addData(QByteArray::fromStdString(attachment.bytes));
  return "=_taxaro_" + hash.result().toHex().toStdString();
}

std::string AttachmentPart(const MailAttachment& attachment) {
  // Once encoded, the name holds no quote or backslash, so it cannot end the quoted parameter
  // early.
  const std::string name = EncodeMimeWord(WithoutControls(attachment.name));
  return std::string("Content-Type: application/octet-stream; name=\"") + name + "\"" + kCrLf +
         "Content-Disposition: attachment; filename=\"" + name + "\"" + kCrLf +
         "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + Base64Lines(attachment.bytes);
}

}  // namespace

std::string BuildMimeMessage(const MailMessage& message) {
  std::string text;
  const std::string date = MessageDate();
  text += "From: " + EncodeMimeAddress(WithoutControls(TrimMailText(message.from))) + kCrLf;
  text += "To: " + AddressHeader(message.to) + kCrLf;
  const std::string copy = AddressHeader(message.cc);
  // A Cc header without an address would be malformed, so an empty field leaves it out.
  if (!copy.empty()) text += "Cc: " + copy + kCrLf;
  text += "Subject: " + EncodeMimeWord(WithoutControls(TrimMailText(message.subject))) + kCrLf;
  text += "Date: " + date + kCrLf;
  text += std::string("MIME-Version: 1.0") + kCrLf + "Content-Language: cs" + kCrLf;
  const std::string bodyPart = std::string("Content-Type: text/plain; charset=iso-8859-2") + kCrLf +
                               "Content-Transfer-Encoding: base64" + kCrLf + kCrLf +
                               Base64Lines(ConvertToIso88592(message.body));
  // Here the part's own headers simply continue the message's headers, and the blank line inside
  // the part ends them.
  if (message.attachments.empty()) return text + bodyPart;
  const std::string boundary = Boundary(message);
  text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + kCrLf + kCrLf;
  text += "--" + boundary + kCrLf + bodyPart;
  // A boundary must begin a line. It does even after an empty attachment, because the part's
  // headers already end with a blank line.
  for (const MailAttachment& attachment : message.attachments) text += "--" + boundary + kCrLf + AttachmentPart(attachment);
  return text + "--" + boundary + "--" + kCrLf;
}
