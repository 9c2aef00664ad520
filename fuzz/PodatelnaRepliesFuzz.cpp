// Answers of iPodatelna: the first byte chooses the reader (the types, the submissions, the
// fault, the number after "<ID>"). A submission's ID is never negative, a refusal's reason never
// longer than the service may send, and a number never above 2^31 - 1.
#include "FuzzInput.h"

#include "services/banks/csob/mortgage/efiling/PodatelnaCall.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaOperations.h"

namespace podatelnarepliesfuzz {

TAXARO_FUZZ_ENTRY(podatelna_replies) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  const AnsiString response(bytes);
  switch (selector % 4) {
    case 0:
      for (const TTypPodani& type : ReadPodaniTypRecords(response))
        if (type.ID < 0) Broken("a negative type ID");
      break;
    case 1: {
      AnsiString error;
      for (const TFilterPodani& submission : ReadFilterPodaniRecords(response, error)) {
        if (submission.ID < 0) Broken("a negative submission ID");
        if (submission.DuvodOdmitnuti.size() > 4 * 1024) Broken("a reason longer than shown");
      }
      break;
    }
    case 2:
      SoapFaultError(response);
      break;
    default: {
      std::size_t position = 1;
      if (ReadNumberAt(response, position) < 0) Broken("a negative number");
      if (position > response.size() + 1) Broken("a position past the end");
    }
  }
  return 0;
}

}  // namespace podatelnarepliesfuzz
