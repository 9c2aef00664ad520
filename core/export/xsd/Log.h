#pragma once

#include <string>

namespace XSD {

// The validation log: what the facets of one value's restriction chain found wrong, in Czech,
// and whether the user may settle it by accepting the corrected value. One process-wide log,
// cleared before each value.
class Log {
 public:
  enum Maintainance { Insert = 0, Set = 1, Append = 2 };

  static void SetMessage(const char* text) { _SetMessage(text, Set); }
  static void AppendMessage(const char* text) { _SetMessage(text, Append); }
  static void InsertMessage(const char* text) { _SetMessage(text, Insert); }
  // Keeps the terminate flag.
  static void ClearMessage();
  // Empties the message and clears the terminate flag.
  static void ReInit();
  static bool IsEmpty();
  // True when a facet found a fault that accepting its correction does not settle.
  static void SetTerminate(bool terminate);
  static bool IsTerminate();
  // Valid until the log next changes.
  static const char* GetMessage();
  // Any other mode than Insert or Append replaces the message. A null text counts as empty.
  static void _SetMessage(const char* text, Maintainance mode);

  const char* _GetMessage() const { return message.c_str(); }

 private:
  static Log& Instance();

  std::string message;
  bool terminate = false;
};

}  // namespace XSD
