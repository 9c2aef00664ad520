/*
 * Cuts out one "&" only: "Sa&ve" gives "Save", "A&&B" gives "A&B".
 */
#include "report/texts/StripAccelerator.h"

AnsiString StripAccelerator(const AnsiString& caption) {
  const auto amp = caption.find('&');
  if (amp == AnsiString::npos) return caption;
  return caption.substr(0, amp) + caption.substr(amp + 1);
}
