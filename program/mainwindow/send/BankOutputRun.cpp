/*
 * Runs a bank command by looking up the delivery for the appraisal's methodology code, then the
 * routine registered under the delivery's name, and calling it.
 */
#include "program/mainwindow/send/BankOutputRun.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "program/mainwindow/send/BankOutputs.h"
#include "services/banks/Bank.h"

void RunBankOutput(TBankCommand command, TKXReview& appraisal, TKXForm& mainWindow) {
  const std::uint32_t code = appraisal.GetRootData().GetDword("Titulni strana.Metodika");
  const TBankDelivery* delivery = BankDeliveryOf(command, code);
  if (!delivery) return;
  // An empty routine tests false, so a known delivery without a registered routine reaches the
  // message below.
  if (const TBankOutputRoutine& routine = BankOutputRoutine(delivery->name)) {
    routine(appraisal, mainWindow);
    return;
  }
  ShowMessageBox("Výstup odhadu pro tuto banku není v této verzi programu k dispozici."_cp,
                 "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
}
