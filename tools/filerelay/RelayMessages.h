#pragma once

#include "RelayArguments.h"

#include <QString>

#include <string>

// What the window tells the user, in Czech like the program: a failed transfer by the cause in
// its description ("code: text") with both paths, and the files the failure left on the
// server; the key recorded at the first connection to a server.
QString RelayFailureText(const RelayArguments& relay, const std::string& description);
QString RelayRecordedKeyText(const RelayArguments& relay, const std::string& sha256);
