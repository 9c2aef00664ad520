#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class TKXDataObject;
class TKXForm;
class TKXReview;
struct TBankDelivery;

// The banks' protocol senders: each hands an inspection protocol to its bank the way the bank
// takes it (PDF through BuildProtocolPdf, XML, signing, transfer) and tells the user the outcome
// itself. They go by the name the bank's delivery gives them ("SendCsobProtocol"); the banks'
// parts of the program register them at start-up.

// The delivery that sends the methodology's protocols; null for a methodology no bank takes
// protocols of. The protocol window keeps the methodology as a 16-bit number.
const TBankDelivery* ProtocolSenderOf(std::int16_t methodology);

// A sender gets the appraisal, the protocol record and the protocol's window (the owner of its
// progress windows).
using TProtocolSendRoutine = std::function<void(TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window)>;

// Registers the routine under the name (an empty one withdraws it) and returns the one it
// replaces.
TProtocolSendRoutine SetProtocolSender(std::string_view name, TProtocolSendRoutine routine);

// Sends the protocol by the route of the appraisal's methodology, its report data prepared
// first. A bank whose sender this build lacks is told so; a methodology without a route sends
// nothing.
void SendProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window);
