/*
 * Puts a local server in the proxy's place by swapping two global settings, the HTTPS transport
 * and the proxy address, for the lifetime of the object. A request passes through Answer, which
 * logs it and then picks the reply: a whole page if one is set for the operation, otherwise its
 * value wrapped in an envelope. Fakes may be nested, as each gives back the settings it found, so
 * they must be destroyed in reverse order of creation.
 */
#pragma once

// The ČSOB proxy played by the loopback HTTPS server: it answers the three operations by their
// SOAPAction with the values a test sets, as the proxy's server writes its replies, and keeps
// each call's operation and parameters.

#include "services/banks/csob/CsobProxy.h"
#include "platform/net/HttpsClient.h"
#include "tests/support/LocalHttpsServer.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace banktest {

struct TCsobProxyCall {
  std::string operation;
  std::string soapAction;
  std::string body;

  // The raw text between the parameter's tags; empty when the call lacks it.
  std::string Parameter(const std::string& name) const {
    // For "hash" holding "ab" at the start of the body, the opening tag is 6 long and the closing
    // one is found at 8, so 8 - 0 - 6 = 2 characters are returned. Escaped characters stay
    // escaped.
    const std::string open = "<" + name + ">";
    const std::size_t start = body.find(open);
    if (start == std::string::npos) return {};
    const std::size_t end = body.find("</" + name + ">", start);
    return body.substr(start + open.size(), end - start - open.size());
  }
};

class CsobProxyFake {
 public:
  // Without a running server nothing is swapped, and the destructor then restores nothing. The
  // transport is given the server's own CA file, so that its certificate is accepted.
  CsobProxyFake() {
    if (!server_.Running()) return;
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(server_.CaFile()));
    previousUrl_ = SetCsobProxyUrl(server_.Url("/Proxy/CsobProxy.dll/soap/IMyCSOBProxy"));
    server_.SetHandler([this](const LocalHttpsServer::Request& request) { return Answer(request); });
  }
  // The handler holds a pointer to this object, so it is removed before the members go.
  ~CsobProxyFake() {
    if (!server_.Running()) return;
    server_.SetHandler(nullptr);
    SetHttpsTransport(previousTransport_);
    SetCsobProxyUrl(previousUrl_);
  }
  CsobProxyFake(const CsobProxyFake&) = delete;
  CsobProxyFake& operator=(const CsobProxyFake&) = delete;

  bool Running() const { return server_.Running(); }

  // The value goes into the XML as it is, so a caller must escape markup characters itself.
  static LocalHttpsServer::Page Reply(const std::string& operation, const std::string& value) {
    return {"<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<SOAP-ENV:Body><NS1:" + operation + "Response xmlns:NS1=\"urn:MyCSOBProxy-IMyCSOBProxy\">"
            "<return xsi:type=\"xsd:string\">" + value + "</return></NS1:" + operation + "Response>"
            "</SOAP-ENV:Body></SOAP-ENV:Envelope>",
            200, "text/xml"};
  }
  static LocalHttpsServer::Page Fault(const std::string& code, const std::string& text) {
    return {"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
            "<SOAP-ENV:Fault><faultcode>" + code + "</faultcode><faultstring>" + text + "</faultstring>"
            "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
            500, "text/xml"};
  }

  // Returns a copy taken under the lock, so a test can walk it while the server handles more
  // requests.
  std::vector<TCsobProxyCall> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::string> Operations() {
    std::vector<std::string> operations;
    for (const TCsobProxyCall& call : Calls()) operations.push_back(call.operation);
    return operations;
  }

  // The value each operation returns, or the whole page it answers with.
  std::map<std::string, std::string> values{{"CreatePodani", "42"}, {"UploadFile", "true"}, {"FinalizePodani", "true"}};
  std::map<std::string, LocalHttpsServer::Page> pages;

 private:
  LocalHttpsServer::Page Answer(const LocalHttpsServer::Request& request) {
    TCsobProxyCall call{"", request.Header("SOAPAction"), request.body};
    const std::size_t hash = call.soapAction.rfind('#');
    // The header's value is in quotes: the name starts after the hash sign, and taking 2 off the
    // remaining length drops the closing quote. Without a hash sign the operation stays empty.
    if (hash != std::string::npos) call.operation = call.soapAction.substr(hash + 1, call.soapAction.size() - hash - 2);
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    const auto page = pages.find(call.operation);
    if (page != pages.end()) return page->second;
    // An operation with no value set gets an empty return, since the map's lookup creates an empty
    // entry.
    return Reply(call.operation, values[call.operation]);
  }

  LocalHttpsServer server_;
  std::shared_ptr<HttpsTransport> previousTransport_;
  AnsiString previousUrl_;
  std::mutex mutex_;
  std::vector<TCsobProxyCall> calls_;
};

}  // namespace banktest
