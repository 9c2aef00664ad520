/*
 * Loads the template profiles from two pairs of files, system and user, into one object, saves
 * either part and finds the RTF text of a template. Each pair is a profile file plus a variant
 * file holding the texts that the profile file locates by offset and length. InitProfiles has to
 * run before SaveProfiles or dejRtfVarianty can give anything; it also notes which existing files
 * were left unread, and SaveProfiles refuses to overwrite those. Load and save failures surface as
 * Czech EKXExceptions, while a text lookup answers null.
 */
#include "report/engine/profiles/ReporterProfiles.h"

#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/ProfileFormat.h"
#include "report/engine/profiles/SouborProfilu.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace {

// The path is captured by value, so the opener can outlive the caller's string. An empty path
// raises only when the opener is called, not when it is made.
TOtevriVarianty OpenerOf(const TKXString& path) {
  return [path]() -> std::unique_ptr<TStream> {
    if (path.IsEmpty()) throw EKXException("soubor variant není zadán"_cp);
    return std::make_unique<TFileStream>(AnsiString(path), fmOpenRead | fmShareDenyWrite);
  };
}

// Reads one part; false when the file is absent or of the older format, which is not read.
bool ReadPart(TSouborProfilu& soubor, const TKXString& profilePath, const TKXString& variantPath, bool user,
              bool lazy) {
  if (profilePath.IsEmpty() || !FileExist(profilePath)) return false;
  try {
    TFileStream file(AnsiString(profilePath), fmOpenRead | fmShareDenyWrite);
    const std::int32_t mark = profile_format::ReadInt(file);
    // Returning false rather than raising lets the load go on; InitProfiles then marks the part as
    // unread.
    if (mark < profile_format::kZnackaNejstarsi) return false;
    if (user) {
      soubor.readUserFromStream(file, mark, OpenerOf(variantPath), lazy);
    } else {
      soubor.readDefaultFromStream(file, mark, OpenerOf(variantPath), lazy);
    }
    return true;
  } catch (const Exception& error) {
    throw EKXException(AnsiString("Soubor profilů šablon \""_cp) + AnsiString(profilePath) +
                       "\" je poškozený nebo nečitelný, a proto nebyl načten: "_cp + error.Message());
  }
}

// Why the folder of the file takes no new file from this user (in Czech), or empty when it does;
// asked before anything is written, so that a refused save leaves both files as they were.
AnsiString ProfileFolderRefusal(const TKXString& path) {
  std::filesystem::path folder = std::filesystem::path(NativePath(AnsiString(path))).parent_path();
  // A bare file name has no parent part, so the current folder is checked.
  if (folder.empty()) folder = ".";
  if (access(folder.c_str(), W_OK) == 0) return {};
  // Saved at once, since building the message below may change errno.
  const int error = errno;
  return AnsiString("do složky \""_cp) + FromNativePath(folder.string()) + "\" nelze zapisovat. "_cp +
         SystemErrorMessage(error);
}

// What the user can do when the profiles that come with the program cannot be saved.
constexpr const char* kSystemProfilesAdvice =
    "\n\nProfily dodávané s programem leží ve složce programu. Uložit je může jen uživatel, který do této složky "
    "smí zapisovat (obvykle správce počítače). Změny zůstávají v Editoru profilů, dokud je nezrušíte nebo editor "
    "nezavřete."_cp;

}  // namespace

TKXReporterProfiles::TKXReporterProfiles() = default;

TKXReporterProfiles::~TKXReporterProfiles() = default;

TKXString TKXReporterProfiles::SystemProfileFile() const {
  return ProfileFileName.IsEmpty() ? GetExeDir() + "sysprof.dat" : ProfileFileName;
}

TKXString TKXReporterProfiles::SystemVariantFile() const {
  return VariantFileName.IsEmpty() ? GetExeDir() + "sysvar.rtf" : VariantFileName;
}

void TKXReporterProfiles::DeleteProfiles() {
  soubor_.reset();
  systemPartUnread_ = false;
  userPartUnread_ = false;
}

void TKXReporterProfiles::InitProfiles(bool systemOnly, bool lazyTexts) {
  DeleteProfiles();
  // Filled locally and handed to soubor_ last: if a part raises, soubor_ stays null instead of
  // half loaded.
  auto soubor = std::make_unique<TSouborProfilu>();
  const TKXString systemFile = SystemProfileFile();
  if (ReadPart(*soubor, systemFile, SystemVariantFile(), false, lazyTexts)) {
    verze_ = soubor->Verze;
  } else {
    // A missing file leaves the flag false, so the first save may create it; an existing one gets
    // here by its older mark.
    systemPartUnread_ = FileExist(systemFile);
  }
  const bool userFileExists = !UserProfileFileName.IsEmpty() && FileExist(UserProfileFileName);
  // With systemOnly the short circuit skips the read, and an existing user file is then marked
  // unread just like one in the older format.
  if (systemOnly || !ReadPart(*soubor, UserProfileFileName, UserVariantFileName, true, lazyTexts))
    userPartUnread_ = userFileExists;
  soubor_ = std::move(soubor);
}

void TKXReporterProfiles::SaveProfiles(bool system) {
  const TKXString profilePath = system ? SystemProfileFile() : UserProfileFileName;
  const TKXString variantPath = system ? SystemVariantFile() : UserVariantFileName;
  const AnsiString failed = AnsiString("Profily šablon se nepodařilo uložit do souboru \""_cp) +
                            AnsiString(profilePath) + "\": "_cp;
  if (!soubor_) throw EKXException(failed + "profily nejsou načteny."_cp);
  if (system ? systemPartUnread_ : userPartUnread_)
    throw EKXException(failed + "soubor nebyl načten a jeho obsah by se ztratil."_cp);
  if (profilePath.IsEmpty() || variantPath.IsEmpty()) throw EKXException(failed + "soubor není zadán."_cp);
  for (const TKXString& path : {profilePath, variantPath})
    if (const AnsiString refusal = ProfileFolderRefusal(path); !refusal.empty())
      throw EKXException(failed + refusal + (system ? kSystemProfilesAdvice : ""));
  try {
    // Runs while the old variant file is still in place, because the opener reads from the path
    // that is replaced below.
    soubor_->nactiTexty(!system, OpenerOf(variantPath));
    // Both files are composed in memory first, so an error while writing the records leaves the
    // disk untouched.
    TMemoryStream profile;
    TMemoryStream variants;
    if (system) {
      soubor_->writeDefaultToStream(profile, variants, verze_);
    } else {
      soubor_->writeUserToStream(profile, variants, verze_);
    }
    // The texts first: the profile file that locates them follows only once they are there.
    SaveFileReplacing(AnsiString(variantPath), variants.Memory(), std::size_t(variants.GetSize()));
    SaveFileReplacing(AnsiString(profilePath), profile.Memory(), std::size_t(profile.GetSize()));
  } catch (const Exception& error) {
    throw EKXException(failed + error.Message());
  }
}

std::unique_ptr<TMemoryStream> TKXReporterProfiles::dejRtfVarianty(const char* templateName) const {
  if (!soubor_ || !templateName) return nullptr;
  const TProfil* profil = soubor_->Profily[IdAktualnihoProfilu];
  if (!profil) return nullptr;
  const std::int32_t idSablony = soubor_->Sablony.getIdForName(templateName);
  if (idSablony == -1) return nullptr;
  const auto choice = profil->Volby.find(idSablony);
  std::int32_t idVarianty = choice == profil->Volby.end() ? TProfil::kZadnaVarianta : choice->second;
  // Reached both for a template missing from the profile and for a stored -1.
  if (idVarianty == TProfil::kZadnaVarianta) idVarianty = soubor_->Varianty.getFirstVariantId(idSablony);
  const TVariantaSablony* varianta = soubor_->Varianty[idVarianty];
  if (!varianta) return nullptr;
  try {
    if (varianta->Text) {
      // The caller gets its own copy, so the text held by the variant stays with the list.
      auto copy = std::make_unique<TMemoryStream>();
      copy->LoadFromStream(*varianta->Text);
      return copy;
    }
    // The file follows the variant's own flag, not the part of the profile that chose it.
    const TKXString& variantPath = varianta->Uzivatelska ? UserVariantFileName : SystemVariantFile();
    const std::unique_ptr<TStream> variants = OpenerOf(variantPath)();
    return NactiTextVarianty(*variants, varianta->Offset, varianta->Delka);
  } catch (const Exception&) {
    // A failed read is reported like a missing text, with null.
    return nullptr;
  }
}
