#pragma once

#include "platform/net/HttpsClient.h"

// Whether the transfer ended because its time (HttpsRequest::timeoutSeconds) ran out, which a
// caller may answer by trying again, unlike a refused connection or a broken certificate.
bool IsHttpsTimeout(const ENetError& error);
