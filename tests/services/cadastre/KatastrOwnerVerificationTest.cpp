/*
 * Checks how an owner of a deed is looked up in the cadastre's person search and written back to
 * the owner's record. Each test adds an owner, scripts the server's answer, calls
 * VerifyOwnerInCadastre and then compares the outcome, the message, the window calls and the
 * stored fields. The ownership kind decides the route: a person, a company, spouses or a kind that
 * takes the first record. Spouses need two searches whose joint properties are then matched. The
 * interactive flag decides whether several candidates may be put to the user.
 */
#include "services/cadastre/KatastrServices.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/KatastrVerificationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wsdpreply::Element;
using wsdpreply::Text;

// A subject of the registry's person search: its kind ("OFO", "OPO", "SJM" ...) and identifier.
std::string Subject(const std::string& kind, const std::string& id, const std::string& fields = "") {
  return Element("os", Text("idOS", id) + Text("vlastnikTyp", kind) + fields);
}

// The parts from which the stored texts are composed: with "Jan" and "Novák" they give "Ing. Jan
// Novák" and "Dlouhá 12/3, 62800 Brno".
std::string PersonFields(const std::string& first, const std::string& last) {
  return Text("jmeno", first) + Text("prijmeni", last) + Text("titulPred", "Ing.") + Text("ulice", "Dlouhá") +
         Text("cisloDomovni", "12") + Text("cisloOrientacni", "3") + Text("obecNazev", "Brno") +
         Text("psc", "62800");
}

std::string Subjects(const std::vector<std::string>& items) {
  return wsdpreply::Search("NajdiOSResponse", "OSList", items);
}

class KatastrOwnerVerificationTest : public KatastrVerificationTest {
 protected:
  // Adds a further owner to the same deed on each call, so a case starts with fields no earlier
  // case has written.
  TKXDataObject& Owner(lvtest::Fields fields) { return lvtest::Add(*deed, "Vlastnici", fields); }
  // The registry's answer to a search of that birth number (as sent, without its slash).
  void AnswerNumber(const std::string& number, const std::vector<std::string>& items) {
    // The closing "<" makes the whole number match, not just its beginning. With it, the two
    // spouses can get different answers to the same kind of request.
    server_->AnswerWhen("NajdiOSRequest", "<m:rc>" + number + "<", Subjects(items));
  }
};

// Kind 0 is refused for a missing birth number, kind 1 for a missing company number, and kind 2 as
// soon as either spouse's number is missing. The flag is set, yet neither a window nor a request
// may appear, because the check comes before both.
TEST_F(KatastrOwnerVerificationTest, OwnersWithoutTheirNumbersAreRefusedBeforeAnySearch) {
  struct Case {
    std::uint32_t kind;
    const char* first;
    const char* second;
    const char* refusal;
  } const cases[] = {
      {0u, "", "", "Osobu nelze ověřit, protože není zadáno rodné číslo."_cp},
      {1u, "", "", "Osobu nelze ověřit, protože není zadáno IČO."_cp},
      {2u, "700101/1234", "", "Při zadávání společného vlastnictví manželů musí být zadány rodná čísla obou manželů."_cp},
      {2u, "", "715101/1234", "Při zadávání společného vlastnictví manželů musí být zadány rodná čísla obou manželů."_cp},
  };
  for (const Case& c : cases) {
    TKXDataObject& owner =
        Owner({{"TypVlastnictviCode", c.kind}, {"Vlastnik.ICO", c.first}, {"Vlastnik 2.ICO", c.second}});
    EXPECT_EQ(services.VerifyOwnerInCadastre(owner, message, true).outcome, TKnOutcome::noAnswer);
    EXPECT_EQ(message, c.refusal);
  }
  EXPECT_TRUE(window.calls.empty());
  EXPECT_TRUE(server_->Posted().empty());
}

TEST_F(KatastrOwnerVerificationTest, APersonTakesTheOneNaturalPersonAmongTheRecords) {
  // The joint property stands first on purpose: taking the first record would give "SJ1" instead
  // of "OS7".
  server_->Answer("NajdiOSRequest", Subjects({Subject("SJM", "SJ1", Text("nazev", "SJM Novák")),
                                              Subject("OFO", "OS7", PersonFields("Jan", "Novák"))}));
  TKXDataObject& owner = Owner({{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "700101/1234"}});
  // A marker text: a successful search must leave the caller's message untouched.
  message = "earlier";
  const TKnAnswer<ISKNSubjektDef> answer = services.VerifyOwnerInCadastre(owner, message, true);
  ASSERT_EQ(answer.outcome, TKnOutcome::found) << message;
  EXPECT_EQ(answer.record.subjekt.idOS, "OS7");
  EXPECT_EQ(message, "earlier");
  EXPECT_NE(LastPosted().find("<m:rc>7001011234<"), std::string::npos) << "searched without the slash";
  // The window is opened and closed around the search, but with a single natural person there is
  // nothing to choose.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 1", "end"}));
  EXPECT_STREQ(owner.GetString("Id").c_str(), "OS7");
  EXPECT_STREQ(owner.GetString("Vlastnik.Jmeno").c_str(), "Jan");
  EXPECT_STREQ(owner.GetString("Vlastnik.Prijmeni").c_str(), "Novák"_cp);
  EXPECT_STREQ(owner.GetString("Vlastnik.Titul pred").c_str(), "Ing.");
  EXPECT_STREQ(owner.GetString("Vlastnik.CP").c_str(), "12");
  EXPECT_STREQ(owner.GetString("Vlastnik.CO").c_str(), "3");
  EXPECT_STREQ(owner.GetString("Vlastnik.Mesto").c_str(), "Brno");
  EXPECT_STREQ(owner.GetString("Vlastnik.PSC").c_str(), "62800");
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "Ing. Jan Novák"_cp);
  EXPECT_STREQ(owner.GetString("Adresa").c_str(), "Dlouhá 12/3, 62800 Brno"_cp);
  EXPECT_TRUE(owner.GetBool("IsValidated"));
}

TEST_F(KatastrOwnerVerificationTest, SeveralCandidatesAreAskedOnlyInTheirOwnWindowAndOtherKindsTakeTheFirstRecord) {
  // Three records, of which two are companies. A company search offers all three, the joint
  // property included, and a natural person is missing altogether.
  server_->Answer("NajdiOSRequest", Subjects({Subject("OPO", "C1", Text("nazev", "Alfa s.r.o.")),
                                              Subject("SJM", "SJ1"), Subject("OPO", "C2", Text("nazev", "Beta a.s."))}));
  struct Case {
    const char* name;
    std::uint32_t kind;
    bool interactive;
    // Answers the window will give, as positions counted from zero: 2 picks the third record,
    // "C2". An empty queue stands for a user who closes the choice.
    std::deque<int> choices;
    TKnOutcome outcome;
    const char* taken;
    std::vector<std::string> calls;
    const char* message;
  } const cases[] = {
      {"company, flag clear", 1u, false, {}, TKnOutcome::noAnswer, "", {}, "earlier"},
      {"company chosen", 1u, true, {2}, TKnOutcome::found, "C2", {"begin 1", "choose subject 1 of 3", "end"},
       "earlier"},
      {"company choice dropped", 1u, true, {}, TKnOutcome::noAnswer, "", {"begin 1", "choose subject 1 of 3", "end"},
       "Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp},
      {"person without a natural person", 0u, false, {}, TKnOutcome::notFound, "", {}, "earlier"},
      {"marriage under foreign law", 7u, false, {}, TKnOutcome::found, "C1", {}, "earlier"},
      {"appurtenant share", 5u, false, {}, TKnOutcome::found, "C1", {}, "earlier"},
  };
  for (const Case& c : cases) {
    TKXDataObject& owner = Owner({{"TypVlastnictviCode", c.kind}, {"Vlastnik.ICO", "12345"}});
    window.calls.clear();
    // Reloaded for each case, because the choices belong to one call and must not carry over to
    // the next.
    window.choices = c.choices;
    message = "earlier";
    const TKnAnswer<ISKNSubjektDef> answer = services.VerifyOwnerInCadastre(owner, message, c.interactive);
    EXPECT_EQ(answer.outcome, c.outcome) << c.name;
    EXPECT_EQ(answer.record.subjekt.idOS, c.taken) << c.name;
    EXPECT_STREQ(owner.GetString("Id").c_str(), c.taken) << c.name;
    // The validated mark follows the outcome: it is set for a found subject and stays clear in the
    // other cases.
    EXPECT_EQ(owner.GetBool("IsValidated"), c.outcome == TKnOutcome::found) << c.name;
    // The list also proves order: a dropped choice must still be followed by "end", or the window
    // would stay open.
    EXPECT_EQ(window.calls, c.calls) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
  }
}

// Spouses: each searched by its own birth number; their joint properties are paired by identifier.
class SpousesVerificationTest : public KatastrOwnerVerificationTest {
 protected:
  TKXDataObject& Spouses() {
    return Owner({{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "700101/1234"}, {"Vlastnik 2.ICO", "715101/1234"}});
  }
  // The name is built from the identifier, so a test can tell which joint property supplied the
  // name.
  static std::string Joint(const std::string& id) { return Subject("SJM", id, Text("nazev", "SJM " + id)); }
};

// The first spouse has A and B, the second B and C, so B is the one pair and is taken without
// asking, even with the flag clear. The second answer lists B ahead of the person, which shows
// that records are picked by kind and not by position.
TEST_F(SpousesVerificationTest, TheJointPropertyBothSpousesShareIsTakenWithEachSpousesOwnRecord) {
  AnswerNumber("7001011234", {Subject("OFO", "H", PersonFields("Jan", "Novák")), Joint("A"), Joint("B")});
  AnswerNumber("7151011234", {Joint("B"), Subject("OFO", "W", PersonFields("Jana", "Nováková")), Joint("C")});
  TKXDataObject& owner = Spouses();
  const TKnAnswer<ISKNSubjektDef> answer = services.VerifyOwnerInCadastre(owner, message, false);
  ASSERT_EQ(answer.outcome, TKnOutcome::found) << message;
  // The answer returns the joint property, while the spouses' own records go to the numbered
  // identifier fields.
  EXPECT_EQ(answer.record.subjekt.idOS, "B");
  EXPECT_STREQ(owner.GetString("IdSJM").c_str(), "B");
  EXPECT_STREQ(owner.GetString("NazevSJM").c_str(), "SJM B");
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "SJM B");
  EXPECT_STREQ(owner.GetString("Id Vlastnik 1").c_str(), "H");
  EXPECT_STREQ(owner.GetString("Id Vlastnik 2").c_str(), "W");
  EXPECT_STREQ(owner.GetString("Vlastnik.Jmeno").c_str(), "Jan");
  EXPECT_STREQ(owner.GetString("Vlastnik 2.Prijmeni").c_str(), "Nováková"_cp);
  EXPECT_STREQ(owner.GetString("Adresa 1").c_str(), "Dlouhá 12/3, 62800 Brno"_cp);
  EXPECT_STREQ(owner.GetString("Adresa 2").c_str(), "Dlouhá 12/3, 62800 Brno"_cp);
  EXPECT_TRUE(owner.GetBool("IsValidated"));
  EXPECT_TRUE(window.calls.empty());
}

// The first spouse's answer is complete in each case, so the failure always comes from the second.
// The search sends the number without its slash, but the message quotes it as entered,
// "715101/1234". When both spouses have joint properties but share none, the outcome is "not
// found" and the message is left alone.
TEST_F(SpousesVerificationTest, SpousesWithoutAPersonOrAJointPropertyFailWithTheBirthNumberAsEntered) {
  struct Case {
    const char* name;
    std::vector<std::string> second;
    TKnOutcome outcome;
    const char* message;
  } const cases[] = {
      {"no person", {Joint("B")}, TKnOutcome::notFound,
       "Osoba s rodným číslem 715101/1234 není v KN evidován jako fyzická osoba."_cp},
      {"no joint property", {Subject("OFO", "W")}, TKnOutcome::notFound,
       "Pro osobu s rodným číslem 715101/1234 není v KN evidováno žádné SJ."_cp},
      {"nothing in common", {Subject("OFO", "W"), Joint("C")}, TKnOutcome::notFound, "earlier"},
  };
  for (const Case& c : cases) {
    // The second number is answered differently in each case, so the answers of the case before
    // are dropped first.
    server_->ClearConditionalAnswers();
    AnswerNumber("7001011234", {Subject("OFO", "H", PersonFields("Jan", "Novák")), Joint("A")});
    AnswerNumber("7151011234", c.second);
    TKXDataObject& owner = Spouses();
    message = "earlier";
    EXPECT_EQ(services.VerifyOwnerInCadastre(owner, message, true).outcome, c.outcome) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    // The first spouse was written before the second failed; the joint property never is.
    EXPECT_STREQ(owner.GetString("Id Vlastnik 1").c_str(), "H") << c.name;
    EXPECT_STREQ(owner.GetString("IdSJM").c_str(), "") << c.name;
    EXPECT_FALSE(owner.GetBool("IsValidated")) << c.name;
  }
}

TEST_F(SpousesVerificationTest, SeveralSharedJointPropertiesAreOfferedAsCopiesOnePerPair) {
  AnswerNumber("7001011234", {Subject("OFO", "H"), Joint("A"), Joint("B")});
  // A of the first spouse matches two records of the second: it is offered twice.
  AnswerNumber("7151011234", {Subject("OFO", "W"), Joint("A"), Joint("A"), Joint("B")});
  // With the flag clear, an ambiguous match ends without an answer and without opening a window.
  TKXDataObject& quiet = Spouses();
  EXPECT_EQ(services.VerifyOwnerInCadastre(quiet, message, false).outcome, TKnOutcome::noAnswer);
  EXPECT_TRUE(window.calls.empty());

  TKXDataObject& asked = Spouses();
  // The pairs are A-A, A-A and B-B, three offers in the order of the first spouse's list; position
  // 2, counted from zero, is therefore B.
  window.choices = {2};
  const TKnAnswer<ISKNSubjektDef> answer = services.VerifyOwnerInCadastre(asked, message, true);
  ASSERT_EQ(answer.outcome, TKnOutcome::found) << message;
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 1", "choose subject 2 of 3", "end"}));
  EXPECT_STREQ(asked.GetString("IdSJM").c_str(), "B");

  // The one prepared choice was used up by the call before, so this offer is closed without a
  // selection.
  TKXDataObject& dropped = Spouses();
  window.calls.clear();
  EXPECT_EQ(services.VerifyOwnerInCadastre(dropped, message, true).outcome, TKnOutcome::noAnswer);
  EXPECT_EQ(message, "Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp);
  EXPECT_FALSE(dropped.GetBool("IsValidated"));
}

}  // namespace
