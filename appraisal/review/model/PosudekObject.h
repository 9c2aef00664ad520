#pragma once

#include "core/data/KXDataClassObject.h"

#include <cstdint>
#include <memory>

class TKXList;
class TKXMethod;
class TKXMethodDesc;
class TKXMSection;
class TKXReview;

// A valued object of the appraisal: its record (DC_OBJECT), whose "Methods" bundle owns the
// object's valuation methods, one per method descriptor of its section. The document and the
// section (of the document's methodology) are only referenced.
class TKXObject : public TKXBasic {
 public:
  static _class_description* class_desc;
  // Registers "TKXObject" under "TKXBasic".
  static void RegisterClass();
  static TKXBasic* CreateObj();
  static TKXBasic* CopyObj(const TKXBasic* source);

  // Without document and section, a new DC_OBJECT record, stored byte 1.
  TKXObject();
  // A new object of the document in the section, with its methods.
  TKXObject(TKXReview* document, TKXMSection* section);
  // Copies the record with its methods; the copied methods belong to the copy.
  TKXObject(const TKXObject& other);
  TKXObject& operator=(const TKXObject&) = delete;
  ~TKXObject() override;

  _class_description* _get_class_desc() const override;
  // Each method that takes part checks itself; true when the last of them answered so.
  bool IsConsistent(TKXConsistList& list) override;
  // Class version 0, the stored byte, the record with its methods.
  void Write(TStream* stream) override;
  // Reads what Write wrote and makes itself the object of its methods. Raises EKXException for
  // another class version and for a "Methods" element that is not a TKXMethod.
  void Read(TStream* stream) override;
  // Becomes a copy of the other object in the other's document: the other's methods, rebuilt
  // for the section of the same code, with the other's values. A null or foreign source does
  // nothing.
  void BasicAssign(TKXBasic* source) override;
  // The object's record (TKXDataObject*).
  void* GetInternalData() override;
  std::uint32_t WriteGetSize() override;

  // Binds an object read from a stream to the document: finds its section by the name in
  // "Section id" and rebuilds its methods for it. EKXException when the document's methodology
  // has no section of that name.
  void SetReview(TKXReview* document);
  // Makes the methods anew, one per descriptor of the section in its order, each keeping the
  // variant, takes-part flag and values of the old method of its entry where it can; then the
  // object belongs to the section ("Section id" its name).
  void RebuildMethods(TKXMSection* section);
  // Copies the other object's record, then lets every own method take over the other's
  // methods' values. A null other does nothing.
  void AssignData(TKXObject* other);
  // Fills the object from a template object of the same kind: name, description and the
  // methods of entries its section has, with their variants and values.
  void CopyContentFrom(TKXObject* other);
  // The sum of the values of the methods that take part, rounded half up to a whole number.
  double TotalValue();

  // The methods in order (owned by the record's "Methods" bundle).
  TKXList& Methods();
  std::uint16_t MethodCount();
  // Null past the end.
  TKXMethod* GetMethod(std::uint16_t index);

  TKXDataClassObject& GetData() { return data_; }
  TKXReview* GetDocument() const { return document_; }
  // Sets the document of the object and of its methods.
  void SetDocument(TKXReview* document);
  TKXMSection* GetSection() const { return section_; }
  std::uint8_t GetStoredByte() const { return storedByte_; }
  void SetStoredByte(std::uint8_t storedByte) { storedByte_ = storedByte; }

 private:
  // Makes the object the owner of every method in "Methods" and gives them its document.
  void AdoptMethods();
  // A new method for the slot, with the variant, takes-part flag and values of the old methods.
  std::unique_ptr<TKXMethod> MakeMethod(TKXMethodDesc* descriptor, const TKXList& old);
  // RebuildMethods for the methods just read, which it gives the same methods: a read method
  // whose record the new method of its slot would only take over whole, over the defaults of
  // its variant, becomes that method itself.
  void RebuildReadMethods(TKXMSection* section);
  // The old method that the slot's new method would be a copy of, or null: the first old
  // method of the slot's entry, with a variant the slot allows, no change routine to run and
  // a record that its variant's record takes over whole.
  TKXMethod* MethodKeptForSlot(TKXMethodDesc* descriptor, const TKXList& old);
  // Makes the kept old method the slot's method, as the made one would have been.
  void KeepMethodForSlot(TKXMethod& method, TKXMethodDesc* descriptor);
  // Fills the own method of the template method's entry (made when missing) from it, when the
  // section has a slot of that entry.
  void CopyMethodContent(TKXMethod& source);
  // The first own method of the same method entry as the given one, or null.
  TKXMethod* FindMethodOfEntry(const TKXMethod& like);

  TKXReview* document_ = nullptr;
  TKXMSection* section_ = nullptr;
  TKXDataClassObject data_;
  std::uint8_t storedByte_ = 1;
};
