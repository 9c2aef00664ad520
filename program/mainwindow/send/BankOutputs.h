#pragma once

#include <functional>
#include <string_view>

class TKXForm;
class TKXReview;

// The output routines of the banks: each writes, signs or sends an appraisal the way its bank
// takes it, with its own progress display, file dialogs and messages. They go by the name the
// bank's delivery gives them ("SendHbAppraisal"); the banks' own parts of the program register
// them at start-up, and a routine not registered is not part of this build.

// A routine gets the appraisal and the main window; it reports its failures itself.
using TBankOutputRoutine = std::function<void(TKXReview& appraisal, TKXForm& mainWindow)>;

// Registers the routine under the name (an empty one withdraws it) and returns the one it
// replaces.
TBankOutputRoutine SetBankOutputRoutine(std::string_view name, TBankOutputRoutine routine);
// The routine registered under the name; empty when none is.
const TBankOutputRoutine& BankOutputRoutine(std::string_view name);
