/*
 * Both fakes install themselves on construction and put the earlier instance back on destruction,
 * so a test only has to keep them alive while the tested code runs. A verifier call logs the
 * request, finds the Answer, lets the window choose when an owner or parcel has candidates, and
 * ends in Settle, which passes on the refusal or marks the item validated. The window is reached
 * through the global KatastrEvalWindow(), so queued choices count only while a FakeWindow is
 * installed. Nested fakes of one kind must go in reverse order of creation, as each remembers just
 * the one it replaced.
 */
#pragma once

// Stand-ins for the land registry's verifiers and the verification window: the verifiers answer
// by the item's "Index" and log every request; the window logs every call and answers choices
// from a queue.

#include "core/data/KXDataObject.h"
#include "identification/verification/CadastreServices.h"
#include "identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace cadastretest {

// How the registry answers for one item. An empty refusal and no candidates: found, on the
// deed lvId. Candidates go to the window first; no choice fails with the cancel text.
struct Answer {
  // The default makes an item the test did not prepare succeed on this deed.
  AnsiString lvId = "LV-1";
  // For owners and parcels the refusal is looked at after the choice, so an answer with both
  // candidates and a refusal still asks the window first.
  AnsiString refusal;
  std::vector<ISKNSubjektDef> subjects;
  std::vector<ISKNParcelaDef> parcels;
};

class FakeServices : public TCadastreServices {
 public:
  FakeServices() : previous_(InstallCadastreServices(this)) {}
  ~FakeServices() override { InstallCadastreServices(previous_); }

  // Keyed by "Index" alone, not by kind: owner 1 and building 1 get the same answer.
  std::map<std::uint32_t, Answer> answers;
  std::vector<std::string> requests;

  std::optional<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString& message, bool) override {
    const Answer& answer = Request("owner", owner);
    ISKNSubjektDef found;
    if (!answer.subjects.empty()) {
      const int chosen = KatastrEvalWindow().ChooseSubject(answer.subjects, owner.GetString("Vlastnik.ICO"),
                                                           int(owner.GetDword("TypVlastnictviCode")));
      // A cancelled choice returns before Settle, so the item keeps its old "IdLV" and
      // "IsValidated".
      if (chosen < 0) {
        message = "Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp;
        return std::nullopt;
      }
      // A choice is a zero-based index and has to be below the number of candidates.
      found = answer.subjects[std::size_t(chosen)];
    }
    if (!Settle(owner, answer, message)) return std::nullopt;
    // Without an idOS in the chosen record the owner keeps the "Id" it had.
    if (!found.subjekt.idOS.empty()) owner.SetString("Id", found.subjekt.idOS);
    return found;
  }
  std::optional<TKnBuildingFound> VerifyBuildingInCadastre(TKXDataObject& building, AnsiString& message,
                                                           bool) override {
    if (!Settle(building, Request("building", building), message)) return std::nullopt;
    return TKnBuildingFound{};
  }
  bool CheckBuildingParcels(TKXDataObject&, TKXDataObject& building, AnsiString& message, bool) override {
    return Settle(building, Request("building parcels", building), message);
  }
  std::optional<TKnParcelFound> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject&, AnsiString& message,
                                                         bool, TParcelChoice) override {
    const Answer& answer = Request("parcel", parcel);
    if (!answer.parcels.empty()) {
      const int chosen = KatastrEvalWindow().ChooseParcel(answer.parcels);
      if (chosen < 0) {
        message = "Nebyla vybrána žádná parcela - výběr zrušen uživatelem."_cp;
        return std::nullopt;
      }
      // Written before Settle, so a parcel refused after the choice still carries the chosen part.
      parcel.SetString("PCDil", answer.parcels[std::size_t(chosen)].dil);
    }
    if (!Settle(parcel, answer, message)) return std::nullopt;
    return TKnParcelFound{};
  }
  std::optional<TKnUnitFound> ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString& message, bool) override {
    // Logged here instead of through Request because the entry also names the building, which lets
    // a test check the "IdStavba" the unit had at the time of the call.
    requests.push_back("unit #" + std::to_string(unit.GetDword("Index")) + " in " +
                       std::string(unit.GetString("IdStavba").c_str()));
    if (!Settle(unit, AnswerFor(unit), message)) return std::nullopt;
    return TKnUnitFound{};
  }
  std::optional<TKnUnitFound> VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString& message, bool) override {
    if (!Settle(unit, Request("fc unit", unit), message)) return std::nullopt;
    return TKnUnitFound{};
  }
  std::optional<TKnBuildingRightFound> VerifyBuildingRightInCadastre(TKXDataObject& right, TKXDataObject&,
                                                                     AnsiString& message, bool) override {
    if (!Settle(right, Request("right", right), message)) return std::nullopt;
    return TKnBuildingRightFound{};
  }

 private:
  // The lookup inserts a default Answer for an unknown index. The reference stays valid through
  // later insertions, since std::map does not move its elements.
  const Answer& AnswerFor(TKXDataObject& item) { return answers[item.GetDword("Index")]; }
  const Answer& Request(const char* kind, TKXDataObject& item) {
    requests.push_back(std::string(kind) + " #" + std::to_string(item.GetDword("Index")));
    return AnswerFor(item);
  }
  // Writes to the item only on success; a refusal changes nothing but the message.
  static bool Settle(TKXDataObject& item, const Answer& answer, AnsiString& message) {
    if (!answer.refusal.empty()) {
      message = answer.refusal;
      return false;
    }
    item.SetString("IdLV", answer.lvId);
    item.SetBool("IsValidated", true);
    return true;
  }

  TCadastreServices* previous_;
};

class FakeWindow : public TKatastrEvalWindow {
 public:
  FakeWindow() : previous_(InstallKatastrEvalWindow(this)) {}
  ~FakeWindow() override { InstallKatastrEvalWindow(previous_); }

  std::vector<std::string> calls;
  // Taken from the front, one for each ChooseSubject or ChooseParcel call; an empty queue gives
  // -1, which the verifiers treat as a cancel.
  std::deque<int> choices;

  void BeginItems(int count) override { calls.push_back("begin " + std::to_string(count)); }
  void SetItemNumber(int number) override { calls.push_back("item " + std::to_string(number)); }
  int ChooseSubject(const std::vector<ISKNSubjektDef>& records, const AnsiString&, int kind) override {
    // The first number is the ownership kind, not a position: "choose subject 2 of 3" means kind 2
    // with three candidates.
    calls.push_back("choose subject " + std::to_string(kind) + " of " + std::to_string(records.size()));
    return Next();
  }
  int ChooseParcel(const std::vector<ISKNParcelaDef>& records) override {
    calls.push_back("choose parcel of " + std::to_string(records.size()));
    return Next();
  }
  // Declines without using up a queued choice.
  int PromptParcelChoice() override {
    calls.push_back("prompt parcel");
    return -1;
  }
  void ShowProblems(const std::vector<AnsiString>& lines) override {
    calls.push_back("problems " + std::to_string(lines.size()));
  }
  void EndItems() override { calls.push_back("end"); }

 private:
  int Next() {
    if (choices.empty()) return -1;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
  }
  TKatastrEvalWindow* previous_;
};

}  // namespace cadastretest
