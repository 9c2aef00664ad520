#pragma once

#include "platform/rtl/system/Exception.h"

// Raised when a text is not the number asked for, or a format does not match its arguments.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
