/*
 * Reads a text value from the Windows registry and expands %NAME% references in a text. The two
 * functions are independent and keep no state between calls.
 */
#include "SystemServices.h"

#include "core/system/KXRegistry.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kExpansionBuffer = 2048;

}  // namespace

TKXString ReadRegistryString(HKEY root, const TKXString& subKey, const TKXString& valueName) {
  const char* path = subKey.c_str();
  // The pointer moves inside subKey's own buffer, so "\Software" opens as "Software"; a second
  // backslash would stay.
  if (*path == '\\') ++path;
  TKXRegistry key;
  key.SetAccess(TKXRegistry::kAccessRead);
  if (!key.OpenKey(root, TKXString(path), false)) return TKXString();
  TKXString text;
  key.ReadString(valueName.c_str(), text, TKXString());
  key.CloseKey();
  return text;
}

void ExpandEnvironment(TKXString& text) {
  const std::string source(text.c_str());
  std::string expanded;
  for (std::size_t at = 0; at < source.size();) {
    const std::size_t open = source.find('%', at);
    const std::size_t close = open == std::string::npos ? std::string::npos : source.find('%', open + 1);
    // A percent sign without a partner ends the scan, so "100%" comes through unchanged.
    if (close == std::string::npos) {
      expanded += source.substr(at);
      break;
    }
    expanded += source.substr(at, open - at);
    const std::string name = source.substr(open + 1, close - open - 1);
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value) {
      expanded += value;
      at = close + 1;
    } else {
      // An unknown name stays, and its closing sign may open the next one.
      expanded += source.substr(open, close - open);
      // Scanning resumes on the closing sign: with A unknown and B set to x, "%A%B%" becomes
      // "%Ax".
      at = close;
    }
  }
  if (expanded.size() >= kExpansionBuffer) expanded.resize(kExpansionBuffer - 1);
  text = TKXString(expanded.c_str());
}
