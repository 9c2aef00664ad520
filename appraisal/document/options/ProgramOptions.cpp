/*
 * Resets option groups, picks the appraiser identity for a document and hands an editable copy of
 * the options to the form. The form itself is reached through callbacks that the application
 * installs, held in one static object.
 */
#include "appraisal/document/options/ProgramOptions.h"

#include "core/data/KXDataClassObject.h"

#include <memory>
#include <utility>

namespace {

constexpr int kModalCancel = 2;

// Groups are reset in this order when all are.
constexpr std::uint8_t kResetOrder[] = {
    ogAdresar, ogUser,  ogUser2, ogProgram,       ogPage,       ogPrint, ogCount,
    ogColor,   ogBanky, ogZnaleckyDenik, ogKomunikace, ogDPN, ogBrowser, ogUserMetodiky,
};

// Created on first use, so it can be reached before any shell is installed; its callbacks are then
// empty.
ProgramOptionsShell& Shell() {
  static ProgramOptionsShell shell;
  return shell;
}

void KeepString(TKXDataObject& current, TKXDataObject& fresh, const char* path) {
  fresh.SetString(path, current.GetString(path));
}

// What the user has to re-enter by hand survives a reset: the appraiser's name and personal
// number, and the personal number at each bank.
void KeepIdentity(std::uint8_t group, TKXDataObject& current, TKXDataObject& fresh) {
  if (group == ogUser) {
    for (const char* path : {"Znalec.Jmeno", "Znalec.Prijmeni", "Znalec.Spolecnost", "Os cislo"})
      KeepString(current, fresh, path);
  } else if (group == ogBanky) {
    const TKXDataClass& banks = DC_BANKY_OPTION;
    for (std::uint32_t i = 0; i < banks.GetCount(); ++i) {
      const TKXString path = TKXString(banks.GetItem(i)->name) + ".Osobni cislo";
      KeepString(current, fresh, path.c_str());
    }
  }
}

void ResetGroup(TKXDataObject& options, std::uint8_t group) {
  TKXDataObject* current = options.GetDataObject(OptionGroupItem(group));
  if (!current) return;
  const auto fresh = std::make_unique<TKXDataClassObject>(OptionGroupClass(group));
  // The identity must be copied before Assign, which overwrites the only place that still holds
  // it.
  KeepIdentity(group, *current, *fresh);
  current->Assign(fresh.get());
}

}  // namespace

ProgramOptionsShell SetProgramOptionsShell(ProgramOptionsShell shell) {
  return std::exchange(Shell(), std::move(shell));
}

const ProgramOptionsShell& GetProgramOptionsShell() { return Shell(); }

void ResetOptionGroup(TKXDataObject* options, std::uint8_t group) {
  if (!options) return;
  // Group 0 matches each entry, 7 only ogCount, and 13 none, so an unassigned number changes
  // nothing.
  for (std::uint8_t candidate : kResetOrder)
    if (group == ogOptions || group == candidate) ResetGroup(*options, candidate);
}

TKXDataObject* ActiveUserOptions(TKXDataObject* document) {
  TKXDataObject* second = OptionGroup(ogUser2);
  if (second && second->GetBool("Enable") && document && document->GetBool("Titulni strana.SecondaryUser"))
    return second;
  return OptionGroup(ogUser);
}

TKXDataClassObject* CreateOptionsWorkingCopy() {
  auto copy = std::make_unique<TKXDataClassObject>(&DC_OPTIONS);
  copy->Assign(OptionsRoot());
  return copy.release();
}

int ShowOptionsDialog() {
  std::unique_ptr<TKXDataClassObject> copy(CreateOptionsWorkingCopy());
  const ProgramOptionsShell& shell = Shell();
  // With no form installed the copy is deleted on return; otherwise release passes it to the form,
  // which must free it.
  if (!shell.runOptionsForm) return kModalCancel;
  return shell.runOptionsForm(copy.release());
}
