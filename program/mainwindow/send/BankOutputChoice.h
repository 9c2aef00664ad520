#pragma once

#include "program/mainwindow/send/BankOutputs.h"

#include <cstdint>
#include <optional>

// The three commands that hand an appraisal to its bank.
enum class TBankOutputCommand : std::uint8_t {
  // "Odeslat odhad na iPodatelnu": the bank's full submission.
  SendReview,
  // "Výstup do XML ...": the bank's XML or package output.
  XmlOutput,
  // "Odeslat odhad e-mailem (bez el. podpisu)": the unsigned e-mail submission.
  UnsignedMail,
};

// The routine the command calls for an appraisal of that methodology code ("Titulni
// strana.Metodika"); none when the command has no output for the methodology.
std::optional<TBankOutput> ChooseBankOutput(TBankOutputCommand command, std::uint32_t methodologyCode);
