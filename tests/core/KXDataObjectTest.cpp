/*
 * Checks how a dotted path such as "Koeficienty.%.Nazev" is split into names and indexes, and how
 * a record's getters, setters and queries follow it through lists, bundles, sub-records, links and
 * arrays. The fixture builds a fresh graph of records for each test, so a test may overwrite what
 * it likes. In a path, "#n" is a literal index and "%" takes the index argument of the call. Tests
 * in which a getter or setter is meant to miss keep an ExpectUnresolvedRecordPaths alive around
 * those calls; it also collects what the hook was told.
 */
#include "core/data/KXDataObject.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/data/KXRefArray.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataItemRows.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A root record with every kind of container; its list elements carry lists themselves.
class KXDataPaths : public testing::Test {
 protected:
  void SetUp() override {
    // The link refers to the fixture's own member, it does not create a record. Since linked is
    // declared before links, it is destroyed after it and the link does not outlive its target.
    links.SetDataObject("DataValuo", &linked);
    for (int i = 0; i < 3; ++i) AddElement(root.GetList("Koeficienty"), "K" + std::to_string(i));
    for (int i = 0; i < 2; ++i) AddElement(linked.GetList("Fotografie"), "F" + std::to_string(i));
    TKXList* outer = root.GetList("Podlazi");
    for (int i = 0; i < 6; ++i) AddElement(outer, "P" + std::to_string(i));
    // P5 is the one element with sub-items. "Podlazi.%.Podpolozky.#1.Nazev" with index 5 therefore
    // ends at P5-1, while a second "%" would ask for sub-item 5 of two.
    AddElement(static_cast<TKXDataObject*>(outer->GetItem(5))->GetList("Podpolozky"), "P5-0");
    AddElement(static_cast<TKXDataObject*>(outer->GetItem(5))->GetList("Podpolozky"), "P5-1");
    AddElement(root.GetBundle("Metody"), "M0");
    // The sub-record has to exist before the next line can set a value through it.
    root.CreateDataObject("Klient", TKXDataObject::kNoIndex);
    root.SetString("Klient.Nazev", TKXString("Novak"));
  }

  // The element is allocated here and left with the list; no test deletes it.
  TKXDataClassObject* AddElement(TKXList* list, const std::string& name) {
    auto* element = new TKXDataClassObject(&item);
    element->SetString("Nazev", TKXString(name.c_str()));
    list->Insert(element);
    return element;
  }

  // The list row points at item, which is declared below and whose elements thus have lists of the
  // same class. Taking the address before construction is allowed. The array length counts the
  // empty row that closes the table. The numbers 7 and 12 are what GetRichTextDefaultEC is
  // expected to return later.
  DataItem itemRows[5] = {ItemRow("Nazev", dtString, 7), ItemRow("Cena", dtDouble), ItemRow("Podpolozky", dtList, &item),
                          ItemRow("Obraz", dtRichText, 12), {}};
  // Members are constructed in declaration order, so a row table has to stand above the class that
  // is given it.
  TKXDataClass item{"DC_T_PATH_ITEM", 1, itemRows, 0, nullptr, nullptr, true};
  DataItem linkedRows[2] = {ItemRow("Fotografie", dtList, &item), {}};
  TKXDataClass linkedClass{"DC_T_PATH_LINKED", 1, linkedRows, 0, nullptr, nullptr, true};
  // Thirteen items and the closing empty row. ColorItem has 12 elements, so its valid indexes run
  // from 0 to 11.
  DataItem rootRows[14] = {
      ItemRow("Flag", dtBool),          ItemRow("Kod", dtWord),
      ItemRow("Cena", dtDouble),        ItemRow("Nazev", dtString),
      ItemRow("Koeficienty", dtList, &item), ItemRow("Podlazi", dtList, &item),
      ItemRow("Metody", dtBundle, "TKXDataClassObject"), ItemRow("Klient", dtDataObject, &item),
      ItemRow("DataValuo", dtDataLink, &linkedClass), ItemRow("ColorItem", dtArray, dtDword, 12),
      ItemRow("Zaklad", dtBasic),       ItemRow("Obraz", dtRichText),
      ItemRow("Vzorec", dtExpression),  {}};
  TKXDataClass rootClass{"DC_T_PATH_ROOT", 1, rootRows, 0, nullptr, nullptr, true};
  DataItem linkRows[2] = {ItemRow("DataValuo", dtDataLink, &linkedClass), {}};
  TKXDataClass linkClass{"DC_T_PATH_LINK", 1, linkRows, 0, nullptr, nullptr, true};

  // The records stand below the classes and so are destroyed before them.
  TKXDataClassObject root{&rootClass};
  TKXDataClassObject linked{&linkedClass};
  TKXDataClassObject links{&linkClass};
};

// The path gives six components: a name with a blank in it, "%" replaced by 7, 12, a bare "#" read
// as 0, the empty name between two dots, and "x". Rest(n) is the unsplit text from component n on;
// one past the last it is an empty string, not null.
TEST(TRefArray, SplitsNamesAndIndexes) {
  const TRefArray ref("Titulni strana.%.#12.#..x", 7);
  ASSERT_EQ(ref.GetCount(), 6u);
  EXPECT_EQ(ref.Name(0), "Titulni strana");
  EXPECT_FALSE(ref.IsName(1));
  EXPECT_EQ(ref.Index(1), 7);
  EXPECT_EQ(ref.Index(2), 12);
  EXPECT_EQ(ref.Index(3), 0);
  EXPECT_TRUE(ref.IsName(4));
  EXPECT_EQ(ref.Name(4), "");
  EXPECT_STREQ(ref.Rest(2), "#12.#..x");
  EXPECT_STREQ(ref.Rest(6), "");
}

// 65537 is 0x10001, so its low 16 bits are 1, and -1 becomes 0xFFFF. Reading skips a leading blank
// and stops at the first character that is no digit, so "12abc" gives 12.
TEST(TRefArray, LiteralIndexesReadAsAtolCutTo16Bits) {
  const struct {
    const char* path;
    std::uint16_t index;
  } cases[] = {{"a.#65537", 1}, {"a.#-1", 0xFFFF}, {"a.#12abc", 12}, {"a.# 3", 3}, {"a.#99999999999999999999", 0xFFFF}};
  for (const auto& c : cases) EXPECT_EQ(TRefArray(c.path, 0).Index(1), c.index) << c.path;
}

// The limit itself is still accepted. One component more discards the whole path instead of
// cutting it short, and a null path gives the same count of 0.
TEST(TRefArray, TooManyComponentsOrNoPathGiveNone) {
  std::string path = "a";
  for (unsigned i = 1; i < TRefArray::kMaxComponents; ++i) path += ".a";
  EXPECT_EQ(TRefArray(path.c_str(), 0).GetCount(), TRefArray::kMaxComponents);
  path += ".a";
  EXPECT_EQ(TRefArray(path.c_str(), 0).GetCount(), 0u);
  EXPECT_EQ(TRefArray(nullptr, 0).GetCount(), 0u);
}

// An index of 0xFFFF is passed where the path has no "%" to use it. The last check goes through a
// data link into another record, whose second list element is F1.
TEST_F(KXDataPaths, TypedValuesAreReachedThroughEveryContainer) {
  const struct {
    const char* path;
    std::uint16_t index;
    const char* name;
  } cases[] = {
      {"Koeficienty.%.Nazev", 2, "K2"},
      {"Koeficienty.#0.Nazev", 0xFFFF, "K0"},
      {"Klient.Nazev", 0xFFFF, "Novak"},
      {"Podlazi.%.Podpolozky.#1.Nazev", 5, "P5-1"},
      {"Metody.#0.Nazev", 0xFFFF, "M0"},
  };
  for (const auto& c : cases) EXPECT_EQ(root.GetString(c.path, c.index), c.name) << c.path;
  EXPECT_EQ(links.GetString("DataValuo.Fotografie.#1.Nazev"), "F1");
}

// The cases miss in different ways: an index equal to the count of 3, no usable index, a "%" used
// twice with 5 where the inner list has two elements, unknown names at the root and in a
// sub-record, a list without an index, an index where a name is due, and a null path.
TEST_F(KXDataPaths, UnresolvedPathsGiveTheFallbacks) {
  const struct {
    const char* path;
    std::uint16_t index;
  } cases[] = {
      {"Koeficienty.%.Nazev", 3},
      {"Koeficienty.%.Nazev", 0xFFFF},
      {"Podlazi.%.Podpolozky.%.Nazev", 5},
      {"Chybi", 0xFFFF},
      {"Klient.Chybi", 0xFFFF},
      {"Koeficienty.Nazev", 0xFFFF},
      {"%.Nazev", 0},
      {nullptr, 0xFFFF},
  };
  const ExpectUnresolvedRecordPaths unresolved;
  for (const auto& c : cases) {
    // Gives the null path a readable text in the failure messages.
    const char* shown = c.path ? c.path : "(null)";
    EXPECT_TRUE(root.GetString(c.path, c.index).IsEmpty()) << shown;
    EXPECT_TRUE(std::isnan(root.GetDouble(c.path, c.index))) << shown;
    EXPECT_EQ(root.GetWord(c.path, c.index), 0xFFFF) << shown;
    EXPECT_EQ(root.GetInt32(c.path, c.index), kEmptyInt32) << shown;
    EXPECT_FALSE(root.GetBool(c.path, c.index)) << shown;
    EXPECT_EQ(root.GetList(c.path, c.index), nullptr) << shown;
    EXPECT_EQ(root.TestData(c.path, c.index), 0) << shown;
    EXPECT_FALSE(root.IsDefault(c.path, c.index)) << shown;
  }
}

// The setters return without storing: the value read back is still NaN, and SetDataObject answers
// null. Index 9 lies beyond the three elements of the list.
TEST_F(KXDataPaths, SettersOnUnresolvedPathsChangeNothing) {
  const ExpectUnresolvedRecordPaths unresolved;
  root.SetDouble("Chybi", 4.5);
  root.SetString("Koeficienty.%.Nazev", TKXString("x"), 9);
  EXPECT_TRUE(std::isnan(root.GetDouble("Chybi")));
  EXPECT_EQ(root.SetDataObject("Chybi", &linked), nullptr);
}

// Getters return references, so a caller can write into the fallback of a missing path. The reads
// use another missing name, because a fallback that kept its value would show it there too.
TEST_F(KXDataPaths, FallbacksForgetWhatWasWrittenThroughThem) {
  const ExpectUnresolvedRecordPaths unresolved;
  root.GetDouble("Chybi") = 3.0;
  root.GetString("Chybi") = "zapsano";
  root.GetList("Chybi") = root.GetList("Koeficienty");
  EXPECT_TRUE(std::isnan(root.GetDouble("Jinde")));
  EXPECT_TRUE(root.GetString("Jinde").IsEmpty());
  EXPECT_EQ(root.GetList("Jinde"), nullptr);
}

// For a path that resolves, the reference is the record's own storage, so an assignment through it
// is seen by the next getter. "%" with 1 and "#1" reach the same element.
TEST_F(KXDataPaths, ReferencesPointIntoTheRecord) {
  root.GetDouble("Cena") = 12.5;
  EXPECT_EQ(root.GetDouble("Cena"), 12.5);
  root.SetWord("Kod", 1001);
  EXPECT_EQ(root.GetWord("Kod"), 1001);
  root.SetDouble("Koeficienty.%.Cena", 2.25, 1);
  EXPECT_EQ(root.GetDouble("Koeficienty.#1.Cena"), 2.25);
}

// Index 11 is the last of twelve; 12, or the array without any index, has type 0. Elements not yet
// set read as kEmptyDword.
TEST_F(KXDataPaths, ArrayElementsByIndex) {
  root.SetDword("ColorItem.#11", 0xABCDEF);
  EXPECT_EQ(root.GetDword("ColorItem.%", 11), 0xABCDEFu);
  EXPECT_EQ(root.GetDword("ColorItem.#0"), kEmptyDword);
  EXPECT_EQ(root.TestData("ColorItem.#12"), 0);
  EXPECT_EQ(root.TestData("ColorItem"), 0);
  EXPECT_EQ(root.TestData("ColorItem.#3"), dtDword);
}

// The answer is the type of the item at which the lookup ends. A list element counts as dtBasic,
// and for a bundle element so does any name behind it, although GetString does read
// "Metody.#0.Nazev". Text behind a plain value is ignored, so "Nazev.cokoli" is dtString.
TEST_F(KXDataPaths, TestDataReportsTheTypeTheLookupFinds) {
  const struct {
    const char* path;
    std::uint16_t index;
    std::uint8_t type;
  } cases[] = {
      {"Koeficienty", 0xFFFF, dtList},   {"Koeficienty.%", 1, dtBasic}, {"Koeficienty.%", 3, 0},
      {"Metody", 0xFFFF, dtBundle},      {"Metody.#0", 0xFFFF, dtBasic}, {"Metody.#0.Nazev", 0xFFFF, dtBasic},
      {"Klient", 0xFFFF, dtDataObject},  {"Klient.Cena", 0xFFFF, dtDouble}, {"DataValuo", 0xFFFF, dtDataLink},
      {"Zaklad", 0xFFFF, dtBasic},       {"Zaklad.cokoli", 0xFFFF, dtBasic}, {"Nazev.cokoli", 0xFFFF, dtString},
      {"Chybi", 0xFFFF, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(root.TestData(c.path, c.index), c.type) << c.path;
}

// A bundle is a container too, but its row carries a class name instead of an element class, so it
// answers null and counts as unresolved.
TEST_F(KXDataPaths, ListClassIsAnsweredForListItemsOnly) {
  EXPECT_EQ(root.GetListClass("Koeficienty"), &item);
  EXPECT_EQ(root.GetListClass("Podlazi.#5.Podpolozky"), &item);
  const ExpectUnresolvedRecordPaths unresolved;
  EXPECT_EQ(root.GetListClass("Chybi"), nullptr);
  EXPECT_EQ(root.GetListClass("Nazev"), nullptr);
  EXPECT_EQ(root.GetListClass("Metody"), nullptr);
}

TEST_F(KXDataPaths, ListElementRecordComesThroughOneSharedHolder) {
  TKXDataObject*& first = root.GetDataObject("Koeficienty.%", 0);
  // The pointer is copied before the next call, which reuses the same holder: from then on first
  // reads as element 2.
  TKXDataObject* firstElement = first;
  TKXDataObject*& second = root.GetDataObject("Koeficienty.%", 2);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second, root.GetList("Koeficienty")->GetItem(2));
  EXPECT_EQ(firstElement, root.GetList("Koeficienty")->GetItem(0));
  EXPECT_EQ(root.GetDataObject("Metody.#0"), root.GetBundle("Metody")->GetItem(0));
  EXPECT_EQ(root.GetBasic("Koeficienty.#1"), root.GetList("Koeficienty")->GetItem(1));
}

// Clearing the flag bit through GetFlagData is enough to make an item no longer default. A list
// answers for itself, as does an item inside its element, but the element as such answers false.
TEST_F(KXDataPaths, FlagBytesAndDefaults) {
  EXPECT_TRUE(root.IsDefault("Cena"));
  // An output of the call: it comes back as the type of the item found.
  std::uint8_t requested = 0;
  *root.GetFlagData("Cena", requested, 0xFFFF) &= std::uint8_t(~kItemFlagDefault);
  EXPECT_EQ(requested, dtDouble);
  EXPECT_FALSE(root.IsDefault("Cena"));
  EXPECT_TRUE(root.IsDefault("ColorItem.#4"));
  EXPECT_TRUE(root.IsDefault("Koeficienty.#0.Nazev"));
  EXPECT_FALSE(root.IsDefault("Koeficienty.#0"));
  EXPECT_TRUE(root.IsDefault("Koeficienty"));
}

// The record keeps a copy, so the storage passed in may go away afterwards. SetRichText also ends
// the item's default state, while SetRichString on a row of type dtRichText sets the text and
// leaves that state as it was.
TEST_F(KXDataPaths, RichTextSettersCopyTheText) {
  TWPRtfStorage given;
  given.GetRtfText()->SetRtf("{\\rtf1 a}");
  root.SetRichText("Obraz", &given);
  EXPECT_EQ(root.GetRichText("Obraz")->GetRtfText()->GetRtf(), "{\\rtf1 a}");
  EXPECT_NE(root.GetRichText("Obraz"), &given);
  EXPECT_FALSE(root.IsDefault("Obraz"));
  root.SetRichString("Klient.Obraz", &given);
  EXPECT_EQ(root.GetRichString("Klient.Obraz")->GetRtfText()->GetRtf(), "{\\rtf1 a}");
  EXPECT_TRUE(root.IsDefault("Klient.Obraz"));
}

// For an array the sub-column is the element type, hence dtDword for ColorItem. A row without a
// number gives 0, and so does a list index beyond the count, whereas lists, dtBasic items and
// unknown names give 0xFFFF.
TEST_F(KXDataPaths, EditorContextComesFromTheRowsSubColumn) {
  const struct {
    const char* path;
    std::uint16_t ec;
  } cases[] = {
      {"Koeficienty.#0.Nazev", 7}, {"Klient.Obraz", 12},       {"Cena", 0},
      {"Koeficienty", 0xFFFF},     {"Koeficienty.#9.Nazev", 0}, {"Zaklad", 0xFFFF},
      {"Chybi", 0xFFFF},           {"ColorItem.#1", dtDword},
  };
  for (const auto& c : cases) EXPECT_EQ(root.GetRichTextDefaultEC(c.path, 0xFFFF), c.ec) << c.path;
}

// The path names an item inside Klient, yet the whole sub-record is replaced, which is why "Novak"
// is gone. On an item that is no sub-record the call is reported and changes nothing.
TEST_F(KXDataPaths, CreateDataObjectReplacesTheSubRecord) {
  root.CreateDataObject("Klient.Nazev", 0xFFFF);
  EXPECT_TRUE(root.GetString("Klient.Nazev").IsEmpty());
  {
    const ExpectUnresolvedRecordPaths unresolved;
    root.CreateDataObject("Cena", 0xFFFF);
  }
  EXPECT_EQ(root.TestData("Cena"), dtDouble);
}

TEST_F(KXDataPaths, ExpressionsAndPointersByPath) {
  root.SetExpression("Vzorec", TKXExpression("2*3"));
  EXPECT_DOUBLE_EQ(double(root.GetExpression("Vzorec")), 6.0);
  {
    const ExpectUnresolvedRecordPaths unresolved;
    EXPECT_TRUE(root.GetExpression("Chybi").IsEmpty());
  }
  root.SetBasic("Zaklad", root.GetList("Koeficienty"));
  EXPECT_EQ(root.GetBasic("Zaklad"), root.GetList("Koeficienty"));
  // SetBasic stored the bare pointer, so until here two items held one list. After this only
  // Koeficienty holds it when root is destroyed.
  root.SetBasic("Zaklad", nullptr);
  const ExpectUnresolvedRecordPaths unresolved;
  EXPECT_EQ(root.GetPointer("Chybi"), nullptr);
}

// The hook hears of the class in which the path stopped resolving, the rest of the path from
// there and the requested type; not of a question whether a path resolves, a list index beyond
// the list's count or a list without element class.
TEST_F(KXDataPaths, TheHookHearsOfPathsTheClassCannotResolve) {
  const ExpectUnresolvedRecordPaths unresolved;
  // Klient resolves, so the miss is reported for the class of the sub-record, with "Chybi" as what
  // remains of the path.
  root.GetDouble("Klient.Chybi");
  root.SetString("Koeficienty.%.Chybi", TKXString("x"), 1);
  // The array's length of 12 belongs to the class, so this index is reported, unlike one beyond a
  // list's count.
  root.GetWord("ColorItem.#12");
  root.GetString("Koeficienty.Nazev");
  root.GetString("Koeficienty.%", 1);
  // From here on nothing is added to the reports: these are questions, a path that resolves, and
  // index 3 in a list of three.
  EXPECT_EQ(root.TestData("Chybi"), 0);
  EXPECT_FALSE(root.IsDefault("Chybi"));
  EXPECT_FALSE(root.HasItem("Chybi", dtDouble));
  EXPECT_TRUE(root.HasItem("Klient.Cena", dtDouble));
  EXPECT_TRUE(root.GetString("Koeficienty.%.Nazev", 3).IsEmpty());
  const std::string element = item.GetName();
  const std::string rootName = rootClass.GetName();
  // The reports in the order of the calls. The final number is the requested type: 8 for the
  // double, 9 for the strings and 3 for the word. A "%" is shown as written, not replaced by its
  // index.
  const ExpectUnresolvedRecordPaths::Reports expected = {
      element + ":Chybi:8",
      element + ":Chybi:9",
      rootName + ":ColorItem.#12:3",
      rootName + ":Koeficienty.Nazev:9",
      rootName + ":Koeficienty.%:9",
  };
  EXPECT_EQ(unresolved.Reported(), expected);
}

}  // namespace
