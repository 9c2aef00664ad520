#pragma once

#include "core/data/KXDataObject.h"

// The record without data: every path yields a shared empty value of the requested type, so
// that code without a record can hand this out instead of null. The shared values are shared
// by all users: a change made through one of them is seen by every later user.
class TKXDataEmptyObject : public TKXDataObject {
 public:
  static _class_description* class_desc;
  // Registers "TKXDataEmptyObject" under "TKXDataObject".
  static void RegisterClass();
  static TKXBasic* CreateObj();
  static TKXBasic* CopyObj(const TKXBasic* source);
  // Creates the shared empty values (once); they live until the program ends.
  static void CreateSharedEmpties();
  // The one empty record that the shared values hand out for sub-records.
  static TKXDataEmptyObject* Shared();

  TKXDataEmptyObject() = default;
  // Clears the shared empty list, releasing what callers put into it.
  ~TKXDataEmptyObject() override;

  _class_description* _get_class_desc() const override;
  void Write(TStream*) override {}
  void Read(TStream*) override {}

  void CreateDataObject(const char*, std::uint16_t) override {}
  void* GetData(const char* path, std::uint8_t& requested, std::uint16_t index) override;
  void Assign(TKXDataObject*) override {}
  std::uint8_t* GetFlagData(const char*, std::uint8_t&, std::uint16_t) override { return nullptr; }
  bool IsDataEmptyObject() override { return true; }
  std::uint16_t GetRichTextDefaultEC(const char*, std::uint16_t) override { return 0xFFFF; }
};
