#pragma once

#include "core/data/KXDataClassObject.h"

#include <cstdint>

class TKXList;
class TKXMethodDesc;
class TKXMVariant;
class TKXObject;
class TKXReview;

// One valuation method of a valued object: the slot of its section that it fills (the method
// descriptor), the variant that fixes its record class and computation, its data (a record of
// the variant's data class, stored) and its results (a record of the variant's result class,
// made anew by every computation, never stored). The object owns its methods through its
// "Methods" bundle; object, document, descriptor and variant are only referenced.
class TKXMethod : public TKXBasic {
 public:
  static _class_description* class_desc;
  // Registers "TKXMethod" under "TKXBasic".
  static void RegisterClass();
  static TKXBasic* CreateObj();
  static TKXBasic* CopyObj(const TKXBasic* source);

  // Without object, document, descriptor and variant; takes part; both records without class.
  TKXMethod();
  // A method of the object and of the object's document.
  explicit TKXMethod(TKXObject* object);
  // Copies data, takes-part flag, object, document, variant and descriptor; the results stay
  // empty.
  TKXMethod(const TKXMethod& other);
  TKXMethod& operator=(const TKXMethod&) = delete;
  ~TKXMethod() override;

  _class_description* _get_class_desc() const override;
  // On an appraisal divided into parts, checks the object's part first; then the variant's
  // check. True when the variant's check answered non-zero.
  bool IsConsistent(TKXConsistList& list) override;
  // Class version 2, takes part, descriptor code, variant code, the data record.
  void Write(TStream* stream) override;
  // Reads what Write wrote (and the older class versions 0 and 1). Raises EKXException for a
  // newer class version or a descriptor or variant code that nothing registered.
  void Read(TStream* stream) override;
  // Takes the other method's data (giving its own data the other's class when it has none
  // yet), takes-part flag, variant and descriptor. A null or foreign source does nothing.
  void BasicAssign(TKXBasic* source) override;
  // The method's data record (TKXDataObject*).
  void* GetInternalData() override;
  std::uint32_t WriteGetSize() override;

  // Gives the method the descriptor and a variant the descriptor offers: the present one when
  // allowed, else one that may replace it, else the first one the document does not disable
  // (the last one when it disables them all). EKXException when the descriptor has no variant.
  void SetDescriptor(TKXMethodDesc* descriptor);
  // Switches to the variant: the data take the variant's class, keeping the values whose items
  // still exist, and the variant's change routine runs with the previous variant.
  void SetVariant(TKXMVariant* variant);
  // Takes over the values of earlier methods (the list holds TKXMethods): of other method
  // entries in their order, then of the best match of its own entry (the first with the same
  // variant, else the last of the entry), whose values win.
  void AdoptValues(const TKXList* methods);
  // False when the document disables the variant for this method's entry; else whether the
  // descriptor offers it.
  bool IsVariantAllowed(const TKXMVariant* variant) const;
  // The descriptor's first variant, not disabled by the document, with the same first id as
  // the given one; null when there is none.
  TKXMVariant* MatchVariant(const TKXMVariant* variant) const;
  // The method's value by its variant's compute routine, which fills the results (given the
  // variant's result class first) and the detail record; 0 without variant or routine. The
  // detail record belongs to the caller; it may be a record without class, which the routine
  // then types as it needs, or null when only the value is wanted.
  double Compute(TKXDataObject* detail);

  // Whether the two methods fill slots of the same method entry (equal entry ids).
  bool IsSameEntry(const TKXMethod& other) const;

  TKXDataClassObject& GetData() { return data_; }
  TKXDataClassObject& GetResultData() { return resultData_; }
  TKXObject* GetObject() const { return object_; }
  void SetObject(TKXObject* object) { object_ = object; }
  TKXReview* GetDocument() const { return document_; }
  void SetDocument(TKXReview* document) { document_ = document; }
  TKXMVariant* GetVariant() const { return variant_; }
  TKXMethodDesc* GetDescriptor() const { return descriptor_; }
  // Whether the method's value counts in its object's total.
  bool TakesPart() const { return takesPart_; }
  void SetTakesPart(bool takesPart) { takesPart_ = takesPart; }

 private:
  friend class TKXObject;

  // Copies the other method's data into this one's and lets the variant's change routine see
  // the other's variant.
  void TakeValuesOf(TKXMethod& other);
  // Whether the document disables the variant for this method's entry.
  bool IsDisabledHere(const TKXMVariant* variant) const;
  // The descriptor's first variant that the document does not disable, else its last; null
  // when it has none.
  TKXMVariant* FirstAllowedVariant() const;

  // Set while an object fills itself from a template, for the methods it has matched.
  bool matched_ = false;
  bool takesPart_ = true;
  TKXObject* object_ = nullptr;
  TKXReview* document_ = nullptr;
  TKXDataClassObject data_;
  TKXDataClassObject resultData_;
  TKXMVariant* variant_ = nullptr;
  TKXMethodDesc* descriptor_ = nullptr;
};
