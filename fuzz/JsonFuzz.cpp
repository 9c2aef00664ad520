// Web answers (exchange rates, cadastre and bank services): the JSON reader in either mode,
// then every query the program puts to an answer, over the whole tree that was read.
#include "FuzzInput.h"

#include "core/export/KXJSON.h"

namespace jsonfuzz {

void Query(const TKXJSON& json, const AnsiString& name) {
  json.GetBool(name);
  json.GetInt(name);
  json.GetDouble(name);
  json.GetString(name);
  json.GetDate(name);
  json.GetObject(name);
  if (json.GetSize(name) > 0) {
    json.GetArrayObject(name, 0);
    json.GetArrayString(name, 0);
    json.GetArrayInt(name, 0);
  }
}

void Visit(const TKXJSON& json) {
  for (int i = 0; i < json.GetCount(); ++i) {
    const TKXJSONItem* item = json.GetItem(i);
    Query(json, item->Name);
    if (item->Object) Visit(*item->Object);
    if (item->Array) Visit(*item->Array);
  }
}

TAXARO_FUZZ_ENTRY(json) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t mode = TakeSelector(bytes) & 1;
  TKXJSON json(mode);
  if (json.Parse(AnsiString(bytes))) Visit(json);
  return 0;
}

}  // namespace jsonfuzz
