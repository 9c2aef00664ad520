/*
 * Exercises the registry that collects methodologies, sections, method descriptors, method entries
 * and variants. Constructing one of these objects enters it in the registry installed at that
 * moment, so the tests use plain new and keep no owner of their own. The finders then search the
 * lists by code or name, and Clear releases what the registry owns. The installed registry is
 * shared state, so the fixture installs a fresh one before each test, then clears it and puts the
 * former one back, in that order. The last tests cover interface items, which are created without
 * any registry.
 */
#include "appraisal/document/methodology/MethodologyRegistry.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Runs when a record of the root class is created. The value 1 lets a test tell a record that got
// its class defaults from one that was merely allocated.
void InitRoot(TKXDataObject* object) { object->SetDword("Object UID", 1); }

// The row with a null name ends the table, so new fields belong above it.
DataItem reviewRootItems[] = {
    {"Object UID", dtDword, nullptr, 0, 0, 1, nullptr},
    {"Vaha", dtDouble, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

DataItem staticItems[] = {
    {"Is178", dtBool, nullptr, 0, 0, 0, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

// Private to these tests: declared without registering, so no other test sees them.
TKXDataClass& RootClass() {
  // Built on the first call and kept until the program ends, so its address can be compared across
  // calls. Its object count is shared by the tests too, which is why each test has to leave it at
  // zero.
  static TKXDataClass root("DC_TEST_REVIEW_ROOT", 0, reviewRootItems, 0, InitRoot, nullptr, false);
  return root;
}

TKXDataClass& StaticClass() {
  static TKXDataClass statics("DC_TEST_REVIEW_STATIC", 0, staticItems, 0, nullptr, nullptr, false);
  return statics;
}

// The tests compare the addresses of these two callbacks and never call them, so the results carry
// no meaning.
int CheckNothing(TKXMethod*, TKXConsistList&) { return 0; }
double ComputeNothing(TKXMethod*, TKXDataObject*, TKXDataObject*) { return 0.0; }

// Every test works on a registry of its own, cleared when the test ends.
class MethodologyRegistryTest : public testing::Test {
 protected:
  // Install answers the registry that was in force before, and the destructor needs it to restore
  // the former state.
  MethodologyRegistryTest() : previous_(TKXRegReviewHierarchy::Install(&registry_)) {}
  ~MethodologyRegistryTest() override {
    // Clear works on the installed registry, so it has to run before the former one is put back.
    // In the other order the objects of this test would stay and the former registry would lose
    // its own.
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous_);
  }

  // Makes a variant that differs from others just in its code and ownership. With owned set, the
  // registry deletes it in Clear, so callers may drop the pointer.
  static TKXMVariant* NewVariant(const char* code, bool owned) {
    return new TKXMVariant(code, 210, 201, "Nákladová"_cp, "popis", "Věcná hodnota"_cp, 0, nullptr, nullptr,
                           CheckNothing, nullptr, ComputeNothing, owned);
  }

 private:
  // Declared before previous_ because members are initialized in declaration order, and the
  // initializer of previous_ already installs this registry.
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previous_;
};

TEST_F(MethodologyRegistryTest, EachKindIsKeptInRegistrationOrder) {
  auto* first = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "popis", nullptr);
  auto* second = new TKXMReview(1, "REV_OTHER", "Jiná", "popis", nullptr);
  auto* objects = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "Objekty");
  auto* land = new TKXMSection("PozemkyAll", "SG_POZEMKY", "Pozemky", "Pozemky");
  auto* cost = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota"_cp);
  auto* entry = new TKXMMethod("Věcná hodnota"_cp, 1, "Věcná hodnota"_cp);
  TKXMVariant* thu = NewVariant("Vecna THU", true);
  TKXMVariant* ac = NewVariant("Vecna AC", true);

  // The vectors hold pointers, so equality means the same objects in the same order, not objects
  // with equal contents.
  EXPECT_EQ(TKXRegReviewHierarchy::Methodologies(), (std::vector<TKXMReview*>{first, second}));
  EXPECT_EQ(TKXRegReviewHierarchy::Sections(), (std::vector<TKXMSection*>{objects, land}));
  EXPECT_EQ(TKXRegReviewHierarchy::MethodDescs(), (std::vector<TKXMethodDesc*>{cost}));
  EXPECT_EQ(TKXRegReviewHierarchy::Methods(), (std::vector<TKXMMethod*>{entry}));
  EXPECT_EQ(TKXRegReviewHierarchy::Variants(), (std::vector<TKXMVariant*>{thu, ac}));
}

TEST_F(MethodologyRegistryTest, FindersCompareCodesExactlyAndAnswerTheFirstMatch) {
  auto* methodology = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "popis", nullptr);
  // Shares its code with the methodology above but was registered later, so the finder must stop
  // before it.
  new TKXMReview(3841, "REV_ALL_BANK", "Druhá", "popis", nullptr);
  auto* section = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "Objekty");
  auto* desc = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota"_cp);
  TKXMVariant* variant = NewVariant("Vecna THU", true);
  // A second variant with the same code. Its pointer can be dropped because the registry owns it.
  NewVariant("Vecna THU", true);

  EXPECT_EQ(TKXRegReviewHierarchy::FindMethodology("REV_ALL_BANK"), methodology);
  EXPECT_EQ(TKXRegReviewHierarchy::FindSection("ObjektyAll"), section);
  EXPECT_EQ(TKXRegReviewHierarchy::FindMethodDesc("VecnaHodnota"), desc);
  EXPECT_EQ(TKXRegReviewHierarchy::FindVariant("Vecna THU"), variant);

  // One code for each way to miss: null, other letter case, a mere prefix, a trailing space and
  // the empty string. None of them may match "REV_ALL_BANK".
  for (const char* code : {static_cast<const char*>(nullptr), "rev_all_bank", "REV_ALL", "REV_ALL_BANK ", ""}) {
    // A null code gets a printable text here, so a failure in that round can still be recognized.
    SCOPED_TRACE(code ? code : "(null)");
    EXPECT_EQ(TKXRegReviewHierarchy::FindMethodology(code), nullptr);
  }
  EXPECT_EQ(TKXRegReviewHierarchy::FindSection(nullptr), nullptr);
  EXPECT_EQ(TKXRegReviewHierarchy::FindSection("objektyall"), nullptr);
  EXPECT_EQ(TKXRegReviewHierarchy::FindMethodDesc("vecnahodnota"), nullptr);
  EXPECT_EQ(TKXRegReviewHierarchy::FindVariant("Vecna"), nullptr);
  EXPECT_EQ(TKXRegReviewHierarchy::FindVariant(nullptr), nullptr);
}

TEST_F(MethodologyRegistryTest, SectionsAreRegisteredByNameAndFoundByCodeInTheirMethodology) {
  auto* methodology = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "popis", nullptr);
  auto* objects = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "Objekty");
  auto* land = new TKXMSection("PozemkyAll", "SG_POZEMKY", "Pozemky", "Pozemky");
  // The methodology lists the same section objects that the registry already holds, so they have
  // two lists but may be deleted just once.
  methodology->sections = {objects, land};

  // The registry searches by the first constructor argument, "ObjektyAll", while FindSection of a
  // methodology searches by the second, "SG_OBJEKTY". Each one answers null for the key of the
  // other.
  EXPECT_EQ(TKXRegReviewHierarchy::FindSection("SG_OBJEKTY"), nullptr);
  EXPECT_EQ(methodology->FindSection("SG_OBJEKTY"), objects);
  EXPECT_EQ(methodology->FindSection("SG_POZEMKY"), land);
  EXPECT_EQ(methodology->FindSection("ObjektyAll"), nullptr);
  EXPECT_EQ(methodology->FindSection(nullptr), nullptr);
  // Within a methodology the name needs a finder of its own, and that finder does not accept the
  // code either.
  EXPECT_EQ(methodology->FindSectionByName("PozemkyAll"), land);
  EXPECT_EQ(methodology->FindSectionByName("SG_POZEMKY"), nullptr);
}

TEST_F(MethodologyRegistryTest, AnObjectWithoutCodeIsPassedOver) {
  // Registered first, so the search meets the null code before it reaches the match. Comparing it
  // as a string would be undefined behaviour, so the finder has to step past it.
  new TKXMethodDesc(nullptr, "bez kódu"_cp);
  auto* desc = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota"_cp);
  EXPECT_EQ(TKXRegReviewHierarchy::FindMethodDesc("VecnaHodnota"), desc);
}

TEST_F(MethodologyRegistryTest, ConstructorsLeaveTheRemainingFieldsEmpty) {
  auto* methodology = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "Ocenění pro bankovní účely."_cp, nullptr);
  EXPECT_EQ(methodology->id, 3840);
  EXPECT_STREQ(methodology->name, "Taxaro All");
  EXPECT_STREQ(methodology->description, "Ocenění pro bankovní účely."_cp);
  // From here on the fields are ones that the constructor takes no value for. Code that reads a
  // methodology before it is filled in can count on null pointers and empty lists.
  EXPECT_EQ(methodology->shortKind, nullptr);
  EXPECT_EQ(methodology->rootDataClass, nullptr);
  EXPECT_EQ(methodology->rootPrototype, nullptr);
  EXPECT_EQ(methodology->staticPrototype, nullptr);
  EXPECT_EQ(methodology->windowBuilder, nullptr);
  EXPECT_EQ(methodology->check, nullptr);
  EXPECT_TRUE(methodology->sections.empty());
  EXPECT_TRUE(methodology->interfaceItems.empty());

  auto* desc = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota"_cp);
  EXPECT_EQ(desc->method, nullptr);
  EXPECT_EQ(desc->alwaysTakesPart, 0);
  // This descriptor was built without a choice list, so it answers null rather than an empty list.
  EXPECT_EQ(desc->VariantItems(), nullptr);
  EXPECT_TRUE(desc->variants.empty());
  EXPECT_TRUE(desc->captions.empty());

  auto* entry = new TKXMMethod("Věcná hodnota"_cp, 1, "popis");
  EXPECT_EQ(entry->id, 1);
  EXPECT_TRUE(entry->variants.empty());
}

TEST_F(MethodologyRegistryTest, VariantKeepsWhatItIsConstructedWith) {
  // The neighbouring arguments differ on purpose: 210 and 201, two captions, two data classes. A
  // constructor that swapped a pair would fail one of the checks below.
  auto* variant = new TKXMVariant("Vecna AC", 210, 201, "Dle cenového předpisu"_cp, "popis", "Věcná hodnota"_cp, 3,
                                  &RootClass(), &StaticClass(), CheckNothing, nullptr, ComputeNothing, true);
  EXPECT_STREQ(variant->code, "Vecna AC");
  EXPECT_EQ(variant->firstId, 210);
  EXPECT_EQ(variant->secondId, 201);
  EXPECT_STREQ(variant->caption, "Dle cenového předpisu"_cp);
  EXPECT_STREQ(variant->groupCaption, "Věcná hodnota"_cp);
  EXPECT_EQ(variant->variantIndex, 3);
  EXPECT_EQ(variant->dataClass, &RootClass());
  EXPECT_EQ(variant->resultDataClass, &StaticClass());
  EXPECT_EQ(variant->check, CheckNothing);
  EXPECT_EQ(variant->compute, ComputeNothing);
  EXPECT_TRUE(variant->owned);
  EXPECT_EQ(variant->change, nullptr);
}

TEST_F(MethodologyRegistryTest, DescriptorKeepsItsVariantsWithTheirTextsInParallel) {
  // The descriptor hands back this very pointer, and the fixture deletes the descriptor after the
  // test body has ended. A static array is still alive then, a local one would not be.
  static const SelItem choice[] = {{0, "THU", nullptr, 0}, {kSelItemEnd, nullptr, nullptr, 0}};
  auto* desc = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota"_cp, choice);
  TKXMVariant* thu = NewVariant("Vecna THU", true);
  TKXMVariant* ac = NewVariant("Vecna AC", true);
  desc->AddVariant(thu, "THU", "Dle THU");
  // A null description still takes its place in the list. Without it the descriptions would shift
  // against the variants and captions that share their index.
  desc->AddVariant(ac, "AC", nullptr);

  EXPECT_EQ(desc->variants, (std::vector<TKXMVariant*>{thu, ac}));
  // The sizes are asserted because the lines below index the vectors, and reading past the end is
  // undefined.
  ASSERT_EQ(desc->captions.size(), 2u);
  ASSERT_EQ(desc->descriptions.size(), 2u);
  EXPECT_STREQ(desc->captions[1], "AC");
  EXPECT_STREQ(desc->descriptions[0], "Dle THU");
  EXPECT_EQ(desc->descriptions[1], nullptr);
  EXPECT_EQ(desc->VariantItems(), choice);
}

TEST_F(MethodologyRegistryTest, PrototypesAreRecordsWithTheirClassDefaults) {
  auto* methodology = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "popis", nullptr);
  // Creates one record of each class, which the methodology then owns as its prototypes.
  methodology->SetDataClasses(&RootClass(), &StaticClass());

  // Stops the test on a null prototype, since the checks below dereference both.
  ASSERT_NE(methodology->rootPrototype, nullptr);
  ASSERT_NE(methodology->staticPrototype, nullptr);
  EXPECT_EQ(methodology->rootDataClass, &RootClass());
  EXPECT_EQ(methodology->rootPrototype->GetDataClass(), &RootClass());
  // The 1 was written by InitRoot, so the prototype went through the initializer of its class.
  EXPECT_EQ(methodology->rootPrototype->GetDword("Object UID"), 1u);
  EXPECT_EQ(methodology->staticPrototype->GetDataClass(), &StaticClass());

  // A second call replaces both prototypes. A null class leaves none in its place, and the old
  // root record has to be released, which brings the object count from 1 back to 0.
  methodology->SetDataClasses(nullptr, &StaticClass());
  EXPECT_EQ(methodology->rootPrototype, nullptr);
  EXPECT_EQ(RootClass().GetObjectCount(), 0u);
}

TEST_F(MethodologyRegistryTest, ClearReleasesEverythingButTheVariantsOfTheirModules) {
  // A record of its module, as the valuation modules keep theirs.
  TKXMVariant moduleVariant("Vecna THU", 210, 201, "THU", "popis", "Věcná hodnota"_cp, 0, nullptr, nullptr,
                            CheckNothing, nullptr, ComputeNothing, false);
  auto* methodology = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "popis", nullptr);
  methodology->SetDataClasses(&RootClass(), &StaticClass());
  methodology->interfaceItems.push_back(std::make_unique<TKXReviewInterfaceItem>());
  auto* section = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "Objekty");
  methodology->sections.push_back(section);
  auto* desc = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota"_cp);
  section->methodDescs.push_back(desc);
  desc->method = new TKXMMethod("Věcná hodnota"_cp, 1, "popis");
  // The descriptor now mixes an owned variant with one of a module, so Clear has to decide for
  // each variant and not for the whole list.
  desc->AddVariant(NewVariant("Vecna AC", true), "AC", nullptr);
  desc->AddVariant(&moduleVariant, "THU", nullptr);
  // The single record is the root prototype. Without this check the count of zero after Clear
  // would prove nothing.
  ASSERT_EQ(RootClass().GetObjectCount(), 1u);

  // Called in the body, not left to the fixture, because the fixture's destructor runs after
  // moduleVariant has gone out of scope. By then the lists are already empty.
  TKXRegReviewHierarchy::Clear();

  EXPECT_TRUE(TKXRegReviewHierarchy::Methodologies().empty());
  EXPECT_TRUE(TKXRegReviewHierarchy::Sections().empty());
  EXPECT_TRUE(TKXRegReviewHierarchy::MethodDescs().empty());
  EXPECT_TRUE(TKXRegReviewHierarchy::Methods().empty());
  EXPECT_TRUE(TKXRegReviewHierarchy::Variants().empty());
  EXPECT_EQ(TKXRegReviewHierarchy::FindMethodology("REV_ALL_BANK"), nullptr);
  // The methodology went, and its prototype records with it.
  EXPECT_EQ(RootClass().GetObjectCount(), 0u);
  EXPECT_EQ(StaticClass().GetObjectCount(), 0u);
  // Reading the variant after Clear shows that it was dropped from the list but neither deleted
  // nor changed.
  EXPECT_STREQ(moduleVariant.code, "Vecna THU");
  EXPECT_EQ(moduleVariant.compute, ComputeNothing);
}

TEST_F(MethodologyRegistryTest, InstalledRegistryTakesTheRegistrationsUntilReplaced) {
  // Its life ends with the test body, so it must not stay installed beyond that. Otherwise the
  // fixture's destructor would call Clear on a registry that no longer exists.
  TKXRegReviewHierarchy other;
  TKXRegReviewHierarchy* ours = TKXRegReviewHierarchy::Install(&other);
  ASSERT_NE(ours, nullptr);
  // Goes to the registry installed last, not to the one of the fixture, as the final lookup
  // confirms.
  new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "Objekty");
  EXPECT_EQ(TKXRegReviewHierarchy::Sections().size(), 1u);
  // Releases the section while its registry is still installed, since Clear reaches just the
  // installed one.
  TKXRegReviewHierarchy::Clear();
  EXPECT_EQ(TKXRegReviewHierarchy::Install(ours), &other);
  EXPECT_EQ(TKXRegReviewHierarchy::FindSection("ObjektyAll"), nullptr);
}

// An item made without arguments must be usable as it is: the frame pointers are null, the texts
// empty, and the three codes hold the values 11, 1 and 9999 instead of zero.
TEST(ReviewInterfaceItemTest, NewItemIsAShownAvailableScrollingPageInTheDefaultContext) {
  const TKXReviewInterfaceItem item;
  EXPECT_EQ(item.dataFrame, nullptr);
  EXPECT_EQ(item.pageFrame, nullptr);
  EXPECT_TRUE(item.dataPath.IsEmpty());
  EXPECT_TRUE(item.caption.IsEmpty());
  EXPECT_TRUE(item.sectionCode.IsEmpty());
  EXPECT_TRUE(item.checkBoxPath.IsEmpty());
  EXPECT_TRUE(item.iconFile.IsEmpty());
  EXPECT_EQ(item.id, 0);
  EXPECT_TRUE(item.shown);
  EXPECT_TRUE(item.available);
  EXPECT_TRUE(item.scrolling);
  EXPECT_FALSE(item.hasCheckBox);
  EXPECT_EQ(item.propertyType, 11);
  EXPECT_EQ(item.buildingType, 1);
  EXPECT_EQ(item.methodologyCode, 9999);
}

// Serves as a recognizable address for pageFrame and is not called by the test.
TWinControl* MakeNoFrame(TForm*, TWinControl*) { return nullptr; }

TEST(ReviewInterfaceItemTest, CopyCarriesEveryField) {
  // Each value assigned below differs from the one a new item has, for example 32 against 0 or
  // false against true. A checked field that the copy left at its default would therefore be
  // noticed.
  TKXReviewInterfaceItem item;
  item.pageFrame = MakeNoFrame;
  item.dataPath = "Rent Roll";
  item.caption = "Rent Roll";
  item.sectionCode = "SG_OBJEKTY";
  item.checkBoxPath = "Rent Roll.IsUsed";
  item.iconFile = "/opt/taxaro/Graphics/Podklady.ico";
  item.id = 32;
  item.shown = false;
  item.available = false;
  item.scrolling = false;
  item.hasCheckBox = true;
  item.propertyType = 1001;
  item.buildingType = 3;
  item.methodologyCode = 12;

  const TKXReviewInterfaceItem copy(item);
  EXPECT_EQ(copy.pageFrame, MakeNoFrame);
  // Left unassigned in the source, so the copy has to show null here and must not pick up the
  // neighbouring pageFrame.
  EXPECT_EQ(copy.dataFrame, nullptr);
  EXPECT_STREQ(copy.dataPath.c_str(), "Rent Roll");
  EXPECT_STREQ(copy.sectionCode.c_str(), "SG_OBJEKTY");
  EXPECT_STREQ(copy.checkBoxPath.c_str(), "Rent Roll.IsUsed");
  EXPECT_STREQ(copy.iconFile.c_str(), "/opt/taxaro/Graphics/Podklady.ico");
  EXPECT_EQ(copy.id, 32);
  EXPECT_FALSE(copy.shown);
  EXPECT_FALSE(copy.available);
  EXPECT_FALSE(copy.scrolling);
  EXPECT_TRUE(copy.hasCheckBox);
  EXPECT_EQ(copy.propertyType, 1001);
  EXPECT_EQ(copy.buildingType, 3);
  EXPECT_EQ(copy.methodologyCode, 12);
}

}  // namespace
