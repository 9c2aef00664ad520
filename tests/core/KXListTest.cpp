/*
 * Checks order, ownership and stream format of TKXList with a probe element that counts its living
 * instances. SetUp registers the probe class, through which lists copy and recreate probes, and
 * notes the count; TearDown expects the same count once the test's locals are gone, so a leak or a
 * double delete shows up in any test. Keys and Refs turn a list into its order and its reference
 * flags, where true marks an element the list does not own. The stream tests build their input
 * from bytes: a two-byte version, a two-byte count, then per element a name length, the class name
 * and the data.
 */
#include "core/data/KXList.h"

#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// An element with a key that counts how many of its kind are alive.
class TListProbe : public TKXBasic {
 public:
  static _class_description* class_desc;
  static int alive;
  // Registers two functions: one creates an empty probe for reading from a stream, the other
  // duplicates an existing one. The duplicate is built from the key, because the implicit copy
  // constructor would not add to alive.
  static void RegisterClass() {
    class_desc = TKXClass::RegistryClass(
        "TListProbe", "TKXBasic", [] { return static_cast<TKXBasic*>(new TListProbe); },
        [](const TKXBasic* source) {
          return static_cast<TKXBasic*>(new TListProbe(static_cast<const TListProbe*>(source)->key));
        });
  }

  explicit TListProbe(std::int32_t k = 0) : key(k) { ++alive; }
  ~TListProbe() override { --alive; }

  _class_description* _get_class_desc() const override { return class_desc; }
  // The leading :: reaches the stream function, which the member of the same name would otherwise
  // hide.
  void Write(TStream* stream) override { ::Write(stream, key); }
  void Read(TStream* stream) override { ::Read(stream, key); }

  std::int32_t key;
};

_class_description* TListProbe::class_desc = nullptr;
int TListProbe::alive = 0;

// The cast is unchecked, so it may be used on probes only, not on nested lists or null elements.
std::int32_t KeyOf(const TKXBasic* element) { return static_cast<const TListProbe*>(element)->key; }

std::vector<std::int32_t> Keys(const TKXList& list) {
  std::vector<std::int32_t> keys;
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) keys.push_back(KeyOf(list.GetItem(i)));
  return keys;
}

std::vector<bool> Refs(const TKXList& list) {
  std::vector<bool> refs;
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) refs.push_back(list.IsReference(i));
  return refs;
}

class KXList : public testing::Test {
 protected:
  void SetUp() override {
    TListProbe::RegisterClass();
    // The test compares with this starting value and not with zero.
    aliveBefore_ = TListProbe::alive;
  }
  // gtest calls this after the test body has returned, when its local lists and probes have been
  // destroyed.
  void TearDown() override { EXPECT_EQ(TListProbe::alive, aliveBefore_) << "probes leaked or lost"; }

  static void Fill(TKXList& list, std::initializer_list<std::int32_t> keys) {
    for (std::int32_t k : keys) list.Insert(new TListProbe(k));
  }

  static std::unique_ptr<TMemoryStream> StreamOf(const std::string& bytes) {
    auto stream = std::make_unique<TMemoryStream>();
    stream->Write(bytes.data(), bytes.size());
    // Rewound, so that a following Read starts at the first byte.
    stream->SetPosition(0);
    return stream;
  }

  // A stored element: its class name as a long text, then its data.
  static std::string Element(const std::string& name, const std::string& data) {
    // The length goes in as its four bytes in memory order, and the name follows without a
    // terminator. "TListProbe" has ten characters, so on a little-endian machine it starts with 0A
    // 00 00 00.
    const auto length = std::uint32_t(name.size());
    return std::string(reinterpret_cast<const char*>(&length), 4) + name + data;
  }

 private:
  int aliveBefore_ = 0;
};

TEST_F(KXList, InsertPutsTheElementBeforeThePositionOrAtTheEnd) {
  // Three elements make 3 the end; 7 lies beyond it and appends just as kEnd does.
  const struct {
    std::uint16_t position;
    std::vector<std::int32_t> keys;
  } cases[] = {
      {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}, {7, {1, 2, 3, 9}}, {TKXList::kEnd, {1, 2, 3, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    TKXList list;
    Fill(list, {1, 2, 3});
    list.Insert(new TListProbe(9), c.position);
    EXPECT_EQ(Keys(list), c.keys);
  }
}

TEST_F(KXList, InsertNearAnElementFindsItByPointerOrAppends) {
  TKXList list;
  Fill(list, {1, 2});
  TKXBasic* first = list.GetItem(0);
  list.InsertAfter(new TListProbe(5), first);
  list.InsertBefore(new TListProbe(6), first);
  // This probe is not in the list, so there is no place near it and both inserts append: 7, then
  // 8.
  TListProbe stranger(0);
  list.InsertAfter(new TListProbe(7), &stranger);
  list.InsertBefore(new TListProbe(8), &stranger);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{6, 1, 5, 2, 7, 8}));
  EXPECT_EQ(Refs(list), std::vector<bool>(6, false));

  // These are destroyed before the list, as they are declared after it, so the list must not touch
  // referenced elements when it goes.
  TListProbe a(20), b(21), c(22);
  list.InsertRefAfter(&a, first);
  list.InsertRefBefore(&b, first);
  list.InsertRef(&c, 0);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{22, 6, 21, 1, 20, 5, 2, 7, 8}));
  EXPECT_EQ(Refs(list), (std::vector<bool>{true, false, true, false, true, false, false, false, false}));
}

TEST_F(KXList, ClearDestroysOnlyOwnedElementsAndOnlyWhenAsked) {
  const int before = TListProbe::alive;
  TListProbe referenced(1);
  std::vector<std::unique_ptr<TListProbe>> keep;
  {
    TKXList list;
    keep.emplace_back(new TListProbe(2));
    // Both keep and the list now hold this probe. Clear(false) must let go of it without
    // destroying it, or keep would delete it again.
    list.Insert(keep.back().get());
    list.Clear(false);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(TListProbe::alive, before + 2);

    list.InsertRef(&referenced);
    list.Insert(new TListProbe(3));
    // A null element is allowed in a list and must not disturb Clear.
    list.Insert(nullptr);
    list.Clear(true);
    // Still two: the referenced probe and the one in keep. Probe 3 was owned and is gone.
    EXPECT_EQ(TListProbe::alive, before + 2);
    // The destructor at the end of the scope has to treat the two kinds the same way: 4 is
    // destroyed, the reference is not.
    list.Insert(new TListProbe(4));
    list.InsertRef(&referenced);
  }
  EXPECT_EQ(TListProbe::alive, before + 2);
}

TEST_F(KXList, ExtractHandsOverWithoutDestroying) {
  TKXList list;
  Fill(list, {1, 2, 3});
  // The cast picks the overload that takes a position; further down an element is extracted by its
  // pointer.
  std::unique_ptr<TKXBasic> taken(list.Extract(std::uint16_t(1)));
  EXPECT_EQ(KeyOf(taken.get()), 2);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{1, 3}));

  // Two elements are left, so index 2 is outside, and the refusal leaves the list as it was.
  EXPECT_THROW(list.Extract(std::uint16_t(2)), std::out_of_range);
  EXPECT_THROW(list.GetItem(2), std::out_of_range);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{1, 3}));

  TKXBasic* last = list.GetItem(1);
  std::unique_ptr<TKXBasic> extracted(list.Extract(last));
  EXPECT_EQ(extracted.get(), last);
  TListProbe stranger(0);
  // A pointer that is not in the list comes back as given, so the result does not tell whether
  // anything was extracted.
  EXPECT_EQ(list.Extract(&stranger), &stranger);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{1}));
}

TEST_F(KXList, RemoveDestroysOwnedAndReleasesReferencedElements) {
  const int before = TListProbe::alive;
  TListProbe referenced(1);
  TKXList list;
  list.InsertRef(&referenced);
  list.Insert(new TListProbe(2));
  EXPECT_TRUE(list.Remove(&referenced));
  EXPECT_EQ(referenced.key, 1);
  EXPECT_TRUE(list.Remove(list.GetItem(0)));
  // Only the referenced probe is still alive; the owned one was destroyed by Remove.
  EXPECT_EQ(TListProbe::alive, before + 1);
  EXPECT_EQ(list.GetCount(), 0);

  Fill(list, {3});
  EXPECT_FALSE(list.Remove(&referenced));
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{3}));
}

TEST_F(KXList, GetPtrFillsTheOneProgramWideCursor) {
  TKXList first;
  TKXList second;
  TKXListCursor* a = first.GetPtr(3);
  EXPECT_EQ(a->index, 3);
  EXPECT_EQ(a->list, &first);
  TKXListCursor* b = second.GetPtr(5);
  // Both calls return the same cursor, so the second overwrites what the first caller sees. Its
  // content holds only until the next GetPtr on any list.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->list, &second);
  EXPECT_EQ(a->index, 5);
}

TEST_F(KXList, AssignRefReferencesTheOtherListsElements) {
  TKXList source;
  Fill(source, {1, 2});
  TKXList view;
  Fill(view, {7});
  // The view now has an owned and a referenced element. AssignRef has to destroy 7 and spare the
  // other, which source owns.
  view.InsertRef(source.GetItem(0));
  view.AssignRef(&source);
  EXPECT_EQ(Keys(view), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Refs(view), (std::vector<bool>{true, true}));
  view.AssignRef(nullptr);
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_EQ(Keys(source), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(KXList, AssignRefKeepsAliveOwnedElementsTheOtherListHolds) {
  TKXList owner;
  Fill(owner, {1});
  TKXList other;
  // Both lists now claim to own the same probe. AssignRef must not destroy it while dropping the
  // old content, and turns the claim of owner into a reference, so that it is deleted once, by
  // other.
  other.Insert(owner.GetItem(0));
  owner.AssignRef(&other);
  EXPECT_EQ(Keys(owner), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Refs(owner), (std::vector<bool>{true}));
}

TEST_F(KXList, ExtractFromMovesEveryElementWithItsOwnership) {
  TListProbe referenced(3);
  TKXList other;
  Fill(other, {1, 2});
  other.InsertRef(&referenced);
  TKXList list;
  Fill(list, {0});
  EXPECT_EQ(list.ExtractFrom(&other, false), 3);
  EXPECT_EQ(other.GetCount(), 0);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{0, 1, 2, 3}));
  // The flags travel with the elements: 1 and 2 are now owned here, while 3 stays a reference.
  EXPECT_EQ(Refs(list), (std::vector<bool>{false, false, false, true}));

  Fill(other, {4});
  // With true the list is emptied first, so 0, 1 and 2 are destroyed and 4 stands alone.
  EXPECT_EQ(list.ExtractFrom(&other, true), 1);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(list.ExtractFrom(nullptr, false), 0);
  // Extracting from itself changes nothing and reports the present count.
  EXPECT_EQ(list.ExtractFrom(&list, false), 1);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{4}));
}

TEST_F(KXList, AFullListRefusesFurtherElements) {
  // One probe referenced many times fills the list without creating thousands of objects.
  TListProbe shared(0);
  TKXList list;
  for (std::uint32_t i = 0; i < TKXList::kMaxCount; ++i) list.InsertRef(&shared);
  EXPECT_THROW(list.InsertRef(&shared), EKXException);
  TKXList other;
  other.InsertRef(&shared);
  // The room is checked before anything moves, so other still has its element afterwards.
  EXPECT_THROW(list.ExtractFrom(&other, false), EKXException);
  EXPECT_EQ(other.GetCount(), 1);
  EXPECT_EQ(list.GetCount(), TKXList::kMaxCount);
}

bool KeyBefore(TKXBasic* a, TKXBasic* b) { return KeyOf(a) < KeyOf(b); }

TEST_F(KXList, SortOrdersByTheCompareFunctionAndCarriesTheFlags) {
  std::vector<std::unique_ptr<TListProbe>> referenced;
  std::mt19937 random(7);
  std::vector<std::int32_t> keys;
  TKXList list;
  for (int i = 0; i < 300; ++i) {
    const auto key = std::int32_t(random() % 50);
    keys.push_back(key);
    // Odd keys are referenced and even keys owned, so after sorting the flag can be checked
    // against the key alone. A flag left behind at its old position would also delete the wrong
    // probes.
    if (key % 2) {
      referenced.emplace_back(new TListProbe(key));
      list.InsertRef(referenced.back().get());
    } else {
      list.Insert(new TListProbe(key));
    }
  }
  list.Sort(KeyBefore);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(Keys(list), keys);
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) EXPECT_EQ(list.IsReference(i), KeyOf(list.GetItem(i)) % 2 == 1);
}

int compareCalls = 0;
bool CountingCompare(TKXBasic* a, TKXBasic* b) {
  ++compareCalls;
  return KeyOf(a) < KeyOf(b);
}
// Returns true for equal keys in both directions, which breaks the strict ordering that std::sort
// requires of its compare function.
bool NotStrict(TKXBasic* a, TKXBasic* b) { return KeyOf(a) <= KeyOf(b); }

TEST_F(KXList, SortLeavesShortListsAloneAndSurvivesANonStrictCompare) {
  TKXList list;
  Fill(list, {5});
  compareCalls = 0;
  list.Sort(CountingCompare);
  // A single element needs no comparison.
  EXPECT_EQ(compareCalls, 0);
  list.Sort(CountingCompare);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{5}));

  // Order is not promised for such a function; the list must only stay whole.
  Fill(list, {5, 5, 1, 5, 5, 9, 5});
  list.Sort(NotStrict);
  // The keys are sorted here before comparing, so the check is that nothing was lost or doubled,
  // not the order.
  std::vector<std::int32_t> keys = Keys(list);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 5, 5, 5, 5, 5, 5, 9}));
}

TEST_F(KXList, CopiesDuplicateEveryElementAndOwnThem) {
  TListProbe referenced(2);
  TKXList list;
  Fill(list, {1});
  list.InsertRef(&referenced);
  std::unique_ptr<TKXBasic> copy(list.Duplicate());
  auto* typed = dynamic_cast<TKXList*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(Keys(*typed), (std::vector<std::int32_t>{1, 2}));
  // The copy owns both elements, although one of them was only referenced in the original.
  EXPECT_EQ(Refs(*typed), (std::vector<bool>{false, false}));
  EXPECT_NE(typed->GetItem(0), list.GetItem(0));
  EXPECT_NE(typed->GetItem(1), &referenced);
}

TEST_F(KXList, AnEmptyListIsFourZeroBytes) {
  TKXList list;
  TMemoryStream stream;
  list.Write(&stream);
  // The s suffix keeps the zero bytes; a plain literal would end at the first one.
  EXPECT_EQ(stream.Bytes(), "\0\0\0\0"s);
  stream.SetPosition(0);
  // Gives the list content that reading an empty list must remove.
  Fill(list, {1});
  list.Read(&stream);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(KXList, ElementsAreStoredByClassNameAndData) {
  TKXList list;
  Fill(list, {258});
  TMemoryStream stream;
  list.Write(&stream);
  // 258 is 0x0102, so its four bytes with the low one first are 2, 1, 0, 0.
  EXPECT_EQ(stream.Bytes(), "\0\0\1\0"s + Element("TListProbe", "\2\1\0\0"s));
}

TEST_F(KXList, NestedListsComeBackWhole) {
  TKXList list;
  Fill(list, {1});
  auto* inner = new TKXList;
  Fill(*inner, {2, 3});
  inner->Insert(new TKXList);
  // From here the outer list owns the inner one and destroys it with everything in it.
  list.Insert(inner);
  Fill(list, {4});

  TMemoryStream stream;
  list.Write(&stream);
  stream.SetPosition(0);
  TKXList back;
  back.Read(&stream);
  // Each nested list must take exactly its own bytes, otherwise element 4 behind it would be read
  // from the wrong place.
  EXPECT_EQ(stream.Remaining(), 0);

  ASSERT_EQ(back.GetCount(), 3);
  EXPECT_EQ(KeyOf(back.GetItem(0)), 1);
  auto* innerBack = dynamic_cast<TKXList*>(back.GetItem(1));
  ASSERT_NE(innerBack, nullptr);
  ASSERT_EQ(innerBack->GetCount(), 3);
  EXPECT_EQ(KeyOf(innerBack->GetItem(1)), 3);
  auto* innermost = dynamic_cast<TKXList*>(innerBack->GetItem(2));
  ASSERT_NE(innermost, nullptr);
  EXPECT_EQ(innermost->GetCount(), 0);
  EXPECT_EQ(KeyOf(back.GetItem(2)), 4);
  EXPECT_EQ(Refs(back), std::vector<bool>(3, false));
}

TEST_F(KXList, AnotherVersionIsSkippedAfterTwoBytes) {
  TKXList list;
  Fill(list, {1});
  // The first two bytes give version 1. Reading stops there, so the elements that follow are not
  // looked at and the old content stays.
  auto stream = StreamOf("\1\0\1\0"s + Element("TListProbe", "\2\0\0\0"s));
  list.Read(stream.get());
  EXPECT_EQ(stream->GetPosition(), 2);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{1}));
}

// The name must match in letter case too, and a class that is known may still refuse to be
// created.
TEST_F(KXList, ClassesFromAStreamMustBeRegisteredAndCreatable) {
  const struct {
    std::string name;
    std::string message;
  } cases[] = {
      {"TNoSuchClass", "Neznámá třída objektu \"TNoSuchClass\""_cp},
      {"tlistprobe", "Neznámá třída objektu \"tlistprobe\""_cp},
      {"TKXBasic", "Objekt třídy \"TKXBasic\" nelze vytvořit"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKXList list;
    Fill(list, {1});
    // The first element is good and the second refused, so the one already read must be destroyed
    // and must not appear in the list.
    auto stream = StreamOf("\0\0\2\0"s + Element("TListProbe", "\2\0\0\0"s) + Element(c.name, "\2\0\0\0"s));
    try {
      list.Read(stream.get());
      ADD_FAILURE() << "no exception";
    } catch (const EKXException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{1}));
  }
}

TEST_F(KXList, ACountOrNameLongerThanTheStreamIsRefused) {
  TKXList list;
  // Promises 65535 elements and holds one.
  auto count = StreamOf("\0\0\xFF\xFF"s + Element("TListProbe", "\2\0\0\0"s));
  EXPECT_THROW(list.Read(count.get()), EReadError);
  // The name claims 4294967295 bytes while five follow, so the length must be checked against what
  // the stream has left.
  auto name = StreamOf("\0\0\1\0\xFF\xFF\xFF\xFFTList"s);
  EXPECT_THROW(list.Read(name.get()), EReadError);
  // The second probe has two of its four bytes.
  auto shortData = StreamOf("\0\0\2\0"s + Element("TListProbe", "\2\0\0\0"s) + Element("TListProbe", "\2\0"s));
  EXPECT_THROW(list.Read(shortData.get()), EReadError);
  EXPECT_EQ(list.GetCount(), 0);
}

// Lists nested depth levels deep, the innermost empty.
std::string NestedLists(int depth) {
  std::string bytes = "\0\0\0\0"s;
  const std::string name = "TKXList";
  const auto length = std::uint32_t(name.size());
  // Builds from the inside out, each pass making the bytes so far the only element of a new list.
  // Depth 1 is the bare empty list; depth 3 wraps it twice.
  for (int level = 1; level < depth; ++level)
    bytes = "\0\0\1\0"s + std::string(reinterpret_cast<const char*>(&length), 4) + name + bytes;
  return bytes;
}

TEST_F(KXList, NestingIsBounded) {
  TKXList list;
  auto deepest = StreamOf(NestedLists(TKXList::kMaxReadDepth));
  list.Read(deepest.get());
  EXPECT_EQ(list.GetCount(), 1);

  TKXList tooDeep;
  auto stream = StreamOf(NestedLists(TKXList::kMaxReadDepth + 1));
  try {
    tooDeep.Read(stream.get());
    ADD_FAILURE() << "no exception";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), "Seznamy objektů jsou vnořeny příliš hluboko"_cp);
  }
  EXPECT_EQ(tooDeep.GetCount(), 0);

  // The same list then reads the deepest allowed input, which shows that the level count is
  // restored after the exception.
  auto again = StreamOf(NestedLists(TKXList::kMaxReadDepth));
  tooDeep.Read(again.get());
  EXPECT_EQ(tooDeep.GetCount(), 1);
}

TEST_F(KXList, AnElementWithoutAClassIsNotWritten) {
  TKXList list;
  Fill(list, {1});
  list.Insert(nullptr);
  TMemoryStream stream;
  EXPECT_THROW(list.Write(&stream), EKXException);
  // Nothing was written, not even for the valid first element, so a refused list leaves no
  // half-written data behind.
  EXPECT_EQ(stream.GetSize(), 0);
}

}  // namespace
