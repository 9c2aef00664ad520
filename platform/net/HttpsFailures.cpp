#include "platform/net/HttpsFailures.h"

#include <curl/curl.h>

bool IsHttpsTimeout(const ENetError& error) { return error.CurlResult() == CURLE_OPERATION_TIMEDOUT; }
