#pragma once

#include "platform/rtl/system/Exception.h"

// A picture that cannot be read, converted or written.
class EPictureError : public Exception {
 public:
  using Exception::Exception;
};
