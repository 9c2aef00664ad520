#pragma once

#include <optional>

#include "platform/net/HttpsClient.h"

class TKXDataObject;

// The proxy the options "Komunikace" name with "Use Proxy": "Proxy server" and "Proxy port" (0
// when it is empty),
// with "Proxy pouzit auth" the account and the scheme of "Proxy auth schema" (2 Basic, 3 Digest,
// 4 NTLM, any other none). Nothing without "Use Proxy" or without the group.
std::optional<HttpsProxy> CommunicationProxy(TKXDataObject* communication);

// Makes that proxy the program's (SetProgramProxy), which the services use where they use the
// system's proxy settings: at start-up, when the user confirms the options, and whenever a
// service sets the proxy anew.
void ApplyCommunicationProxy(TKXDataObject* communication);
