#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/StructuredException.h"

// The library's exception: a Czech message, or the system's text for a failed file
// operation.
class EKXException : public Exception {
 public:
  explicit EKXException(AnsiText message) : Exception(message) {}
};

// Raised by the document framework when memory runs out.
class EKXLowMemoryException : public EKXException {
 public:
  using EKXException::EKXException;
};

// What failed, in the user's words, made inside the handler of a guarded block: it copies
// the fault from the current exception pointers and, when that fault is a language
// exception, keeps that exception (not owned) as the next one of the chain. The next
// exception is valid only while its own handling lasts.
class ENextException : public Exception {
 public:
  explicit ENextException(const TKXString& message);

  // At most 255 characters; empty for an exception made from a message.
  const AnsiString& ShortText() const { return shortText_; }
  const Exception* Next() const { return next_; }
  const EXCEPTION_RECORD& Record() const { return record_; }
  const CONTEXT& Context() const { return context_; }

 private:
  AnsiString shortText_;
  const Exception* next_ = nullptr;
  EXCEPTION_RECORD record_{};
  CONTEXT context_{};
};
