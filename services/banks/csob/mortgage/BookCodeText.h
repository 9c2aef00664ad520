#pragma once

#include "services/banks/BookCodeFile.h"

#include <string>
#include <string_view>
#include <vector>

// The rows of a code book from tab-separated UTF-8 text, one row a line: the code, then the
// code text, name, third and fourth texts (missing texts at the end are empty). Empty lines and
// lines starting with "#" are skipped. False with a message naming the line for a code that is
// not a whole number or a line of more than five fields.
bool BookCodeRowsFromText(std::string_view text, std::vector<BookCodeRow>& rows, std::string& error);
