#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TMemoryStream;

// One named snippet of the text stack. The stack owns its texts and stream; the dialogs read
// and change the fields in place.
struct TPolozkaZasobniku {
  TPolozkaZasobniku();
  ~TPolozkaZasobniku();
  TPolozkaZasobniku(TPolozkaZasobniku&&) noexcept;
  TPolozkaZasobniku& operator=(TPolozkaZasobniku&&) noexcept;

  AnsiString Name;
  AnsiString Shortcut;
  // The rich text in the editor's stream form; null until loaded.
  std::unique_ptr<TMemoryStream> Text;
  std::uint16_t Context = 0xFFFF;
  // -1 for an item that never had one.
  std::int32_t TimeStamp = -1;
  std::uint32_t Position = 0xFFFFFFFF;
  std::uint32_t Size = 0xFFFFFFFF;
  bool Modified = false;
  bool Default = false;
  // Clear for the maker's items, which cannot be deleted nor made default.
  bool UserItem = true;
};
