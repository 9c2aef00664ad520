#pragma once

#include "core/text/KXString.h"

#include <cstdint>

// A URL split into the parts the program's web clients need. The host is the one every URL
// parser sees: the authority ends at the first "/", "?" or "#", and only an "@" inside it
// (the last one) ends the user part, so "http://host/path@x" has the host "host" and no user.
class TURL {
 public:
  TURL();

  // Stores the text and splits it; never fails, missing parts stay empty.
  void SetURL(const TKXString& text);

  TKXString URL;
  TKXString Scheme;
  TKXString User;
  TKXString Password;
  TKXString Host;
  // -1 when absent or not a number.
  std::int32_t Port;
  // "/" and the text after the host up to "?".
  TKXString Path;
  // The path up to its last "/", empty when the path has only its leading one.
  TKXString Folder;
  TKXString File;
  TKXString Query;
  TKXString Fragment;
};
