#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <vector>

class TKXList;

// The one program-wide cursor that GetPtr fills; copy its fields at once.
struct TKXListCursor {
  std::uint16_t index;
  TKXList* list;
};

using TKXCompareFunction = bool (*)(TKXBasic*, TKXBasic*);

// An ordered list of objects, each owned by the list (destroyed with it) or only referenced.
// It holds at most 65,535 elements: positions and the stored count are 16-bit.
class TKXList : public TKXBasic {
 public:
  // "The end of the list" for Insert and InsertRef.
  static constexpr std::uint16_t kEnd = 0xFFFF;
  static constexpr std::uint32_t kMaxCount = 0xFFFF;
  // Lists nested in a stream deeper than this are refused as damaged.
  static constexpr int kMaxReadDepth = 64;

  static _class_description* class_desc;
  static TKXListCursor cursor;
  // Registers "TKXList" under "TKXBasic".
  static void RegisterClass();

  TKXList() = default;
  // Every element is duplicated with its class's copy function; the copies are owned.
  TKXList(const TKXList& other);
  TKXList& operator=(const TKXList&) = delete;
  ~TKXList() override;

  _class_description* _get_class_desc() const override;
  // Raises EKXException, writing nothing, when an element is null or of an unregistered class.
  void Write(TStream* stream) override;
  // Replaces the content with the stored elements. A version other than 0 reads nothing
  // further. An unknown class, a class that is not a TKXBasic, a count the stream cannot hold
  // or lists nested too deep raise, leaving the list as it was.
  void Read(TStream* stream) override;
  // The same; when unknownAware is set, elements that are data records are read without
  // needing their classes, so records of classes unknown to this program or stored by an
  // older version can be read.
  void Read(TStream* stream, bool unknownAware);

  std::uint16_t GetCount() const { return std::uint16_t(items_.size()); }
  bool IsReference(std::uint16_t position) const { return refs_.at(position) != 0; }

  // Insertions raise EKXException when the list is full; the caller then still owns the element.
  void Insert(TKXBasic* element, std::uint16_t position = kEnd);
  void InsertRef(TKXBasic* element, std::uint16_t position = kEnd);
  void InsertAfter(TKXBasic* element, const TKXBasic* after);
  void InsertBefore(TKXBasic* element, const TKXBasic* before);
  void InsertRefAfter(TKXBasic* element, const TKXBasic* after);
  void InsertRefBefore(TKXBasic* element, const TKXBasic* before);

  // Removes every element from the last to the first; destroys the owned ones when asked.
  void Clear(bool destroy);
  // Hands the element and its ownership to the caller; std::out_of_range past the end.
  TKXBasic* Extract(std::uint16_t position);
  // Takes the first occurrence out without destroying it; returns the argument in any case.
  TKXBasic* Extract(TKXBasic* element);
  // Takes the first occurrence out and destroys it when owned; false when it is not there.
  bool Remove(TKXBasic* element);
  // std::out_of_range past the end. Made in place: every walk over a list's elements asks it.
  TKXBasic* GetItem(std::uint16_t position) const { return items_.at(position); }
  TKXListCursor* GetPtr(std::uint16_t position);

  // Replaces the content by owned copies of the other list's elements, which must all be
  // data records (EKXException otherwise, with the list unchanged); null empties the list.
  void Assign(const TKXList* other);
  // Makes this list reference every element of the other. Owned elements that the other
  // list does not hold are destroyed; those it holds stay alive.
  void AssignRef(const TKXList* other);
  // Moves every element of the other list to the end of this one with its ownership kind;
  // returns how many the other list held.
  std::uint16_t ExtractFrom(TKXList* other, bool clear);
  // Quicksort (not stable); compare answers whether its first argument comes first.
  void Sort(TKXCompareFunction compare);

 private:
  using ElementReader = void (*)(TKXBasic& element, TStream* stream);
  // Reads the stream form, each element by the reader; the content is replaced only when the
  // whole list was read.
  void ReadElements(TStream* stream, ElementReader readElement);
  void InsertAt(TKXBasic* element, std::uint16_t position, bool reference);
  void InsertNear(TKXBasic* element, const TKXBasic* neighbour, bool after, bool reference);
  void Append(TKXBasic* element, bool reference) { InsertAt(element, kEnd, reference); }
  // Index of the first occurrence, or -1.
  int IndexOf(const TKXBasic* element) const;
  void RemoveAt(std::size_t index);
  void Exchange(int a, int b);
  void QuickSort(int lo, int hi);

  std::vector<TKXBasic*> items_;
  std::vector<std::uint8_t> refs_;
  TKXCompareFunction compare_ = nullptr;
};
