/*
 * Shows that a twin, a second bank registered with the same behaviour under its own codes, gets
 * the same export as the bank it copies. Each row of kTwinCases joins a methodology code with a
 * function that fills the appraisal and one that exports a part of it and returns the observed
 * items as text. The test fills once and observes three times, changing only the methodology
 * between the runs: the bank's code, a code of no bank, the twin's code. The second result must
 * differ from the first, which proves that the row tests something, and the third must equal it.
 */
#include "ValuedObjectsFixture.h"

#include "core/data/KXList.h"
#include "services/banks/Bank.h"
#include "services/banks/cmss/CmssBank.h"
#include "services/banks/csob/CsobBank.h"
#include "services/banks/hs/HsBank.h"
#include "services/banks/rb/RbBank.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportFindings.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"
#include "services/xmlexport/appraisal/ExportLocationAndRisks.h"
#include "services/xmlexport/appraisal/ExportPrices.h"
#include "services/xmlexport/appraisal/ExportTitleDeeds.h"
#include "services/xmlexport/appraisal/ValuationSummary.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolExportContext.h"
#include "tests/support/BankTwins.h"
#include "tests/support/RecordItemsText.h"
#include "tests/support/ScopedBankRegistry.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using xmlexporttest::ValuedObjectsExportTest;

// A code of a group no bank answers for.
constexpr std::uint32_t kCodeOfNoBank = 941;

// A null owner, a missing list, a position past the end and an item of another class all give
// null, so calls can be nested, as ExportedOwner does for a deed and its owner.
TKXDataObject* ListItem(TKXDataObject* owner, const char* list, std::uint16_t position) {
  TKXList* items = owner ? owner->GetList(list) : nullptr;
  return items && position < items->GetCount() ? dynamic_cast<TKXDataObject*>(items->GetItem(position)) : nullptr;
}

// The export's risk of the list with the id, or null.
TKXDataObject* RiskOf(TKXDataObject& target, const char* list, std::uint32_t id) {
  TKXList* risks = target.GetList((std::string("Rizika.") + list).c_str());
  // The null test is part of the loop condition, so a missing list falls through to the null
  // result.
  for (std::uint16_t i = 0; risks && i < risks->GetCount(); ++i)
    if (auto* risk = dynamic_cast<TKXDataObject*>(risks->GetItem(i)); risk && risk->GetDword("Id") == id) return risk;
  return nullptr;
}

// The fixture takes this type as its parameter while the type holds pointers to functions that
// take the fixture; the declaration breaks that circle.
struct TwinCase;

// Every bank's twin is registered beside the bank: ČSOB's and its building society's twins share
// a group as the banks do, the society's after ČSOB's.
class ExportBankTwinsTest : public ValuedObjectsExportTest, public testing::WithParamInterface<TwinCase> {
 public:
  using ValuedObjectsExportTest::AddObject;
  using ValuedObjectsExportTest::AddRecord;
  using ValuedObjectsExportTest::Data;
  using ValuedObjectsExportTest::review;
  using ValuedObjectsExportTest::Root;
  using ValuedObjectsExportTest::Title;

  // Runs one section of the export into a new, empty target. Nothing from an earlier run can
  // remain in it, which the comparison of three runs relies on. The context is also made anew,
  // after the methodology has been changed.
  std::unique_ptr<TKXDataClassObject> Exported(void (*section)(const AppraisalExportContext&)) {
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    section(MakeAppraisalExportContext(review.get(), target.get()));
    return target;
  }
  // Public, like the names above, because the fill and observe functions are free functions that
  // get the fixture from outside.
  TKXDataObject& Findings() { return *Root().GetDataObject("Nalez"); }
  TKXDataObject& Risks() { return *Root().GetDataObject("Rizika"); }
  // Takes the first object without checking, so the fill function of the case has to add one
  // first, as FillLand and FillBuilding do.
  TKXObject& FirstObject() { return static_cast<TKXObject&>(*review->Objects(false)->GetItem(0)); }

 protected:
  // The twin of the bank that answers for the code, or null.
  const TBankTwin* TwinOf(std::uint32_t code) const {
    // A twin is recognised by the id it shares with its bank. The group would not do, since two of
    // the twins have group 96. The string_view makes this a comparison of characters, not of
    // addresses.
    const TBankDescription* bank = BankOfMethodology(code);
    for (const TBankTwin* twin : {&hs_, &csob_, &cmss_, &rb_})
      if (bank && std::string_view(twin->Description().id) == bank->id) return twin;
    return nullptr;
  }

  TBankTwin hs_{HsBank().description, 95};
  TBankTwin csob_{CsobBank().description, 96};
  TBankTwin cmss_{CmssBank().description, 96};
  TBankTwin rb_{RbBank().description, 97};
};

// Fills all the certificate items whatever the class is, so an item that is empty in the XML was
// left out by the export and not missing in the source.
void FillCertificate(ExportBankTwinsTest& t, std::uint32_t certificateClass) {
  TKXDataObject& findings = t.Findings();
  findings.SetDword("Energeticky prukaz", certificateClass);
  // With 80 and 250 the total energy shows which rule was used: 250 * 80 / 1000 = 20 under one
  // bank, the plain 250 under another.
  findings.SetDouble("Energeticky vztazna plocha", 80);
  findings.SetDouble("Merna spotreba energie", 250);
  findings.SetDouble("Primarni energie", 111);
  findings.SetDouble("Referencni energie", 90);
  findings.SetDword("Vyhlaska PENB", 3);
  findings.SetDword("Hlavni zdroj energie", 2);
  findings.SetDword("Kriterium taxonomie", 2);
  findings.SetString("Energeticky prukaz ze dne", TKXString("1.2.2024"));
  findings.SetString("Evidencni cislo prukazu PENB", TKXString("E-1"));
  findings.SetDword("Duvod nezajisteni", 3);
}

std::string ExportedCertificate(ExportBankTwinsTest& t) {
  auto target = t.Exported(ExportFindings);
  return RecordItemsText(target->GetDataObject("Nalez"),
                 {"EnergetickyPrukazStavby", "DuvodNezajisteniPENB", "DatumPorizeniEPC", "CelkovaDodanaEnergie",
                  "MernaSpotrebaEnergie", "ReferencniPrimarniEnergie", "PredpisEPC", "HlavniZdrojEnergie",
                  "EvidencniCisloPrukazu", "KriteriumRekonstrukce"});
}

std::string ExportedRisks(ExportBankTwinsTest& t) {
  // RiskOf returns pointers into the target, so the target is kept in a variable until the whole
  // text is built.
  auto target = t.Exported(ExportLocationAndRisks);
  return RecordItemsText(RiskOf(*target, "PravniStav", 0), {"Hodnota"}) +
         RecordItemsText(RiskOf(*target, "PolohaNemovitosti", 0), {"Zhodnoceno"}) +
         RecordItemsText(target.get(), {"Rizika.EnergetickeRiziko", "Rizika.FyzickaRizikaHS.Hail.LevelName"});
}

// Fills several kinds of risk at once. ExportedRisks joins their texts, so one differing kind is
// enough to tell the bank from no bank, while the twin has to agree in all of them.
void FillRisks(ExportBankTwinsTest& t) {
  t.Risks().SetByte("Rizika pravo.%", 2, 0);
  t.Risks().SetByte("Rizika pravo zavaznost.#0", 3);
  t.Risks().SetByte("Rizika misto.%", 2, 0);
  t.Risks().SetDword("RizikoPovodniZH", 2);
  t.Root().SetDword("Nalez.Energeticka narocnost ZH", 4);
  TKXDataObject& climate = *t.Risks().GetDataObject("FyzickaRizikaHS");
  climate.SetBool("Loaded", true);
  climate.SetDword("Hail.Value", 4);
}

void FillLand(ExportBankTwinsTest& t) {
  TKXDataObject& land = ExportBankTwinsTest::Data(t.AddObject("SG_POZEMKY"));
  TKXDataObject& parcel = ExportBankTwinsTest::AddRecord(land, "Pozemky");
  parcel.SetDouble("Jednotkova cena", 1500);
  // NaN is how an empty double is held, so the parcel has a unit price but no total; the export of
  // both is observed.
  parcel.SetDouble("Cena", std::nan(""));
  ExportBankTwinsTest::AddRecord(land, "Ostatni stavby").SetDword("Typ stavby", 3);
}

std::string ExportedLand(ExportBankTwinsTest& t) {
  // The record owns the lists that are read below and has to live until both texts are made.
  auto record = BuildLandRecord(t.FirstObject(), *t.review);
  return RecordItemsText(ListItem(record.get(), "Parcely", 0), {"JednotkovaCenaS", "CenaS"}) +
         RecordItemsText(ListItem(record.get(), "OstatniStavby", 0), {"Typ"});
}

// A case the bank's XML differs in from that of a methodology no bank answers for.
struct TwinCase {
  // Becomes the first part of the test's name, so it may hold only letters, digits and
  // underscores. It can repeat in the table as long as the code differs.
  const char* what;
  std::uint16_t code;
  // Runs once, before the methodology is set for the first run, so it must not depend on the bank.
  void (*fill)(ExportBankTwinsTest&);
  // Runs three times on the same appraisal and must leave it unchanged, or the runs could not be
  // compared.
  std::string (*observe)(ExportBankTwinsTest&);
};

// GoogleTest finds this by its argument type and prints a parameter as "Certificate 11" instead of
// as raw bytes.
void PrintTo(const TwinCase& c, std::ostream* out) { *out << c.what << " " << c.code; }

void FillCertified(ExportBankTwinsTest& t) { FillCertificate(t, 3); }
// Under code 11 class 8 counts as having no certificate, which takes the export down its other
// branch with otherwise equal data.
void FillUncertified(ExportBankTwinsTest& t) { FillCertificate(t, 8); }
// For cases in which the methodology alone makes the difference.
void FillNothing(ExportBankTwinsTest&) {}

void FillLoanNumber(ExportBankTwinsTest& t) { t.Title().SetString("CMSS Cislo uveru", TKXString("U-7")); }
std::string ExportedLoanNumber(ExportBankTwinsTest& t) {
  // The temporary target lives until the end of the full expression, long enough for the text to
  // be built from it.
  return RecordItemsText(t.Exported(ExportHeaderAndParties).get(), {"CisloUveru"});
}

std::string ExportedRegime(ExportBankTwinsTest& t) {
  return RecordItemsText(t.Exported(ExportPrices).get(), {"Ceny.PosouzeniRezimuVystavby"});
}

std::string ExportedSummary(ExportBankTwinsTest& t) {
  return RecordItemsText(t.Exported(ExportTitlePhotosAndSummary).get(), {"TOR.Country"});
}

void FillBuilding(ExportBankTwinsTest& t) {
  t.Findings().SetByte("Technicky stav", 2);
  // BuildCostBuildingRecord takes an object of the review, so one has to exist even though the
  // observed item comes from the findings.
  t.AddObject("SG_OBJEKTY");
}
std::string ExportedBuilding(ExportBankTwinsTest& t) {
  return RecordItemsText(BuildCostBuildingRecord(t.Root(), t.FirstObject(), 0).get(), {"DataENA.Technicky stav"});
}

void FillOwner(ExportBankTwinsTest& t) {
  TKXDataObject& deeds = *t.Root().GetDataObject("Listy vlastnictvi");
  auto* deed = new TKXDataClassObject(deeds.GetListClass("Listy vlastnictvi"));
  deeds.GetList("Listy vlastnictvi")->Insert(deed);
  deed->SetString("Nazev", TKXString("12"));
  TKXDataObject& owner = ExportBankTwinsTest::AddRecord(*deed, "Vlastnici");
  owner.SetDword("TypVlastnictviCode", 1);
  owner.SetBool("IsUsed", true);
  owner.SetString("Vlastnik.ICO", TKXString("123456"));
}
std::string ExportedOwner(ExportBankTwinsTest& t) {
  auto target = t.Exported(ExportCurrentTitleDeeds);
  return RecordItemsText(ListItem(ListItem(target.get(), "Listy vlastnictvi", 0), "Vlastnici", 0), {"Vlastnik.ICO"});
}

// The setting belongs to the bank options and not to the appraisal, hence the unused parameter.
void FillInternalAppraiser(ExportBankTwinsTest&) { OptionGroup(ogBanky)->SetBool("HS.IsInterni", true); }
std::string ExportedProtocolKind(ExportBankTwinsTest& t) {
  TKXDataClassObject target(&DC_XML_PROTOKOL);
  // Whether a protocol is internal is settled when its context is made, so no protocol has to be
  // exported.
  return MakeProtocolExportContext(t.review.get(), nullptr, &target).internal ? "internal" : "external";
}

// A row belongs here only if the bank's result differs from that of no bank; otherwise the test
// fails on its first comparison.
const TwinCase kTwinCases[] = {
    {"Certificate", 11, FillCertified, ExportedCertificate},
    {"NoCertificate", 11, FillUncertified, ExportedCertificate},
    {"Certificate", 21, FillCertified, ExportedCertificate},
    {"Certificate", 25, FillCertified, ExportedCertificate},
    {"Certificate", 31, FillCertified, ExportedCertificate},
    {"Risks", 11, FillRisks, ExportedRisks},
    {"Risks", 21, FillRisks, ExportedRisks},
    {"Risks", 25, FillRisks, ExportedRisks},
    {"LoanNumber", 25, FillLoanNumber, ExportedLoanNumber},
    {"ConstructionRegime", 32, FillNothing, ExportedRegime},
    {"ValuationSummary", 12, FillNothing, ExportedSummary},
    {"Land", 21, FillLand, ExportedLand},
    {"Land", 25, FillLand, ExportedLand},
    {"BuildingEnergy", 11, FillBuilding, ExportedBuilding},
    {"OwnerNumber", 11, FillOwner, ExportedOwner},
    {"InternalProtocol", 11, FillInternalAppraiser, ExportedProtocolKind},
};

// The case exported under the bank's code, under its twin's and under the code of no bank: the
// bank's differs from no bank's, and the twin's is the bank's.
TEST_P(ExportBankTwinsTest, ATwinOfTheBankGetsTheBanksXml) {
  // The registry has to be in place before the first lookup of a bank. Being local, it ends before
  // the fixture's twins do, so it never refers to a description that is gone.
  ScopedBankRegistry registry{&HsBank().description, &CsobBank().description, &CmssBank().description,
                              &RbBank().description,  &hs_.Description(),     &csob_.Description(),
                              &cmss_.Description(),   &rb_.Description()};
  const TwinCase& c = GetParam();
  const TBankTwin* twin = TwinOf(c.code);
  // The twin is dereferenced below, so a code whose bank has no twin must end the test here.
  ASSERT_NE(twin, nullptr);
  c.fill(*this);
  const auto under = [&](std::uint32_t code) {
    Root().SetDword("Titulni strana.Metodika", code);
    return c.observe(*this);
  };
  const std::string bank = under(c.code);
  EXPECT_NE(bank, under(kCodeOfNoBank)) << "the bank's XML does not differ here";
  // CodeOf translates the bank's code into the matching one of the twin; the appraisal is
  // otherwise the same as in the first run.
  EXPECT_EQ(under(twin->CodeOf(c.code)), bank);
}

// GoogleTest requires unique names, and the code provides that: Certificate11, Certificate21 and
// so on.
INSTANTIATE_TEST_SUITE_P(Banks, ExportBankTwinsTest, testing::ValuesIn(kTwinCases),
                         [](const testing::TestParamInfo<TwinCase>& info) {
                           return std::string(info.param.what) + std::to_string(info.param.code);
                         });

}  // namespace
