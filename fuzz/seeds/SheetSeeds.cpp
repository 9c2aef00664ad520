// Records as a sheet puts them on the clipboard: new records of the first registered classes,
// for their own class and for another, one cut short and one with the zeros a clipboard block
// may carry after it.
#include "SeedFolder.h"

#include "framework/controls/sheet/SheetClipboardRecord.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint32_t kClasses = 8;

std::string SeedName(const char* className) {
  std::string name;
  for (const char* c = className; *c; ++c)
    if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')) name += *c;
  return name;
}

}  // namespace

void WriteSheetSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "sheet_record");
  const std::uint32_t count = std::min(kClasses, TKXDataClass::GetRegisteredCount());
  for (std::uint32_t i = 0; i < count; ++i) {
    TKXDataClass* dataClass = TKXDataClass::GetRegisteredClass(i);
    TKXDataClassObject record(dataClass);
    const std::string bytes = WriteSheetRecord(record);
    const std::string name = SeedName(dataClass->GetName());
    folder.Add('0', name, bytes);
    if (i == 0) {
      folder.Add('1', name + "-other", bytes);
      folder.Add('0', name + "-short", bytes.substr(0, bytes.size() / 2));
      folder.Add('0', name + "-zeros", bytes + std::string(32, '\0'));
    }
  }
}
