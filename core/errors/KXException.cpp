/*
 * Builds the wrapper by copying the current fault's record and context by value, so they outlive
 * the pointers; the wrapped language exception is only pointed to.
 */
#include "core/errors/KXException.h"

ENextException::ENextException(const TKXString& message) : Exception(AnsiString(message)) {
  const EXCEPTION_POINTERS* pointers = CurrentExceptionPointers;
  if (!pointers) return;
  if (pointers->ExceptionRecord) record_ = *pointers->ExceptionRecord;
  if (pointers->ContextRecord) context_ = *pointers->ContextRecord;
  if (record_.ExceptionCode == kLanguageExceptionCode && record_.NumberParameters > 1)
    next_ = reinterpret_cast<const Exception*>(record_.ExceptionInformation[1]);
}
