#pragma once

#include "core/TaxaroVersion.h"
#include "core/text/KXString.h"

#include <cstdint>
#include <memory>

class TMemoryStream;
class TSouborProfilu;

// What the report engine keeps of the template profiles: the four file names, the current
// profile, the version of the template set and the profile file object it loads, saves and
// asks for the RTF text of a template.
class TKXReporterProfiles {
 public:
  TKXReporterProfiles();
  ~TKXReporterProfiles();
  TKXReporterProfiles(const TKXReporterProfiles&) = delete;
  TKXReporterProfiles& operator=(const TKXReporterProfiles&) = delete;

  // Empty: "sysprof.dat" and "sysvar.rtf" in the program's folder.
  TKXString ProfileFileName;
  TKXString VariantFileName;
  // No default: the main window sets them to its user data folder.
  TKXString UserProfileFileName;
  TKXString UserVariantFileName;

  std::int32_t IdAktualnihoProfilu = 0;
  void SetIdProfilu(std::int32_t id) { IdAktualnihoProfilu = id; }
  const TTaxaroVersion& GetVerze() const { return verze_; }
  void SetVerze(const TTaxaroVersion& verze) { verze_ = verze; }

  // Discards the profile file object and loads a new one. A damaged file raises EKXException
  // with a Czech message naming it; the engine then holds no object (nothing half-read) and
  // no file is touched.
  void InitProfiles(bool systemOnly, bool lazyTexts);
  // Writes the part to its two files, each replaced whole only once it is complete. Raises
  // EKXException with a Czech message when nothing is loaded, when the user part was not
  // loaded from an existing file, or when a file cannot be read or written; the files on disk
  // then stay as they were.
  void SaveProfiles(bool system);
  void DeleteProfiles();
  // Whether the part's file exists but was left unread, so that a save of it is refused.
  bool IsPartUnread(bool system) const { return system ? systemPartUnread_ : userPartUnread_; }

  // The RTF text of the named template under the current profile (its first variant when the
  // profile chooses none); null when there is none or it cannot be read.
  std::unique_ptr<TMemoryStream> dejRtfVarianty(const char* templateName) const;

  TSouborProfilu* GetSouborProfilu() const { return soubor_.get(); }
  TKXString SystemProfileFile() const;
  TKXString SystemVariantFile() const;

 private:
  std::unique_ptr<TSouborProfilu> soubor_;
  TTaxaroVersion verze_;
  // A part whose file exists but was left unread (the older format, or the user part of a
  // system-only load): a save must not replace what it did not read.
  bool systemPartUnread_ = false;
  bool userPartUnread_ = false;
};
