#pragma once

#include <cstdint>

class TKXForm;
class TKXReview;
enum class TBankCommand : std::uint8_t;

// Calls the routine the command has for the appraisal's methodology (the banks' deliveries
// say which). A methodology without one ends the command silently; a routine that this build
// lacks is reported to the user.
void RunBankOutput(TBankCommand command, TKXReview& appraisal, TKXForm& mainWindow);
