#include "services/protocols/send/ProtocolSenders.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/MethodologyTables.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <array>
#include <memory>
#include <utility>

namespace {

constexpr std::size_t kSenderCount = std::size_t(TProtocolSender::Count);

constexpr std::array<const char*, kSenderCount> kSenderNames = {
    "SendProtocolToEPodatelna", "SendCsobProtocol",      "SendHbProtocol",     "SendWspkProtocol",
    "ExportProtocolForRev",     "SendRbProtocol",        "ExportXdeBhProtokol", "SendLbProtocol",
    "SendMbProtocol",           "ExportGeProtocol",      "SendEqProtocol",     "SendPartnersProtocol",
    "SendObProtocol",           "SendAirProtocol",       "SendCredProtocol",   "SendInvestownProtocol",
    "SendArtesaProtocol",       "SendUdProtocol"};

std::array<TProtocolSendRoutine, kSenderCount>& Routines() {
  static std::array<TProtocolSendRoutine, kSenderCount> routines;
  return routines;
}

// The senders of whole methodology groups.
struct GroupSender {
  std::uint32_t group;
  TProtocolSender sender;
};
constexpr GroupSender kGroupSenders[] = {
    {3, TProtocolSender::SendRbProtocol},          {4, TProtocolSender::ExportXdeBhProtokol},
    {5, TProtocolSender::SendLbProtocol},          {6, TProtocolSender::SendMbProtocol},
    {7, TProtocolSender::ExportGeProtocol},        {100, TProtocolSender::SendEqProtocol},
    {101, TProtocolSender::SendPartnersProtocol},  {102, TProtocolSender::SendObProtocol},
    {104, TProtocolSender::SendAirProtocol},       {105, TProtocolSender::SendCredProtocol},
    {106, TProtocolSender::SendInvestownProtocol}, {107, TProtocolSender::SendArtesaProtocol},
};

}  // namespace

const char* ProtocolSenderName(TProtocolSender sender) { return kSenderNames[std::size_t(sender)]; }

std::optional<TProtocolSender> ProtocolSenderOf(std::int16_t methodology) {
  if (methodology == 9001) return TProtocolSender::SendUdProtocol;
  const std::uint32_t group = MethodologyGroup(methodology);
  if (group == 2) {
    if (methodology == 25) return TProtocolSender::SendProtocolToEPodatelna;
    if (methodology == 23) return TProtocolSender::SendCsobProtocol;
    return TProtocolSender::SendHbProtocol;
  }
  if (group == 1) return methodology == 14 ? TProtocolSender::SendWspkProtocol : TProtocolSender::ExportProtocolForRev;
  for (const GroupSender& row : kGroupSenders)
    if (row.group == group) return row.sender;
  return std::nullopt;
}

TProtocolSendRoutine SetProtocolSender(TProtocolSender sender, TProtocolSendRoutine routine) {
  return std::exchange(Routines()[std::size_t(sender)], std::move(routine));
}

void SendProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window) {
  const std::optional<TProtocolSender> sender =
      ProtocolSenderOf(std::int16_t(appraisal.GetRootData().GetDword("Titulni strana.Metodika")));
  if (!sender) return;
  const TProtocolSendRoutine& routine = Routines()[std::size_t(*sender)];
  if (!routine) {
    ShowMessageBox("Odeslání protokolu pro tuto banku není v této verzi programu k dispozici."_cp,
                   "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The senders read the appraisal's derived values, which the preparation brings up to date.
  const std::unique_ptr<TKXBasic> reportData(appraisal.PrepareReportData());
  routine(appraisal, protocol, window);
}
