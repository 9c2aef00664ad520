#include "RegexMatch.h"

#include <boost/regex.hpp>

#include <locale>
#include <stdexcept>

bool RegexMatch(const char* pattern, const char* text) {
  try {
    boost::regex expression;
    expression.imbue(std::locale::classic());
    expression.assign(pattern ? pattern : "", boost::regex::perl);
    return boost::regex_match(text ? text : "", expression);
  } catch (const std::runtime_error&) {
    return false;
  }
}
