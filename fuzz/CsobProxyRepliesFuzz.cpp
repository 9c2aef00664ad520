// Replies of the ČSOB proxy to its three operations, as a success and as an HTTP error: a reply
// gives either its value or a failure with a code and a text for the user, never both or neither.
#include "FuzzInput.h"
#include "services/banks/csob/CsobProxy.h"

namespace csobproxyrepliesfuzz {

const char* const kCsobOperations[] = {"CreatePodani", "UploadFile", "FinalizePodani"};

TAXARO_FUZZ_ENTRY(csob_proxy_replies) {
  const std::string body(BytesOf(data, size));
  for (const char* operation : kCsobOperations) {
    for (const long status : {200L, 500L}) {
      const TCsobReply reply = ReadCsobReply(operation, status, body);
      if (reply.value && (reply.code != 0 || !reply.failure.empty())) Broken("a value that is also a failure");
      if (!reply.value && (reply.code == 0 || reply.failure.empty())) Broken("a failure without its code or text");
    }
  }
  return 0;
}

}  // namespace csobproxyrepliesfuzz
