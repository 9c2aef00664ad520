/*
 * Orders registry reports, asks for their state and price, and downloads them over the web
 * service. Each operation clears message, builds a request and sends it through
 * PostWsdpReportRequest; a null reply means message already holds the reason. A reply must then
 * pass CheckResult and have a non-empty report list before its fields are read, which FetchReport
 * tests itself and the others leave to ReadReportReply. The id that an order returns is what the
 * state, price and download calls take.
 */
#include "services/cadastre/Katastr.h"

#include "core/codecs/Base64.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* kReportPath = "/ws/wsdp/3.1/sestavy";
// The layout of the title-deed extract in XML that the order asks for.
constexpr const char* kLvExtractVersion = "3.0";
constexpr const char* kServiceRootPath = "/ws/wsdp/3.1/";
constexpr const char* kReportResult = "/Envelope/Body/GenerujSestavuResponse/vysledek";
constexpr const char* kReportList = "/Envelope/Body/GenerujSestavuResponse/reportList";
// One past the last index of the eight state texts (0 to 7), so it cannot collide with a real
// state.
constexpr char kNoReportState = 8;

const char* const kReportCallFailed = "Volání funkce dálkového přístupu do katastru skončilo s chybou: "_cp;
const char* const kReportNothingFound = "Nepodařilo se najít odpovídající záznam."_cp;

// Positions count from 1, as in XPath: index 1 with "id" gives the list path followed by
// "/report[1]/id".
std::string ReportItem(int index, const char* field) {
  return std::string(kReportList) + "/report[" + std::to_string(index) + "]/" + field;
}

TWsdpRequest ReportRequest(const char* element) { return TWsdpRequest{kWsdpReportNamespace, element, {}}; }

AnsiString ReportListLead(const TKXString& reportId) {
  return "Sestavu s identifikátorem "_cp + AnsiString(reportId) + " se nepodařilo nalézt v seznamu sestav.\r\n\r\n"_cp;
}

// The code of a state text of the service; 8 for any other text.
char ReportStateCode(const AnsiString& state) {
  // The position in this table is the code returned to callers: "čeká" is 0, "zpracován" 3,
  // "zrušen" 7. Reordering or inserting texts changes the meaning of codes, and a ninth text would
  // take the value of kNoReportState.
  static const char* const states[] = {"čeká"_cp,      "vytváří se"_cp,          "podepisuje se"_cp,
                                       "zpracován"_cp, "chyba při vytváření"_cp, "chyba při zpracování"_cp,
                                       "zaúčtován"_cp, "zrušen"_cp};
  for (char code = 0; code < char(std::size(states)); ++code)
    if (state == states[int(code)]) return code;
  return kNoReportState;
}

// Step 5 of every report operation: the check, the list, then what the operation reads. False
// with message = lead + the reason when any of them fails.
template <class Read>
bool ReadReportReply(TFKatastr& module, const TWsdpReply& reply, const AnsiString& lead, AnsiString& message,
                     Read read) {
  // An exception from the check or from read ends here as a plain false, with the lead alone as
  // message. CheckResult fills check only for code 392, so after other refusals the lead also
  // stands alone. When the check fails or the list is empty, read is not called and the caller's
  // variables keep their initial values.
  try {
    AnsiString check;
    if (!module.CheckResult(reply, kReportResult, check)) {
      message = lead + check;
      return false;
    }
    const int count = reply.ChildCount(kReportList);
    if (count == 0) {
      message = lead + kReportNothingFound;
      return false;
    }
    read(count);
    return true;
  } catch (const std::exception&) {
    message = lead;
    return false;
  }
}

}  // namespace

std::unique_ptr<TWsdpReply> TFKatastr::PostWsdpReportRequest(const TWsdpRequest& request, const std::string& path,
                                                             AnsiString& message) {
  // Declared outside the try so that the handler can still see the body of a refused answer.
  HttpsAnswer answer;
  try {
    const TWsdpLogin login = BuildWsdpReportSecurityHeader();
    // Thrown inside the try so that a missing login takes the same path as a network failure: no
    // body has arrived yet, so the handler uses the text of the exception.
    if (login.user.empty() || login.password.empty()) throw ENetError(kWsdpLoginMissing);
    const std::string envelope = BuildWsdpEnvelope(request, login);
    answer = PostWsdp(path, std::string(kWsdpReportNamespace) + "#", envelope);
    // A status such as 500 throws after answer is filled, so a SOAP fault in its body can still be
    // read below. A 2xx body that fails to parse reaches the handler the same way.
    if (answer.status < 200 || answer.status > 299)
      throw ENetError(CzechHttpStatusText(answer.status));
    return std::make_unique<TWsdpReply>(answer.body);
  } catch (const std::exception& error) {
    message = kReportCallFailed;
    if (!answer.body.empty()) {
      // The service tells what went wrong in a SOAP fault.
      AnsiString code;
      AnsiString text;
      // The body need not be a readable fault. A second failure is swallowed here so that the
      // caller still gets a message and a null reply, with the code and text left blank if they
      // could not be read.
      try {
        const TWsdpReply fault(answer.body);
        code = fault.Text("/Envelope/Body/Fault/faultcode");
        text = fault.Text("/Envelope/Body/Fault/faultstring");
      } catch (const std::exception&) {
      }
      message += "\r\n\r\nChybový kód: "_cp + code + "\r\n\r\nChybová hláška: "_cp + text;
    } else {
      message += CzechNetFailureText(error) + ". \r\n\r\n" +
                 "Služba katastru nemovitostí může být dočasně nedostupná nebo může být problém s Vaším "
                 "internetovým připojením."_cp;
    }
    return nullptr;
  }
}

TKXString TFKatastr::OrderLvReport(int areaCode, int lvNumber, char format, AnsiString& message,
                                   TKXString* xmlReportId) {
  message.clear();
  TWsdpRequest request = ReportRequest("GenerujLVZjednoduseneRequest");
  request.parameters = {{"m:katastrUzemiKod", std::to_string(areaCode)}, {"m:lvCislo", std::to_string(lvNumber)}};
  // Indexed by format: 0 is XML, 1 PDF, 2 PDF with the XML attached, 3 HTML. Any other value sends
  // no format parameter at all.
  static const char* const formats[] = {"xml", "pdf", "pdf", "html"};
  if (format >= 0 && format <= 3) request.parameters.push_back({"m:format", formats[int(format)]});
  // Without a version the service sends its newest layout: an order of the XML names the one the
  // extract reader reads.
  if (format == 0 || format == 2) request.parameters.push_back({"m:verze", kLvExtractVersion});
  if (format == 2) request.parameters.push_back({"m:pripojitXML", "a"});
  const std::unique_ptr<TWsdpReply> reply = PostWsdpReportRequest(request, kReportPath, message);
  if (!reply) return {};
  const AnsiString lead = "List vlastnictví číslo "_cp + std::to_string(lvNumber) + " v k.ú. "_cp +
                          std::to_string(areaCode) + " se nepodařilo nalézt v katastru nemovitostí.\r\n\r\n"_cp;
  AnsiString result;
  ReadReportReply(*this, *reply, lead, message, [&](int count) {
    AnsiString lastXml;
    for (int i = 1; i <= count; ++i) {
      const AnsiString id = reply->Text(ReportItem(i, "id"));
      const AnsiString kind = reply->Text(ReportItem(i, "format"));
      // For format 2 with a PDF "A" and an XML "B", the result is "A" and *xmlReportId becomes
      // "B". With an XML "B" alone, result stays empty in the loop and takes "B" afterwards. Among
      // several of one kind the last listed wins.
      if (kind == "xml") {
        if (xmlReportId) *xmlReportId = id;
        lastXml = id;
      } else if (kind == "html" || kind == "pdf") {
        result = id;
      }
    }
    // An order of XML alone answers with its XML report, also when the service lists two.
    if (result.empty()) result = lastXml;
  });
  return result;
}

// Returns the id of the first report listed, or an empty string with message set when the call,
// the check or the list fails.
TKXString TFKatastr::OrderDeedOutput(AnsiString& message, TKXString deedId) {
  message.clear();
  TWsdpRequest request = ReportRequest("GenerujVystupZeSbirkyListinRequest");
  request.parameters = {{"m:listinaId", AnsiString(deedId)}};
  const std::unique_ptr<TWsdpReply> reply = PostWsdpReportRequest(request, kServiceRootPath, message);
  if (!reply) return {};
  AnsiString result;
  ReadReportReply(*this, *reply, "Listinu se nepodařilo nalézt v katastru nemovitostí.\r\n\r\n"_cp, message,
                  [&](int) { result = reply->Text(ReportItem(1, "id")); });
  return result;
}

// The value 8 covers both a failed request and an unknown state text. Message tells them apart: it
// is filled on failure and stays empty when a reply was read but its text is not in the table.
char TFKatastr::ReportState(AnsiString& message, TKXString reportId) {
  message.clear();
  TWsdpRequest request = ReportRequest("SeznamSestavRequest");
  request.parameters = {{"m:idSestavy", AnsiString(reportId)}};
  const std::unique_ptr<TWsdpReply> reply = PostWsdpReportRequest(request, kServiceRootPath, message);
  if (!reply) return kNoReportState;
  char state = kNoReportState;
  ReadReportReply(*this, *reply, ReportListLead(reportId), message,
                  [&](int) { state = ReportStateCode(reply->Text(ReportItem(1, "stav"))); });
  return state;
}

double TFKatastr::ReportPrice(AnsiString& message, TKXString reportId) {
  message.clear();
  TWsdpRequest request = ReportRequest("SeznamSestavRequest");
  request.parameters = {{"m:idSestavy", AnsiString(reportId)}};
  const std::unique_ptr<TWsdpReply> reply = PostWsdpReportRequest(request, kServiceRootPath, message);
  // NaN stands for no price, so that zero remains a possible price. It never compares equal, even
  // to itself, so callers have to test it with std::isnan.
  double price = std::numeric_limits<double>::quiet_NaN();
  if (!reply) return price;
  ReadReportReply(*this, *reply, ReportListLead(reportId), message,
                  [&](int) { price = reply->Float(ReportItem(1, "cena")); });
  return price;
}

bool TFKatastr::FetchReport(TMemoryStream* target, AnsiString& message, TKXString reportId) {
  message.clear();
  TWsdpRequest request = ReportRequest("VratSestavuRequest");
  request.parameters = {{"m:idSestavy", AnsiString(reportId)}};
  const std::unique_ptr<TWsdpReply> reply = PostWsdpReportRequest(request, kReportPath, message);
  if (!reply) return false;
  const AnsiString subject = "Sestavu s identifikátorem "_cp + AnsiString(reportId);
  AnsiString check;
  try {
    // The same two tests as in ReadReportReply, in the same order, but with separate texts: [1]
    // marks a refused check, [2] an exception, whose own text is kept here.
    if (!CheckResult(*reply, kReportResult, check)) {
      message = subject + " se nepodařilo nalézt v seznamu sestav [1].\r\n\r\n"_cp + check;
      return false;
    }
    if (reply->ChildCount(kReportList) == 0) {
      message = ReportListLead(reportId) + kReportNothingFound;
      return false;
    }
    // The report travels as Base64 text inside the XML; it is copied to a temporary stream and
    // decoded into target, which the caller supplies. Rely on target only when true is returned,
    // since a failure can come during decoding.
    const std::string content = reply->RawText(ReportItem(1, "souborSestavy"));
    TMemoryStream encoded;
    encoded.Write(content.data(), content.size());
    DecodeBase64(&encoded, target);
    return true;
  } catch (const std::exception& error) {
    message = subject + " se nepodařilo nalézt v seznamu sestav [2].\r\n\r\n"_cp + error.what();
    return false;
  }
}
