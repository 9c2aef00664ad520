#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "framework/document/KXDocument.h"
#include "platform/lexicon/LexikonWrapper.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ILexikon;
class TKXMethod;
class TKXMMethod;
class TKXMReview;
class TKXMVariant;
class TKXObject;
class TKXPart;
class TKXReviewInterfaceItem;

// A variant switched off in the appraisal window, for one method entry or (entry null) for
// every entry. An array of them ends with an entry whose variant is null.
struct TKXDisabledVariant {
  TKXMVariant* variant;
  TKXMMethod* method;
};

// "Part index" of an object that belongs to no part, and of one that belongs to every part.
inline constexpr std::uint32_t kNoPart = 0xFFFFFFFF;
inline constexpr std::uint32_t kAllParts = 0xABCD;

// Makes the municipality lexicon of a new document; null when there is none to be had.
using TKXLexikonFactory = std::shared_ptr<ILexikon> (*)();

// One appraisal ("posudek"): a document that follows a methodology, which decides the classes
// of its two records, the sections its valued objects fall into, the methods each object of a
// section carries and the pages of its window.
//
// The root record holds every record of the appraisal by item name, among them the bundles
// "Objects" (the current state) and "ObjectsF" (the future state) of TKXObjects; the static
// record lives only while the program runs. The document owns both records (and through them
// every object and method), its parts and its copies of the methodology's pages; it shares the
// methodology with the registry.
class TKXReview : public TKXDocument {
 public:
  static _class_description* class_desc;
  // Registers "TKXReview" under "TKXDocument", with HeadsAnAppraisal as the test of its files.
  static void RegisterClass();
  // Whether the first bytes of a file are those of an appraisal file: one this program reads, or
  // one it refuses with a word of its own (made by an older program of the series, for TXR3000,
  // or for another program of the maker). The reading itself checks the rest.
  static bool HeadsAnAppraisal(std::string_view head);
  static TKXBasic* CreateObj();
  static TKXBasic* CopyObj(const TKXBasic* source);
  // Replaces the maker of every new document's lexicon (null: the lexicon over the program's
  // data file) and returns the one it replaces.
  static TKXLexikonFactory SetLexikonFactory(TKXLexikonFactory factory);

  // Without methodology, records without class, no pages. Used to read a document.
  TKXReview();
  // A new appraisal under the methodology: its records start as copies of the methodology's
  // prototypes, its pages as copies of the methodology's.
  explicit TKXReview(TKXMReview* methodology);
  // A member-wise copy sharing the methodology and the lexicon; it holds no file.
  TKXReview(const TKXReview& other);
  TKXReview& operator=(const TKXReview&) = delete;
  ~TKXReview() override;

  _class_description* _get_class_desc() const override;
  // The methodology's check, then the used and active objects of both states (future-state
  // land "SG_POZEMKY" excepted). True only when the methodology's check found an error and
  // answered non-zero.
  bool IsConsistent(TKXConsistList& list) override;
  void Write(TStream* stream) override;
  void Read(TStream* stream) override;
  std::uint32_t WriteGetSize() override;
  // Whether the checksum at the end of the open file is right; true when the document holds no
  // file.
  bool CheckCRC() override;
  // The file name, or for a document never saved a proposed one, "Pos_<number>_<year>".
  TKXString GetFileName() override;
  TKXString GetExtension() override;
  TKXString GetFilter() override;
  TKXString GetTitle() override;
  TKXString GetWindowCaption() override;
  // The appraisal window made by the methodology's window builder; null without one.
  TKXForm* CreateDocumentWindow() override;

  // Switches to another methodology: the records take its classes (keeping the values of items
  // both have), the current-state objects the methods of its sections of the same codes, the
  // document its pages; the disabled variants are forgotten. EKXException when an object's
  // section has no section of the same code in the new methodology, before anything changed.
  void SetMethodology(TKXMReview* methodology);
  // The record of derived data for reports made by the methodology's routine (owned by the
  // caller); null without methodology or routine.
  TKXBasic* PrepareReportData();

  // The first object of "Objects" (or "ObjectsF") whose section has the code; null when none.
  TKXObject* FindObject(const char* sectionCode, bool future);
  // The data and the results of that object's first method; null without object or method.
  TKXDataObject* FindMethodData(const char* sectionCode, bool future);
  TKXDataObject* FindMethodResults(const char* sectionCode, bool future);
  // The data of the first method of the first used and active object of the section and the
  // part (any part for kNoPart and kAllParts); null when that object has no method.
  TKXDataObject* FindActiveMethodData(const char* sectionCode, std::uint32_t partId, bool future);
  // The first part whose "Id" is the id, or null.
  TKXPart* FindPart(std::uint32_t partId);
  // Whether the title page divides the appraisal into parts ("Druh casti" not 0).
  bool HasPartDivision();
  // The part's name as the title page lists it; "pro všechny části" for kAllParts,
  // "nezařazeno" for an id the list lacks.
  TKXString PartName(std::uint32_t partId);

  // Variants switched off in the appraisal window; a null method entry stands for every entry.
  void DisableVariant(TKXMVariant* variant, TKXMMethod* method);
  void EnableVariant(TKXMVariant* variant, TKXMMethod* method);
  bool IsVariantDisabled(const TKXMVariant* variant, const TKXMMethod* method) const;
  // Replaces the list by the entries of the array, up to its end entry (null: empties it).
  void SetDisabledVariants(const TKXDisabledVariant* variants);

  // The context every page frame is made in.
  void SetInterfaceContext(std::uint16_t propertyType, std::uint8_t buildingType, std::uint16_t methodologyCode);
  TKXReviewInterfaceItem* FindInterfaceItem(std::int32_t id);
  // False when no page has the id.
  bool SetInterfaceItemShown(std::int32_t id, bool shown);

  TKXMReview* GetMethodology() const { return methodology_; }
  TKXDataClassObject& GetRootData() { return rootData_; }
  TKXDataClassObject& GetStaticData() { return staticData_; }
  // The valued objects of the current state ("Objects") or the future state ("ObjectsF"),
  // owned by the root record; null when the root record has no such bundle.
  TKXList* Objects(bool future);
  // The parts in order, owned by the document.
  TKXList& GetParts() { return parts_; }
  std::uint32_t GetNextPartId() const { return nextPartId_; }
  // Hands out the next part id and counts it.
  std::uint32_t TakeNextPartId() { return nextPartId_++; }
  const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& InterfaceItems() const { return interfaceItems_; }
  // The document's municipality lexicon.
  TCOMILexikonT& Lexikon() { return lexikon_; }

 private:
  // Gives the root record the prototype's class, keeping the values of items both have.
  void RetypeRootData(const TKXDataClassObject* prototype);
  // The steps after reading that bring an older file's derived values up to date.
  void BringUpToDate();
  // Read of a stream held in memory.
  void ReadFromMemory(TStream* stream);
  // Hands an appraisal of the older program series to the legacy converter.
  void ConvertOlderSeries(TStream* stream);
  void CopyParts(const TKXList& parts);
  void CopyInterfaceItems(const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& items);
  // Opens the lexicon; when there is none tells the user and raises an EKXException with an
  // empty message.
  void CreateLexikon();

  std::vector<TKXDisabledVariant> disabledVariants_;
  TKXMReview* methodology_ = nullptr;
  TCOMILexikonT lexikon_;
  TKXDataClassObject rootData_;
  TKXDataClassObject staticData_;
  std::uint32_t nextPartId_ = 0;
  TKXList parts_;
  std::vector<std::unique_ptr<TKXReviewInterfaceItem>> interfaceItems_;
};
