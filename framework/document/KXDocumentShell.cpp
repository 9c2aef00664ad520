/*
 * Keeps one process-wide shell pointer; SetDocumentShell returns the old one so callers can
 * restore it.
 */
#include "KXDocumentShell.h"

namespace {
TKXDocumentShell* installedShell = nullptr;
}

TKXDocumentShell* GetDocumentShell() { return installedShell; }

TKXDocumentShell* SetDocumentShell(TKXDocumentShell* shell) {
  TKXDocumentShell* previous = installedShell;
  installedShell = shell;
  return previous;
}
