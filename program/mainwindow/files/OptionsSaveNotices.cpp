/*
 * Decides whether a failed write of the options is shown, remembering the last text shown.
 */
#include "OptionsSaveNotices.h"

bool TOptionsSaveNotices::Tell(const AnsiString& text, TOptionsSaveOccasion occasion) {
  switch (occasion) {
    case TOptionsSaveOccasion::RecentFilesChanged:
      // The remembered text stays as it was, so a cause passed over here is still news at the next
      // confirmation.
      return false;
    case TOptionsSaveOccasion::Confirmed:
      if (text == told_) return false;
      break;
    case TOptionsSaveOccasion::ProgramEnd:
      break;
  }
  told_ = text;
  return true;
}
