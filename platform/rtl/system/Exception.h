/*
 * Lets the program's errors be caught as std::exception while they carry a replaceable message;
 * what() hands out the stored code page 1250 bytes unconverted, so its pointer must not be kept
 * past SetMessage.
 */
#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <exception>

// The platform's exception: a message (code page 1250) and a help context.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiText message, int helpContext = 0) : message_(message), helpContext_(helpContext) {}

  const AnsiString& Message() const { return message_; }
  void SetMessage(AnsiString message) { message_ = std::move(message); }
  int HelpContext() const { return helpContext_; }

  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
  int helpContext_;
};
