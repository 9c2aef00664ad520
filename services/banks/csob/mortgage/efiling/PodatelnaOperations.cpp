/*
 * Turns each operation of the e-filing service into a SOAP request, sends it through
 * CallIPodatelna and picks the wanted values out of the answer by plain search for tags, without
 * an XML parser. Podani_New yields the submission's number, which the later operations take to add
 * documents, ask for the state and authorize. For the authorization, Podani_Edit_Odeslano returns
 * the part to sign, SignToSignPart decodes and signs it, and Podani_Edit_Podepsano sends the
 * signature. Operations report failure through error; a zero or empty result alone can also mean
 * that the answer lacked the element.
 */
#include "services/banks/csob/mortgage/efiling/PodatelnaOperations.h"

#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaCall.h"
#include "services/banks/csob/mortgage/efiling/SoapRequest.h"
#include "core/codecs/Base64.h"
#include "core/data/KXFile.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QString>
#include <QStringDecoder>

#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

// The service hands over at most this much to sign: what the user is shown must stay readable.
constexpr std::size_t kToSignPartLimit = 1024 * 1024;
// Counted in UTF-16 units, as QString measures its size.
constexpr std::size_t kRefusalReasonUnits = 1024;

AnsiString OperationOpening(const char* operation, bool empty = false) {
  return AnsiString("    <") + operation + " xmlns=\"" + PodatelnaNamespace() + "\"" + (empty ? " />" : ">");
}

AnsiString OperationClosing(const char* operation) { return AnsiString("    </") + operation + ">"; }

// The value goes in unchanged, so callers pass free text through SoapValue first. Numbers and
// Base64 contain no characters special to XML and go in directly.
AnsiString ChildLine(const char* element, const AnsiString& value) {
  return AnsiString("      <") + element + ">" + value + "</" + element + ">";
}

// Builds the request of an operation with its child lines and makes the call.
AnsiString CallOperation(TPodatelna& podatelna, const char* operation, const TSoapLines& children,
                         AnsiString& error) {
  TSoapLines body;
  TSoapLines header;
  BeginSoapRequest(body, header, operation);
  body.push_back(OperationOpening(operation));
  body.insert(body.end(), children.begin(), children.end());
  body.push_back(OperationClosing(operation));
  EndSoapRequest(body);
  return CallIPodatelna(podatelna, body, header, error);
}

// The number just after the first "<ID>" of the answer.
std::uint32_t NumberAfterFirstId(const AnsiString& response) {
  const std::size_t at = response.find("<ID>");
  if (at == AnsiString::npos) return 0;
  // ReadNumberAt counts from 1, hence 5 and not 4 for the four characters of the tag: in
  // "<ID>42</ID>" the tag is at 0 and the digit 4 is character number 5. Without the tag the
  // result is 0, which callers take as failure.
  std::size_t position = at + 5;
  return std::uint32_t(ReadNumberAt(response, position));
}

// The reason of a refusal comes in UTF-8; one that does not convert, or is too long to show,
// gives none.
AnsiString RefusalReason(const AnsiString& utf8) {
  if (utf8.empty()) return {};
  // This decoding only tests the text and measures it; the returned reason is converted from the
  // original bytes.
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(QByteArray::fromStdString(utf8));
  if (decoder.hasError() || std::size_t(text.size()) > kRefusalReasonUnits) return {};
  return cp1250::FromUtf8(utf8);
}

bool ReadSubmissionId(const AnsiString& text, std::int32_t& id) {
  // Ten digits are enough for the largest 32-bit number, 2147483647, and keep atoll far from
  // overflow. A ten-digit value above it, such as 2147483648, is refused below, and id is left
  // untouched on every refusal.
  if (text.empty() || text.size() > 10) return false;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const long long value = std::atoll(text.c_str());
  if (value > std::numeric_limits<std::int32_t>::max()) return false;
  id = std::int32_t(value);
  return true;
}

// The text after the first occurrence of the mark; empty without it.
AnsiString AfterFirst(const AnsiString& text, const char* mark) {
  const std::size_t at = text.find(mark);
  return at == AnsiString::npos ? AnsiString() : text.substr(at + std::char_traits<char>::length(mark));
}

// Takes what follows the last dot, in capitals: "plan.v2.pdf" gives "PDF". A name without a dot,
// or ending with one, gives an empty kind.
AnsiString AttachmentContentKind(const AnsiString& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == AnsiString::npos) return {};
  AnsiString kind = name.substr(dot + 1);
  for (char& c : kind) c = char(std::toupper(static_cast<unsigned char>(c)));
  return kind;
}

}  // namespace

// The position counts from 1 and is left just behind the last digit read. Where no digit stands,
// or the position is 0 or past the end, the result is 0 and the position does not move.
std::int32_t ReadNumberAt(const AnsiString& text, std::size_t& position) {
  std::int64_t value = 0;
  while (position >= 1 && position <= text.size() && std::isdigit(static_cast<unsigned char>(text[position - 1]))) {
    // Capped at every step, so a digit run of any length cannot overflow: "99999999999" gives
    // 2147483647.
    value = std::min<std::int64_t>(value * 10 + (text[position - 1] - '0'), std::numeric_limits<std::int32_t>::max());
    ++position;
  }
  return std::int32_t(value);
}

// Matches only a tag without attributes; as the ">" is part of the search, "ID" does not match
// "<ID_PodaniStav>". In "<Key>A1</Key>" the content starts at 5 and the closing tag is at 7, which
// gives "A1".
AnsiString PodatelnaElementText(const AnsiString& text, const char* element) {
  const AnsiString open = AnsiString("<") + element + ">";
  const AnsiString close = AnsiString("</") + element + ">";
  const std::size_t start = text.find(open);
  const std::size_t end = text.find(close);
  if (start == AnsiString::npos || end == AnsiString::npos || end < start + open.size()) return {};
  return text.substr(start + open.size(), end - start - open.size());
}

std::vector<TTypPodani> ReadPodaniTypRecords(const AnsiString& response) {
  std::vector<TTypPodani> types;
  AnsiString rest = response;
  // Each pass reads the first record of what is left and then cuts it off. The searches are not
  // bounded by the record, so they count on every record holding its own Key and a DisplayName
  // after its ID.
  while (rest.find("<ID>") != AnsiString::npos) {
    TTypPodani type;
    std::size_t position = rest.find("<ID>") + 5;
    type.ID = ReadNumberAt(rest, position);
    type.Key = PodatelnaElementText(rest, "Key");
    type.DisplayName = PodatelnaElementText(rest, "DisplayName");
    types.push_back(std::move(type));
    // A record without its closing name ends the list: nothing after it could be told apart.
    rest = AfterFirst(rest, "</DisplayName>");
  }
  return types;
}

std::vector<TFilterPodani> ReadFilterPodaniRecords(const AnsiString& response, AnsiString& error) {
  std::vector<TFilterPodani> submissions;
  AnsiString rest = response;
  while (rest.find("<ID>") != AnsiString::npos) {
    TFilterPodani submission;
    const AnsiString id = PodatelnaElementText(rest, "ID");
    // One invalid number rejects the whole answer: the submissions already read are dropped too,
    // and the caller gets only the error.
    if (!ReadSubmissionId(id, submission.ID)) {
      error = "iPodatelna vrátila podání s neplatným ID ["_cp + id + "].";
      return {};
    }
    submission.CP = PodatelnaElementText(rest, "CP");
    submission.Predmet = PodatelnaElementText(rest, "Predmet");
    submission.ID_PodaniStav = PodatelnaElementText(rest, "ID_PodaniStav");
    submission.DatumPrevzeti = PodatelnaElementText(rest, "DatumPrevzeti");
    submission.DuvodOdmitnuti = RefusalReason(PodatelnaElementText(rest, "DuvodOdmitnuti"));
    submissions.push_back(std::move(submission));
    // The refusal's reason is taken as the last element of a record. Without its closing tag the
    // rest becomes empty and the loop ends.
    rest = AfterFirst(rest, "</DuvodOdmitnuti>");
  }
  return submissions;
}

std::vector<TTypPodani> PodaniTyp_Filter(TPodatelna& podatelna, AnsiString& error) {
  TSoapLines body;
  TSoapLines header;
  BeginSoapRequest(body, header, "PodaniTyp_Filter");
  body.push_back(OperationOpening("PodaniTyp_Filter", true));
  EndSoapRequest(body);
  const AnsiString response = CallIPodatelna(podatelna, body, header, error);
  if (!error.empty()) return {};
  return ReadPodaniTypRecords(response);
}

std::uint32_t Podani_New(TPodatelna& podatelna, const AnsiString& subject, const AnsiString& typeKey,
                         AnsiString& error) {
  // The list of types is fetched anew for each submission, since the service wants the type's
  // number while the caller knows only its key.
  const std::vector<TTypPodani> types = PodaniTyp_Filter(podatelna, error);
  if (!error.empty()) return 0;
  // A key that no type carries leaves 0, which is sent as it is; among types with the same key the
  // last one wins.
  std::int32_t typeId = 0;
  for (const TTypPodani& type : types)
    if (type.Key == typeKey) typeId = type.ID;
  const AnsiString response = CallOperation(
      podatelna, "Podani_New",
      {ChildLine("Predmet", SoapValue(subject)), ChildLine("ID_PodaniTyp", std::to_string(typeId))}, error);
  if (!error.empty()) return 0;
  return NumberAfterFirstId(response);
}

std::uint32_t Dokument_New_Podani(TPodatelna& podatelna, std::uint32_t submission, const AnsiString& displayName,
                                  const AnsiString& contentKind, const AnsiString& base64, const AnsiString& documentType,
                                  AnsiString& error) {
  // Kept in a local so that showing and hiding reach the same display, whatever happens to the
  // client's pointer during the call. Hiding comes before the error test and so also follows a
  // failed call.
  TPodatelnaProgress* progress = podatelna.Progress;
  if (progress) progress->ProgressBarShow();
  const AnsiString response = CallOperation(
      podatelna, "Dokument_New_Podani",
      {ChildLine("ID_Podani", std::to_string(submission)), ChildLine("DisplayName", SoapValue(displayName)),
       ChildLine("Obsah", SoapValue(contentKind)), ChildLine("ObsahBase64", base64),
       ChildLine("ID_DokumentTyp", SoapValue(documentType))},
      error);
  if (progress) progress->ProgressBarHide();
  if (!error.empty()) return 0;
  return NumberAfterFirstId(response);
}

AnsiString Podani_View_Stav(TPodatelna& podatelna, std::uint32_t submission, AnsiString& error) {
  const AnsiString response =
      CallOperation(podatelna, "Podani_View_Stav", {ChildLine("ID", std::to_string(submission))}, error);
  return error.empty() ? PodatelnaElementText(response, "ID_PodaniStav") : AnsiString();
}

AnsiString Podani_Edit_Odeslano(TPodatelna& podatelna, std::uint32_t submission, AnsiString& error) {
  const AnsiString response =
      CallOperation(podatelna, "Podani_Edit_Odeslano", {ChildLine("ID", std::to_string(submission))}, error);
  return error.empty() ? PodatelnaElementText(response, "ToSignPart") : AnsiString();
}

// Only the submission's number varies; the other filter elements are sent empty or with a fixed
// date.
std::vector<TFilterPodani> Podani_Filter_Podatelna(TPodatelna& podatelna, std::uint32_t submission, AnsiString& error) {
  const AnsiString response = CallOperation(podatelna, "Podani_Filter_Podatelna",
                                            {"      <ID_PodaniStav></ID_PodaniStav>", "      <Key_PodaniTyp></Key_PodaniTyp>",
                                             "      <From_DatumPoriz>0001-01-01T00:00:00</From_DatumPoriz>",
                                             "      <To_DatumPoriz>0001-01-01T00:00:00</To_DatumPoriz>",
                                             ChildLine("ID", std::to_string(submission))},
                                            error);
  if (!error.empty()) return {};
  return ReadFilterPodaniRecords(response, error);
}

void Podani_Edit_Podepsano(TPodatelna& podatelna, std::uint32_t submission, const AnsiString& signature,
                           AnsiString& error) {
  // The answer's text is not used: an empty error is the only sign of success.
  CallOperation(podatelna, "Podani_Edit_Podepsano",
                {ChildLine("ID", std::to_string(submission)), ChildLine("SignPart", SoapValue(signature))}, error);
}

// Decodes a list of decimal numbers separated by commas, one byte for each. "60,63" gives "<?". An
// empty element gives a zero byte, so even an empty text would yield one byte; SignToSignPart
// turns that case away beforehand.
std::string ToSignPartBytes(const AnsiString& toSignPart) {
  std::string bytes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = toSignPart.find(',', start);
    const AnsiString element = toSignPart.substr(start, comma == AnsiString::npos ? AnsiString::npos : comma - start);
    // strtol reads blanks, a sign and the digits, and stops at the first other character.
    bytes.push_back(char(std::strtol(element.c_str(), nullptr, 10) & 0xFF));
    if (comma == AnsiString::npos) break;
    start = comma + 1;
  }
  return bytes;
}

// Returns true only with a signature that is not empty. Nothing to sign, no signer, more than 1
// MiB after decoding and a user who declined all give false without a message, so telling the user
// is left to the caller.
bool SignToSignPart(TPodatelna& podatelna, const AnsiString& toSignPart, AnsiString& signature) {
  signature.clear();
  if (toSignPart.empty() || !podatelna.SignContent) return false;
  const std::string bytes = ToSignPartBytes(toSignPart);
  if (bytes.size() > kToSignPartLimit) return false;
  const std::optional<AnsiString> signed_ = podatelna.SignContent(bytes);
  if (!signed_) return false;
  signature = *signed_;
  return !signature.empty();
}

bool SendAttachment(TPodatelna& podatelna, TKXFile& file, std::uint32_t submission) {
  // An empty file counts as done: nothing is sent and the caller can go on.
  if (file.IsEmpty()) return true;
  const AnsiString base64 = EncodeBase64(&file, 80);
  const AnsiString name = file.FileName();
  AnsiString error;
  // Success is judged by the document's number, so an answer without one fails too, and the
  // message then has no reason in it. The name is converted to UTF-8 for the request only; the
  // message box takes it as it is.
  if (Dokument_New_Podani(podatelna, submission, cp1250::ToUtf8(name), AttachmentContentKind(name), base64, "Priloha",
                          error) != 0)
    return true;
  ShowMessageBox("Nepodařilo se odeslat přílohu č. ["_cp + name + "].\n\n" + error, "iPodatelna", MB_ICONINFORMATION);
  return false;
}
