#pragma once

#include "tests/support/LocalHttpsServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// Replies of the cadastre's remote-access service, written from the element paths its clients
// read. Element names go out with the prefix "ns2:" of the service's namespace, texts escaped.
namespace wsdpreply {

// <ns2:name>escaped text</ns2:name>
std::string Text(const std::string& name, const std::string& text);
// <ns2:name>children</ns2:name> (children already markup)
std::string Element(const std::string& name, const std::string& children);

struct Message {
  std::string kod;
  std::string uroven = "INFORMACE";
  std::string text = "OK";
};
// "vysledek" with one "zprava" per message.
std::string Result(const std::vector<Message>& messages);

// A whole envelope: the response element in the namespace with the result and the list element
// holding the items (each an element's markup); an empty list name leaves the list out.
std::string Reply(const std::string& responseElement, const std::string& methodNamespace,
                  const std::vector<Message>& messages, const std::string& listElement,
                  const std::vector<std::string>& items);
// A search reply ("urn:cz:gov:cuzk:iskn:types:wsdp:vyhledat:3.1") with kod "0".
std::string Search(const std::string& responseElement, const std::string& listElement,
                   const std::vector<std::string>& items);
// A report reply "GenerujSestavuResponse" with kod "0" and the reports' markup in "reportList".
std::string Report(const std::vector<std::string>& reports);
// A SOAP fault with its code and text.
std::string Fault(const std::string& faultCode, const std::string& faultString);

}  // namespace wsdpreply

// The cadastre's service on the loopback address: it answers each posted request by the name of
// its request element ("NajdiParceluRequest"), and serves the shared login at "/login" to the one
// account it knows (HTTP basic authentication), counting the requests there.
class WsdpTestServer {
 public:
  WsdpTestServer();
  WsdpTestServer(const WsdpTestServer&) = delete;
  WsdpTestServer& operator=(const WsdpTestServer&) = delete;

  bool Running() const { return server_.Running(); }
  std::string CaFile() const { return server_.CaFile(); }
  // "https://127.0.0.1:<port>", also the root of the registry's REST interface.
  std::string ServerUrl() const { return server_.Url(""); }
  std::string CredentialsUrl() const { return server_.Url("/login"); }

  // The answer to requests with that request element; 500 and a fault for any other.
  void Answer(const std::string& requestElement, const std::string& body, int status = 200);
  // The answer to requests with that request element whose body holds the text; these go before
  // the answers of Answer, the first one added first.
  void AnswerWhen(const std::string& requestElement, const std::string& bodyHolds, const std::string& body);
  void ClearConditionalAnswers();
  // The account that may fetch the login, and the body served to it.
  void SetCredentials(const std::string& user, const std::string& password, const std::string& body);
  // A status for the login address instead of the login (500: unreachable in effect).
  void FailCredentials(int status);
  int CredentialHits() const;

  // The REST interface: GET "/api/v1/Jednotky/<unitId>" with the header "ApiKey" holding the key
  // answers the unit's body (JSON); a wrong key gets 401, an unknown unit 404.
  void SetRestApiKey(const std::string& key);
  void AnswerUnit(const std::string& unitId, const std::string& body, int status = 200);

  std::vector<LocalHttpsServer::Request> Requests() const { return server_.Requests(); }
  // The bodies of the posted requests, in order.
  std::vector<std::string> Posted() const;
  void ClearRequests() { server_.ClearRequests(); }

 private:
  LocalHttpsServer::Page Respond(const LocalHttpsServer::Request& request);

  LocalHttpsServer server_;
  mutable std::mutex mutex_;
  std::map<std::string, LocalHttpsServer::Page> answers_;
  struct ConditionalAnswer {
    std::string requestElement;
    std::string bodyHolds;
    std::string body;
  };
  std::vector<ConditionalAnswer> conditionalAnswers_;
  std::map<std::string, LocalHttpsServer::Page> units_;
  std::string restApiKey_;
  std::string credentialsAuthorization_;
  std::string credentialsBody_;
  int credentialsFailure_ = 0;
  int credentialHits_ = 0;
};
