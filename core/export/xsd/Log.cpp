/*
 * Keeps one message and one terminate flag in a single object, built on first use, which the
 * static methods reach through Instance.
 */
#include "core/export/xsd/Log.h"

namespace XSD {

Log& Log::Instance() {
  static Log log;
  return log;
}

void Log::ClearMessage() { Instance().message.clear(); }

void Log::ReInit() {
  Instance().message.clear();
  Instance().terminate = false;
}

bool Log::IsEmpty() { return Instance().message.empty(); }

void Log::SetTerminate(bool terminate) { Instance().terminate = terminate; }

bool Log::IsTerminate() { return Instance().terminate; }

const char* Log::GetMessage() { return Instance()._GetMessage(); }

void Log::_SetMessage(const char* text, Maintainance mode) {
  // Copied first, so that a text taken from GetMessage stays intact while the message it points
  // into changes.
  const std::string given = text ? text : "";
  std::string& message = Instance().message;
  switch (mode) {
    case Insert:
      message.insert(0, given);
      break;
    case Append:
      message += given;
      break;
    default:
      message = given;
      break;
  }
}

}  // namespace XSD
