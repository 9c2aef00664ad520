#pragma once

#include "core/text/KXString.h"
#include "appraisal/document/options/OptionGroups.h"

#include <cstdint>
#include <functional>

class TKXDataClassObject;
class TKXDataObject;

// The options record between runs: "Options.dat" in the application data folder, or in
// "Users/<profile>/" there when "Program.MultipleUserData" is set. A per-user file is read
// whenever it exists.

// What the options ask of the application shell, which installs it at start-up.
struct ProgramOptionsShell {
  // Hides the main window's command that buys flood-map report credit.
  std::function<void()> hideFluvioCreditCommand;
  // Runs the options form modally on the working copy, which the form takes over; returns
  // the modal result.
  std::function<int(TKXDataObject* workingCopy)> runOptionsForm;
};
// Returns the shell it replaces.
ProgramOptionsShell SetProgramOptionsShell(ProgramOptionsShell shell);
const ProgramOptionsShell& GetProgramOptionsShell();

// The sending methods that "Komunikace.EmailOptions" selects.
enum EmailOption : std::uint32_t {
  eoSystemMailClient = 2,
  eoFormerMakerService = 4,
  eoOwnSmtpClient = 8,
};

// Fills the options record from the profile's file or the shared one and applies what every
// load applies (colours, page format, margins, e-mail method, flood-map command). A damaged
// file is moved aside as "Options.err" beside it, the user is warned, and the defaults stand
// for whatever it did not supply. The passwords and keys come from the secret store
// (document/OptionSecrets.h). LoadOptionsFrom takes the application data folder instead of
// the user's own.
void LoadOptions(const TKXString& profile);
void LoadOptionsFrom(const TKXString& dataFolder, const TKXString& profile);

// Writes the options record, replacing the old file only once the new one is complete; when
// the record is not per user, the profile's own file is deleted so that the shared one is
// read next time. The passwords and keys go to the secret store, never into the file.
// Missing folders are created. Raises EKXException or a stream error when the file cannot be written.
void SaveOptions(const TKXString& profile);
void SaveOptionsTo(const TKXString& dataFolder, const TKXString& profile);
// The folder SaveOptions writes "Options.dat" into, with a trailing "/".
TKXString OptionsFolder(const TKXString& profile);

// Resets one group of an options record (usually the dialog's working copy) to its defaults,
// or every group for 0. The appraiser's name, surname, company and personal number survive a
// reset of "User", and each bank's personal number one of "Banky". Group 13 and numbers
// above 15 change nothing.
void ResetOptionGroup(TKXDataObject* options, std::uint8_t group);

// The appraiser identity in force for a document: "User2" when it is enabled and the
// document's "Titulni strana.SecondaryUser" is set, otherwise "User".
TKXDataObject* ActiveUserOptions(TKXDataObject* document);

// A new deep copy of the options record for editing; the caller owns it.
TKXDataClassObject* CreateOptionsWorkingCopy();
// Hands a working copy to the options form and returns its modal result (mrCancel, 2, when
// no form is installed). The form assigns the copy into the options record on "Ok".
int ShowOptionsDialog();
