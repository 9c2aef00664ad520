#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <vector>

class TKXDataObject;

// What the composer shows, worked out without its window.

// "Odesilatel jmeno", a blank (only with a name), then "<", "Odesilatel email" and ">", from
// the group "Komunikace".
AnsiString SenderLine(TKXDataObject& komunikace);

// The size column of an attachment: "1023 B", "1,5 kB" (the program's decimal separator),
// "2,00 MB".
AnsiString AttachmentSizeText(std::uint64_t bytes);

// The paths of a ";"-separated attachment list. A list of one path gives it without a check;
// of more, only those whose files exist (as the predicate tells).
std::vector<AnsiString> SplitAttachmentList(const AnsiString& list,
                                            const std::function<bool(const AnsiString& path)>& exists);

// The file name without its folder ("\" or "/").
AnsiString AttachmentName(const AnsiString& path);
