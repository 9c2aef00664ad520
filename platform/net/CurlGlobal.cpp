/*
 * Guards libcurl's process-wide set-up with a once-flag.
 */
#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

void EnsureCurlGlobalInit() {
  static std::once_flag once;
  // Concurrent callers wait here until the first call finishes.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
