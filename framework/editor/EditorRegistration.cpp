/*
 * A static flag, set before the registrations, makes repeated or nested calls return at once.
 */
#include "EditorRegistration.h"

#include "documents/KXFotoDocument.h"
#include "documents/KXTextDocument.h"

void RegisterEditorClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TKXTextDocument::RegisterClass();
  TKXFotoDocument::RegisterClass();
}
