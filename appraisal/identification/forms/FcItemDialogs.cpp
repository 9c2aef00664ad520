/*
 * Keeps the current dialog opener in one pointer that does not own it, so the opener must outlive
 * its use.
 */
#include "appraisal/identification/forms/FcItemDialogs.h"

#include <utility>

namespace {

TFcItemDialogOpener* installedFcItemDialogs = nullptr;

}  // namespace

TFcItemDialogOpener* InstallFcItemDialogOpener(TFcItemDialogOpener* opener) {
  return std::exchange(installedFcItemDialogs, opener);
}

TFcItemDialogOpener* FcItemDialogOpener() { return installedFcItemDialogs; }
