/*
 * Checks the registry of class descriptions, the objects created and copied through it, and the
 * storing of an object in the system registry, followed by small helpers for tables, empty values
 * and time stamps. Class descriptions are shared by the whole process and stay after a test, so
 * tests register new names instead of reusing old ones. The probe class gives them an object with
 * one stored number; it is registered in SetUp, before a test looks it up by name.
 */
#include "core/classes/KXBasic.h"

#include "core/classes/KXRegistration.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/system/KXRegistry.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

namespace {

// Classes registered by one test must not meet those of a repeated run: every name is new.
const char* FreshName(const std::string& base) {
  // A deque does not move its strings when it grows, so the pointers handed out stay valid until
  // the process ends. In a vector, growth could move short texts and leave the pointers dangling.
  static std::deque<std::string> names;
  names.push_back(base + std::to_string(names.size()));
  return names.back().c_str();
}

// A small object of its own class that stores one number.
class TBasicProbe : public TKXBasic {
 public:
  static _class_description* class_desc;
  // Runs before each test. A repeated registration under the same name returns the first
  // description, so class_desc does not change. The copying function casts without a test and must
  // be given a TBasicProbe.
  static void RegisterClass() {
    class_desc = TKXClass::RegistryClass("TBasicProbe", "TKXBasic", [] { return static_cast<TKXBasic*>(new TBasicProbe); },
                                         [](const TKXBasic* source) {
                                           return static_cast<TKXBasic*>(new TBasicProbe(*static_cast<const TBasicProbe*>(source)));
                                         });
  }

  // Lets code that holds only a TKXBasic find the real class of the object.
  _class_description* _get_class_desc() const override { return class_desc; }
  // The leading colons pick the free function; inside the class the plain name would mean this
  // method.
  void Write(TStream* stream) override { ::Write(stream, value); }
  void Read(TStream* stream) override { ::Read(stream, value); }

  int value = 0;
};

_class_description* TBasicProbe::class_desc = nullptr;

class KXBasic : public testing::Test {
 protected:
  void SetUp() override { TBasicProbe::RegisterClass(); }
};

TEST_F(KXBasic, CoreClassesFormOneChainUnderTheRoot) {
  const _class_description* root = TKXClass::FindClass("TKXBasic");
  ASSERT_NE(root, nullptr);
  // The root names a parent that is not a class, and its link stays null. With no create or copy
  // function, no object can be made of it by name.
  EXPECT_STREQ(root->parent_name, "NoParent");
  EXPECT_EQ(root->parent, nullptr);
  EXPECT_EQ(root->create, nullptr);
  EXPECT_EQ(root->copy, nullptr);
  const _class_description* list = TKXClass::FindClass("TKXList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parent, root);
  EXPECT_EQ(TKXList::class_desc, list);
  EXPECT_EQ(TKXBasic::class_desc, root);
}

TEST_F(KXBasic, RegisteringTheCoreClassesAgainChangesNothing) {
  const auto before = TKXClass::class_registry.size();
  RegisterCoreClasses();
  EXPECT_EQ(TKXClass::class_registry.size(), before);
}

TEST_F(KXBasic, ASecondRegistrationUnderANameIsRefused) {
  const auto before = TKXClass::class_registry.size();
  // The refused registration gets the existing description back, with its parent name unchanged,
  // although another parent was passed.
  _class_description* again = TKXClass::RegistryClass("TKXList", "TBasicProbe", nullptr, nullptr);
  EXPECT_EQ(again, TKXList::class_desc);
  EXPECT_EQ(TKXClass::class_registry.size(), before);
  EXPECT_STREQ(again->parent_name, "TKXBasic");
}

// The parent is known by name alone at first. When a class of that name arrives, the waiting
// child's own description is completed, so pointers taken earlier see the link as well.
TEST_F(KXBasic, AClassRegisteredBeforeItsParentIsLinkedWhenTheParentArrives) {
  const char* parentName = FreshName("LateParent");
  _class_description* child = TKXClass::RegistryClass(FreshName("LateChild"), parentName, nullptr, nullptr);
  EXPECT_EQ(child->parent, nullptr);
  // Without the link the chain ends at the child, so not even the root counts as its ancestor yet.
  EXPECT_FALSE(TKXClass(child).IsParent(TKXClass("TKXBasic")));

  _class_description* parent = TKXClass::RegistryClass(parentName, "TKXBasic", nullptr, nullptr);
  EXPECT_EQ(child->parent, parent);
  ASSERT_EQ(parent->children.size(), 1u);
  EXPECT_EQ(parent->children[0], child);
  EXPECT_TRUE(TKXClass(child).IsParent(TKXClass(parent)));
  EXPECT_TRUE(TKXClass(child).IsParent(TKXClass("TKXBasic")));
  EXPECT_TRUE(TKXClass("TKXBasic").IsChild(TKXClass(child)));
}

// Mind the direction: x.IsParent(y) asks whether y is an ancestor of x, and x.IsChild(y) whether y
// descends from x. A class is neither to itself, and an empty class on either side gives false.
TEST_F(KXBasic, KinshipIsProperAndFollowsTheWholeChain) {
  const char* middleName = FreshName("Middle");
  _class_description* middle = TKXClass::RegistryClass(middleName, "TKXBasic", nullptr, nullptr);
  _class_description* leaf = TKXClass::RegistryClass(FreshName("Leaf"), middleName, nullptr, nullptr);
  const TKXClass root("TKXBasic");

  EXPECT_TRUE(TKXClass(leaf).IsParent(root));
  EXPECT_TRUE(TKXClass(leaf).IsParent(TKXClass(middle)));
  EXPECT_FALSE(TKXClass(middle).IsParent(TKXClass(leaf)));
  EXPECT_FALSE(TKXClass(leaf).IsParent(TKXClass(leaf)));
  EXPECT_FALSE(root.IsParent(root));
  EXPECT_TRUE(root.IsChild(TKXClass(leaf)));
  EXPECT_FALSE(TKXClass(leaf).IsChild(root));
  EXPECT_FALSE(TKXClass(middle).IsChild(TKXClass(middle)));
  EXPECT_FALSE(TKXClass(leaf).IsParent(TKXClass()));
  EXPECT_FALSE(TKXClass().IsParent(root));
  EXPECT_FALSE(TKXClass().IsChild(root));
  EXPECT_FALSE(root.IsChild(TKXClass()));

  // A class taken from an object gives the same answers as one found by name.
  const TBasicProbe probe;
  EXPECT_TRUE(TKXClass(&probe).IsParent(root));
  const TKXList list;
  EXPECT_TRUE(TKXClass(&list).IsParent(root));
}

// The first class waits for a parent that then arrives naming the first as its own parent. The
// second gets its link, but linking the first back would close a ring in which a walk up the chain
// never ends, so its parent stays null.
TEST_F(KXBasic, AClassNamedAsItsOwnAncestorIsNeverLinkedIntoALoop) {
  const char* first = FreshName("LoopA");
  const char* second = FreshName("LoopB");
  _class_description* self = TKXClass::RegistryClass(FreshName("Self"), nullptr, nullptr, nullptr);
  EXPECT_EQ(self->parent, nullptr);
  const char* selfName = FreshName("SelfNamed");
  _class_description* own = TKXClass::RegistryClass(selfName, selfName, nullptr, nullptr);
  EXPECT_EQ(own->parent, nullptr);

  _class_description* a = TKXClass::RegistryClass(first, second, nullptr, nullptr);
  _class_description* b = TKXClass::RegistryClass(second, first, nullptr, nullptr);
  EXPECT_EQ(b->parent, a);
  EXPECT_EQ(a->parent, nullptr);
  EXPECT_FALSE(TKXClass(a).IsParent(TKXClass(b)));
  EXPECT_FALSE(TKXClass(b).IsChild(TKXClass(a)));
}

// Upper and lower case and a trailing space count. An unknown name gives a null class, which has
// an empty name and creates nothing.
TEST_F(KXBasic, FindClassComparesNamesExactly) {
  EXPECT_NE(TKXClass::FindClass("TKXList"), nullptr);
  EXPECT_EQ(TKXClass::FindClass("tkxlist"), nullptr);
  EXPECT_EQ(TKXClass::FindClass("TKXList "), nullptr);
  EXPECT_EQ(TKXClass::FindClass(nullptr), nullptr);

  const TKXClass unknown("NoSuchClass");
  EXPECT_TRUE(unknown.IsNull());
  EXPECT_EQ(unknown.GetName(), "");
  EXPECT_EQ(unknown.CreateInstance(), nullptr);
}

TEST_F(KXBasic, InstancesAreMadeAndCopiedByTheirClassFunctions) {
  // The new object belongs to the caller.
  std::unique_ptr<TKXBasic> list(TKXClass("TKXList").CreateInstance());
  ASSERT_NE(dynamic_cast<TKXList*>(list.get()), nullptr);
  EXPECT_EQ(list->GetName(), "TKXList");
  EXPECT_EQ(TKXClass(list.get()).GetName(), "TKXList");
  EXPECT_EQ(TKXClass("TKXBasic").CreateInstance(), nullptr);

  TBasicProbe probe;
  probe.value = 17;
  std::unique_ptr<TKXBasic> copy(probe.Duplicate());
  auto* typed = dynamic_cast<TBasicProbe*>(copy.get());
  ASSERT_NE(typed, nullptr);
  // The copy is a separate object of the same class, made by the copying function given at
  // registration.
  EXPECT_NE(typed, &probe);
  EXPECT_EQ(typed->value, 17);
}

TEST_F(KXBasic, TheRootsBaseOperationsDoNothing) {
  TBasicProbe probe;
  TBasicProbe other;
  other.value = 3;
  // The base version copies nothing, so the probe keeps its 0.
  probe.BasicAssign(&other);
  EXPECT_EQ(probe.value, 0);
  EXPECT_EQ(probe.GetInternalData(), nullptr);
  EXPECT_EQ(probe.WriteGetSize(), 0u);
}

TEST_F(KXBasic, CheckedCreationMakesAnInstanceOfTheExpectedKind) {
  std::unique_ptr<TKXBasic> made = TKXClass::CreateChecked("TKXList", TKXClass("TKXBasic"));
  EXPECT_NE(dynamic_cast<TKXList*>(made.get()), nullptr);
  // The expected class itself is accepted, not only its descendants, although IsParent would deny
  // that kinship.
  made = TKXClass::CreateChecked("TKXList", TKXClass("TKXList"));
  EXPECT_NE(dynamic_cast<TKXList*>(made.get()), nullptr);
}

// A name seen in a stream's bytes ends where its view ends, not at the next 0 byte: the bytes
// after it belong to what follows in the stream.
TEST_F(KXBasic, CheckedCreationOfANameInPlaceReadsNoFurtherThanTheName) {
  // Two names with no zero between them: a reader that ran on to the terminator would look for
  // "TKXListTKXBasic". Views of 6 and 8 characters must fail just as the one of 7 succeeds.
  const char bytes[] = "TKXListTKXBasic";
  std::unique_ptr<TKXBasic> made = TKXClass::CreateCheckedOfName(std::string_view(bytes, 7), TKXClass("TKXBasic"));
  EXPECT_NE(dynamic_cast<TKXList*>(made.get()), nullptr);
  const struct {
    std::string_view name;
    std::string message;
  } refused[] = {
      {std::string_view(bytes, 6), "Neznámá třída objektu \"TKXLis\""_cp},
      {std::string_view(bytes, 8), "Neznámá třída objektu \"TKXListT\""_cp},
      {std::string_view("TKXList\0", 8), "Neznámá třída objektu \"TKXList?\""_cp},
      {std::string_view(bytes + 7, 8), "Objekt třídy \"TKXBasic\" nelze vytvořit"_cp},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.name));
    try {
      TKXClass::CreateCheckedOfName(c.name, TKXClass("TKXBasic"));
      ADD_FAILURE() << "no exception";
    } catch (const EKXException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

struct CheckedCase {
  TKXString name;
  const char* expected;
  std::string message;
};

// Three refusals have messages of their own: the name is unknown, the class is known but cannot
// create objects, or it is not of the expected kind. A long name is cut to 64 characters with dots
// after it, and a zero byte is shown as a question mark.
TEST_F(KXBasic, CheckedCreationRefusesWhatItCannotTrust) {
  TKXString withZero("TKXList?");
  // The question mark held the place for the zero, because a literal with a zero inside would have
  // ended there.
  withZero[7] = 0;
  const CheckedCase cases[] = {
      {"TKXLisT", "TKXBasic", "Neznámá třída objektu \"TKXLisT\""_cp},
      {"", "TKXBasic", "Neznámá třída objektu \"\""_cp},
      {withZero, "TKXBasic", "Neznámá třída objektu \"TKXList?\""_cp},
      {"TKXBasic", "TKXBasic", "Objekt třídy \"TKXBasic\" nelze vytvořit"_cp},
      {"TKXList", "TBasicProbe", "Třída objektu \"TKXList\" zde není přípustná"_cp},
      {"TBasicProbe", "TKXList", "Třída objektu \"TBasicProbe\" zde není přípustná"_cp},
      {TKXString(std::string(100, 'x')), "TKXBasic",
       "Neznámá třída objektu \""_cp + std::string(64, 'x') + "...\""},
  };
  for (const CheckedCase& c : cases) {
    SCOPED_TRACE(c.name.c_str());
    try {
      TKXClass::CreateChecked(c.name, TKXClass(c.expected));
      ADD_FAILURE() << "no exception";
    } catch (const EKXException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

class KXBasicRegistry : public KXBasic {
 protected:
  // This override hides the base one, so the probe class has to be registered by an explicit call.
  // The registry is then turned to a temporary folder, which keeps the tests away from real
  // settings.
  void SetUp() override {
    KXBasic::SetUp();
    SetRegistryFolder(folder_.Path());
  }
  // Runs before folder_ is destroyed, so the registry is not left pointing at this test's folder.
  void TearDown() override { SetRegistryFolder(""); }

  // Changes a stored value behind the object's back.
  static void Damage(void (*change)(TKXRegistry&)) {
    TKXRegistry registry;
    registry.SetAccess(TKXRegistry::kAccessWrite);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(registry.OpenKey(HKEY_CURRENT_USER, kKey, false));
    change(registry);
    registry.CloseKey();
  }

  static constexpr const char* kKey = "Software\\Taxaro\\Probe";

 private:
  TempDir folder_;
};

TEST_F(KXBasicRegistry, AnObjectReadsBackWhatItWrote) {
  TBasicProbe written;
  written.value = 4711;
  written.WriteToRegistry(HKEY_CURRENT_USER, kKey);

  TKXRegistry registry;
  registry.SetAccess(TKXRegistry::kAccessRead);
  ASSERT_TRUE(registry.OpenKey(HKEY_CURRENT_USER, kKey, false));
  // The probe writes one int, four bytes, and their number is stored beside the data.
  EXPECT_EQ(registry.ReadDword("data_size", 0), 4u);
  EXPECT_EQ(registry.GetValueType("data"), std::int32_t(REG_BINARY));
  registry.CloseKey();

  TBasicProbe read;
  read.ReadFromRegistry(HKEY_CURRENT_USER, kKey);
  EXPECT_EQ(read.value, 4711);
}

// The object starts with 5 and the stored one with 6, so a partial or unwanted read would show in
// the value.
TEST_F(KXBasicRegistry, AMissingKeyOrValueLeavesTheObjectAsItWas) {
  TBasicProbe read;
  read.value = 5;
  read.ReadFromRegistry(HKEY_CURRENT_USER, "Software\\Taxaro\\Nothing");
  EXPECT_EQ(read.value, 5);

  TBasicProbe written;
  written.value = 6;
  written.WriteToRegistry(HKEY_CURRENT_USER, kKey);
  Damage([](TKXRegistry& r) { r.DeleteValue("data_size"); });
  read.ReadFromRegistry(HKEY_CURRENT_USER, kKey);
  EXPECT_EQ(read.value, 5);

  // Writing again restores the size deleted above, so this time only the data is missing.
  written.WriteToRegistry(HKEY_CURRENT_USER, kKey);
  Damage([](TKXRegistry& r) { r.DeleteValue("data"); });
  read.ReadFromRegistry(HKEY_CURRENT_USER, kKey);
  EXPECT_EQ(read.value, 5);
}

TEST_F(KXBasicRegistry, DataLongerThanItsStoredSizeIsNotRead) {
  TBasicProbe written;
  written.value = 6;
  written.WriteToRegistry(HKEY_CURRENT_USER, kKey);
  // The data still has four bytes while the stored size says 2. The read is given up as a whole
  // instead of taking the first half.
  Damage([](TKXRegistry& r) { r.WriteDword("data_size", 2); });
  TBasicProbe read;
  read.value = 5;
  read.ReadFromRegistry(HKEY_CURRENT_USER, kKey);
  EXPECT_EQ(read.value, 5);
}

// Of two rows with the same number the first wins. The end row is not a result even when its own
// number is sought, the 9 behind it is out of reach, and a null table finds nothing.
TEST(SelItems, FindSelItemStopsAtTheEndRow) {
  const SelItem table[] = {
      {1, "jedna", nullptr, 0}, {7, "sedm", "7", 2}, {7, "druhá sedm", nullptr, 3}, {kSelItemEnd, "", nullptr, 0},
      {9, "za koncem", nullptr, 0},
  };
  EXPECT_EQ(FindSelItem(1, table), &table[0]);
  EXPECT_EQ(FindSelItem(7, table), &table[1]);
  EXPECT_EQ(FindSelItem(9, table), nullptr);
  EXPECT_EQ(FindSelItem(kSelItemEnd, table), nullptr);
  EXPECT_EQ(FindSelItem(1, nullptr), nullptr);
  const SelItem empty[] = {{kSelItemEnd, "", nullptr, 0}};
  EXPECT_EQ(FindSelItem(0, empty), nullptr);
  EXPECT_EQ(FindSelItem(kSelItemEnd, empty), nullptr);
}

// A null text ends the table, whatever its number. An empty text is an ordinary row, here with
// code -7, while no match gives -1. "KSP" stands twice and gives the first code, 5.
TEST(CodeTextItems, CodeOfTextTakesTheFirstWholeMatchBeforeTheEndRow) {
  const CodeTextItem table[] = {{0, "BKSN"}, {1, "BKSP"}, {5, "KSP"}, {3, "KSP"}, {-7, ""}, {9, nullptr}, {4, "KSKN"}};
  EXPECT_EQ(CodeOfText("BKSP", table), 1);
  EXPECT_EQ(CodeOfText("KSP", table), 5);
  EXPECT_EQ(CodeOfText("", table), -7);
  // Case, a part of a text and the rows after the end row do not match.
  EXPECT_EQ(CodeOfText("bksp", table), -1);
  EXPECT_EQ(CodeOfText("BKS", table), -1);
  EXPECT_EQ(CodeOfText("KSKN", table), -1);
  EXPECT_EQ(CodeOfText("BKSN", nullptr), -1);
  const CodeTextItem empty[] = {{0, nullptr}};
  EXPECT_EQ(CodeOfText("", empty), -1);
}

// Signed types keep their smallest value for empty and unsigned ones their largest. For floating
// types any NaN counts, whatever its sign and payload.
TEST(EmptyValues, IsNaNIsTrueExactlyForTheEmptyValueOfEachType) {
  EXPECT_TRUE(is_NaN(std::int8_t(-128)));
  EXPECT_FALSE(is_NaN(std::int8_t(-127)));
  EXPECT_TRUE(is_NaN(std::int16_t(-32768)));
  EXPECT_FALSE(is_NaN(std::int16_t(32767)));
  EXPECT_TRUE(is_NaN(std::int32_t(INT32_MIN)));
  EXPECT_FALSE(is_NaN(std::int32_t(0)));
  EXPECT_TRUE(is_NaN(std::int64_t(INT64_MIN)));
  EXPECT_FALSE(is_NaN(std::int64_t(INT64_MIN + 1)));
  // The shift gives 2147483648, the bit pattern of the empty 32-bit value, which is an ordinary
  // number in 64 bits.
  EXPECT_FALSE(is_NaN(std::int64_t(0x8000000000000000ull >> 32)));
  EXPECT_TRUE(is_NaN(std::uint8_t(255)));
  EXPECT_FALSE(is_NaN(std::uint8_t(254)));
  EXPECT_TRUE(is_NaN(std::uint16_t(65535)));
  EXPECT_FALSE(is_NaN(std::uint16_t(65534)));
  EXPECT_TRUE(is_NaN(std::uint32_t(0xFFFFFFFF)));
  EXPECT_FALSE(is_NaN(std::uint32_t(0xFFFFFFFE)));
  EXPECT_TRUE(is_NaN(std::uint64_t(0xFFFFFFFFFFFFFFFFull)));
  EXPECT_FALSE(is_NaN(std::uint64_t(0xFFFFFFFFull)));
  EXPECT_TRUE(is_NaN(KX_NaN));
  EXPECT_TRUE(is_NaN(-std::nan("1")));
  EXPECT_FALSE(is_NaN(0.0));
  EXPECT_TRUE(is_NaN(static_cast<long double>(KX_NaN)));
  EXPECT_FALSE(is_NaN(1.0L));
}

TEST(QwordToDouble, BothHalvesAreUnsigned) {
  EXPECT_EQ(QwordToDouble(0xFFFFFFFF, 0), 4294967295.0);
  EXPECT_EQ(QwordToDouble(0, 1), 4294967296.0);
  // The second argument is the upper half: 0x80000000 times 2^32 is 2^63. Taken as signed it would
  // come out negative.
  EXPECT_EQ(QwordToDouble(2, 0x80000000), 9223372036854775808.0 + 2.0);
  EXPECT_EQ(QwordToDouble(0, 0), 0.0);
}

std::chrono::system_clock::time_point SystemUtc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                                int second = 0) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second};
}

// A stamp adds up years of 12 months, months of 31 days and the day of the month, counted from
// 2000. The first of January 2000 is therefore 86400 and not 0, and the first of February 31 days
// more, 2764800. Later times give larger stamps, but differences are not elapsed time: from 29
// February to 1 March there are three days.
TEST(TimeStamp, CountsOnACalendarOfThirtyOneDayMonths) {
  const struct {
    std::chrono::system_clock::time_point now;
    std::uint32_t stamp;
  } cases[] = {
      {SystemUtc(2000, 1, 1), 86400u},
      {SystemUtc(2000, 2, 1), 2764800u},
      {SystemUtc(2000, 1, 1, 23, 59, 59), 86400u + 86399u},
      {SystemUtc(2024, 3, 15, 12, 34, 56) + std::chrono::milliseconds(999),
       24u * 32140800u + 2u * 2678400u + 15u * 86400u + 12u * 3600u + 34u * 60u + 56u},
  };
  for (const auto& c : cases) {
    // Has to be alive while the stamp is taken. The 999 milliseconds of the last case are dropped,
    // not rounded up.
    const rtl_clock::FixedTime fixed(c.now);
    EXPECT_EQ(GetTimeStamp(), c.stamp);
  }
}

}  // namespace
