#pragma once

#include <string>
#include <utility>
#include <vector>

// A ZIP archive of the named entries in their order, compressed, made with libzip for the
// tests of the readers of archives.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries);
