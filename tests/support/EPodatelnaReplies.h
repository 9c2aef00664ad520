#pragma once

#include <string>

#include "tests/support/LocalHttpsServer.h"

// The building society's e-filing service as its tests and its trial server play it on the
// loopback server: each request answered by its SOAP action.
namespace epodatelnareply {

// The request's SOAP action without its namespace path ("appraisalEntryInput").
std::string Action(const LocalHttpsServer::Request& request);

// The service's reply: the body inside the response element's "responseBody".
LocalHttpsServer::Page Reply(const std::string& element, const std::string& body, int status = 200);

// A service that takes every entry and document: the entry "E-77", every document taken, the
// entry closed with finishedStatus, and asked for its state, rejected for rejectionReason.
LocalHttpsServer::Page Accepting(const std::string& action, const std::string& finishedStatus,
                                 const std::string& rejectionReason);

}  // namespace epodatelnareply
