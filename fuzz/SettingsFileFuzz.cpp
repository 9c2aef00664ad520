// The settings store's file of one root key, as it is found on disk. A file that is accepted
// holds only names that the registry calls can name again, and writes a file that reads
// back to the same tree.
#include "FuzzInput.h"

#include "platform/rtl/registry/RegistryFormat.h"

namespace settingsfilefuzz {

// The registry calls take names as 0-terminated texts.
std::string_view AsCalled(const AnsiString& name) { return name.c_str(); }

void CheckNames(const reg::TRegKey& key) {
  for (const reg::TRegValue& value : key.values)
    if (key.FindValue(AsCalled(value.name)) != &value) Broken("a value cannot be named");
  for (const reg::TRegKey& subkey : key.subkeys) {
    if (key.FindSubkey(AsCalled(subkey.name)) != &subkey) Broken("a key cannot be named");
    CheckNames(subkey);
  }
}

TAXARO_FUZZ_ENTRY(settings_file) {
  reg::TRegKey root;
  if (!reg::DecodeTree(BytesOf(data, size), root)) return 0;
  CheckNames(root);
  const std::string encoded = reg::EncodeTree(root);
  reg::TRegKey reread;
  if (!reg::DecodeTree(encoded, reread) || reg::EncodeTree(reread) != encoded)
    Broken("the written file read back differently");
  return 0;
}

}  // namespace settingsfilefuzz
