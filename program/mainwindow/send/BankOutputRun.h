#pragma once

#include "program/mainwindow/send/BankOutputChoice.h"

class TKXForm;
class TKXReview;

// Calls the routine the command has for the appraisal's methodology. A methodology without
// one ends the command silently; a routine that this build lacks is reported to the user.
void RunBankOutput(TBankOutputCommand command, TKXReview& appraisal, TKXForm& mainWindow);
