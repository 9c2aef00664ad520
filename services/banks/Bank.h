#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <cstdint>
#include <span>
#include <vector>

struct SelItem;
class TKXDataObject;
class TKXReview;

// The commands that hand an appraisal or one of its protocols to the bank.
enum class TBankCommand : std::uint8_t {
  // "Odeslat odhad ...": the bank's full submission.
  SendReview,
  // "Výstup do XML ...": the bank's XML or package output.
  XmlOutput,
  // "Odeslat odhad e-mailem (bez el. podpisu)": the unsigned e-mail submission.
  UnsignedMail,
  // The protocol editor's send command.
  SendProtocol,
};

using TBankAppraisalRoutine = void (*)(TKXReview& appraisal);
using TBankProtocolRoutine = void (*)(TKXReview& appraisal, TKXDataObject& protocol);

// What one command does for the bank's appraisals: the routine's own name ("SendCredAppraisal")
// and, where the routine needs nothing of the program's windows, the routine itself (the one
// that fits the command; the other stays null). A routine the program's windows provide (the
// building society's ePodatelna, ČSOB's upload window) is only named here.
struct TBankDelivery {
  TBankCommand command;
  // The methodology the row answers for; 0: every code of the bank's group that no row of any
  // bank names.
  std::uint16_t methodology;
  const char* name;
  TBankAppraisalRoutine appraisal = nullptr;
  TBankProtocolRoutine protocol = nullptr;
};

// A bank as the services and the program see it: its description for the layers below, which
// the registration hands to their registry, and what only the services use.
struct TBank {
  TBankDescription description;
  std::span<const TBankDelivery> deliveries{};
  // The methodologies whose XML output states the routing of the bank's filing service
  // ("SmerovaniChoice"); the other methodologies' XML leaves it out.
  std::span<const std::uint16_t> routedXml = {};
  // A new appraisal starts at this methodology of the bank; 0: at none of its methodologies.
  std::uint16_t startingMethodology = 0;
};

// The banks of the registry below (RegisteredBanks) in its order: the descriptions that name
// their services' bank (serviceBank), so that a test's registry replaces the program's banks here too.
const std::vector<const TBank*>& Banks();
// Appends the bank's description, which names the bank as its serviceBank, to the registry below
// (RegisterBank); a bank registered already is left where it is.
void RegisterServiceBank(const TBank& bank);

// The methodology a new appraisal starts at: the first bank's that names one; 0 when none does.
std::uint16_t StartingMethodology(const std::vector<const TBank*>& banks = Banks());

// What the command does for an appraisal of the methodology code: the row of the banks that
// names the code, else the group row (methodology 0) of the first bank of the code's group (the
// code divided by 10); null when the command has nothing for the methodology.
const TBankDelivery* BankDeliveryOf(TBankCommand command, std::uint32_t methodology,
                                    const std::vector<const TBank*>& banks = Banks());
