/*
 * Brings the stored filings in line with the service's answers and with deletions made in the list
 * window. RefreshRecentFilings and RefreshFilingState follow one path: test the connection, ask
 * through AskFilingState, clear the progress window, save the store. ShowRefusalReason only asks
 * and shows, changing nothing in the store. ForgetDeletedFiling works on the two lists in memory
 * and leaves saving to its caller.
 */
#include "services/banks/csob/mortgage/efiling/FilingRefresh.h"

#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaCall.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaOperations.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

namespace {

// States are refreshed for a week after the filing: later the service's answer no longer changes.
constexpr std::int32_t kRefreshedDays = 7;

void TellFilingRefreshFailed(const AnsiString& error) {
  ShowMessageBox("Nelze aktualizovat stav podání.\n\n"_cp + error, "iPodatelna", MB_ICONINFORMATION);
}

// Asks for the state; true when the filing's state was set from the answer.
bool AskFilingState(TPodatelna& podatelna, TKXDataObject& filing) {
  AnsiString error;
  const AnsiString state = Podani_View_Stav(podatelna, filing.GetDword("Id podání"_cp), error);
  // The error text is the sign of failure, not the returned state. On a failure the filing keeps
  // its former state and icon.
  if (!error.empty()) {
    TellFilingRefreshFailed(error);
    return false;
  }
  filing.SetString("Stav podání"_cp, state.c_str());
  // The icon is derived from the state, so the two are set together wherever the state changes.
  filing.SetDword("Ikona", FilingStateIcon(state));
  return true;
}

}  // namespace

void RefreshRecentFilings(TPodatelna& podatelna, const TKXDateTime& today,
                          const std::function<void(int row, int rows)>& step) {
  if (!CheckInternetConnection(podatelna, nullptr)) return;
  const TKXList& shown = *podatelna.Store()->GetList("FPodání"_cp);
  const int rows = shown.GetCount();
  for (int row = 0; row < rows; ++row) {
    if (step) step(row + 1, rows);
    auto& filing = *static_cast<TKXDataObject*>(shown.GetItem(std::uint16_t(row)));
    // Done before the age is looked at, so older filings and those with an unreadable date also
    // get the icon of their stored state.
    filing.SetDword("Ikona", FilingStateIcon(filing.GetString("Stav podání"_cp).c_str()));
    TKXDateTime filed;
    if (!filed.DateFromString(filing.GetString("Datum podání"_cp), edfAny)) continue;
    // A filing made 6 days ago is still asked about, one made 7 days ago is not. The result is
    // ignored because AskFilingState has already told the user of a failure and the other rows
    // must still get their turn.
    if (today - filed < kRefreshedDays) AskFilingState(podatelna, filing);
  }
  ClearProgressWindow(podatelna);
  // The states the service told are kept however the window is closed.
  SavePodatelnaData(podatelna);
}

bool RefreshFilingState(TPodatelna& podatelna, TKXDataObject& filing) {
  if (!CheckInternetConnection(podatelna, nullptr)) return false;
  const bool refreshed = AskFilingState(podatelna, filing);
  ClearProgressWindow(podatelna);
  // Unlike the refresh of the whole list, a failed single refresh has changed nothing, so there is
  // nothing to save.
  if (refreshed) SavePodatelnaData(podatelna);
  return refreshed;
}

void ShowRefusalReason(TPodatelna& podatelna, TKXDataObject& filing, const char* failurePrefix) {
  // Goes by the state in the record; the service is not asked for a newer one first.
  if (AnsiString(filing.GetString("Stav podání"_cp).c_str()) != "Odmitnuto") return;
  AnsiString error;
  const std::vector<TFilterPodani> listed = Podani_Filter_Podatelna(podatelna, filing.GetDword("Id podání"_cp), error);
  if (!error.empty()) {
    ShowMessageBox(AnsiString(failurePrefix) + error, "iPodatelna", MB_ICONINFORMATION);
    return;
  }
  ShowMessageBox(listed.empty() ? AnsiString() : listed.front().DuvodOdmitnuti, "Důvod odmítnutí podání"_cp,
                 MB_ICONINFORMATION);
}

void ForgetDeletedFiling(TKXDataObject& store, TKXBasic* deleted) {
  TKXList& filings = *store.GetList("Podání"_cp);
  TKXList& shown = *store.GetList("FPodání"_cp);
  // Read while the record is still there: the id is needed below to find the other records of the
  // same submission.
  const std::uint32_t id = static_cast<TKXDataObject*>(deleted)->GetDword("Id podání"_cp);
  filings.Extract(deleted);
  // Walking backwards keeps the index valid, as a removal shifts only records already visited. The
  // test comes before the decrement, so with 3 records the unsigned index runs 2, 1, 0 and an
  // empty list is skipped.
  for (std::uint16_t i = filings.GetCount(); i-- > 0;) {
    TKXBasic* other = filings.GetItem(i);
    if (static_cast<TKXDataObject*>(other)->GetDword("Id podání"_cp) != id) continue;
    // The reference goes first; otherwise "FPodání" would still point to a record that its owner
    // has removed.
    shown.Extract(other);
    filings.Remove(other);
  }
}
