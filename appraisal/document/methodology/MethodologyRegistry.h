#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <memory>
#include <vector>

class TKXConsistList;
class TKXDataClass;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;
class TForm;
class TKXForm;
class TWinControl;
struct SelItem;

class TKXMVariant;

// The routines a methodology and its variants hand to the document, the windows and the
// valuation: the window of a document, the derived data for reports (the record is made when
// the pointer is null; the number returned means nothing), the checks, the page frames and
// the computation of a method.
using TKXReviewWindowBuilder = TKXForm* (*)(TKXReview* document);
using TKXPrepareDataRoutine = double (*)(TKXReview* document, TKXDataObject*& data);
using TKXReviewCheckRoutine = int (*)(TKXReview* document, TKXConsistList& list);
using TKXVariantCheckRoutine = int (*)(TKXMethod* method, TKXConsistList& list);
using TKXVariantFrameRoutine = TWinControl* (*)(TKXMethod* method, TWinControl* parent);
using TKXVariantComputeRoutine = double (*)(TKXMethod* method, TKXDataObject* detail, TKXDataObject* result);
using TKXVariantChangeRoutine = void (*)(TKXMethod* method, TKXMVariant* previous);
using TKXPageFrameRoutine = TWinControl* (*)(TForm* window, TWinControl* parent);

// One page of the appraisal window. A page has one of the two frame routines: a data page
// edits the record at its data path (the root record when the path is empty), any other page
// gets its frame from the page routine. The property type, flag, building type and methodology
// code are the context the frames are made in. A page is listed in the window when it is both
// shown (in use for this appraisal) and available (allowed in the navigation at all).
class TKXReviewInterfaceItem {
 public:
  TKXReviewInterfaceItem() = default;
  TKXReviewInterfaceItem(const TKXReviewInterfaceItem&) = default;
  TKXReviewInterfaceItem& operator=(const TKXReviewInterfaceItem&) = delete;

  TKXPageFrameRoutine dataFrame = nullptr;
  TKXString dataPath;
  TKXString caption;
  TKXString sectionCode;
  // The Bool item bound to the page's use check box ("Rent Roll.IsUsed").
  TKXString checkBoxPath;
  // The icon file of the program folder; the window loads the picture, so the record stays
  // free of the user interface and copies share the icon by its file. Empty: no icon.
  TKXString iconFile;
  std::int32_t id = 0;
  bool shown = true;
  bool available = true;
  bool scrolling = true;
  bool hasCheckBox = false;
  std::uint16_t propertyType = 11;
  // A methodology's own mark for the page's frame; 0 unless a methodology sets it.
  std::uint8_t flag = 0;
  std::uint8_t buildingType = 1;
  std::uint16_t methodologyCode = 9999;
  TKXPageFrameRoutine pageFrame = nullptr;
};

// The registry-owned objects below register themselves when constructed and are released by
// TKXRegReviewHierarchy::Clear at program end, never one by one; documents hold plain
// pointers to them. Their texts are literals that live for the whole run.

// One valuation variant of a method: its records, checks, frame and computation.
class TKXMVariant {
 public:
  TKXMVariant(const char* code, std::uint16_t firstId, std::uint16_t secondId, const char* caption,
              const char* description, const char* groupCaption, std::uint8_t variantIndex, TKXDataClass* dataClass,
              TKXDataClass* resultDataClass, TKXVariantCheckRoutine check, TKXVariantFrameRoutine frame,
              TKXVariantComputeRoutine compute, bool owned, TKXVariantChangeRoutine change = nullptr);
  TKXMVariant(const TKXMVariant&) = delete;
  TKXMVariant& operator=(const TKXMVariant&) = delete;

  const char* code;
  const char* caption;
  const char* description;
  // The kind of value ("Věcná hodnota").
  const char* groupCaption;
  // Variants that may replace one another share the first id.
  std::uint16_t firstId;
  std::uint16_t secondId;
  // The variant's place in its module's choice.
  std::uint8_t variantIndex;
  // Set: Clear deletes the variant; clear: the variant belongs to its module.
  bool owned;
  TKXDataClass* dataClass;
  TKXDataClass* resultDataClass;
  TKXVariantCheckRoutine check;
  TKXVariantFrameRoutine frame;
  TKXVariantComputeRoutine compute;
  // Called after a method has switched to this variant or taken over another's values; may be null.
  TKXVariantChangeRoutine change;
};

// One valuation method of a valuation module with the variants the module appends.
class TKXMMethod {
 public:
  TKXMMethod(const char* caption, std::uint16_t id, const char* description);
  TKXMMethod(const TKXMMethod&) = delete;
  TKXMMethod& operator=(const TKXMMethod&) = delete;

  const char* caption;
  const char* description;
  std::uint16_t id;
  std::vector<TKXMVariant*> variants;
};

// One method slot of the objects of a section.
class TKXMethodDesc {
 public:
  TKXMethodDesc(const char* code, const char* caption, const SelItem* variantItems = nullptr);
  TKXMethodDesc(const TKXMethodDesc&) = delete;
  TKXMethodDesc& operator=(const TKXMethodDesc&) = delete;

  // Appends the variant with the caption and description its choice shows.
  void AddVariant(TKXMVariant* variant, const char* caption, const char* description);
  // The descriptor's own choice table, or null: the method page then offers the variants the
  // document has not disabled, with their captions.
  const SelItem* VariantItems() const { return variantItems; }

  std::vector<const char*> captions;
  std::vector<const char*> descriptions;
  const SelItem* variantItems;
  const char* code;
  const char* caption;
  // Set: a method of this slot takes part whenever an object's methods are rebuilt.
  std::uint8_t alwaysTakesPart = 0;
  TKXMMethod* method = nullptr;
  std::vector<TKXMVariant*> variants;
};

// A section of a methodology: its objects store its name, pages and computations find it by
// its code.
class TKXMSection {
 public:
  TKXMSection(const char* name, const char* code, const char* caption, const char* caption2);
  TKXMSection(const TKXMSection&) = delete;
  TKXMSection& operator=(const TKXMSection&) = delete;

  const char* name;
  const char* caption;
  const char* caption2;
  const char* code;
  std::vector<TKXMethodDesc*> methodDescs;
};

// How an appraisal is made: its records, sections, pages and routines.
class TKXMReview {
 public:
  TKXMReview(std::int32_t id, const char* code, const char* name, const char* description,
             TKXPrepareDataRoutine prepareData);
  TKXMReview(const TKXMReview&) = delete;
  TKXMReview& operator=(const TKXMReview&) = delete;
  // Releases the two prototype records and the pages.
  ~TKXMReview();

  // The section with that code ("SG_OBJEKTY"), or null.
  TKXMSection* FindSection(const char* code) const;
  // The section with that name ("ObjektyAll"), or null.
  TKXMSection* FindSectionByName(const char* name) const;
  // Sets the two record classes and makes their prototypes, each a new record with its
  // class's defaults; a null class leaves no prototype.
  void SetDataClasses(TKXDataClass* rootClass, TKXDataClass* staticClass);

  std::int32_t id;
  const char* code;
  const char* name;
  const char* description;
  // The kind of document in short ("Odhad").
  const char* shortKind = nullptr;
  TKXDataClass* rootDataClass = nullptr;
  std::unique_ptr<TKXDataClassObject> rootPrototype;
  TKXDataClass* staticDataClass = nullptr;
  std::unique_ptr<TKXDataClassObject> staticPrototype;
  TKXReviewWindowBuilder windowBuilder = nullptr;
  std::vector<TKXMSection*> sections;
  std::vector<std::unique_ptr<TKXReviewInterfaceItem>> interfaceItems;
  TKXPrepareDataRoutine prepareData;
  TKXReviewCheckRoutine check = nullptr;
};

// The process-wide registry of methodologies, sections, method descriptors, method entries and
// variants, each kind in registration order. Codes are compared exactly and case-sensitively;
// when two objects of a kind share a code, the first registered is found. The program's
// registry is made on first use, so objects constructed during static initialisation find it.
class TKXRegReviewHierarchy {
 public:
  TKXRegReviewHierarchy() = default;
  TKXRegReviewHierarchy(const TKXRegReviewHierarchy&) = delete;
  TKXRegReviewHierarchy& operator=(const TKXRegReviewHierarchy&) = delete;
  // Frees only the arrays; what they point to is released by Clear.
  ~TKXRegReviewHierarchy() = default;

  // Makes the registry the process-wide one (null: the program's own again) and returns the
  // one it replaces (null for the program's own), so that a test works on a registry of its
  // own.
  static TKXRegReviewHierarchy* Install(TKXRegReviewHierarchy* registry);

  // Null for a null or unknown code.
  static TKXMReview* FindMethodology(const char* code);
  // By the section's name ("ObjektyAll"), not its code.
  static TKXMSection* FindSection(const char* name);
  static TKXMethodDesc* FindMethodDesc(const char* code);
  static TKXMVariant* FindVariant(const char* code);

  // Deletes every methodology (with its prototypes and pages), section, method descriptor and
  // method entry, and every variant whose owned flag is set, in that order, and empties the
  // arrays. Called once at program end, after the last document is gone.
  static void Clear();

  static const std::vector<TKXMReview*>& Methodologies() { return Current().methodologies_; }
  static const std::vector<TKXMSection*>& Sections() { return Current().sections_; }
  static const std::vector<TKXMethodDesc*>& MethodDescs() { return Current().methodDescs_; }
  static const std::vector<TKXMMethod*>& Methods() { return Current().methods_; }
  static const std::vector<TKXMVariant*>& Variants() { return Current().variants_; }

 private:
  friend class TKXMReview;
  friend class TKXMSection;
  friend class TKXMethodDesc;
  friend class TKXMMethod;
  friend class TKXMVariant;

  static TKXRegReviewHierarchy& Current();

  std::vector<TKXMReview*> methodologies_;
  std::vector<TKXMSection*> sections_;
  std::vector<TKXMethodDesc*> methodDescs_;
  std::vector<TKXMMethod*> methods_;
  std::vector<TKXMVariant*> variants_;
};
