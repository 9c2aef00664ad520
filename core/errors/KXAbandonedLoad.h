#pragma once

#include "core/errors/KXException.h"

// Raised by a reader that has already told the user why the file cannot be opened: the
// document framework drops the document without a message of its own.
class EKXAbandonedLoad : public EKXException {
 public:
  using EKXException::EKXException;
};
