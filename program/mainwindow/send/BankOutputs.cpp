#include "program/mainwindow/send/BankOutputs.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr std::size_t kOutputs = std::size_t(TBankOutput::Count);

constexpr std::array<const char*, kOutputs> kNames = {
    "SendWspkAppraisal",     "ExportForRev",       "ExportXdeBhOdhad",    "SendLbAppraisal",
    "SendMbAppraisal",       "SendMbAppraisalUnsigned", "SendRbAppraisal", "ExportRbXml",
    "ExportRstsXml",         "SendCmssAppraisal",  "SendCsobAppraisal",   "SendHbAppraisal",
    "ExportGeAppraisal",     "SendPartnersAppraisal", "SendObAppraisal",  "SendEqAppraisal",
    "SendAirAppraisal",      "SendCredAppraisal",  "SendUdAppraisal",     "SendInvestownAppraisal",
    "SendArtesaAppraisal"};

std::array<TBankOutputRoutine, kOutputs>& Routines() {
  static std::array<TBankOutputRoutine, kOutputs> routines;
  return routines;
}

}  // namespace

const char* BankOutputName(TBankOutput output) { return kNames.at(std::size_t(output)); }

TBankOutputRoutine SetBankOutputRoutine(TBankOutput output, TBankOutputRoutine routine) {
  return std::exchange(Routines().at(std::size_t(output)), std::move(routine));
}

const TBankOutputRoutine& BankOutputRoutine(TBankOutput output) { return Routines().at(std::size_t(output)); }
