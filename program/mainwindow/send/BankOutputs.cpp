/*
 * Keeps a table of bank output routines by name, filled at run time.
 */
#include "program/mainwindow/send/BankOutputs.h"

#include <map>
#include <string>
#include <utility>

namespace {

std::map<std::string, TBankOutputRoutine, std::less<>>& Routines() {
  // Created on first use, so routines can be registered even during static initialisation.
  static std::map<std::string, TBankOutputRoutine, std::less<>> routines;
  return routines;
}

}  // namespace

TBankOutputRoutine SetBankOutputRoutine(std::string_view name, TBankOutputRoutine routine) {
  // Returns the routine replaced, empty for a new name.
  return std::exchange(Routines()[std::string(name)], std::move(routine));
}

const TBankOutputRoutine& BankOutputRoutine(std::string_view name) {
  static const TBankOutputRoutine none;
  const auto found = Routines().find(name);
  return found == Routines().end() ? none : found->second;
}
