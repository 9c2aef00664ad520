#pragma once

#include "RelayArguments.h"

#include <QString>

#include <string>

// What the window tells the user, in Czech like the program: a failed transfer by the cause in
// its description ("code: text") with both paths, and the files the failure left on the
// server; the key recorded at the first connection to a server.
QString RelayFailureText(const RelayArguments& relay, const std::string& description);
// What a transfer that went through did with the copies an unfinished replace had left beside
// the remote file, from the control's words.
QString RelaySettledCopiesText(const std::string& settled);
QString RelayRecordedKeyText(const RelayArguments& relay, const std::string& sha256);
