#include "appraisal/document/records/AttachmentRecords.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"

namespace {

constexpr char kSendToIPodatelna[] = "Odeslat na iPodatelnu";

// Row: code, filing, send button, its caption. Only the iPodatelna bank shows the send button,
// and of its methodologies only 21 files the attachments.
constexpr MethodologyFilingRow kFilingRows[] = {
    {1, 0, 0, ""},
    {2, 0, 1, kSendToIPodatelna},
    {21, 1, 1, kSendToIPodatelna},
    {3, 0, 0, ""},
    {4, 0, 0, ""},
    {5, 0, 0, ""},
    {6, 0, 0, ""},
    {7, 0, 0, ""},
    {8, 0, 0, ""},
    {100, 0, 0, ""},
    {101, 0, 0, ""},
    {102, 0, 0, ""},
    {104, 0, 0, ""},
    {105, 0, 0, ""},
    {900, 0, 0, ""},
    {106, 0, 0, ""},
    {107, 0, 0, ""},
    {108, 0, 0, ""},
    {999, 0, 0, ""},
};

}  // namespace

const MethodologyFilingRow* MethodologyFilingInfo(std::int16_t code) {
  return methodologytables::FindRow(kFilingRows, code, 999);
}
