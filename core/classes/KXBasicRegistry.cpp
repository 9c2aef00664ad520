#include "core/classes/KXBasic.h"

#include "core/system/KXRegistry.h"
#include "platform/rtl/files/Stream.h"

#include <memory>

void TKXBasic::WriteToRegistry(HKEY root, const TKXString& key) {
  TKXRegistry registry;
  registry.SetAccess(TKXRegistry::kAccessWrite);
  registry.CreateSecurityAttributes(0);
  if (!registry.OpenKey(root, key, true)) return;
  TMemoryStream stream;
  Write(&stream);
  const auto size = std::uint32_t(stream.GetSize());
  registry.WriteBinary("data", stream.Memory(), size);
  registry.WriteDword("data_size", size);
  registry.CloseKey();
}

void TKXBasic::ReadFromRegistry(HKEY root, const TKXString& key) {
  TKXRegistry registry;
  registry.SetAccess(TKXRegistry::kAccessRead);
  registry.CreateSecurityAttributes(0);
  if (!registry.OpenKey(root, key, false)) return;
  if (!registry.ValueExists("data_size") || !registry.ValueExists("data")) return;
  const std::uint32_t size = registry.ReadDword("data_size", 0);
  // The value is read at its own size, so a damaged "data_size" never decides an allocation;
  // a value longer than "data_size" would not fit the buffer that size describes.
  std::uint8_t* bytes = nullptr;
  std::uint32_t count = 0;
  if (!registry.ReadBinary("data", bytes, count)) return;
  const std::unique_ptr<std::uint8_t[]> owned(bytes);
  registry.CloseKey();
  if (count > size) return;
  TMemoryStream stream;
  stream.WriteBuffer(bytes, count);
  stream.SetPosition(0);
  Read(&stream);
}
