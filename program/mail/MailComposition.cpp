/*
 * Small text helpers for e-mail: they format the sender and attachment sizes and take attachment
 * lists and paths apart, without keeping any state.
 */
#include "MailComposition.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/NumberFormat.h"

AnsiString SenderLine(TKXDataObject& komunikace) {
  const AnsiString name = komunikace.GetString("Odesilatel jmeno");
  const AnsiString address = komunikace.GetString("Odesilatel email");
  return (name.empty() ? AnsiString() : name + " ") + "<" + address + ">";
}

AnsiString AttachmentSizeText(std::uint64_t bytes) {
  // The unit is chosen before rounding: 1048575 bytes still count as kB and round up to 1024 with
  // one decimal, while one byte more gives 1 MB with two.
  if (bytes < 1024) return std::to_string(bytes) + " B";
  if (bytes < 1048576) return FloatToStrF((long double)bytes / 1024, ffFixed, 8, 1) + " kB";
  return FloatToStrF((long double)bytes / 1048576, ffFixed, 8, 2) + " MB";
}

std::vector<AnsiString> SplitAttachmentList(const AnsiString& list,
                                            const std::function<bool(const AnsiString& path)>& exists) {
  std::vector<AnsiString> paths;
  if (list.empty()) return paths;
  const AnsiString terminated = list.back() == ';' ? list : list + ";";
  std::vector<AnsiString> parts;
  std::size_t start = 0;
  for (std::size_t end = terminated.find(';'); end != AnsiString::npos; end = terminated.find(';', start)) {
    parts.push_back(terminated.substr(start, end - start));
    start = end + 1;
  }
  // Empty parts count here: "a.pdf;" is one part and returns unchecked, while "a.pdf;;" makes two,
  // so its path must pass the predicate.
  if (parts.size() == 1) return parts;
  for (const AnsiString& part : parts)
    if (!part.empty() && exists(part)) paths.push_back(part);
  return paths;
}

AnsiString AttachmentName(const AnsiString& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == AnsiString::npos ? path : path.substr(slash + 1);
}
