#pragma once

#include "core/errors/KXException.h"
#include "core/text/KXString.h"
#include "platform/rtl/system/StructuredException.h"

#include <cstdint>

// Showing faults and exceptions to the user. A guarded block stores the fault in
// CurrentExceptionPointers and asks ExceptionFilter whether its handler runs; the handler
// either wraps the fault in an ENextException and shows the chain, or shows the report.

// Answers EXCEPTION_EXECUTE_HANDLER: every fault a guarded block sees is handled there.
std::int32_t ExceptionFilter(EXCEPTION_POINTERS* pointers);

// Error box "Nastala výjimka" with the exception's message.
void ShowExceptionMessage(const Exception& exception);
// Warning box "Upozornění programu Taxaro" with the messages of the exception and of its
// next exceptions joined by " - ", the first letter in upper case.
void ShowExceptionChain(const Exception& exception);
// Error box "Nastala vyjímka" with FormatExceptionReport of the pointers.
void ShowExceptionReport(const EXCEPTION_POINTERS* pointers);

// The technical report of a fault: code, name and description when known, flags,
// addresses, parameters and registers. Missing record or context reads as zeros.
TKXString FormatExceptionReport(const EXCEPTION_POINTERS* pointers);
// The same text into a fixed buffer, safe inside a signal handler.
void FormatExceptionReport(const EXCEPTION_POINTERS* pointers, FaultText& out);

// A guarded block over a language exception: runs body; when it throws a platform
// Exception, the handler runs while that exception is still being handled, with the
// current exception pointers describing it. Other exceptions pass through.
template <class Body, class Handler>
void GuardedCall(Body&& body, Handler&& handler) {
  try {
    body();
  } catch (const Exception& exception) {
    LanguageExceptionPointers pointers(exception);
    if (ExceptionFilter(CurrentExceptionPointers = pointers.Get()) == EXCEPTION_EXECUTE_HANDLER)
      handler();
  }
}
