/*
 * Keeps one process-wide function pointer that supplies the page options; it is called afresh on
 * each request, so the answer may change.
 */
#include "framework/editor/documents/TextPageOptions.h"

namespace {

TextPageOptionsSource installedTextPageOptions = nullptr;

}  // namespace

TKXDataObject* TextPageOptions() { return installedTextPageOptions ? installedTextPageOptions() : nullptr; }

TextPageOptionsSource InstallTextPageOptions(TextPageOptionsSource source) {
  TextPageOptionsSource previous = installedTextPageOptions;
  installedTextPageOptions = source;
  return previous;
}
