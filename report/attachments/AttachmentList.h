#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <span>

class TKXDataObject;
class TKXList;

// What the list of attachments (the page "Podklady a přílohy") shows of each attachment and of
// all of them together.

// The recommended most of all attachments' embedded pictures together (8 MiB); more is shown
// as a full indicator and accepted.
inline constexpr std::uint64_t kRecommendedAttachmentsSize = 8'388'608;

// The bytes of "Soubor1" to "Soubor8" of every page of every attachment, leaving out Word,
// Excel and PDF pages.
std::uint64_t AttachmentsSize(const TKXList& attachments);

// The texts and images of one line.
struct TAttachmentLine {
  // "1.", "2.", ... by the 0-based position.
  AnsiString caption;
  // 3 for a supporting document, else -1; the state image 4 for an attachment of the report.
  int image = -1;
  int stateImage = -1;
  AnsiString name;
  // The page count, shown only for attachments of the report; once the line was edited, only
  // when it is not 0. The stored count is never changed by showing it.
  AnsiString pages;
  // "ano" when the attachment has pages, "ne" otherwise.
  AnsiString electronic;
};
TAttachmentLine AttachmentLine(TKXDataObject& attachment, int position, bool edited);
// After the attachment's window was edited: an attachment not used for the report counts no
// pages ("Počet stran" becomes 0).
void ForgetPagesOfUnusedAttachment(TKXDataObject& attachment);

// The titles the attachment window offers for an attachment's name, by image index.
struct TAttachmentTitle {
  const char* menuText;
  const char* title;
  // Listed under "Nabývací titul...".
  bool acquisition;
};
std::span<const TAttachmentTitle> AttachmentTitles();
// The title that makes an attachment the energy performance certificate.
inline constexpr int kEnergyCertificateTitle = 13;
