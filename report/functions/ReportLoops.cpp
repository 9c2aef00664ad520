/*
 * Runs the template loops over the parts, sections, objects and methods of the appraisal. In each
 * loop fmStart resets the TForItem and sets its count, fmNext moves on, and fmLookup answers names
 * for the element at the current position. The field index counts passes, while spare is the
 * position in the underlying list and may jump over elements that do not match. The loops nest
 * through the data stack: an object loop reads the section and part around it, and a method loop
 * reads the object.
 */
#include "report/functions/ReportLoops.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DefaultLoop.h"
#include "report/functions/ReportLookups.h"
#include "report/functions/ReportPrepClasses.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cstring>

namespace {

// A null name matches no loop name.
bool IsLoopName(const char* name, const char* special) { return name && std::strcmp(name, special) == 0; }

// The loop names that the program's loops answer like the engine's own list loop; only that one
// knows "IS_MORE_THAN_ONE".
void* ApplicationLoopSpecial(TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  // Null lets the caller go on to the loop's own names, and since none of these loops answers this
  // one, the look-up ends without a value.
  if (IsLoopName(name, "IS_MORE_THAN_ONE")) return nullptr;
  return FindLoopSpecial(item, name, type, stack);
}

// The cells that the loops answer from; an answer holds until the next look-up.
void* AnswerText(const char* text, std::uint8_t& type) {
  // The stack expects the address of a cell that holds the string pointer, so the pointer itself
  // needs storage that outlives the call.
  static TKXString* textCell = nullptr;
  TKXString* shared = ReportPrepStatics().resultText;
  if (!shared) return nullptr;
  *shared = text ? text : "";
  // The text has been copied into the shared string, so the caller's own text may end after the
  // call. Two text answers share that string, and the later one replaces the earlier.
  textCell = shared;
  type = dtString;
  return &textCell;
}

// The type has to be dtPointer, because FindCurrentSection takes "Section" under no other type.
void* AnswerPointer(void* pointer, std::uint8_t& type) {
  static void* pointerCell = nullptr;
  pointerCell = pointer;
  type = dtPointer;
  return &pointerCell;
}

// Answers "Object" and "Method", which the lookups read back as dtBasic and then narrow with a
// dynamic_cast.
void* AnswerBasic(TKXBasic* basic, std::uint8_t& type) {
  static TKXBasic* basicCell = nullptr;
  basicCell = basic;
  type = dtBasic;
  return &basicCell;
}

void* AnswerRecord(TKXDataObject* record, std::uint8_t& type) {
  static TKXDataObject* recordCell = nullptr;
  recordCell = record;
  type = dtDataObject;
  return &recordCell;
}

// The cast is unchecked: an element of the lists walked here must carry a TKXDataObject as its
// internal data.
TKXDataObject* RecordOf(TKXBasic* element) {
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// ---- PART

TKXDataObject& WholeAppraisalPart() {
  // The shared record is dereferenced untested, so callers must know that it exists; StartParts
  // leaves count at 0 without it.
  TKXDataObject& whole = *ReportPrepStatics().currentPart;
  // The id is written again at each use, so the record stands for the whole appraisal whatever it
  // held before.
  whole.SetDword("Id casti", kWholeAppraisalPart);
  return whole;
}

// The part at the loop's position, or null for the pass of the whole appraisal.
TKXDataObject* PartAtPosition(const TForItem& item) {
  const auto* parts = static_cast<const TKXList*>(item.list);
  // The last pass is kept for the whole appraisal. With three parts count is 4: positions 0, 1 and
  // 2 give parts, and at position 3 the test 3 + 1 >= 4 gives null. The test against GetCount()
  // also covers a list that has become shorter since the start.
  if (!parts || item.spare < 0 || std::uint32_t(item.spare) + 1 >= item.count || item.spare >= parts->GetCount())
    return nullptr;
  return RecordOf(parts->GetItem(std::uint16_t(item.spare)));
}

TKXDataObject* BoundPart(const TForItem& item) {
  TKXDataObject* part = PartAtPosition(item);
  return part ? part : &WholeAppraisalPart();
}

// The fields are cleared before the first exit, so a missing appraisal leaves a loop with no
// passes and no list.
TKXDataObject* StartParts(TForItem& item, TDataStack& stack) {
  item.index = 0;
  item.spare = 0;
  item.list = nullptr;
  item.count = 0;
  TKXReview* review = FindReview(stack);
  if (!review || !ReportPrepStatics().currentPart) return nullptr;
  TKXDataObject& root = review->GetRootData();
  TKXList* parts = root.GetList("Titulni strana.Casti");
  // An undivided appraisal gets a single pass. The list stays null, which is how the later steps
  // recognise this case, and no record is bound for the pass.
  if (root.GetByte("Titulni strana.Druh casti") == 0 || !parts) {
    item.count = 1;
    return nullptr;
  }
  item.list = parts;
  // One pass more than there are parts, for the whole appraisal at the end. An empty list of a
  // divided appraisal therefore still gives one pass.
  item.count = std::uint32_t(parts->GetCount()) + 1;
  return BoundPart(item);
}

void* LookupPart(const TForItem& item, const char* name, std::uint8_t& type) {
  if (IsLoopName(name, "IS_PARTS") || IsLoopName(name, "NO_PARTS")) {
    type = dtBool;
    static bool flagCell = false;
    // One comparison serves both names. With a list, "IS_PARTS" gives true == true and "NO_PARTS"
    // gives true == false; without a list the two answers swap.
    flagCell = (item.list != nullptr) == IsLoopName(name, "IS_PARTS");
    return &flagCell;
  }
  // Inner loops read this record through FindCurrentPart, so the whole-appraisal pass has to
  // answer a record too and not null.
  if (IsLoopName(name, "Part")) return AnswerRecord(BoundPart(item), type);
  if (IsLoopName(name, "PART_NAME")) {
    TKXDataObject* part = PartAtPosition(item);
    // A null part is the pass of the whole appraisal, also in an undivided appraisal, and gets the
    // fixed caption.
    return AnswerText(part ? part->GetString("Nazev casti").c_str() : "Bez rozlišení části"_cp, type);
  }
  return nullptr;
}

// ---- Sections and objects

// Whether an object belongs to the current part: always when no part is on the stack or the
// appraisal is not divided into parts.
struct TPartFilter {
  // As long as this is false, partId is not looked at and any object passes.
  bool active = false;
  std::uint32_t partId = 0;

  bool Passes(TKXDataObject& object) const { return !active || object.GetDword("Part index") == partId; }
};

TPartFilter ReadPartFilter(TDataStack& stack, TKXReview& review) {
  TPartFilter filter;
  TKXDataObject* part = FindCurrentPart(stack);
  // The kind of division is tested as well as the part, because the loop answers a "Part" record
  // in an undivided appraisal too, and its id must not filter objects out there.
  if (!part || review.GetRootData().GetByte("Titulni strana.Druh casti") == 0) return filter;
  filter.active = true;
  // In the closing pass this is kWholeAppraisalPart, so that pass takes the objects whose "Part
  // index" holds that same value.
  filter.partId = part->GetDword("Id casti");
  return filter;
}

// An object refers to its section by the section's name, not by the group code that the section
// filters test. A section without a name owns no object.
bool IsOfSection(TKXDataObject& object, const TKXMSection& section) {
  return section.name && object.GetString("Section id") == section.name;
}

bool IsValued(TKXDataObject& object) { return object.GetBool("Is used") && object.GetBool("Is active"); }

using TSectionFilter = bool (*)(const TKXMSection& section);

bool AnySection(const TKXMSection&) { return true; }
bool BuildingSection(const TKXMSection& section) {
  return section.code && std::strcmp(section.code, "SG_OBJEKTY") == 0;
}
bool LandSection(const TKXMSection& section) { return section.code && std::strcmp(section.code, "SG_POZEMKY") == 0; }
// No test for null is needed, as IsAgriculturalLandGroup answers false for a null code.
bool AgriculturalSection(const TKXMSection& section) { return IsAgriculturalLandGroup(section.code); }

// What a section loop walks: the sections it takes and the bundle whose objects make them
// count.
struct TSectionWalk {
  // Tested before the objects are scanned, so a refused section costs no walk through the bundle.
  TSectionFilter filter;
  const char* bundle;
  const char* stateCaption;
};

// A section counts when at least one object is in it, is used and active, and passes the part
// filter. StartSections and SeekSection share this test, which keeps the count equal to the number
// of stops.
bool SectionCounts(const TSectionWalk& walk, const TKXMSection& section, TKXList& objects, const TPartFilter& part) {
  if (!walk.filter(section)) return false;
  for (std::uint16_t i = 0; i < objects.GetCount(); ++i) {
    TKXDataObject* object = RecordOf(objects.GetItem(i));
    if (object && IsOfSection(*object, section) && IsValued(*object) && part.Passes(*object)) return true;
  }
  return false;
}

// Moves the position forward to the next section that counts, or to the end.
void SeekSection(const TSectionWalk& walk, TForItem& item, TDataStack& stack) {
  // In section loops item.list carries the review and not a list, so it must be cast back to the
  // same type that StartSections stored.
  auto* review = static_cast<TKXReview*>(item.list);
  TKXList* objects = review ? review->Objects(std::strcmp(walk.bundle, "ObjectsF") == 0) : nullptr;
  const TKXMReview* methodology = review ? review->GetMethodology() : nullptr;
  if (!objects || !methodology) return;
  const TPartFilter part = ReadPartFilter(stack, *review);
  const auto& sections = methodology->sections;
  // The position may already match, in which case it stays. With sections A, B and C where A has
  // no valued object, the start moves spare from 0 to 1, the next steps give 2 and then 3, which
  // is the end, and count is 2.
  while (std::size_t(item.spare) < sections.size() &&
         !(sections[item.spare] && SectionCounts(walk, *sections[item.spare], *objects, part)))
    ++item.spare;
}

// Gives null at the end position, so a look-up after the last section finds no section.
const TKXMSection* SectionAtPosition(const TForItem& item) {
  auto* review = static_cast<TKXReview*>(item.list);
  const TKXMReview* methodology = review ? review->GetMethodology() : nullptr;
  if (!methodology || item.spare < 0 || std::size_t(item.spare) >= methodology->sections.size()) return nullptr;
  return methodology->sections[item.spare];
}

void StartSections(const TSectionWalk& walk, TForItem& item, TDataStack& stack) {
  item.index = 0;
  item.spare = 0;
  item.count = 0;
  TKXReview* review = FindReview(stack);
  // Stored even when the next test ends the start early; count is then 0.
  item.list = review;
  if (!review || !review->GetMethodology() || !review->Objects(std::strcmp(walk.bundle, "ObjectsF") == 0)) return;
  TKXList& objects = *review->Objects(std::strcmp(walk.bundle, "ObjectsF") == 0);
  const TPartFilter part = ReadPartFilter(stack, *review);
  for (const TKXMSection* section : review->GetMethodology()->sections) {
    if (section && SectionCounts(walk, *section, objects, part)) ++item.count;
  }
  // Comes after the count because it moves spare, whereas the count goes through the whole list of
  // sections from its beginning.
  SeekSection(walk, item, stack);
}

void* LookupSection(const TSectionWalk& walk, const TForItem& item, const char* name, std::uint8_t& type) {
  const TKXMSection* section = SectionAtPosition(item);
  // The answer cell holds a plain void pointer, hence the const_cast.
  if (IsLoopName(name, "Section")) return section ? AnswerPointer(const_cast<TKXMSection*>(section), type) : nullptr;
  // A section without this caption gives an empty text, since AnswerText turns null into one.
  if (IsLoopName(name, "SECTION_NAME")) return section ? AnswerText(section->caption2, type) : nullptr;
  // The caption depends on the loop and not on the position, so it is answered even when there is
  // no current section.
  if (IsLoopName(name, "StavSB")) return AnswerText(walk.stateCaption, type);
  return nullptr;
}

// Start and next return null because a section is a descriptor and not a data record; templates
// reach it through the look-up names.
void* SectionLoop(const TSectionWalk& walk, TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type,
                  TDataStack& stack) {
  switch (mode) {
    case fmStart:
      StartSections(walk, item, stack);
      return nullptr;
    case fmLookup:
      // The engine's special names go first, so a name that it answers would hide one of the
      // loop's own.
      if (void* answer = ApplicationLoopSpecial(item, name, type, stack)) return answer;
      return LookupSection(walk, item, name, type);
    case fmNext:
      // The index rises by one for a pass, while SeekSection may then move spare over several
      // sections that do not count.
      ++item.index;
      ++item.spare;
      SeekSection(walk, item, stack);
      return nullptr;
  }
  return nullptr;
}

// The caption that "StavSB" answers in the section loops over "Objects"; the next one serves the
// loop over "ObjectsF".
constexpr const char* kPresentCaption = "Současný stav"_cp;
constexpr const char* kFutureCaption = "Budoucí stav"_cp;

// Which objects of the current section an object loop passes over.
struct TObjectWalk {
  // Picks the appraisal's list through Objects(): false for the present state, true for the future
  // one.
  bool future;
  // The present state's loop takes only used and active objects.
  bool valuedOnly;
};

// Used for both counting and seeking, so the count and the passes agree as long as the data stay
// unchanged during the loop.
bool ObjectMatches(const TObjectWalk& walk, TKXDataObject& object, const TKXMSection& section, const TPartFilter& part) {
  return IsOfSection(object, section) && (!walk.valuedOnly || IsValued(object)) && part.Passes(object);
}

// Moves the position forward to the next matching object and gives its record, or null at the
// end.
TKXDataObject* SeekObject(const TObjectWalk& walk, TForItem& item, TDataStack& stack) {
  auto* objects = static_cast<TKXList*>(item.list);
  TKXReview* review = FindReview(stack);
  const TKXMSection* section = FindCurrentSection(stack);
  // The section comes from the loop around this one; without it there is nothing to match and the
  // seek gives null.
  if (!objects || !review || !section) return nullptr;
  const TPartFilter part = ReadPartFilter(stack, *review);
  // Starts at the current position itself, so fmNext must raise spare before calling this, or the
  // same object would come again.
  for (; item.spare >= 0 && item.spare < objects->GetCount(); ++item.spare) {
    TKXDataObject* object = RecordOf(objects->GetItem(std::uint16_t(item.spare)));
    if (object && ObjectMatches(walk, *object, *section, part)) return object;
  }
  return nullptr;
}

TKXDataObject* StartObjects(const TObjectWalk& walk, TForItem& item, TDataStack& stack) {
  item.index = 0;
  item.spare = 0;
  item.count = 0;
  item.list = nullptr;
  TKXReview* review = FindReview(stack);
  const TKXMSection* section = FindCurrentSection(stack);
  TKXList* objects = review ? review->Objects(walk.future) : nullptr;
  // The list is stored after this test, so without a section it stays null and the later steps
  // find no object.
  if (!objects || !section) return nullptr;
  item.list = objects;
  const TPartFilter part = ReadPartFilter(stack, *review);
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
    TKXDataObject* object = RecordOf(objects->GetItem(i));
    if (object && ObjectMatches(walk, *object, *section, part)) ++item.count;
  }
  // Gives the first match, which may lie further on: if objects 0 and 1 belong to another section,
  // spare becomes 2 while index stays 0.
  return SeekObject(walk, item, stack);
}

// The position is not matched against the section again; it relies on SeekObject having left spare
// on a matching object or at the end.
TKXObject* ObjectAtPosition(const TForItem& item) {
  const auto* objects = static_cast<const TKXList*>(item.list);
  if (!objects || item.spare < 0 || item.spare >= objects->GetCount()) return nullptr;
  return dynamic_cast<TKXObject*>(objects->GetItem(std::uint16_t(item.spare)));
}

void* ObjectLoop(const TObjectWalk& walk, TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type,
                 TDataStack& stack) {
  switch (mode) {
    case fmStart:
      return StartObjects(walk, item, stack);
    case fmLookup: {
      if (void* answer = ApplicationLoopSpecial(item, name, type, stack)) return answer;
      TKXObject* object = ObjectAtPosition(item);
      if (!object) return nullptr;
      if (IsLoopName(name, "Object")) return AnswerBasic(object, type);
      // AnswerText copies the name within this statement, so the pointer is not kept.
      if (IsLoopName(name, "OBJECT_NAME")) return AnswerText(object->GetData().GetString("Name").c_str(), type);
      return nullptr;
    }
    case fmNext:
      ++item.index;
      ++item.spare;
      // The record of the next object is returned for the new pass, or null when no object is
      // left.
      return SeekObject(walk, item, stack);
  }
  return nullptr;
}

// ---- Methods

TKXMethod* MethodAtPosition(const TForItem& item) {
  // The list stored at the start is the object's own list of methods, so the position is checked
  // against it as it is now.
  const auto* methods = static_cast<const TKXList*>(item.list);
  if (!methods || item.spare < 0 || item.spare >= methods->GetCount()) return nullptr;
  return dynamic_cast<TKXMethod*>(methods->GetItem(std::uint16_t(item.spare)));
}

TKXDataObject* BoundMethodInput(const TForItem& item) {
  TKXMethod* method = MethodAtPosition(item);
  return method ? &method->GetData() : nullptr;
}

// Methods are not filtered, so here index and spare rise together and count is simply the number
// of methods.
void* MethodLoop(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  switch (mode) {
    case fmStart: {
      item.index = 0;
      item.spare = 0;
      item.count = 0;
      // The object comes from an object loop around this one. Without it the list is null and
      // count stays 0, so BoundMethodInput gives null.
      TKXObject* object = FindCurrentObject(stack);
      item.list = object ? &object->Methods() : nullptr;
      if (object) item.count = object->MethodCount();
      return BoundMethodInput(item);
    }
    case fmLookup: {
      if (void* answer = ApplicationLoopSpecial(item, name, type, stack)) return answer;
      TKXMethod* method = MethodAtPosition(item);
      if (!method) return nullptr;
      if (IsLoopName(name, "Method")) return AnswerBasic(method, type);
      // Method descriptors carry no name of their own for reports.
      if (IsLoopName(name, "METHOD_NAME")) return AnswerText("", type);
      return nullptr;
    }
    case fmNext:
      ++item.index;
      ++item.spare;
      return BoundMethodInput(item);
  }
  return nullptr;
}

// The present-state walks differ just in their filter. Each one counts a section by its objects in
// "Objects".
constexpr TSectionWalk kSections{AnySection, "Objects", kPresentCaption};
constexpr TSectionWalk kBuildingSections{BuildingSection, "Objects", kPresentCaption};
constexpr TSectionWalk kAgriculturalSections{AgriculturalSection, "Objects", kPresentCaption};
constexpr TSectionWalk kLandSections{LandSection, "Objects", kPresentCaption};
// The bundle name also chooses the list: the section loops compare it with "ObjectsF" to decide
// which objects to ask the appraisal for.
constexpr TSectionWalk kFutureSections{AnySection, "ObjectsF", kFutureCaption};
constexpr TObjectWalk kPresentObjectWalk{false, true};
// Takes the objects of the future state whether or not they are used and active, unlike the
// present walk above.
constexpr TObjectWalk kFutureObjectWalk{true, false};

}  // namespace

void* PartForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  switch (mode) {
    case fmStart:
      return StartParts(item, stack);
    case fmLookup:
      if (void* answer = ApplicationLoopSpecial(item, name, type, stack)) return answer;
      // A count of 0 means that the start found no appraisal or no shared part record. Stopping
      // here keeps WholeAppraisalPart from dereferencing a missing record.
      return item.count ? LookupPart(item, name, type) : nullptr;
    case fmNext:
      ++item.index;
      ++item.spare;
      // An undivided appraisal has no list and binds nothing. With a list, a position past the
      // last part gives the whole-appraisal record and not null, so the end of the loop shows in
      // count and not in this result.
      return item.list ? BoundPart(item) : nullptr;
  }
  return nullptr;
}

void* SectionForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return SectionLoop(kSections, mode, item, name, type, stack);
}

void* SectionVecnaForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return SectionLoop(kBuildingSections, mode, item, name, type, stack);
}

void* SectionPudaForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return SectionLoop(kAgriculturalSections, mode, item, name, type, stack);
}

void* SectionPozemkyForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type,
                           TDataStack& stack) {
  return SectionLoop(kLandSections, mode, item, name, type, stack);
}

void* SectionFForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return SectionLoop(kFutureSections, mode, item, name, type, stack);
}

// Passes over the used and active objects of the current section and part.
void* ObjectForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return ObjectLoop(kPresentObjectWalk, mode, item, name, type, stack);
}

void* ObjectFForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return ObjectLoop(kFutureObjectWalk, mode, item, name, type, stack);
}

void* MethodForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return MethodLoop(mode, item, name, type, stack);
}

// Does the same as METHOD: the state comes from the object that the surrounding loop answers, so
// the methods need no walk of their own for the future.
void* MethodFForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  return MethodLoop(mode, item, name, type, stack);
}
