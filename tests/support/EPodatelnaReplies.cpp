/*
 * Answers SOAP requests with canned XML: the action cut from a request's header picks the reply,
 * and one helper wraps every reply in the same envelope. Nothing is remembered between requests,
 * so a status query gets its rejection even when no entry was sent before.
 */
#include "tests/support/EPodatelnaReplies.h"

namespace epodatelnareply {

std::string Action(const LocalHttpsServer::Request& request) {
  const std::string action = request.Header("SOAPAction");
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole value is returned.
  return action.substr(action.rfind('/') + 1);
}

LocalHttpsServer::Page Reply(const std::string& element, const std::string& body, int status) {
  // The body goes in unescaped, so callers pass well-formed XML.
  return {"<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
          "<soap:Body><ns:" +
              element + " xmlns:ns=\"urn:x\"><responseBody>" + body + "</responseBody></ns:" + element +
              "></soap:Body></soap:Envelope>",
          status, "text/xml"};
}

LocalHttpsServer::Page Accepting(const std::string& action, const std::string& finishedStatus,
                                 const std::string& rejectionReason) {
  if (action == "appraisalEntryInput") return Reply("AppraisalEntryResponse", "<entryId>E-77</entryId>");
  if (action == "attachmentEntryInput")
    return Reply("AttachmentEntryResponse", "<responseStatus><successful>true</successful></responseStatus>");
  if (action == "appraisalEntryFinishedInput")
    return Reply("AppraisalEntryFinishedResponse", "<appraisalStatus>" + finishedStatus + "</appraisalStatus>");
  // Any other action, even an empty one, ends here as a status query.
  return Reply("AppraisalStatusResponse", "<appraisalStatus>REJECTED</appraisalStatus><appraisalStatusReason>" +
                                              rejectionReason + "</appraisalStatusReason>");
}

}  // namespace epodatelnareply
