#pragma once

#include "core/TaxaroVersion.h"
#include "platform/rtl/text/AnsiString.h"
#include "report/profiles/VersionParts.h"

#include <cstdint>
#include <set>
#include <vector>

class TKXReporter;
class TMemoryStream;
class TProfil;
class TSablona;
class TSouborProfilu;
class TVariantaSablony;

// A row of the profile selection: the profile's id, its name and its flag.
struct TProfileRow {
  std::int32_t Id = 0;
  AnsiString Name;
  bool Flag = false;
};

// Which items the tree's context menu shows for the node under the mouse.
struct TTreeMenuItems {
  bool SetVariant = false;
  bool Rename = false;
  bool NewTemplate = false;
  bool NewVariant = false;
  bool RemoveTemplate = false;
  bool RemoveVariant = false;
  bool LockEditing = false;
  bool operator==(const TTreeMenuItems&) const = default;
};

// The template profile manager's work on the report engine's profile file, which it changes
// in place: the profiles and the current one, the templates and their variants, the variants
// unlocked for editing, the change mark, and saving or discarding everything. None of the
// operations shows a message; refused ones change nothing.
class TProfileManager {
 public:
  // The images of a variant node: chosen and not chosen, plain, unlocked and writable.
  enum : int {
    kVariantImage = 1,
    kChosenVariantImage = 2,
    kWritableImage = 3,
    kChosenWritableImage = 4,
    kUnlockedImage = 10,
    kChosenUnlockedImage = 11,
  };

  explicit TProfileManager(TKXReporter& engine);

  TKXReporter& Engine() const { return engine_; }
  // Null when the engine holds no profile file.
  TSouborProfilu* Soubor() const;

  // ---- profiles
  const std::vector<TProfileRow>& ProfileRows() const { return rows_; }
  // The profile list taken from the engine again; no profile is current afterwards.
  void RebuildProfileRows();
  int CurrentIndex() const { return current_; }
  // Null when no profile is current.
  const TProfil* CurrentProfile() const;
  // Makes the row's profile the engine's current one; false (none current) for a row that
  // does not exist.
  bool SelectProfile(int index);
  int RowOfName(const AnsiString& name) const;
  bool NewProfile(const AnsiString& name);
  bool RenameProfile(const AnsiString& name);
  bool CopyProfile(const AnsiString& name);
  // The first remaining profile becomes current (none when none remains).
  bool DeleteProfile();

  // ---- templates and variants
  // The current profile's variant for the template; -1 for none.
  std::int32_t ChosenVariant(std::int32_t idSablony) const;
  // The template's name, followed by " (", the chosen variant's name and ")" when the current
  // profile chooses one.
  AnsiString TemplateText(const TSablona& sablona) const;
  int VariantImage(const TVariantaSablony& varianta) const;
  // For no node both ids are -1; for a template node the variant id is -1.
  TTreeMenuItems MenuItems(std::int32_t idSablony, std::int32_t idVarianty) const;
  bool SetVariant(std::int32_t idVarianty);
  // Refused when another template takes the name.
  bool RenameTemplate(std::int32_t idSablony, const AnsiString& name);
  // Refused when another variant of the same template takes the name.
  bool RenameVariant(std::int32_t idVarianty, const AnsiString& name);
  // The new entry's id, -1 when the file refuses it. A new variant's text comes from the
  // file's empty variant; when that cannot be read the call raises and adds nothing.
  std::int32_t NewTemplate();
  std::int32_t NewVariant(std::int32_t idSablony);
  // A new variant of the same template holding a copy of the variant's stored text.
  std::int32_t CopyVariant(std::int32_t idVarianty);
  bool RemoveTemplate(std::int32_t idSablony);
  bool RemoveVariant(std::int32_t idVarianty);
  // Unlocks a variant that is neither writable nor unlocked, raising its version number.
  bool LockEditing(std::int32_t idVarianty);
  // Unlocks without a new version (the shading clean-up of every variant).
  void Unlock(std::int32_t idVarianty) { unlocked_.insert(idVarianty); }
  // The variant's stored text, read from its variant file first when it still lies there; null
  // for no variant. A file that cannot be read raises.
  TMemoryStream* VariantText(std::int32_t idVarianty);
  // What the status bar says of the shown variant: "Upravovaná šablona: " for a variant the
  // editor may change, else "Zobrazená šablona: ", then the template, the variant and its
  // version number.
  AnsiString StatusText(std::int32_t idVarianty) const;
  bool IsUnlocked(std::int32_t idVarianty) const { return unlocked_.contains(idVarianty); }
  bool IsWritable(std::int32_t idVarianty) const;
  // Whether the editor may change the variant's text.
  bool IsEditable(std::int32_t idVarianty) const { return IsUnlocked(idVarianty) || IsWritable(idVarianty); }

  // ---- the change mark, saving and discarding
  bool Changed() const { return changed_; }
  void MarkChanged() { changed_ = true; }
  // Stores the raised version of the parts and writes the system part, and the user part
  // when the engine read it or it holds entries. A part that cannot be written raises
  // EKXException with the Czech reason; the engine then keeps its former version and the
  // change mark stays. On success the mark is cleared and the engine's loaded templates are
  // forgotten. The parts must be valid (TVersionParts::Raised).
  TTaxaroVersion Save(const TVersionParts& parts);
  // Drops every change: the profile file is read again, the first profile becomes current and
  // the mark is cleared. A damaged file raises EKXException; the engine then holds none.
  void Discard();

 private:
  bool ShouldSaveUserPart() const;
  bool TemplateNameTaken(const AnsiString& name, std::int32_t except) const;
  bool VariantNameTaken(const AnsiString& name, std::int32_t idSablony, std::int32_t except) const;

  TKXReporter& engine_;
  std::vector<TProfileRow> rows_;
  int current_ = -1;
  std::set<std::int32_t> unlocked_;
  bool changed_ = false;
};
