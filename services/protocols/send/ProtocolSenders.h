#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class TKXDataObject;
class TKXForm;
class TKXReview;

// The banks' protocol senders: each hands an inspection protocol to its bank the way the bank
// takes it (PDF through BuildProtocolPdf, XML, signing, transfer) and tells the user the outcome
// itself. The banks' parts of the program register them at start-up.
enum class TProtocolSender : std::uint8_t {
  SendProtocolToEPodatelna,
  SendCsobProtocol,
  SendHbProtocol,
  SendWspkProtocol,
  ExportProtocolForRev,
  SendRbProtocol,
  ExportXdeBhProtokol,
  SendLbProtocol,
  SendMbProtocol,
  ExportGeProtocol,
  SendEqProtocol,
  SendPartnersProtocol,
  SendObProtocol,
  SendAirProtocol,
  SendCredProtocol,
  SendInvestownProtocol,
  SendArtesaProtocol,
  SendUdProtocol,
  Count
};

// The sender's own name ("SendCsobProtocol").
const char* ProtocolSenderName(TProtocolSender sender);

// The sender of the methodology's protocols; none for a methodology no bank takes protocols
// of (group 8, group 108, group 900 but methodology 9001, any code outside the banks' groups).
std::optional<TProtocolSender> ProtocolSenderOf(std::int16_t methodology);

// A sender gets the appraisal, the protocol record and the protocol's window (the owner of its
// progress windows).
using TProtocolSendRoutine = std::function<void(TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window)>;

// Registers the routine (an empty one withdraws it) and returns the one it replaces.
TProtocolSendRoutine SetProtocolSender(TProtocolSender sender, TProtocolSendRoutine routine);

// Sends the protocol by the route of the appraisal's methodology, its report data prepared
// first. A bank whose sender this build lacks is told so; a methodology without a route sends
// nothing.
void SendProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window);
