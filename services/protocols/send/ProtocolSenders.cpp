/*
 * Finds the sender for an appraisal's bank and runs it. The methodology code leads to a delivery,
 * the delivery's name leads to a routine registered through SetProtocolSender, and SendProtocol
 * calls that routine once the report data is prepared. Registration must therefore come before the
 * first sending.
 */
#include "services/protocols/send/ProtocolSenders.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "services/banks/Bank.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, TProtocolSendRoutine, std::less<>>& Routines() {
  static std::map<std::string, TProtocolSendRoutine, std::less<>> routines;
  return routines;
}

const TProtocolSendRoutine* RoutineNamed(std::string_view name) {
  const auto found = Routines().find(name);
  // A withdrawn sender stays in the map as an empty routine and counts as not registered.
  return found == Routines().end() || !found->second ? nullptr : &found->second;
}

}  // namespace

// A code of -1 becomes 4294967295.
const TBankDelivery* ProtocolSenderOf(std::int16_t methodology) {
  // A negative number stands for no bank's code: widened as it is, it falls in no group.
  return BankDeliveryOf(TBankCommand::SendProtocol, std::uint32_t(methodology));
}

TProtocolSendRoutine SetProtocolSender(std::string_view name, TProtocolSendRoutine routine) {
  // A name not seen before is added first, so the caller gets an empty routine back.
  return std::exchange(Routines()[std::string(name)], std::move(routine));
}

void SendProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window) {
  const TBankDelivery* sender =
      ProtocolSenderOf(std::int16_t(appraisal.GetRootData().GetDword("Titulni strana.Metodika")));
  // Ends without a message, unlike a known delivery whose routine is not registered.
  if (!sender) return;
  const TProtocolSendRoutine* routine = RoutineNamed(sender->name);
  if (!routine) {
    ShowMessageBox("Odeslání protokolu pro tuto banku není v této verzi programu k dispozici."_cp,
                   "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The senders read the appraisal's derived values, which the preparation brings up to date.
  const std::unique_ptr<TKXBasic> reportData(appraisal.PrepareReportData());
  (*routine)(appraisal, protocol, window);
}
