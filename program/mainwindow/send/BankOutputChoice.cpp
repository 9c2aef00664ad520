#include "program/mainwindow/send/BankOutputChoice.h"

namespace {

using Choice = std::optional<TBankOutput>;

// The rows both the submission and the XML output share, in the order they are tried.
Choice CommonOutput(std::uint32_t code, std::uint32_t group) {
  if (group == 1) return code == 14 ? TBankOutput::SendWspkAppraisal : TBankOutput::ExportForRev;
  if (group == 4) return TBankOutput::ExportXdeBhOdhad;
  if (group == 5) return TBankOutput::SendLbAppraisal;
  if (group == 6) return TBankOutput::SendMbAppraisal;
  if (group == 2) {
    if (code == 25) return TBankOutput::SendCmssAppraisal;
    if (code == 23) return TBankOutput::SendCsobAppraisal;
    return TBankOutput::SendHbAppraisal;
  }
  if (group == 7) return TBankOutput::ExportGeAppraisal;
  if (group == 101) return TBankOutput::SendPartnersAppraisal;
  if (group == 102) return TBankOutput::SendObAppraisal;
  if (group == 100) return TBankOutput::SendEqAppraisal;
  if (group == 105) return TBankOutput::SendCredAppraisal;
  if (code == 9001) return TBankOutput::SendUdAppraisal;
  return std::nullopt;
}

// The submission sends both Raiffeisenbank methodologies the same way, knows Air Bank, and
// only one methodology each of Investown and Artesa.
Choice SendReviewOutput(std::uint32_t code, std::uint32_t group) {
  if (group == 3) return TBankOutput::SendRbAppraisal;
  if (group == 104) return TBankOutput::SendAirAppraisal;
  if (code == 1061) return TBankOutput::SendInvestownAppraisal;
  if (code == 1071) return TBankOutput::SendArtesaAppraisal;
  return CommonOutput(code, group);
}

// The XML output writes the bank's and its building society's files apart, has nothing for
// Air Bank, and serves the whole Investown and Artesa groups.
Choice XmlOutput(std::uint32_t code, std::uint32_t group) {
  if (code == 31) return TBankOutput::ExportRbXml;
  if (code == 32) return TBankOutput::ExportRstsXml;
  if (group == 106) return TBankOutput::SendInvestownAppraisal;
  if (group == 107) return TBankOutput::SendArtesaAppraisal;
  return CommonOutput(code, group);
}

}  // namespace

std::optional<TBankOutput> ChooseBankOutput(TBankOutputCommand command, std::uint32_t methodologyCode) {
  const std::uint32_t group = methodologyCode / 10;
  switch (command) {
    case TBankOutputCommand::SendReview: return SendReviewOutput(methodologyCode, group);
    case TBankOutputCommand::XmlOutput: return XmlOutput(methodologyCode, group);
    case TBankOutputCommand::UnsignedMail:
      if (group == 6) return TBankOutput::SendMbAppraisalUnsigned;
      return std::nullopt;
  }
  return std::nullopt;
}
