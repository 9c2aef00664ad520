// Records of every registered class as a new record writes them, a few records with a value in
// every item, and lists of records and other objects.
#include "SeedFolder.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Records with a value in every item: so many are enough to show each kind of item.
constexpr std::size_t kFilledClasses = 12;
// The outermost record has depth 0 and a record in its list depth 1. Lists of a record at depth 2
// stay empty, which ends the recursion even if a class contains itself.
constexpr int kFilledDepth = 2;
// With 25 classes there would be three lists, starting at classes 0, 10 and 20, the last holding
// five records.
constexpr std::size_t kRecordsPerList = 10;

const char* const kRecordRtf = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 Rodinn\'fd d\'f9m \b s\'a0gar\'e1\'9e\'ed\b0\par})";

std::string Written(TKXBasic& object) {
  TMemoryStream stream;
  object.Write(&stream);
  return stream.Bytes();
}

// The class name reduced to letters and digits, to name its seed.
std::string SeedName(const char* className, std::size_t index) {
  // The index keeps names apart when two class names reduce to the same letters; otherwise the
  // later seed would overwrite the earlier. Class "AB c" at index 3 gives "3-ABc".
  std::string name = std::to_string(index) + "-";
  for (const char* c = className; *c; ++c)
    if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')) name += *c;
  return name;
}

// Declared ahead because the functions call each other in a circle: Fill, FillItem, FillList and
// Fill again.
void Fill(TKXDataClassObject& record, int depth);

// Adds a single element: a filled record for a list whose row names a class, or a newly created
// object for a bundle whose row names one. Otherwise the list stays empty.
void FillList(TKXList& list, const DataItem& row, int depth) {
  if (row.type == dtList && row.sub.Class()) {
    auto element = std::make_unique<TKXDataClassObject>(row.sub.Class());
    Fill(*element, depth + 1);
    // The pointer is released only after Insert returns, so the element is still freed here if
    // Insert throws. From then on the list has it.
    list.Insert(element.get());
    element.release();
  } else if (row.type == dtBundle && row.sub.Name()) {
    std::unique_ptr<TKXBasic> element(TKXClass(row.sub.Name()).CreateInstance());
    if (!element) return;
    list.Insert(element.get());
    element.release();
  }
}

void FillFile(TKXFile& file) {
  TMemoryStream content;
  content.WriteBuffer("PDF", 3);
  file.SetStream(&content);
  file.ChangeName("vypis.pdf");
}

// Sets one item by its type; an unlisted type keeps the value of a new record. Integers wider than
// a byte get values too large for the next narrower type, and the signed ones are negative, so the
// upper bytes and the sign show in the output.
void FillItem(TKXDataClassObject& record, const DataItem& row, int depth) {
  const char* name = row.name;
  switch (row.type) {
    case dtBool: return record.SetBool(name, true);
    case dtByte: return record.SetByte(name, 7);
    case dtWord: return record.SetWord(name, 1234);
    case dtDword: return record.SetDword(name, 123456);
    case dtQword: return record.SetQword(name, 1234567890123ull);
    case dtInt8: return record.SetInt8(name, -5);
    case dtInt16: return record.SetInt16(name, -1234);
    case dtInt32: return record.SetInt32(name, -123456);
    case dtInt64: return record.SetInt64(name, -1234567890123ll);
    case dtDouble: return record.SetDouble(name, 1234.5);
    case dtString: return record.SetString(name, TKXString("Žlutá 12, Brno"_cp));
    case dtBookCode: return record.SetBookCode(name, TKXString("LV 123"));
    case dtExpression: return record.SetExpression(name, TKXExpression("2*(3,5+1)"));
    case dtRichString:
      if (TWPRtfStorage* storage = record.GetRichString(name)) storage->GetRtfText()->SetRtf(kRecordRtf);
      return;
    case dtRichText:
      if (TWPRtfStorage* storage = record.GetRichText(name)) storage->GetRtfText()->SetRtf(kRecordRtf);
      return;
    case dtTemplate:
      if (TWPRtfStorage* storage = record.GetTemplate(name)) storage->GetRtfText()->SetRtf(kRecordRtf);
      return;
    case dtFile:
      if (TKXFile* file = record.GetFile(name)) FillFile(*file);
      return;
    case dtList:
    case dtBundle:
      // Leaves the list as the new record made it once the depth limit is reached.
      if (depth >= kFilledDepth) return;
      if (TKXList* list = row.type == dtList ? record.GetList(name) : record.GetBundle(name))
        FillList(*list, row, depth);
      return;
    default:
      return;
  }
}

// Passes the depth on unchanged; only FillList raises it, when it steps into an element.
void Fill(TKXDataClassObject& record, int depth) {
  const TKXDataClass& dataClass = *record.GetDataClass();
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) FillItem(record, *dataClass.GetItem(i), depth);
}

// Picks the classes worth filling. One with nothing but numbers, plain strings, rich strings or
// templates gives false and uses up none of the limited places.
bool HasValueObjects(const TKXDataClass& dataClass) {
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) {
    const std::uint8_t type = dataClass.GetItem(i)->type;
    if (type == dtList || type == dtBundle || type == dtFile || type == dtRichText || type == dtExpression) return true;
  }
  return false;
}

std::vector<TKXDataClass*> RegisteredClasses() {
  std::vector<TKXDataClass*> classes;
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i)
    classes.push_back(TKXDataClass::GetRegisteredClass(i));
  return classes;
}

void WriteRecords(const std::filesystem::path& corpus, const std::vector<TKXDataClass*>& classes) {
  SeedFolder records(corpus, "record");
  std::size_t filled = 0;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    TKXDataClassObject record(classes[i]);
    // Written before Fill, which changes this same record in place.
    records.Add('0', SeedName(classes[i]->GetName(), i), Written(record));
    // Continues instead of breaking, because the remaining classes still need their seed of a new
    // record after the twelve filled ones are done.
    if (filled == kFilledClasses || !HasValueObjects(*classes[i])) continue;
    Fill(record, 0);
    // Filled records are read both ways: by their class and without it.
    records.Add(char('0' + filled % 2), "filled-" + SeedName(classes[i]->GetName(), i), Written(record));
    ++filled;
  }
}

// What a data sequence puts on the clipboard: an object's record as it writes itself.
void WriteClipboardObjects(const std::filesystem::path& corpus, const std::vector<TKXDataClass*>& classes) {
  SeedFolder objects(corpus, "object_clipboard");
  std::size_t filled = 0;
  // Stops after 12 / 3 = 4 filled records, the first four classes that WriteRecords fills too.
  for (std::size_t i = 0; i < classes.size() && filled < kFilledClasses / 3; ++i) {
    if (!HasValueObjects(*classes[i])) continue;
    TKXDataClassObject record(classes[i]);
    Fill(record, 0);
    objects.Add(SeedName(classes[i]->GetName(), i), Written(record));
    ++filled;
  }
}

void WriteLists(const std::filesystem::path& corpus, const std::vector<TKXDataClass*>& classes) {
  SeedFolder lists(corpus, "list");
  for (std::size_t first = 0; first < classes.size(); first += kRecordsPerList) {
    TKXList list;
    for (std::size_t i = first; i < std::min(classes.size(), first + kRecordsPerList); ++i)
      list.Insert(new TKXDataClassObject(classes[i]));
    // The selector alternates from list to list: first = 0 gives '0', 10 gives '1' and 20 gives
    // '0' again.
    lists.Add(char('0' + first / kRecordsPerList % 2), "records-" + std::to_string(first), Written(list));
  }
  TKXList mixed;
  auto* date = new TKXDateTime;
  date->EncodeDate(2024, 12, 24);
  mixed.Insert(date);
  auto* nested = new TKXList;
  // front() needs at least one registered class, so RegisterClasses has to run before this writer,
  // as main does.
  nested->Insert(new TKXDataClassObject(classes.front()));
  mixed.Insert(nested);
  lists.Add('0', "mixed", Written(mixed));
  TKXList empty;
  lists.Add('1', "empty", Written(empty));
}

}  // namespace

void WriteRecordSeeds(const std::filesystem::path& corpus) {
  const std::vector<TKXDataClass*> classes = RegisteredClasses();
  WriteRecords(corpus, classes);
  WriteClipboardObjects(corpus, classes);
  WriteLists(corpus, classes);
}
