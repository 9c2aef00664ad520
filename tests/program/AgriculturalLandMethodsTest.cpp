// The agricultural and forest land methods in the general methodology: their entries replace the
// stand-ins at start-up, their variants check, make their frames and compute through the
// appraisal, and an appraisal saved with the stand-ins keeps its variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "program/PendingMethodEntries.h"
#include "program/startup/SoilUnitPrices.h"
#include "services/banks/hs/LvTextOfPart.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandMethods.h"
#include "appraisal/methods/comparison/agricultural/LandTableFile.h"
#include "appraisal/methods/comparison/agricultural/ParcelDeedTextHook.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/recapitulation/ReviewRecapitulation.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/support/DataClassTesting.h"

namespace {

// A price list with a single code. An empty text means the price was found; for another code the
// text tells why not and price stays untouched.
TKXString SoilPriceOf110(std::uint8_t, std::int32_t bpej, double& price) {
  if (bpej != 110) return "BPEJ nenalezena.";
  price = 14.94;
  return {};
}

// Gives each test a new appraisal, while the registered classes and the installed hooks are shared
// by the whole suite.
class AgriculturalLandMethodsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The classes must be registered before the first appraisal is built, and the fixture's
    // document member is built for each test right after this.
    RegisterClasses();
    InstallSoilPriceLookup(SoilPriceOf110);
    InstallLvTextOfPart();
  }
  static void TearDownTestSuite() {
    // The hooks belong to the process, so they are taken out again; otherwise a later suite would
    // go on using this suite's prices.
    InstallSoilPriceLookup(nullptr);
    InstallParcelDeedTextWriter(nullptr);
  }

  AgriculturalLandMethodsTest() { Root().SetByte("Listy vlastnictvi.Identifikace mode", 2); }

  TKXDataClassObject& Root() { return document.GetRootData(); }

  // Adds a used and active object of the section with its first method taking part. The review is
  // a parameter because one test fills a second review beside the fixture's. The object is left to
  // the review's list; callers only borrow the pointer.
  static TKXObject* AddLandObject(TKXReview& review, const char* sectionCode) {
    auto* object = new TKXObject(&review, review.GetMethodology()->FindSection(sectionCode));
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    object->GetMethod(0)->SetTakesPart(true);
    review.Objects(false)->Insert(object);
    return object;
  }

  TKXReview document{BuildAllBankReview()};
};

// What one method entry must look like. codes and firstIds run in parallel, one element for each
// variant, while secondId is common to all variants of the entry. slot is the entry's index among
// the section's method descriptions.
struct EntryCase {
  PendingMethod pending;
  TKXMMethod* (*entry)();
  const char* section;
  std::size_t slot;
  std::vector<const char*> codes;
  std::vector<std::uint16_t> firstIds;
  std::uint16_t secondId;
  const char* description;
};

const EntryCase kEntryCases[] = {
    {PendingMethod::ZSPorov,
     GetZSPorovMethod,
     "SG_ORNA_PUDA",
     0,
     {"ZS jtcporov", "ZS bpejporov"},
     {25, 24},
     209,
     "Tržní ocenění pozemků porovnáním průměrných BPEJ a realizovaných cen"_cp},
    {PendingMethod::ZSHrre,
     GetZSHrreMethod,
     "SG_ORNA_PUDA",
     1,
     {"ZS hrre"},
     {26},
     209,
     "Tržní ocenění pozemků výnosovou metodou HRRE"_cp},
    {PendingMethod::ZSTravaHrre,
     GetZSTravaHrreMethod,
     "SG_TRAVNI_POROST",
     1,
     {"ZS trava hrre"},
     {27},
     210,
     "Tržní ocenění trvalého travního porostu výnosovou metodou HRRE"_cp},
    {PendingMethod::ZSViniceVynos,
     GetZSViniceVynosMethod,
     "SG_VINICE",
     0,
     {"ZS vinice vynos"},
     {28},
     211,
     "Tržní ocenění vinic výnosovou metodou"_cp},
    {PendingMethod::ZSChmelnice,
     GetZSChmelniceMethod,
     "SG_CHMELNICE",
     0,
     {"ZS chmelnice"},
     {29},
     212,
     "Tržní ocenění chmelnic výnosovou metodou"_cp},
    {PendingMethod::ZSSad,
     GetZSSadMethod,
     "SG_SADY",
     0,
     {"ZS sad"},
     {30},
     213,
     "Tržní ocenění sadů výnosovou metodou"_cp},
    {PendingMethod::ZSLes, GetZSLesMethod, "SG_LESY", 0, {"ZS les"}, {31}, 214, "Tržní ocenění lesů"_cp},
    {PendingMethod::ZSOstatni,
     GetZSOstatniMethod,
     "SG_OSTATNI_ZP",
     0,
     {"ZS ostatni"},
     {32},
     215,
     "Tržní ocenění ostatních pozemků"_cp},
};

TEST_F(AgriculturalLandMethodsTest, TheEntriesReplaceTheStandIns) {
  for (const EntryCase& c : kEntryCases) {
    TKXMMethod* entry = c.entry();
    SCOPED_TRACE(entry->caption);
    // An entry is recognised by its address: the pending slot, the entry function called again and
    // the built methodology must all give the same object, not an equal copy.
    EXPECT_EQ(GetPendingMethodEntry(c.pending), entry);
    EXPECT_EQ(entry, c.entry());
    EXPECT_EQ(BuildAllBankReview()->FindSection(c.section)->methodDescs[c.slot]->method, entry);
    EXPECT_STREQ(entry->description, c.description);
    ASSERT_EQ(entry->variants.size(), c.codes.size());
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      const TKXMVariant* variant = entry->variants[i];
      EXPECT_STREQ(variant->code, c.codes[i]);
      EXPECT_STREQ(variant->caption, c.codes[i]);
      EXPECT_STREQ(variant->groupCaption, c.codes[i]);
      EXPECT_EQ(variant->variantIndex, 0);
      EXPECT_EQ(variant->firstId, c.firstIds[i]);
      EXPECT_EQ(variant->secondId, c.secondId);
      EXPECT_NE(variant->check, nullptr);
      EXPECT_NE(variant->compute, nullptr);
    }
    // An entry with one variant bears that variant's code as its caption; the one with two
    // variants has a caption of its own, checked after the loop.
    if (c.codes.size() == 1) {
      EXPECT_STREQ(entry->caption, c.codes[0]);
    }
  }
  EXPECT_STREQ(GetZSPorovMethod()->caption, "ZS porov");
  EXPECT_EQ(GetZSPorovMethod()->variants[1]->dataClass, &DC_ZS_BPEJPOROV_POZEMKY);
  EXPECT_EQ(GetZSPorovMethod()->variants[0]->resultDataClass, &DC_ZS_JTCPOROV_POZEMKY_V);
  // The comparison slots offer the comparison by average prices first.
  const TKXMethodDesc* slot = BuildAllBankReview()->FindSection("SG_TRAVNI_POROST")->methodDescs[0];
  // The entry lists its variants the other way round, "ZS jtcporov" at 0 and "ZS bpejporov" at 1,
  // so the order here is the slot's own.
  EXPECT_STREQ(slot->variants[0]->code, "ZS bpejporov");
  EXPECT_STREQ(slot->variants[1]->code, "ZS jtcporov");
}

// Collects the texts of all findings whatever their type, in the order the check adds them. An
// empty result means that the check found nothing.
std::vector<std::string> Errors(TKXMethod* method) {
  TKXConsistList list;
  method->IsConsistent(list);
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < list.Count(); ++i) errors.push_back(list.GetItem(i).GetText());
  return errors;
}

TEST_F(AgriculturalLandMethodsTest, TheChecksAskForParcelsComparablesAndTheReasonOfAMarketCorrection) {
  const std::string noParcel = "Musí být zadán alespoň jeden pozemek."_cp;
  const std::string noComparable = "Musí být zadán alespoň jeden srovnávací pozemek."_cp;
  const std::string noReason =
      "Pokud je hodnota Korekce tržních vlivů větší než 1.00, musí být tato hodnota zdůvodněna v políčku \"vlastní:\"."_cp;
  TKXMethod* comparison = AddLandObject(document, "SG_ORNA_PUDA")->GetMethod(0);
  comparison->SetVariant(TKXRegReviewHierarchy::FindVariant("ZS jtcporov"));
  EXPECT_EQ(Errors(comparison), (std::vector<std::string>{noParcel, noComparable}));
  // Empty records are enough here: this check asks whether there is a parcel and a comparable, not
  // what they contain.
  Append(comparison->GetData(), "Srov_pozemky");
  Append(comparison->GetData(), "Pozemky");
  EXPECT_TRUE(Errors(comparison).empty());

  comparison->SetVariant(TKXRegReviewHierarchy::FindVariant("ZS bpejporov"));
  TKXDataObject& data = comparison->GetData();
  // The last argument takes the place of the % in the name, so these lines fill the sixth
  // correction: its choice, its value and its reason.
  data.SetByte("K_Idx.%", 255, 6);
  data.SetDouble("K_Dbl.%", 1.2, 6);
  // The parcels stay with the switch of variant.
  EXPECT_EQ(Errors(comparison), (std::vector<std::string>{noReason}));
  data.SetString("K_Str.%", "poptávka"_cp, 6);
  EXPECT_TRUE(Errors(comparison).empty());
  // Taking the reason away again shows that it is the value that matters: 1.0 is not above 1.00
  // and needs no reason.
  data.SetString("K_Str.%", "", 6);
  data.SetDouble("K_Dbl.%", 1.0, 6);
  EXPECT_TRUE(Errors(comparison).empty());
  // The same choice and value in the fifth correction raise nothing, so the rule is tied to the
  // sixth.
  data.SetByte("K_Idx.%", 255, 5);
  data.SetDouble("K_Dbl.%", 1.2, 5);
  EXPECT_TRUE(Errors(comparison).empty());

  // These methods are used with the variant they start with. Having no comparables to ask for,
  // they report the missing parcel alone.
  for (const char* section : {"SG_VINICE", "SG_CHMELNICE", "SG_SADY", "SG_LESY", "SG_OSTATNI_ZP"}) {
    TKXMethod* method = AddLandObject(document, section)->GetMethod(0);
    EXPECT_EQ(Errors(method), (std::vector<std::string>{noParcel})) << section;
  }
}

struct MadeLandFrame {
  ValuationFrameKind kind;
  TKXMethod* method;
};
// The maker is a plain function and can't capture the test's variables, so it leaves its last call
// here for the test to read.
MadeLandFrame lastLandFrame{};

// Records the request and makes no window, so the test runs without a user interface; the null
// result stands for the frame.
TWinControl* RecordLandFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl*, std::uint8_t) {
  lastLandFrame = {kind, method};
  return nullptr;
}

TEST_F(AgriculturalLandMethodsTest, EachVariantAsksTheMakerForItsFrame) {
  const struct {
    const char* section;
    std::size_t slot;
    const char* variant;
    ValuationFrameKind kind;
  } cases[] = {{"SG_ORNA_PUDA", 0, "ZS jtcporov", ValuationFrameKind::ZSJtcPorov},
               {"SG_ORNA_PUDA", 0, "ZS bpejporov", ValuationFrameKind::ZSBpejPorov},
               {"SG_ORNA_PUDA", 1, "ZS hrre", ValuationFrameKind::ZSHrre},
               {"SG_TRAVNI_POROST", 1, "ZS trava hrre", ValuationFrameKind::ZSTravaHrre},
               {"SG_VINICE", 0, "ZS vinice vynos", ValuationFrameKind::ZSViniceVynos},
               {"SG_CHMELNICE", 0, "ZS chmelnice", ValuationFrameKind::ZSChmelnice},
               {"SG_SADY", 0, "ZS sad", ValuationFrameKind::ZSSad},
               {"SG_LESY", 0, "ZS les", ValuationFrameKind::ZSLes},
               {"SG_OSTATNI_ZP", 0, "ZS ostatni", ValuationFrameKind::ZSOstatni}};
  InstallValuationFrameMaker(RecordLandFrame);
  // Each case adds an object of its own and expects another kind, so a record left over from the
  // case before would fail both comparisons.
  for (const auto& c : cases) {
    TKXMethod* method = AddLandObject(document, c.section)->GetMethod(c.slot);
    method->SetVariant(TKXRegReviewHierarchy::FindVariant(c.variant));
    method->GetVariant()->frame(method, nullptr);
    EXPECT_EQ(lastLandFrame.kind, c.kind) << c.variant;
    EXPECT_EQ(lastLandFrame.method, method) << c.variant;
  }
  // Taken out at once, as no other test here expects the recording maker.
  InstallValuationFrameMaker(nullptr);
}

// The appraisal's title deeds name the parcels, the calculation options give the subsidy and the
// installed price list the official prices.
TEST_F(AgriculturalLandMethodsTest, TheMethodsComputeThroughTheAppraisal) {
  // The deed is tied to the parcel by number: the parcel's IdxLV of 3 is looked up as the deed's
  // Id.
  TKXDataClassObject& deed = Append(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
  deed.SetDword("Id", 3);
  deed.SetString("Nazev", "812");
  deed.SetString("KU TXT", "Jihlava");
  TKXMethod* other = AddLandObject(document, "SG_OSTATNI_ZP")->GetMethod(0);
  TKXDataClassObject& parcel = Append(other->GetData(), "Pozemky");
  parcel.SetDword("Vymera", 1234);
  parcel.SetDouble("JC", 12.5);
  parcel.SetDword("IdxLV", 3);
  // Only half of the parcels is valued: a share of 1 to 2.
  TKXDataObject* share = other->GetData().GetDataObject("VPodil");
  share->SetBool("Is vpodil", true);
  share->SetQword("Podil 1", 1);
  share->SetQword("Podil 2", 2);
  // 1234 at 12.5 is 15425, and the half share makes it 7712.5. PCena keeps the price before the
  // share, so both numbers are checked.
  EXPECT_EQ(other->Compute(nullptr), 7712.5);
  EXPECT_EQ(other->GetResultData().GetDouble("PCena"), 15425);
  // Compute also writes the deed's description into the parcel, put together from the deed's
  // number and cadastral area.
  EXPECT_EQ(std::string(parcel.GetString("LV txt").c_str()), "LV: 812, k.ú. Jihlava"_cp);

  TKXDataObject* options = OptionGroup(ogCount);
  // The options are not part of the document and outlast the test, so the old subsidy is kept and
  // put back at the end. The checks in between don't leave the test when they fail, so it gets
  // there.
  const double subsidy = options->GetDouble("Dotace orná"_cp);
  options->SetDouble("Dotace orná"_cp, 5000);
  TKXMethod* arable = AddLandObject(document, "SG_ORNA_PUDA")->GetMethod(1);
  TKXDataClassObject& field = Append(arable->GetData(), "Pozemky");
  field.SetDword("Vymera", 100);
  field.SetDword("BPEJ", 110);
  // The result is not the area times the unit price below, which would be 1052, so the total and
  // the unit price are checked separately.
  EXPECT_EQ(arable->Compute(nullptr), 800);
  EXPECT_EQ(field.GetDouble("JCHRRE"), 10.52);
  options->SetDouble("Dotace orná"_cp, subsidy);
}

// An appraisal of agricultural land recapitulates the values its methods compute.
TEST_F(AgriculturalLandMethodsTest, TheValuesReachTheRecapitulationOfAgriculturalLand) {
  Root().SetDword("Titulni strana.Metodika", 1);
  Root().SetWord("Titulni strana.Typ nemovitosti", 161);
  TKXMethod* other = AddLandObject(document, "SG_OSTATNI_ZP")->GetMethod(0);
  TKXDataClassObject& parcel = Append(other->GetData(), "Pozemky");
  parcel.SetDword("Vymera", 1234);
  parcel.SetDouble("JC", 12.5);
  TKXMethod* forest = AddLandObject(document, "SG_LESY")->GetMethod(0);
  TKXDataClassObject& spruce = Append(forest->GetData(), "Pozemky");
  spruce.SetDword("Vymera", 1000);
  spruce.SetByte("Druh", 1);
  spruce.SetWord("Stari", 105);
  spruce.SetByte("Bonita", 2);
  // Nothing above calls Compute, so the recapitulation itself has to bring the methods' values up
  // to date.
  RecapitulateReview(document);
  TKXDataObject& recapitulation = *Root().GetDataObject("Rekapitulace");
  // The other land gives 1234 × 12.5 = 15425, without a share this time, and the forest 41210;
  // both go into one sum.
  EXPECT_EQ(recapitulation.GetDouble("Vynosova SS"), 15425 + 41210);
  // The total area is 1234 + 1000 and includes the forest, which is also reported on its own
  // below.
  EXPECT_EQ(recapitulation.GetDword("Vymera zem"), 2234u);
  EXPECT_EQ(recapitulation.GetDword("Vymera lesy"), 1000u);
}

AnsiString WrittenLandAppraisal(TKXReview& review) {
  TMemoryStream stream;
  review.Write(&stream);
  return stream.Bytes();
}

// An appraisal saved while the methods had their stand-ins opens with each object's variant.
TEST_F(AgriculturalLandMethodsTest, AnAppraisalSavedWithTheStandInsKeepsItsVariants) {
  const struct {
    const char* section;
    std::size_t slot;
    const char* variant;
  } saved[] = {{"SG_ORNA_PUDA", 0, "ZS jtcporov"},
               {"SG_TRAVNI_POROST", 0, "ZS bpejporov"},
               {"SG_ORNA_PUDA", 1, "ZS hrre"},
               {"SG_TRAVNI_POROST", 1, "ZS trava hrre"},
               {"SG_VINICE", 0, "ZS vinice vynos"},
               {"SG_CHMELNICE", 0, "ZS chmelnice"},
               {"SG_SADY", 0, "ZS sad"},
               {"SG_LESY", 0, "ZS les"},
               {"SG_OSTATNI_ZP", 0, "ZS ostatni"}};
  TKXRegReviewHierarchy standInRegistry;
  TKXRegReviewHierarchy* previous = TKXRegReviewHierarchy::Install(&standInRegistry);
  std::vector<TKXMethodEntryFunction> installed;
  for (const EntryCase& c : kEntryCases) installed.push_back(SetMethodEntryFunction(c.pending, nullptr));
  AnsiString bytes;
  {
    TKXReview older(BuildAllBankReview());
    older.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
    std::uint32_t area = 100;
    for (const auto& s : saved) {
      TKXMethod* method = AddLandObject(older, s.section)->GetMethod(s.slot);
      method->SetVariant(TKXRegReviewHierarchy::FindVariant(s.variant));
      EXPECT_EQ(method->GetVariant()->compute, nullptr) << s.variant;
      // The areas run from 100 to 108, a different one for each object, so that an object read
      // back in the wrong place is noticed.
      Append(method->GetData(), "Pozemky").SetDword("Vymera", area++);
    }
    bytes = WrittenLandAppraisal(older);
  }
  for (std::size_t i = 0; i < std::size(kEntryCases); ++i) SetMethodEntryFunction(kEntryCases[i].pending, installed[i]);
  // Clear names no registry and works on the installed one, so it has to come before the previous
  // registry is put back.
  TKXRegReviewHierarchy::Clear();
  TKXRegReviewHierarchy::Install(previous);

  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  // Writing leaves the position at the end, and reading would find nothing there.
  stream.SetPosition(0);
  // Starts without a methodology, so the sections, methods and variants have to be found again
  // from what the bytes say.
  TKXReview read;
  read.Read(&stream);
  ASSERT_EQ(read.Objects(false)->GetCount(), std::ssize(saved));
  std::uint32_t area = 100;
  for (std::size_t i = 0; i < std::size(saved); ++i) {
    TKXMethod* method =
        static_cast<TKXObject*>(read.Objects(false)->GetItem(std::uint16_t(i)))->GetMethod(saved[i].slot);
    ASSERT_NE(method->GetVariant(), nullptr) << saved[i].variant;
    EXPECT_STREQ(method->GetVariant()->code, saved[i].variant);
    // The variant has kept its code but now comes from the real entry, which can compute.
    EXPECT_NE(method->GetVariant()->compute, nullptr) << saved[i].variant;
    EXPECT_EQ(Element(method->GetData(), "Pozemky", 0).GetDword("Vymera"), area++) << saved[i].variant;
  }
}

}  // namespace

namespace {

// Like Errors, but keeps the warnings only, so an error such as a missing comparable doesn't
// disturb the comparisons below.
std::vector<std::string> Warnings(TKXMethod* method) {
  TKXConsistList list;
  method->IsConsistent(list);
  std::vector<std::string> warnings;
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (list.GetItem(i).GetType() == ciWarning) warnings.push_back(list.GetItem(i).GetText());
  return warnings;
}

// A parcel whose soil code or forest row a shipped table lacks is priced at 0 as the tables
// stand; the appraisal's check names it, so the 0 is never taken for a price.
TEST_F(AgriculturalLandMethodsTest, TheCheckNamesEachParcelWhoseRowTheTablesLack) {
  TKXMethod* hrre = AddLandObject(document, "SG_ORNA_PUDA")->GetMethod(0);
  hrre->SetVariant(TKXRegReviewHierarchy::FindVariant("ZS hrre"));
  TKXDataClassObject& parcel = Append(hrre->GetData(), "Pozemky");
  parcel.SetString("PCKmen", "125");
  Append(hrre->GetData(), "Pozemky").SetString("PCKmen", "126");
  // A parcel without a soil code is unfinished rather than missing from the tables, so it is not
  // named. The second parcel stays like this throughout and never appears.
  EXPECT_TRUE(Warnings(hrre).empty()) << "parcels without a code yet";
  parcel.SetDword("BPEJ", 99999);
  EXPECT_EQ(Warnings(hrre), (std::vector<std::string>{"Pozemek 125 (BPEJ 99999): BPEJ nenalezena."}));
  // 110 is the one code the suite's price list knows.
  parcel.SetDword("BPEJ", 110);
  EXPECT_TRUE(Warnings(hrre).empty());

  // The parcels stay with the switch of variant, in records of their own.
  hrre->SetVariant(TKXRegReviewHierarchy::FindVariant("ZS jtcporov"));
  // The switch made new records, so the reference parcel no longer leads to the one being checked;
  // it has to be fetched from the list again.
  TKXBasic* kept = hrre->GetData().GetList("Pozemky")->GetItem(0);
  static_cast<TKXDataObject*>(kept->GetInternalData())->SetDword("BPEJ", 75202);
  EXPECT_EQ(Warnings(hrre), (std::vector<std::string>{"Pozemek 125 (BPEJ 75202): BPEJ nenalezena."}));

  TKXMethod* forest = AddLandObject(document, "SG_LESY")->GetMethod(0);
  TKXDataClassObject& stand = Append(forest->GetData(), "Pozemky");
  // This stand has no parcel number, so the warning names it by its place in the list, counted
  // from 1.
  stand.SetByte("Druh", 1);
  stand.SetWord("Stari", 50);
  stand.SetByte("Bonita", 3);
  EXPECT_EQ(Warnings(forest),
            (std::vector<std::string>{"Pozemek č. 1 (smrk, 50 let, bonita 3): Cena lesního pozemku nenalezena."_cp}));
  // An age needs no row of its own: 104 is served by the row for 100, while 50 with bonita 3 has
  // no row to fall back on.
  stand.SetWord("Stari", 104);
  EXPECT_TRUE(Warnings(forest).empty()) << "the shipped row of smrk at 100";
}

// The program ships only part of the decree's soil price tables: a code they lack is followed,
// once, by where the full tables go and in what form: the user's data folder, which needs no
// write access to the installation.
TEST_F(AgriculturalLandMethodsTest, ACodeTheShippedSoilPricesLackTellsHowToSupplyTheFullTables) {
  // Uses the program's own price tables for this test, together with the function that gives the
  // note about supplying the full ones.
  InstallSoilPriceLookup(LookupBpej, SoilUnitPriceListNote);
  TKXMethod* comparison = AddLandObject(document, "SG_ORNA_PUDA")->GetMethod(0);
  comparison->SetVariant(TKXRegReviewHierarchy::FindVariant("ZS jtcporov"));
  for (const char* number : {"125", "126", "127"}) Append(comparison->GetData(), "Pozemky").SetString("PCKmen", number);
  // The first two codes are missing from the shipped tables and the third is there, so two
  // warnings and one note are expected, not a note for each missing code.
  const std::uint32_t codes[] = {99999, 50100, 110};
  for (std::uint16_t i = 0; i < 3; ++i)
    static_cast<TKXDataObject*>(comparison->GetData().GetList("Pozemky")->GetItem(i)->GetInternalData())
        ->SetDword("BPEJ", codes[i]);
  const std::vector<std::string> warnings = Warnings(comparison);
  // The suite's price list is put back before the first ASSERT, which would leave the test on
  // failure and skip anything after it.
  InstallSoilPriceLookup(SoilPriceOf110);
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "Pozemek 125 (BPEJ 99999): BPEJ nenalezena.");
  EXPECT_EQ(warnings[1], "Pozemek 126 (BPEJ 50100): BPEJ nenalezena.");
  // The note comes last, behind the parcels it applies to.
  EXPECT_EQ(warnings[2], SoilUnitPriceListNote());
  EXPECT_NE(warnings[2].find("jen část"_cp), std::string::npos);
  // The note must quote the full path in the user's folder, as the program itself works it out, so
  // that the user can put the file exactly there.
  EXPECT_NE(warnings[2].find("„"_cp + LandTableUserFile("bpej/ceny.tsv") + "“"_cp), std::string::npos);
}

}  // namespace
