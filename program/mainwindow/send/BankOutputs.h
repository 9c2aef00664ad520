#pragma once

#include <cstdint>
#include <functional>

class TKXForm;
class TKXReview;

// The output routines of the banks: each writes, signs or sends an appraisal the way its bank
// takes it, with its own progress display, file dialogs and messages. The banks' own parts of
// the program register them at start-up; a routine not registered is not part of this build.
enum class TBankOutput : std::uint8_t {
  SendWspkAppraisal,
  ExportForRev,
  ExportXdeBhOdhad,
  SendLbAppraisal,
  SendMbAppraisal,
  SendMbAppraisalUnsigned,
  SendRbAppraisal,
  ExportRbXml,
  ExportRstsXml,
  SendCmssAppraisal,
  SendCsobAppraisal,
  SendHbAppraisal,
  ExportGeAppraisal,
  SendPartnersAppraisal,
  SendObAppraisal,
  SendEqAppraisal,
  SendAirAppraisal,
  SendCredAppraisal,
  SendUdAppraisal,
  SendInvestownAppraisal,
  SendArtesaAppraisal,
  Count
};

// The routine's own name ("SendHbAppraisal").
const char* BankOutputName(TBankOutput output);

// A routine gets the appraisal and the main window; it reports its failures itself.
using TBankOutputRoutine = std::function<void(TKXReview& appraisal, TKXForm& mainWindow)>;

// Registers the routine (an empty one withdraws it) and returns the one it replaces.
TBankOutputRoutine SetBankOutputRoutine(TBankOutput output, TBankOutputRoutine routine);
// The registered routine; empty when none is.
const TBankOutputRoutine& BankOutputRoutine(TBankOutput output);
