#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>

// Paths inside the program are code page 1250 and may carry "\" from stored files; the
// file system takes UTF-8 with "/". These convert at that edge.
std::string NativePath(const AnsiString& path);
AnsiString FromNativePath(const std::string& native);

// A folder's native path without the "/" that may end it ("/" itself stays).
std::string NativeFolderWithoutTrailingSlashes(std::string folder);
// The folder that holds a native path: "/" for a path just below the root, "." for a bare name.
std::string NativeParentFolder(const std::string& path);
