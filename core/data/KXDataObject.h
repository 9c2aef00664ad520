#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>

class TKXDataClass;
class TKXExpression;
class TKXFile;
class TKXList;
class TWPRtfStorage;

// A record addressed by dotted paths of item names ("Titulni strana.Klient.Jmeno"): "%" takes
// the call's index argument, "#" with digits a literal index. The typed getters return
// references into the record; a path that does not resolve is answered, silently, by a shared
// fallback that holds the type's empty value (reset on every such answer), and the setters
// then do nothing. The requested type is not checked against the item's: each accessor is for
// items of its own type.
//
// Elements of lists and bundles reach their records through GetInternalData, which must give a
// TKXDataObject* (as void*) or null.
class TKXDataObject : public TKXBasic {
 public:
  static constexpr std::uint16_t kNoIndex = 0xFFFF;

  static _class_description* class_desc;
  // Registers "TKXDataObject" under "TKXBasic" (no create or copy function).
  static void RegisterClass();

  _class_description* _get_class_desc() const override;

  // Puts a new record of the sub-class into the DataObject item named by the path's first
  // component.
  virtual void CreateDataObject(const char* path, std::uint16_t index) = 0;
  // The value's address, or null. A requested type of 0 is replaced by the item's type.
  virtual void* GetData(const char* path, std::uint8_t& requested, std::uint16_t index) = 0;
  virtual void Assign(TKXDataObject* source) = 0;
  // The address of the item's flag byte, or null.
  virtual std::uint8_t* GetFlagData(const char* path, std::uint8_t& requested, std::uint16_t index) = 0;
  virtual bool IsDataEmptyObject() = 0;
  virtual std::uint16_t GetRichTextDefaultEC(const char* path, std::uint16_t index) = 0;

  // Bit 0 of the item's flag byte: the value was never edited. False when unresolved.
  bool IsDefault(const char* path, std::uint16_t index = kNoIndex);
  // The item's type code as the lookup reports it; 0 when unresolved.
  std::uint8_t TestData(const char* path, std::uint16_t index = kNoIndex);
  // Whether a request of the type for the path would be answered by the record, not by the
  // fallback; asked without telling the unresolved-path hook (KXUnresolvedPaths.h). For a
  // lookup over records of several classes, only some of which hold the item.
  bool HasItem(const char* path, std::uint8_t type, std::uint16_t index = kNoIndex);

  bool& GetBool(const char* path, std::uint16_t index = kNoIndex);
  void SetBool(const char* path, bool value, std::uint16_t index = kNoIndex);
  std::uint8_t& GetByte(const char* path, std::uint16_t index = kNoIndex);
  void SetByte(const char* path, std::uint8_t value, std::uint16_t index = kNoIndex);
  std::uint16_t& GetWord(const char* path, std::uint16_t index = kNoIndex);
  void SetWord(const char* path, std::uint16_t value, std::uint16_t index = kNoIndex);
  std::uint32_t& GetDword(const char* path, std::uint16_t index = kNoIndex);
  void SetDword(const char* path, std::uint32_t value, std::uint16_t index = kNoIndex);
  std::uint64_t& GetQword(const char* path, std::uint16_t index = kNoIndex);
  void SetQword(const char* path, std::uint64_t value, std::uint16_t index = kNoIndex);
  std::int8_t& GetInt8(const char* path, std::uint16_t index = kNoIndex);
  void SetInt8(const char* path, std::int8_t value, std::uint16_t index = kNoIndex);
  std::int16_t& GetInt16(const char* path, std::uint16_t index = kNoIndex);
  void SetInt16(const char* path, std::int16_t value, std::uint16_t index = kNoIndex);
  std::int32_t& GetInt32(const char* path, std::uint16_t index = kNoIndex);
  void SetInt32(const char* path, std::int32_t value, std::uint16_t index = kNoIndex);
  std::int64_t& GetInt64(const char* path, std::uint16_t index = kNoIndex);
  void SetInt64(const char* path, std::int64_t value, std::uint16_t index = kNoIndex);
  double& GetDouble(const char* path, std::uint16_t index = kNoIndex);
  void SetDouble(const char* path, double value, std::uint16_t index = kNoIndex);

  TKXString& GetString(const char* path, std::uint16_t index = kNoIndex);
  void SetString(const char* path, AnsiText value, std::uint16_t index = kNoIndex);
  TKXString& GetBookCode(const char* path, std::uint16_t index = kNoIndex);
  void SetBookCode(const char* path, const TKXString& value, std::uint16_t index = kNoIndex);
  TKXExpression& GetExpression(const char* path, std::uint16_t index = kNoIndex);
  void SetExpression(const char* path, const TKXExpression& value, std::uint16_t index = kNoIndex);

  // Slots of rich-text storages. SetRichString copies the given storage's text; SetRichText
  // does so too and marks the item as edited (clears flag bit 0); SetTemplate hands the given
  // storage to the item, which releases it later.
  TWPRtfStorage*& GetRichString(const char* path, std::uint16_t index = kNoIndex);
  void SetRichString(const char* path, TWPRtfStorage* value, std::uint16_t index = kNoIndex);
  TWPRtfStorage*& GetRichText(const char* path, std::uint16_t index = kNoIndex);
  void SetRichText(const char* path, TWPRtfStorage* value, std::uint16_t index = kNoIndex);
  TWPRtfStorage*& GetTemplate(const char* path, std::uint16_t index = kNoIndex);
  void SetTemplate(const char* path, TWPRtfStorage* value, std::uint16_t index = kNoIndex);

  // Slots: the setters replace the pointer.
  TKXList*& GetList(const char* path, std::uint16_t index = kNoIndex);
  void SetList(const char* path, TKXList* value, std::uint16_t index = kNoIndex);
  TKXList*& GetBundle(const char* path, std::uint16_t index = kNoIndex);
  void SetBundle(const char* path, TKXList* value, std::uint16_t index = kNoIndex);
  // The element class of a List item; null for anything else.
  TKXDataClass* GetListClass(const char* path, std::uint16_t index = kNoIndex);
  void*& GetPointer(const char* path, std::uint16_t index = kNoIndex);
  void SetPointer(const char* path, void* value, std::uint16_t index = kNoIndex);
  TKXBasic*& GetBasic(const char* path, std::uint16_t index = kNoIndex);
  void SetBasic(const char* path, TKXBasic* value, std::uint16_t index = kNoIndex);
  TKXFile*& GetFile(const char* path, std::uint16_t index = kNoIndex);
  // On a List element path ("Koeficienty.%") the slot is one holder shared by all such
  // lookups: the next one overwrites it.
  TKXDataObject*& GetDataObject(const char* path, std::uint16_t index = kNoIndex);
  // The slot's address, or null when the path does not resolve.
  TKXDataObject** SetDataObject(const char* path, TKXDataObject* value, std::uint16_t index = kNoIndex);

 private:
  void* Lookup(const char* path, std::uint8_t type, std::uint16_t index) {
    std::uint8_t requested = type;
    return GetData(path, requested, index);
  }
};

// Registers the data-object classes in order ("TKXDataObject", "TKXDataClassObject",
// "TKXDataEmptyObject", "TKXDataBaseObject") and creates the shared empty values that the
// empty record hands out.
void RegisterDataObjectClasses();
