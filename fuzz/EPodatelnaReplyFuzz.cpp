// Replies of the building society's ePodatelna: every path the client reads, and the fault
// reader, which always leaves a message for the user.
#include "FuzzInput.h"
#include "services/banks/epodatelna/ElectronicRegistryService.h"
#include "services/banks/epodatelna/SoapReply.h"

namespace epodatelnareplyfuzz {

const char* const kEPodatelnaReplyPaths[] = {
    "/Envelope/Body/AppraisalEntryResponse/responseBody/entryId",
    "/Envelope/Body/AttachmentEntryResponse/responseBody/responseStatus/successful/",
    "/Envelope/Body/AppraisalEntryFinishedResponse/responseBody/appraisalStatus/",
    "/Envelope/Body/AppraisalStatusResponse/responseBody/appraisalStatusReason/",
    "/Envelope/Body/Fault/detail/CMSSServiceFaultInfo/errorNumber",
    "/",
    "",
};

TAXARO_FUZZ_ENTRY(epodatelna_reply) {
  const std::string text(BytesOf(data, size));
  const TSoapReply reply(text);
  for (const char* path : kEPodatelnaReplyPaths)
    if (reply.Text(path) && !reply.IsXml()) Broken("a text read from no XML");
  TElectronicRegistryService client;
  SERInfo info;
  info.Response = text;
  ReadSoapFault(client, info);
  if (info.ErrorText.IsEmpty()) Broken("a reply without a message for the user");
  return 0;
}

}  // namespace epodatelnareplyfuzz
