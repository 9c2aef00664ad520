/*
 * Test doubles that install themselves on construction and put the previous instance back on
 * destruction, so nested ones have to end in reverse order. A request to FakeServices finds its
 * Answer by the item's Index; if that answer lists candidates, KatastrEvalWindow() is asked, and
 * with FakeWindow installed the next queued choice decides. The request then ends in Settle, which
 * either hands out the refusal text or writes the deed and the validated mark into the item. The
 * texts in requests and calls keep the order of the calls.
 */
#pragma once

// Stand-ins for the land registry's verifiers and the verification window: the verifiers answer
// by the item's "Index" and log every request; the window logs every call and answers choices
// from a queue.

#include "core/data/KXDataObject.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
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
  // An item without an entry in answers gets these defaults, so an unprepared request succeeds on
  // deed LV-1.
  AnsiString lvId = "LV-1";
  AnsiString refusal;
  std::vector<ISKNSubjektDef> subjects;
  std::vector<ISKNParcelaDef> parcels;
};

class FakeServices : public TCadastreServices {
 public:
  FakeServices() : previous_(InstallCadastreServices(this)) {}
  ~FakeServices() override { InstallCadastreServices(previous_); }

  // Keyed by Index alone. A parcel and a building with the same Index share one answer, so items
  // need distinct numbers where their answers are to differ.
  std::map<std::uint32_t, Answer> answers;
  std::vector<std::string> requests;

  TKnAnswer<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString& message, bool) override {
    // Logged before anything can fail, so cancelled and refused requests appear in requests as
    // well.
    const Answer& answer = Request("owner", owner);
    ISKNSubjektDef found;
    if (!answer.subjects.empty()) {
      const int chosen = KatastrEvalWindow().ChooseSubject(answer.subjects, owner.GetString("Vlastnik.ICO"),
                                                           int(owner.GetDword("TypVlastnictviCode")));
      // A cancelled choice gives NoAnswer, while a refusal gives NotFound; on both paths the owner
      // stays unchanged.
      if (chosen < 0) {
        message = "Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp;
        return TKnAnswer<ISKNSubjektDef>::NoAnswer();
      }
      // The choice is used directly as an index, so a queued number has to be below the number of
      // candidates: 0 or 1 for two subjects.
      found = answer.subjects[std::size_t(chosen)];
    }
    if (!Settle(owner, answer, message)) return TKnAnswer<ISKNSubjektDef>::NotFound();
    // Without candidates found keeps its default fields, and the owner's Id is then not
    // overwritten with an empty text.
    if (!found.subjekt.idOS.empty()) owner.SetString("Id", found.subjekt.idOS);
    return TKnAnswer<ISKNSubjektDef>::Found(found);
  }
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject&, AnsiString& message,
                                                     bool, TParcelChoice) override {
    const Answer& answer = Request("parcel", parcel);
    ISKNParcelaDef found;
    if (!answer.parcels.empty()) {
      const int chosen = KatastrEvalWindow().ChooseParcel(answer.parcels);
      if (chosen < 0) {
        message = "Nebyla vybrána žádná parcela - výběr zrušen uživatelem."_cp;
        return TKnAnswer<ISKNParcelaDef>::NoAnswer();
      }
      found = answer.parcels[std::size_t(chosen)];
      // Written before Settled runs, so PCDil takes the chosen part even if the answer then
      // refuses.
      parcel.SetString("PCDil", found.dil);
    }
    return Settled(parcel, answer, message, found);
  }
  TKnAnswer<ISKNParcelaDef> VerifyStandaloneParcel(TKXDataObject& parcel, AnsiString& message, bool) override {
    return Settled(parcel, Request("standalone parcel", parcel), message, ISKNParcelaDef{});
  }
  TKnAnswer<ISKNParcelaDef> ParcelFromCadastreById(const TKXString& parcelId, TKXDataObject*) override {
    // There is no item with an Index to go by here, so answers is not consulted and the result is
    // NotFound.
    requests.push_back("parcel id " + std::string(parcelId.c_str()));
    return TKnAnswer<ISKNParcelaDef>::NotFound();
  }
  TKnAnswer<ISKNStavbaDef> VerifyBuildingInCadastre(TKXDataObject& building, AnsiString& message, bool) override {
    return Settled(building, Request("building", building), message, ISKNStavbaDef{});
  }
  TKnAnswer<ISKNStavbaDef> BuildingFromCadastreById(const TKXString& buildingId, TKXDataObject*, AnsiString&,
                                                    bool) override {
    requests.push_back("building id " + std::string(buildingId.c_str()));
    return TKnAnswer<ISKNStavbaDef>::NotFound();
  }
  bool CheckBuildingParcels(TKXDataObject&, TKXDataObject& building, AnsiString& message, bool) override {
    // The building's Index picks the answer, and the building receives the deed and the mark; the
    // first object is not used.
    return Settle(building, Request("building parcels", building), message);
  }
  TKnAnswer<ISKNJednotkaDef> ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString& message, bool) override {
    // Logs its own line instead of calling Request in order to add the building: Index 9 with
    // IdStavba 77 gives "unit #9 in 77".
    requests.push_back("unit #" + std::to_string(unit.GetDword("Index")) + " in " +
                       std::string(unit.GetString("IdStavba").c_str()));
    return Settled(unit, AnswerFor(unit), message, ISKNJednotkaDef{});
  }
  TKnAnswer<ISKNJednotkaDef> VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString& message, bool) override {
    return Settled(unit, Request("fc unit", unit), message, ISKNJednotkaDef{});
  }
  TKnAnswer<ISKNJednotkaDef> VerifyUnitByBuildingAddress(TKXDataObject& unit, AnsiString& message, bool) override {
    return Settled(unit, Request("unit by address", unit), message, ISKNJednotkaDef{});
  }
  TKnAnswer<ISKNPravoStavbyDef> VerifyBuildingRightInCadastre(TKXDataObject& right, TKXDataObject&,
                                                              AnsiString& message, bool) override {
    return Settled(right, Request("right", right), message, ISKNPravoStavbyDef{});
  }

 private:
  // operator[] inserts a default Answer for an unknown Index. The reference stays valid while
  // further entries are added, as std::map does not move its elements.
  const Answer& AnswerFor(TKXDataObject& item) { return answers[item.GetDword("Index")]; }
  const Answer& Request(const char* kind, TKXDataObject& item) {
    requests.push_back(std::string(kind) + " #" + std::to_string(item.GetDword("Index")));
    return AnswerFor(item);
  }
  // The common end of a request. A refusal fills message and leaves the item untouched; success
  // leaves message as the caller passed it.
  static bool Settle(TKXDataObject& item, const Answer& answer, AnsiString& message) {
    if (!answer.refusal.empty()) {
      message = answer.refusal;
      return false;
    }
    // An owner has no deed identifier of its own.
    if (item.HasItem("IdLV", dtString)) item.SetString("IdLV", answer.lvId);
    item.SetBool("IsValidated", true);
    return true;
  }
  template <class Record>
  static TKnAnswer<Record> Settled(TKXDataObject& item, const Answer& answer, AnsiString& message, Record found) {
    if (!Settle(item, answer, message)) return TKnAnswer<Record>::NotFound();
    // The record names the same deed that Settle wrote into the item, so a caller may read either.
    found.lvId = answer.lvId;
    return TKnAnswer<Record>::Found(std::move(found));
  }

  // Not owned: it is only kept to be installed again.
  TCadastreServices* previous_;
};

class FakeWindow : public TKatastrEvalWindow {
 public:
  FakeWindow() : previous_(InstallKatastrEvalWindow(this)) {}
  ~FakeWindow() override { InstallKatastrEvalWindow(previous_); }

  std::vector<std::string> calls;
  std::deque<int> choices;

  void BeginItems(int count) override { calls.push_back("begin " + std::to_string(count)); }
  void SetItemNumber(int number) override { calls.push_back("item " + std::to_string(number)); }
  int ChooseSubject(const std::vector<ISKNSubjektDef>& records, const AnsiString&, int kind) override {
    // Three records offered for kind 2 read "choose subject 2 of 3".
    calls.push_back("choose subject " + std::to_string(kind) + " of " + std::to_string(records.size()));
    return Next();
  }
  int ChooseParcel(const std::vector<ISKNParcelaDef>& records) override {
    calls.push_back("choose parcel of " + std::to_string(records.size()));
    return Next();
  }
  // Cancels without taking anything from choices, so queued numbers do not steer this prompt.
  int PromptParcelChoice() override {
    calls.push_back("prompt parcel");
    return -1;
  }
  void ShowProblems(const std::vector<AnsiString>& lines) override {
    calls.push_back("problems " + std::to_string(lines.size()));
  }
  void EndItems() override { calls.push_back("end"); }

 private:
  // Takes the oldest queued number: choices of 1 and 0 answer 1, then 0, then -1, which the
  // callers treat as cancelled.
  int Next() {
    if (choices.empty()) return -1;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
  }
  TKatastrEvalWindow* previous_;
};

}  // namespace cadastretest
