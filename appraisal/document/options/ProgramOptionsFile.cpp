#include "appraisal/document/options/ProgramOptions.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/options/OptionColors.h"
#include "appraisal/document/options/OptionGroupDefaults.h"
#include "appraisal/document/options/CommunicationProxy.h"
#include "appraisal/document/options/OptionSecrets.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kOptionsFile = "Options.dat";
constexpr const char* kDamagedFile = "Options.err";

TKXString Folder(const TKXString& path) {
  TKXString folder = path;
  return AddBackslash(folder);
}

// The profile's folder name: a profile name never leads out of "Users".
TKXString ProfileFolderName(const TKXString& profile) {
  TKXString name = CorrectFileName(profile);
  bool onlyDots = true;
  for (std::uint32_t i = 0; i < name.Length(); ++i) onlyDots = onlyDots && name[i] == '.';
  if (onlyDots)
    for (std::uint32_t i = 0; i < name.Length(); ++i) name[i] = '-';
  return name;
}

TKXString ProfileFolder(const TKXString& dataFolder, const TKXString& profile) {
  return Folder(dataFolder) + "Users/" + ProfileFolderName(profile) + "/";
}

// The secret store keeps the secrets of each options file apart.
AnsiString SecretsOwner(const TKXString& profile, bool perUser) {
  return perUser ? optionsecrets::ProfileOwner(ProfileFolderName(profile)) : optionsecrets::SharedOwner();
}

// The record's class is read before the record, so that a file holding some other record
// cannot give the options record another class.
void RequireOptionsRecord(TMemoryStream& stream) {
  TKXString name;
  ::Read(&stream, name);
  if (name != DC_OPTIONS.GetName()) throw EKXException("Soubor nastavení voleb neobsahuje volby"_cp);
  stream.SetPosition(0);
}

// A group that a damaged file filled with a record of another class is set back to its
// defaults.
void RepairGroups(TKXDataClassObject& options) {
  for (std::uint8_t group = ogAdresar; group <= ogUserMetodiky; ++group) {
    const char* item = OptionGroupItem(group);
    if (!item) continue;
    auto* record = dynamic_cast<TKXDataClassObject*>(options.GetDataObject(item));
    if (!record || record->GetDataClass() != OptionGroupClass(group))
      options.CreateDataObject(item, TKXDataObject::kNoIndex);
  }
}

// A file that cannot be read is moved aside (unless an earlier one holds the name) and the
// user is told; the record keeps its defaults wherever the file did not supply a value.
void ReadOptionsFile(TKXDataClassObject& options, const TKXString& folder) {
  const TKXString path = folder + kOptionsFile;
  try {
    TMemoryStream stream;
    stream.LoadFromFile(path);
    RequireOptionsRecord(stream);
    options.Read(&stream);
  } catch (const Exception&) {
    KXRenameFile(path, folder + kDamagedFile, false);
    ShowMessageBox("Soubor obsahující nastavení voleb je poškozen, bude vytvořen nový soubor"_cp, "Chyba!",
                   MB_OK | MB_ICONWARNING);
  }
  RepairGroups(options);
}

void FixPageMargins(TKXDataObject& page) {
  for (const optiongroups::PageMargin& margin : optiongroups::kPageMargins) {
    const double value = page.GetDouble(margin.item);
    if (value == 0.0 || std::isnan(value)) page.SetDouble(margin.item, margin.centimetres);
  }
}

// The maker's own sending service is gone; whoever used it now sends through the program's
// SMTP client with a server of their own.
void MigrateInternalEmail(TKXDataObject& communication) {
  if (!communication.GetBool("Pouzit interni e-mail")) return;
  communication.SetDword("EmailOptions", eoOwnSmtpClient);
  communication.SetBool("Pouzit interni e-mail", false);
}

void ApplyLoadedOptions() {
  optioncolors::ApplyControlColors(*OptionGroup(ogColor));
  OptionGroup(ogProgram)->SetByte("Format stranky", 2);
  FixPageMargins(*OptionGroup(ogPage));
  MigrateInternalEmail(*OptionGroup(ogKomunikace));
  ApplyCommunicationProxy(OptionGroup(ogKomunikace));
  const ProgramOptionsShell& shell = GetProgramOptionsShell();
  if (OptionGroup(ogBrowser)->GetString("MyFluvio APIKey").IsEmpty() && shell.hideFluvioCreditCommand)
    shell.hideFluvioCreditCommand();
}

// The bytes of "Options.dat", always without the secret items, which the secret store holds.
AnsiString OptionsFileBytes(TKXDataClassObject& options) {
  const optionsecrets::WithheldSecrets withheld(options);
  TMemoryStream stream;
  options.Write(&stream);
  return stream.Bytes();
}

TKXString OptionsFolderIn(const TKXString& dataFolder, const TKXString& profile) {
  return OptionGroup(ogProgram)->GetBool("MultipleUserData") ? ProfileFolder(dataFolder, profile) : Folder(dataFolder);
}

void MakeFolders(const TKXString& dataFolder, const TKXString& profile, bool perUser) {
  TKXString folder = Folder(dataFolder);
  // The data folder's parents may be missing as well on a fresh account.
  std::error_code missing;
  std::filesystem::create_directories(NativePath(AnsiString(RemoveBackslash(folder).c_str())), missing);
  if (!perUser) return;
  MakeDir(Folder(dataFolder) + "Users");
  TKXString profileFolder = ProfileFolder(dataFolder, profile);
  MakeDir(RemoveBackslash(profileFolder));
}

}  // namespace

void LoadOptions(const TKXString& profile) { LoadOptionsFrom(AppDataDir(), profile); }

void LoadOptionsFrom(const TKXString& dataFolder, const TKXString& profile) {
  TKXDataClassObject& options = *OptionsRoot();
  const TKXString profileFolder = ProfileFolder(dataFolder, profile);
  const bool perUser = FileExist(profileFolder + kOptionsFile);
  if (perUser)
    ReadOptionsFile(options, profileFolder);
  else if (FileExist(Folder(dataFolder) + kOptionsFile))
    ReadOptionsFile(options, Folder(dataFolder));
  optionsecrets::FillSecrets(options, SecretsOwner(profile, perUser));
  ApplyLoadedOptions();
}

void SaveOptions(const TKXString& profile) { SaveOptionsTo(AppDataDir(), profile); }

TKXString OptionsFolder(const TKXString& profile) { return OptionsFolderIn(AppDataDir(), profile); }

void SaveOptionsTo(const TKXString& dataFolder, const TKXString& profile) {
  TKXDataClassObject& options = *OptionsRoot();
  const bool perUser = OptionGroup(ogProgram)->GetBool("MultipleUserData");
  const TKXString profileFolder = ProfileFolder(dataFolder, profile);
  MakeFolders(dataFolder, profile, perUser);
  optionsecrets::StoreSecrets(options, SecretsOwner(profile, perUser));
  SaveFileReplacing(OptionsFolderIn(dataFolder, profile) + kOptionsFile, OptionsFileBytes(options));
  if (!perUser && FileExist(profileFolder + kOptionsFile)) {
    RemoveFile(profileFolder + kOptionsFile);
    optionsecrets::ForgetSecrets(SecretsOwner(profile, true));
  }
}
