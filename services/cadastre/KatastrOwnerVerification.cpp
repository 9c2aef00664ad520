#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/KatastrVerificationRules.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>
#include <vector>

using knverify::FailedSearch;
using knverify::TItemWindow;

namespace {

using TOwnerAnswer = TKnAnswer<ISKNSubjektDef>;

// The owner's kinds of ownership that the registry tells apart.
constexpr std::uint32_t kOwnerPerson = 0;
constexpr std::uint32_t kOwnerCompany = 1;
constexpr std::uint32_t kOwnerSpouses = 2;

const char* const kPersonWithoutBirthNumber = "Osobu nelze ověřit, protože není zadáno rodné číslo."_cp;
const char* const kCompanyWithoutNumber = "Osobu nelze ověřit, protože není zadáno IČO."_cp;
const char* const kSpousesWithoutBirthNumbers =
    "Při zadávání společného vlastnictví manželů musí být zadány rodná čísla obou manželů."_cp;
const char* const kSubjectChoiceDropped = "Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp;

bool IsPersonRecord(const ISKNSubjektDef& record) { return record.subjekt.vlastnikTyp == "OFO"; }
bool IsCompanyRecord(const ISKNSubjektDef& record) { return record.subjekt.vlastnikTyp == "OPO"; }
// Counted as a spouse's joint property among the search's records.
bool IsJointRecord(const ISKNSubjektDef& record) {
  return record.subjekt.vlastnikTyp == "SJM" || record.subjekt.vlastnikTyp == "BSM";
}
// Paired between the two spouses: any record that is neither a person nor a company.
bool IsPairableRecord(const ISKNSubjektDef& record) { return !IsPersonRecord(record) && !IsCompanyRecord(record); }

// Where one block of the registry goes in the owner: the owner itself, or one spouse.
struct TBlockTarget {
  const char* idItem;
  const char* person;       // the person record, "Vlastnik" or "Vlastnik 2"
  const char* nameItem;     // nullptr: the block writes no display name
  const char* addressItem;
};

constexpr TBlockTarget kOwnerTarget{"Id", "Vlastnik", "Nazev", "Adresa"};
constexpr TBlockTarget kFirstSpouseTarget{"Id Vlastnik 1", "Vlastnik", "Nazev", "Adresa 1"};
constexpr TBlockTarget kSecondSpouseTarget{"Id Vlastnik 2", "Vlastnik 2", nullptr, "Adresa 2"};

void WriteSubjectBlock(TKXDataObject& owner, const ISKNOsDef& block, const TBlockTarget& target, int kind) {
  const std::string person = std::string(target.person) + ".";
  const auto setPerson = [&](const char* item, const AnsiString& text) {
    owner.SetString((person + item).c_str(), text);
  };
  owner.SetString(target.idItem, block.idOS);
  setPerson("Titul pred", block.titulPred);
  setPerson("Titul za", block.titulZa);
  setPerson("Jmeno", block.jmeno);
  setPerson("Prijmeni", block.prijmeni);
  setPerson("Spolecnost", block.nazev);
  if (target.nameItem) owner.SetString(target.nameItem, FormatSubjectName(block, kind));
  setPerson("Ulice", block.ulice);
  setPerson("CP", block.cisloDomovni);
  setPerson("CO", block.cisloOrientacni);
  setPerson("Mesto", block.obecNazev);
  setPerson("PSC", block.psc);
  owner.SetString(target.addressItem, FormatSubjectAddress(block));
}

// The registry's subjects of that birth or company number; a failed search leaves its message.
bool SearchSubjects(TFKatastr& module, const AnsiString& number, std::uint32_t kind,
                    std::vector<ISKNSubjektDef>& records, int& count, AnsiString& message) {
  count = -1;
  return module.FindPerson(number, int(kind), records, count, message) && !records.empty();
}

// The one record of the wanted sort, or the user's choice among several (only in a window the
// user can answer; the choice lists every record and answers with its position among them).
// Fills chosen and returns found, or tells why nothing was taken.
TKnOutcome PickSubject(const std::vector<ISKNSubjektDef>& records, bool (*wanted)(const ISKNSubjektDef&),
                       const AnsiString& firstColumn, int listKind, bool interactive, std::size_t& chosen,
                       AnsiString& message) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (wanted(records[i])) candidates.push_back(i);
  if (candidates.empty()) return TKnOutcome::notFound;
  if (candidates.size() == 1) {
    chosen = candidates.front();
    return TKnOutcome::found;
  }
  if (!interactive) return TKnOutcome::noAnswer;
  const int choice = KatastrEvalWindow().ChooseSubject(records, firstColumn, listKind);
  if (choice < 0 || std::size_t(choice) >= records.size()) {
    message = AnsiString(kSubjectChoiceDropped);
    return TKnOutcome::noAnswer;
  }
  chosen = std::size_t(choice);
  return TKnOutcome::found;
}

TOwnerAnswer Unsettled(TKnOutcome outcome) {
  return outcome == TKnOutcome::notFound ? TOwnerAnswer::NotFound() : TOwnerAnswer::NoAnswer();
}

TOwnerAnswer VerifySingleOwner(TFKatastr& module, TKXDataObject& owner, std::uint32_t kind, bool interactive,
                               AnsiString& message) {
  const AnsiString number = owner.GetString("Vlastnik.ICO").c_str();
  std::vector<ISKNSubjektDef> records;
  int count = -1;
  if (!SearchSubjects(module, number, kind, records, count, message)) return FailedSearch<ISKNSubjektDef>(count);
  std::size_t chosen = 0;
  TKnOutcome outcome = TKnOutcome::found;
  if (kind == kOwnerPerson)
    outcome = PickSubject(records, IsPersonRecord, number, kSubjectNaturalPerson, interactive, chosen, message);
  else if (kind == kOwnerCompany)
    outcome = PickSubject(records, IsCompanyRecord, "", kSubjectLegalPerson, interactive, chosen, message);
  // Marriage under foreign law and the appurtenant kinds take the first record whatever it is.
  if (outcome != TKnOutcome::found) return Unsettled(outcome);
  const ISKNSubjektDef& record = records[chosen];
  WriteSubjectBlock(owner, record.subjekt, kOwnerTarget, int(kind));
  owner.SetBool("IsValidated", true);
  return TOwnerAnswer::Found(record);
}

// One spouse searched by birth number: its person record written into the owner, its records of
// joint property kept for the pairing.
TKnOutcome VerifySpouse(TFKatastr& module, TKXDataObject& owner, const char* numberItem, const TBlockTarget& target,
                        bool interactive, std::vector<ISKNSubjektDef>& joint, AnsiString& message) {
  const AnsiString number = owner.GetString(numberItem).c_str();
  std::vector<ISKNSubjektDef> records;
  int count = -1;
  if (!SearchSubjects(module, number, kOwnerSpouses, records, count, message))
    return FailedSearch<ISKNSubjektDef>(count).outcome;
  bool anyPerson = false;
  bool anyJoint = false;
  for (const ISKNSubjektDef& record : records) {
    anyPerson = anyPerson || IsPersonRecord(record);
    anyJoint = anyJoint || IsJointRecord(record);
  }
  if (!anyPerson) {
    message = "Osoba s rodným číslem "_cp + number + " není v KN evidován jako fyzická osoba."_cp;
    return TKnOutcome::notFound;
  }
  if (!anyJoint) {
    message = "Pro osobu s rodným číslem "_cp + number + " není v KN evidováno žádné SJ."_cp;
    return TKnOutcome::notFound;
  }
  std::size_t chosen = 0;
  const TKnOutcome outcome =
      PickSubject(records, IsPersonRecord, "", kSubjectNaturalPerson, interactive, chosen, message);
  if (outcome != TKnOutcome::found) return outcome;
  WriteSubjectBlock(owner, records[chosen].subjekt, target, int(kOwnerSpouses));
  for (const ISKNSubjektDef& record : records)
    if (IsPairableRecord(record)) joint.push_back(record);
  return TKnOutcome::found;
}

void WriteJointProperty(TKXDataObject& owner, const ISKNSubjektDef& record) {
  owner.SetBool("IsValidated", true);
  owner.SetString("IdSJM", record.subjekt.idOS);
  owner.SetString("NazevSJM", record.subjekt.nazev);
  owner.SetString("Nazev", record.subjekt.nazev);
}

TOwnerAnswer VerifySpouses(TFKatastr& module, TKXDataObject& owner, bool interactive, AnsiString& message) {
  std::vector<ISKNSubjektDef> firstJoint;
  std::vector<ISKNSubjektDef> secondJoint;
  TKnOutcome outcome = VerifySpouse(module, owner, "Vlastnik.ICO", kFirstSpouseTarget, interactive, firstJoint, message);
  if (outcome != TKnOutcome::found) return Unsettled(outcome);
  outcome = VerifySpouse(module, owner, "Vlastnik 2.ICO", kSecondSpouseTarget, interactive, secondJoint, message);
  if (outcome != TKnOutcome::found) return Unsettled(outcome);
  // Every pair of the same joint property counts; a record of the first spouse matching two of
  // the second's is offered twice.
  std::vector<ISKNSubjektDef> matches;
  for (const ISKNSubjektDef& first : firstJoint)
    for (const ISKNSubjektDef& second : secondJoint)
      if (first.subjekt.idOS == second.subjekt.idOS) {
        ISKNSubjektDef copy;
        CopySubject(first, copy);
        matches.push_back(copy);
      }
  if (matches.empty()) return TOwnerAnswer::NotFound();
  if (matches.size() == 1) {
    WriteJointProperty(owner, matches.back());
    return TOwnerAnswer::Found(matches.back());
  }
  if (!interactive) return TOwnerAnswer::NoAnswer();
  const int choice = KatastrEvalWindow().ChooseSubject(matches, "", kSubjectSpouses);
  if (choice < 0 || std::size_t(choice) >= matches.size()) {
    message = AnsiString(kSubjectChoiceDropped);
    return TOwnerAnswer::NoAnswer();
  }
  const ISKNSubjektDef& chosen = matches[std::size_t(choice)];
  WriteJointProperty(owner, chosen);
  return TOwnerAnswer::Found(chosen);
}

// The reason the owner cannot be searched for; empty when it can.
AnsiString OwnerInputProblem(TKXDataObject& owner, std::uint32_t kind) {
  const bool withoutNumber = owner.GetString("Vlastnik.ICO").IsEmpty();
  if (withoutNumber && kind == kOwnerPerson) return kPersonWithoutBirthNumber;
  if (withoutNumber && kind == kOwnerCompany) return kCompanyWithoutNumber;
  if (kind == kOwnerSpouses && (withoutNumber || owner.GetString("Vlastnik 2.ICO").IsEmpty()))
    return kSpousesWithoutBirthNumbers;
  return {};
}

}  // namespace

TOwnerAnswer TKatastrServices::VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString& message, bool interactive) {
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  const AnsiString problem = OwnerInputProblem(owner, kind);
  if (!problem.empty()) {
    message = problem;
    return TOwnerAnswer::NoAnswer();
  }
  TFKatastr* module = FKatastr();
  if (!module) {
    message = kMissingFeatureText;
    return TOwnerAnswer::NoAnswer();
  }
  TItemWindow window(interactive);
  if (kind == kOwnerSpouses) return VerifySpouses(*module, owner, interactive, message);
  return VerifySingleOwner(*module, owner, kind, interactive, message);
}
