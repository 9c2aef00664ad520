/*
 * Checks the built-in cadastre services, which give no verdict and leave kMissingFeatureText, and
 * the way VerifyParcelInCadastre passes a request on to the extended call. The test class takes
 * the fixture's fake out first, so CadastreServices() answers with the built-in services until a
 * test installs its own. OutcomeOf reduces the differently typed answers to a plain outcome, which
 * lets all the verifiers run from one table.
 */
#include "appraisal/identification/verification/CadastreServices.h"

#include "platform/rtl/system/MissingFeature.h"
#include "tests/appraisal/identification/VerificationFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using cadastretest::VerificationFixture;

class CadastreServicesTest : public VerificationFixture {
 protected:
  // The fixture's stand-ins step aside for the built-in services while a test runs.
  CadastreServicesTest() : fake_(InstallCadastreServices(nullptr)) {}
  // Runs before the base fixture's destructor, so the fixture finds its own fake installed again
  // when it is torn down.
  ~CadastreServicesTest() override { InstallCadastreServices(fake_); }

 private:
  TCadastreServices* fake_;
};

// Also checks that an answer converts to true exactly when its outcome is found; any other outcome
// has to read as false.
template <class Record>
TKnOutcome OutcomeOf(const TKnAnswer<Record>& answer) {
  EXPECT_EQ(bool(answer), answer.outcome == TKnOutcome::found);
  return answer.outcome;
}

TEST_F(CadastreServicesTest, WithoutTheCadastreModuleEveryVerifierGivesNoVerdictAndSaysTheFeatureIsMissing) {
  TKXDataObject& deed = Deed();
  TKXDataObject& parcel = lvtest::Add(deed, "Pozemky", {{"Index", 1u}, {"PCKmen", "12"}});
  TKXDataObject& building = lvtest::Add(deed, "Stavby", {{"Index", 2u}, {"CP", "7"}});
  TKXDataObject& owner = Owner(deed, 3);
  TCadastreServices& services = CadastreServices();
  // Wrapping the calls gives verifiers with different arguments and record types one signature.
  // The lambdas hold references to the objects above and so must not outlive this test. The
  // building also serves as the unit and the right, since the expected answer does not depend on
  // the kind of item.
  const std::vector<std::pair<std::string, std::function<TKnOutcome(AnsiString&)>>> verifiers = {
      {"owner", [&](AnsiString& m) { return OutcomeOf(services.VerifyOwnerInCadastre(owner, m, true)); }},
      {"parcel", [&](AnsiString& m) { return OutcomeOf(services.VerifyParcelInCadastre(parcel, deed, m, true)); }},
      {"parcel by codes",
       [&](AnsiString& m) {
         return OutcomeOf(services.VerifyParcelInCadastreEx(parcel, deed, m, false, TParcelChoice::byCodes));
       }},
      {"standalone parcel", [&](AnsiString& m) { return OutcomeOf(services.VerifyStandaloneParcel(parcel, m, true)); }},
      {"building", [&](AnsiString& m) { return OutcomeOf(services.VerifyBuildingInCadastre(building, m, true)); }},
      {"building by id",
       [&](AnsiString& m) { return OutcomeOf(services.BuildingFromCadastreById("9", &building, m, false)); }},
      {"unit shares", [&](AnsiString& m) { return OutcomeOf(services.ReadUnitSharesFromRestApi(building, m, false)); }},
      {"fc unit", [&](AnsiString& m) { return OutcomeOf(services.VerifyFcUnitInCadastre(building, m, false)); }},
      {"unit by address",
       [&](AnsiString& m) { return OutcomeOf(services.VerifyUnitByBuildingAddress(building, m, false)); }},
      {"building right",
       [&](AnsiString& m) { return OutcomeOf(services.VerifyBuildingRightInCadastre(building, deed, m, false)); }},
  };
  for (const auto& [name, verify] : verifiers) {
    // The earlier text proves that a verifier replaces the message and neither keeps it nor
    // appends to it.
    AnsiString message = "earlier";
    EXPECT_EQ(verify(message), TKnOutcome::noAnswer) << name;
    EXPECT_EQ(message, AnsiString(kMissingFeatureText)) << name;
  }
  AnsiString message;
  // The plain bool cannot tell a missing feature from a failed check, so here the message is the
  // only sign of it.
  EXPECT_FALSE(services.CheckBuildingParcels(Identification(), building, message, false));
  EXPECT_EQ(message, AnsiString(kMissingFeatureText));

  // The lookup by identifier has no message to leave and writes nothing.
  EXPECT_EQ(OutcomeOf(services.ParcelFromCadastreById("15", &parcel)), TKnOutcome::noAnswer);
  // No verdict must not pass for a verification: after all the requests above neither item carries
  // the mark.
  EXPECT_FALSE(parcel.GetBool("IsValidated"));
  EXPECT_FALSE(building.GetBool("IsValidated"));
}

// Records which parcel rule each request asks for.
class ChoiceRecordingServices : public cadastretest::FakeServices {
 public:
  std::vector<TParcelChoice> choices;
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject& deed, AnsiString& message,
                                                     bool interactive, TParcelChoice choice) override {
    // The rule is noted before the call goes on to the fake, which ignores it, so the answer is
    // still the one prepared in answers.
    choices.push_back(choice);
    return FakeServices::VerifyParcelInCadastreEx(parcel, deed, message, interactive, choice);
  }
};

TEST_F(CadastreServicesTest, AParcelOfTheDialogsLetsTheUserChooseAndAnswersWithTheRegistrysRecord) {
  // Installs itself over the built-in services and, being local, is gone again before the fixture
  // puts fake_ back.
  ChoiceRecordingServices services;
  TKXDataObject& deed = Deed();
  TKXDataObject& parcel = lvtest::Add(deed, "Pozemky", {{"Index", 1u}, {"PCKmen", "12"}});
  // The key is the Index of the parcel above; through it LV-77 reaches both the parcel and the
  // answer's record.
  services.answers[1].lvId = "LV-77";
  AnsiString message;
  const TKnAnswer<ISKNParcelaDef> answer = CadastreServices().VerifyParcelInCadastre(parcel, deed, message, true);
  ASSERT_EQ(OutcomeOf(answer), TKnOutcome::found);
  EXPECT_EQ(answer.record.lvId, AnsiString("LV-77"));
  // The recorder overrides only the extended call, so one entry here means that the shorter call
  // was passed on exactly once and with byUser.
  EXPECT_EQ(services.choices, std::vector<TParcelChoice>{TParcelChoice::byUser});
  // The numbers themselves are pinned, so an enumerator inserted before these two would fail here.
  EXPECT_EQ(static_cast<int>(TParcelChoice::byCodes), 2);
  EXPECT_EQ(static_cast<int>(TParcelChoice::byDeed), 3);
}

}  // namespace
