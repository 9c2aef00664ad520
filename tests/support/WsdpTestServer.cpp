/*
 * Builds the service's SOAP replies as plain strings and picks the answer to each request that the
 * HTTPS server hands over. The reply helpers nest: Text escapes its content, Element wraps
 * finished markup, and Reply, Search and Report join these into envelopes. Tests store prepared
 * answers through the setters, and Respond looks them up, first by the request's target and then
 * by the request element found in its body. Setters and Respond take the same mutex, so an answer
 * can be changed between two requests.
 */
#include "tests/support/WsdpTestServer.h"

#include <QByteArray>

#include <regex>

namespace wsdpreply {

namespace {

// Reads the source once, byte by byte, so the entities it adds are not escaped again and UTF-8
// letters pass unchanged. Text that is already escaped would be escaped a second time. Apostrophes
// stay as they are, so the result fits only attributes in double quotes.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string Text(const std::string& name, const std::string& text) {
  return "<ns2:" + name + ">" + Escaped(text) + "</ns2:" + name + ">";
}

// The children go in unescaped, so plain text has to pass through Text first or an ampersand in it
// breaks the reply.
std::string Element(const std::string& name, const std::string& children) {
  return "<ns2:" + name + ">" + children + "</ns2:" + name + ">";
}

std::string Result(const std::vector<Message>& messages) {
  std::string result;
  for (const Message& message : messages)
    result += "<ns2:zprava kod=\"" + Escaped(message.kod) + "\" uroven=\"" + Escaped(message.uroven) + "\">" +
              Escaped(message.text) + "</ns2:zprava>";
  return Element("vysledek", result);
}

// The prefix ns2 is bound here, on the response element, so what Text and Element return has a
// namespace only inside such an envelope. The response element and the namespace are inserted
// unescaped.
std::string Reply(const std::string& responseElement, const std::string& methodNamespace,
                  const std::vector<Message>& messages, const std::string& listElement,
                  const std::vector<std::string>& items) {
  std::string list;
  // An empty list name drops the items too, while a named list without items still goes out as an
  // empty element.
  if (!listElement.empty()) {
    std::string children;
    for (const std::string& item : items) children += item;
    list = Element(listElement, children);
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Header/>"
         "<SOAP-ENV:Body><ns2:" +
         responseElement + " xmlns:ns2=\"" + methodNamespace + "\">" + Result(messages) + list + "</ns2:" +
         responseElement + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string Search(const std::string& responseElement, const std::string& listElement,
                   const std::vector<std::string>& items) {
  // The one message sets only kod; uroven and text keep their defaults "INFORMACE" and "OK".
  return Reply(responseElement, "urn:cz:gov:cuzk:iskn:types:wsdp:vyhledat:3.1", {{"0"}}, listElement, items);
}

std::string Report(const std::vector<std::string>& reports) {
  std::vector<std::string> items;
  for (const std::string& report : reports) items.push_back(Element("report", report));
  return Reply("GenerujSestavuResponse", "urn:cz:gov:cuzk:iskn:types:wsdp:sestavy:3.1", {{"0"}}, "reportList", items);
}

std::string Fault(const std::string& faultCode, const std::string& faultString) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
         "<SOAP-ENV:Fault><faultcode>" +
         Escaped(faultCode) + "</faultcode><faultstring>" + Escaped(faultString) +
         "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace wsdpreply

WsdpTestServer::WsdpTestServer() {
  // Set in the constructor's body, when the members that Respond reads already exist. The handler
  // keeps this object's address, which a copy would not update.
  server_.SetHandler([this](const LocalHttpsServer::Request& request) { return Respond(request); });
}

void WsdpTestServer::Answer(const std::string& requestElement, const std::string& body, int status) {
  std::lock_guard lock(mutex_);
  // A second answer for the same request element replaces the first.
  answers_[requestElement] = LocalHttpsServer::Page{body, status};
}

void WsdpTestServer::SetCredentials(const std::string& user, const std::string& password, const std::string& body) {
  std::lock_guard lock(mutex_);
  // Keeps the whole expected header value, so Respond only compares strings: user "a" with
  // password "b" gives "Basic YTpi".
  credentialsAuthorization_ = "Basic " + QByteArray::fromStdString(user + ":" + password).toBase64().toStdString();
  credentialsBody_ = body;
  // A new account also ends a failure set earlier, so FailCredentials has to be called after
  // SetCredentials to have an effect.
  credentialsFailure_ = 0;
}

void WsdpTestServer::FailCredentials(int status) {
  std::lock_guard lock(mutex_);
  // Zero brings the normal login check back.
  credentialsFailure_ = status;
}

void WsdpTestServer::AnswerWhen(const std::string& requestElement, const std::string& bodyHolds,
                                const std::string& body) {
  std::lock_guard lock(mutex_);
  conditionalAnswers_.push_back({requestElement, bodyHolds, body});
}

void WsdpTestServer::ClearConditionalAnswers() {
  std::lock_guard lock(mutex_);
  conditionalAnswers_.clear();
}

void WsdpTestServer::SetRestApiKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  restApiKey_ = key;
}

void WsdpTestServer::AnswerUnit(const std::string& unitId, const std::string& body, int status) {
  std::lock_guard lock(mutex_);
  units_[unitId] = LocalHttpsServer::Page{body, status, "application/json"};
}

int WsdpTestServer::CredentialHits() const {
  std::lock_guard lock(mutex_);
  return credentialHits_;
}

std::vector<std::string> WsdpTestServer::Posted() const {
  std::vector<std::string> bodies;
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  for (const LocalHttpsServer::Request& request : server_.Requests())
    if (request.line.rfind("POST ", 0) == 0) bodies.push_back(request.body);
  return bodies;
}

LocalHttpsServer::Page WsdpTestServer::Respond(const LocalHttpsServer::Request& request) {
  std::lock_guard lock(mutex_);
  if (request.target == "/login") {
    // Counted before the checks, so refused and failed logins are hits as well.
    ++credentialHits_;
    if (credentialsFailure_) return {"", credentialsFailure_};
    // Until an account is set the login is refused, even if the request's header compares equal to
    // the empty string.
    if (credentialsAuthorization_.empty() || request.Header("Authorization") != credentialsAuthorization_)
      return {"", 401};
    return {credentialsBody_, 200};
  }
  static const std::string unitsPath = "/api/v1/Jednotky/";
  if (request.target.rfind(unitsPath, 0) == 0) {
    if (restApiKey_.empty() || request.Header("ApiKey") != restApiKey_) return {"", 401};
    // The rest of the target is the key: "/api/v1/Jednotky/3001" looks up "3001". A query string
    // would become part of it and end in 404.
    const auto unit = units_.find(request.target.substr(unitsPath.size()));
    return unit != units_.end() ? unit->second : LocalHttpsServer::Page{"", 404};
  }
  // Finds the first opening tag whose name ends in "Request" and captures the name without its
  // prefix, so v:NajdiParceluRequest gives "NajdiParceluRequest". The character after the name
  // must end it, which keeps longer names from matching in part.
  static const std::regex requestElement(R"(<(?:[A-Za-z0-9_]+:)?([A-Za-z0-9_]+Request)[\s>/])");
  std::smatch match;
  if (std::regex_search(request.body, match, requestElement)) {
    // The first match in order of adding wins, so narrower conditions must be added before wider
    // ones. An empty bodyHolds fits every body.
    for (const ConditionalAnswer& answer : conditionalAnswers_)
      if (answer.requestElement == match[1].str() && request.body.find(answer.bodyHolds) != std::string::npos)
        return {answer.body, 200};
    if (const auto found = answers_.find(match[1].str()); found != answers_.end()) return found->second;
  }
  return {wsdpreply::Fault("SOAP-ENV:Client", "Unknown request"), 500};
}
