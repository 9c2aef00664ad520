/*
 * Keeps objects in order in two parallel vectors, the elements and a flag for each that tells
 * whether the list owns it or only refers to it. The two must change together, since the flag
 * decides what gets deleted. Insertions end in InsertAt, which guards the size limit; ExtractFrom
 * joins the vectors directly after its own check. Writing puts each element's class name before
 * its data, and reading creates the object from that name and lets it read itself. A list among
 * the elements re-enters the same reading code, so nesting is counted per thread.
 */
#include "core/data/KXList.h"

#include "core/data/KXStoredEntryHead.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

_class_description* TKXList::class_desc = nullptr;
TKXListCursor TKXList::cursor = {0, nullptr};

namespace {

TKXBasic* CreateList() { return new TKXList; }
TKXBasic* CopyList(const TKXBasic* source) { return new TKXList(*static_cast<const TKXList*>(source)); }

constexpr std::uint16_t kListStreamVersion = 0;
// The smallest stored element: the 4-byte length of an empty class name.
constexpr std::int64_t kMinElementBytes = 4;

// An element's class name as a long text, its length and its bytes in one write where the
// name is of a usual length: a list's writing was mostly calls to the stream.
void WriteListClassName(TStream* stream, const char* name) {
  const auto length = std::uint32_t(name ? std::strlen(name) : 0);
  char field[4 + 60];
  // A name of up to 60 bytes shares one write with its length: "TKXList" makes 4 + 7 = 11 bytes. A
  // name of 61 bytes would overrun the buffer, so it takes the general writer.
  if (length > sizeof field - 4) {
    ::Write(stream, name, length);
    return;
  }
  std::memcpy(field, &length, 4);
  if (length != 0) std::memcpy(field + 4, name, length);
  stream->WriteBuffer(field, 4 + length);
}

// Counts the lists being read inside one another, so that a damaged or hostile stream
// cannot exhaust the stack.
class ReadDepth {
 public:
  ReadDepth() {
    if (++depth_ > TKXList::kMaxReadDepth) {
      // A constructor that throws gets no destructor call, so the count is taken back here;
      // otherwise each refusal would leave the thread one level nearer the limit. The 64th level
      // still passes and the 65th raises.
      --depth_;
      throw EKXException("Seznamy objektů jsou vnořeny příliš hluboko"_cp);
    }
  }
  ~ReadDepth() { --depth_; }
  ReadDepth(const ReadDepth&) = delete;
  ReadDepth& operator=(const ReadDepth&) = delete;

 private:
  static thread_local int depth_;
};

thread_local int ReadDepth::depth_ = 0;

}  // namespace

void TKXList::RegisterClass() { class_desc = TKXClass::RegistryClass("TKXList", "TKXBasic", CreateList, CopyList); }

TKXList::TKXList(const TKXList& other) : TKXBasic(other) {
  items_.reserve(other.items_.size());
  refs_.reserve(other.items_.size());
  // A null element stays null, which keeps the positions equal to the source's. An element that
  // the source only references is copied and owned here all the same.
  for (const TKXBasic* element : other.items_) Append(element ? element->Duplicate() : nullptr, false);
}

TKXList::~TKXList() { Clear(true); }

_class_description* TKXList::_get_class_desc() const { return class_desc; }

void TKXList::Write(TStream* stream) {
  for (const TKXBasic* element : items_)
    if (TKXClass(element).IsNull()) throw EKXException("Seznam objektů obsahuje prvek neznámé třídy"_cp);
  const std::uint16_t head[] = {kListStreamVersion, GetCount()};
  stream->WriteBuffer(head, sizeof head);
  for (TKXBasic* element : items_) {
    WriteListClassName(stream, element->_get_class_desc()->name);
    element->Write(stream);
  }
}

void TKXList::Read(TStream* stream) {
  ReadElements(stream, [](TKXBasic& element, TStream* from) { element.Read(from); });
}

void TKXList::ReadElements(TStream* stream, ElementReader readElement) {
  const ReadDepth depth;
  std::uint16_t version = 0;
  ::Read(stream, version);
  if (version != kListStreamVersion) return;
  std::uint16_t count = 0;
  ::Read(stream, count);
  // A count of 10 needs at least 40 bytes, so 39 bytes left raise here, before any memory is
  // reserved for the count.
  if (count * kMinElementBytes > stream->Remaining())
    throw EReadError("Chyba čtení proudu: neplatný počet prvků seznamu"_cp);
  const TKXClass root(TKXBasic::class_desc);
  // Owning pointers hold the new elements until all are read, so an exception part way destroys
  // them and leaves the list's content untouched.
  std::vector<std::unique_ptr<TKXBasic>> read;
  read.reserve(count);
  // An element's class name is seen in a memory stream's bytes; a buffer serves the names of
  // any other stream.
  std::string nameBuffer;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::string_view name = ReadStoredNameInPlace(stream, nameBuffer);
    std::unique_ptr<TKXBasic> element = TKXClass::CreateCheckedOfName(name, root);
    readElement(*element, stream);
    read.push_back(std::move(element));
  }
  Clear(true);
  // With the room reserved first, the appends need no allocation that could fail after release()
  // has given an element up.
  items_.reserve(read.size());
  refs_.reserve(read.size());
  for (auto& element : read) Append(element.release(), false);
}

void TKXList::Insert(TKXBasic* element, std::uint16_t position) { InsertAt(element, position, false); }

void TKXList::InsertRef(TKXBasic* element, std::uint16_t position) { InsertAt(element, position, true); }

void TKXList::InsertAfter(TKXBasic* element, const TKXBasic* after) { InsertNear(element, after, true, false); }

void TKXList::InsertBefore(TKXBasic* element, const TKXBasic* before) { InsertNear(element, before, false, false); }

void TKXList::InsertRefAfter(TKXBasic* element, const TKXBasic* after) { InsertNear(element, after, true, true); }

void TKXList::InsertRefBefore(TKXBasic* element, const TKXBasic* before) {
  InsertNear(element, before, false, true);
}

void TKXList::Clear(bool destroy) {
  while (!items_.empty()) {
    TKXBasic* element = items_.back();
    const bool owned = refs_.back() == 0;
    // The element leaves both vectors before it is deleted, so a destructor that looks at this
    // list does not find it at this place.
    items_.pop_back();
    refs_.pop_back();
    if (destroy && owned) delete element;
  }
}

TKXBasic* TKXList::Extract(std::uint16_t position) {
  // at() raises before anything is removed; RemoveAt does not check its index.
  TKXBasic* element = items_.at(position);
  RemoveAt(position);
  return element;
}

TKXBasic* TKXList::Extract(TKXBasic* element) {
  const int index = IndexOf(element);
  if (index >= 0) RemoveAt(std::size_t(index));
  return element;
}

bool TKXList::Remove(TKXBasic* element) {
  const int index = IndexOf(element);
  if (index < 0) return false;
  // The flag is read first because RemoveAt erases it together with the element.
  const bool owned = refs_[std::size_t(index)] == 0;
  RemoveAt(std::size_t(index));
  if (owned) delete element;
  return true;
}

TKXListCursor* TKXList::GetPtr(std::uint16_t position) {
  // The position is stored without a check against the count, and the next call on any list
  // overwrites it.
  cursor.index = position;
  cursor.list = this;
  return &cursor;
}

void TKXList::AssignRef(const TKXList* other) {
  if (other == this) return;
  const std::unordered_set<const TKXBasic*> kept =
      other ? std::unordered_set<const TKXBasic*>(other->items_.begin(), other->items_.end())
            : std::unordered_set<const TKXBasic*>();
  // If this list owns A and B and the other holds B, A is deleted and B comes back below as a
  // reference, no longer owned here.
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (refs_[i] == 0 && !kept.contains(items_[i])) delete items_[i];
  items_.clear();
  refs_.clear();
  if (!other) return;
  for (TKXBasic* element : other->items_) Append(element, true);
}

std::uint16_t TKXList::ExtractFrom(TKXList* other, bool clear) {
  if (clear) Clear(true);
  if (!other) return 0;
  const std::uint16_t moved = other->GetCount();
  if (other == this) return moved;
  // The check precedes the insertions, so 65,000 elements plus 1,000 raise with both lists
  // unchanged.
  if (items_.size() + moved > kMaxCount) throw EKXException("Seznam objektů je plný"_cp);
  items_.insert(items_.end(), other->items_.begin(), other->items_.end());
  refs_.insert(refs_.end(), other->refs_.begin(), other->refs_.end());
  // The elements now belong to this list with their flags, so the other one forgets them without
  // deleting.
  other->items_.clear();
  other->refs_.clear();
  return moved;
}

void TKXList::Sort(TKXCompareFunction compare) {
  if (items_.size() < 2) return;
  compare_ = compare;
  QuickSort(0, int(items_.size()) - 1);
}

void TKXList::InsertAt(TKXBasic* element, std::uint16_t position, bool reference) {
  if (items_.size() >= kMaxCount) throw EKXException("Seznam objektů je plný"_cp);
  // A position past the end appends: kEnd in a list of 3 becomes index 3.
  const std::size_t index = position < items_.size() ? position : items_.size();
  items_.insert(items_.begin() + std::ptrdiff_t(index), element);
  refs_.insert(refs_.begin() + std::ptrdiff_t(index), reference ? 1 : 0);
}

void TKXList::InsertNear(TKXBasic* element, const TKXBasic* neighbour, bool after, bool reference) {
  const int index = IndexOf(neighbour);
  if (index < 0) {
    Append(element, reference);
    return;
  }
  InsertAt(element, std::uint16_t(after ? index + 1 : index), reference);
}

int TKXList::IndexOf(const TKXBasic* element) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == element) return int(i);
  return -1;
}

void TKXList::RemoveAt(std::size_t index) {
  items_.erase(items_.begin() + std::ptrdiff_t(index));
  refs_.erase(refs_.begin() + std::ptrdiff_t(index));
}

void TKXList::Exchange(int a, int b) {
  std::swap(items_[std::size_t(a)], items_[std::size_t(b)]);
  // The flag must travel with its element, or a sorted list would delete objects it only
  // references.
  std::swap(refs_[std::size_t(a)], refs_[std::size_t(b)]);
}

// The scans stop at the range's ends as well, so a compare function that is not a strict
// order cannot run them off the list.
void TKXList::QuickSort(int lo, int hi) {
  while (lo < hi) {
    // The pivot is kept as a pointer, not an index, because the exchanges may move it.
    TKXBasic* const pivot = items_[std::size_t((lo + hi) / 2)];
    int i = lo;
    int j = hi;
    do {
      while (i < hi && compare_(items_[std::size_t(i)], pivot)) ++i;
      while (j > lo && compare_(pivot, items_[std::size_t(j)])) --j;
      // Stepping past the pair even when i equals j is what lets the loop end. With 3, 1, 2 in
      // ascending order the pivot is 1: the first pass swaps 3 and 1, giving 1, 3, 2 with i = 1
      // and j = 0, and the next round sorts positions 1 to 2.
      if (i <= j) {
        Exchange(i, j);
        ++i;
        --j;
      }
    } while (i <= j);
    // Only the left part recurses; the right part is handled by the next turn of the loop.
    if (lo < j) QuickSort(lo, j);
    lo = i;
  }
}
