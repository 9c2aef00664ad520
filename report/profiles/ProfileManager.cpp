/*
 * Edits the engine's profile file in memory and keeps beside it the rows of the profile list, the
 * current row, the unlocked variants and the change mark. The file is fetched from the engine anew
 * rather than kept, because discarding replaces it. Changes go through the file's own methods or
 * straight into its entries, and set the mark once they succeed. The rows are copies, so they must
 * be rebuilt when profiles are added, removed or read again, before one is selected. Saving clears
 * the mark; discarding loads the file afresh.
 */
#include "report/profiles/ProfileManager.h"

#include "core/classes/KXBasic.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/profiles/SouborProfilu.h"

#include <memory>

namespace {

// A missing file gives null too, so callers need a single test before they use the variant.
const TVariantaSablony* ProfileVariant(const TSouborProfilu* soubor, std::int32_t id) {
  return soubor ? soubor->Varianty[id] : nullptr;
}

}  // namespace

TProfileManager::TProfileManager(TKXReporter& engine) : engine_(engine) { RebuildProfileRows(); }

TSouborProfilu* TProfileManager::Soubor() const { return engine_.Profiles().GetSouborProfilu(); }

// ---- profiles

void TProfileManager::RebuildProfileRows() {
  rows_.clear();
  current_ = -1;
  SelItem* table = engine_.CreateProfilesSelItem();
  for (const SelItem* row = table; row->id != kSelItemEnd; ++row) {
    // The table shows each name behind one blank.
    const AnsiString text = row->text ? row->text : "";
    rows_.push_back({std::int32_t(row->id), text.empty() ? text : AnsiString(text.substr(1)), row->image_index != 0});
  }
  TKXReporter::DestroyProfilesSelItem(table);
}

const TProfil* TProfileManager::CurrentProfile() const {
  const TSouborProfilu* soubor = Soubor();
  if (!soubor || current_ < 0) return nullptr;
  return soubor->Profily[rows_[std::size_t(current_)].Id];
}

// A refused index also gives up the former selection, while the engine keeps the id it had.
// DeleteProfile leans on that: with no rows left, SelectProfile(0) leaves none current.
bool TProfileManager::SelectProfile(int index) {
  const TSouborProfilu* soubor = Soubor();
  if (!soubor || index < 0 || index >= int(rows_.size()) || !soubor->Profily[rows_[std::size_t(index)].Id]) {
    current_ = -1;
    return false;
  }
  engine_.SetIdProfilu(rows_[std::size_t(index)].Id);
  current_ = index;
  return true;
}

int TProfileManager::RowOfName(const AnsiString& name) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Name == name) return int(i);
  return -1;
}

bool TProfileManager::NewProfile(const AnsiString& name) {
  TSouborProfilu* soubor = Soubor();
  if (!soubor || !soubor->pridejProfil(name.c_str(), false)) return false;
  // The rows must be rebuilt first: the new profile's place comes from the engine's table, and
  // RowOfName can find it only there.
  RebuildProfileRows();
  SelectProfile(RowOfName(name));
  MarkChanged();
  return true;
}

bool TProfileManager::RenameProfile(const AnsiString& name) {
  TSouborProfilu* soubor = Soubor();
  if (!soubor || current_ < 0 || !soubor->prejmenujProfil(rows_[std::size_t(current_)].Id, name.c_str())) return false;
  // The row keeps its place in the list, so current_ stays valid without a rebuild.
  rows_[std::size_t(current_)].Name = name;
  SelectProfile(current_);
  MarkChanged();
  return true;
}

bool TProfileManager::CopyProfile(const AnsiString& name) {
  TSouborProfilu* soubor = Soubor();
  if (!soubor || current_ < 0 || !soubor->kopirujProfil(rows_[std::size_t(current_)].Id, name.c_str(), false))
    return false;
  RebuildProfileRows();
  SelectProfile(RowOfName(name));
  MarkChanged();
  return true;
}

bool TProfileManager::DeleteProfile() {
  TSouborProfilu* soubor = Soubor();
  if (!soubor || current_ < 0 || !soubor->smazProfil(rows_[std::size_t(current_)].Id)) return false;
  RebuildProfileRows();
  SelectProfile(0);
  MarkChanged();
  return true;
}

// ---- templates and variants

std::int32_t TProfileManager::ChosenVariant(std::int32_t idSablony) const {
  const TProfil* profil = CurrentProfile();
  if (!profil) return TProfil::kZadnaVarianta;
  const auto choice = profil->Volby.find(idSablony);
  // A choice may outlive its variant; one whose variant is gone counts as none.
  if (choice == profil->Volby.end() || !ProfileVariant(Soubor(), choice->second)) return TProfil::kZadnaVarianta;
  return choice->second;
}

AnsiString TProfileManager::TemplateText(const TSablona& sablona) const {
  const TVariantaSablony* chosen = ProfileVariant(Soubor(), ChosenVariant(sablona.Id));
  AnsiString text = sablona.Nazev.c_str();
  if (chosen) text += " (" + AnsiString(chosen->Nazev.c_str()) + ")";
  return text;
}

int TProfileManager::VariantImage(const TVariantaSablony& varianta) const {
  const bool chosen = ChosenVariant(varianta.IdSablony) == varianta.Id;
  if (IsWritable(varianta.Id)) return chosen ? kChosenWritableImage : kWritableImage;
  if (IsUnlocked(varianta.Id)) return chosen ? kChosenUnlockedImage : kUnlockedImage;
  return chosen ? kChosenVariantImage : kVariantImage;
}

TTreeMenuItems TProfileManager::MenuItems(std::int32_t idSablony, std::int32_t idVarianty) const {
  const TSouborProfilu* soubor = Soubor();
  TTreeMenuItems items;
  // Outside the nodes only a new template is on offer, and that only with a file to put it in.
  if (!soubor || idSablony < 0) {
    items.NewTemplate = soubor != nullptr;
    return items;
  }
  items.Rename = true;
  items.NewVariant = true;
  items.LockEditing = true;
  if (idVarianty < 0) {
    items.NewTemplate = true;
    items.RemoveTemplate = soubor->Sablony.Count() > 1;
    return items;
  }
  items.SetVariant = CurrentProfile() && ChosenVariant(idSablony) != idVarianty;
  // A variant stays when it is the last one in the whole file, not just in its template, or when
  // jeVariantaPouzita says it is in use.
  items.RemoveVariant = soubor->Varianty.Count() > 1 && !soubor->jeVariantaPouzita(idVarianty);
  return items;
}

bool TProfileManager::SetVariant(std::int32_t idVarianty) {
  TSouborProfilu* soubor = Soubor();
  const TVariantaSablony* varianta = ProfileVariant(soubor, idVarianty);
  if (!varianta || current_ < 0) return false;
  TProfil* profil = soubor->Profily[rows_[std::size_t(current_)].Id];
  if (!profil) return false;
  // Choices are keyed by template, so this replaces the template's earlier choice or adds its
  // first one.
  profil->Volby[varianta->IdSablony] = idVarianty;
  MarkChanged();
  return true;
}

// Needs a file, which the caller checks first. The entry named by except is passed over, so a
// template does not clash with its own name.
bool TProfileManager::TemplateNameTaken(const AnsiString& name, std::int32_t except) const {
  for (const auto& sablona : Soubor()->Sablony)
    if (sablona->Id != except && str_cmp(sablona->Nazev.c_str(), name.c_str()) == 0) return true;
  return false;
}

bool TProfileManager::VariantNameTaken(const AnsiString& name, std::int32_t idSablony, std::int32_t except) const {
  for (const auto& varianta : Soubor()->Varianty)
    if (varianta->Id != except && varianta->IdSablony == idSablony && str_cmp(varianta->Nazev.c_str(), name.c_str()) == 0)
      return true;
  return false;
}

bool TProfileManager::RenameTemplate(std::int32_t idSablony, const AnsiString& name) {
  TSouborProfilu* soubor = Soubor();
  TSablona* sablona = soubor ? soubor->Sablony[idSablony] : nullptr;
  if (!sablona || TemplateNameTaken(name, idSablony)) return false;
  // The present name is accepted without setting the change mark.
  if (sablona->Nazev == name.c_str()) return true;
  sablona->Nazev = name.c_str();
  MarkChanged();
  return true;
}

bool TProfileManager::RenameVariant(std::int32_t idVarianty, const AnsiString& name) {
  TSouborProfilu* soubor = Soubor();
  TVariantaSablony* varianta = soubor ? soubor->Varianty[idVarianty] : nullptr;
  if (!varianta || VariantNameTaken(name, varianta->IdSablony, idVarianty)) return false;
  if (varianta->Nazev == name.c_str()) return true;
  varianta->Nazev = name.c_str();
  MarkChanged();
  return true;
}

std::int32_t TProfileManager::NewTemplate() {
  TSouborProfilu* soubor = Soubor();
  const std::int32_t id = soubor ? soubor->pridejSablonu("") : -1;
  if (id != -1) MarkChanged();
  return id;
}

std::int32_t TProfileManager::NewVariant(std::int32_t idSablony) {
  TSouborProfilu* soubor = Soubor();
  if (!soubor) return -1;
  const std::int32_t id = soubor->pridejVariantu("", idSablony, false);
  if (id == -1) return -1;
  TVariantaSablony* varianta = soubor->Varianty[id];
  engine_.Templates().UpdateStyles(*varianta->Text);
  MarkChanged();
  return id;
}

std::int32_t TProfileManager::CopyVariant(std::int32_t idVarianty) {
  TSouborProfilu* soubor = Soubor();
  const TVariantaSablony* source = ProfileVariant(soubor, idVarianty);
  if (!source) return -1;
  // The text is read and copied before the new variant is added, so a file that cannot be read
  // raises with nothing added.
  TMemoryStream* stored = VariantText(idVarianty);
  auto text = std::make_unique<TMemoryStream>();
  text->LoadFromStream(*stored);
  const bool sourceUnlocked = IsUnlocked(idVarianty);
  const std::int32_t id = soubor->pridejVariantu("", source->IdSablony, false);
  if (id == -1) return -1;
  TVariantaSablony* copy = soubor->Varianty[id];
  copy->Text = std::move(text);
  // Delka follows the replaced text, which need not be as long as the one the new variant came
  // with.
  copy->Delka = std::int32_t(copy->Text->GetSize());
  // The copy of an unlocked variant can be edited at once, without raising a version through
  // LockEditing.
  if (sourceUnlocked) unlocked_.insert(id);
  MarkChanged();
  return id;
}

TMemoryStream* TProfileManager::VariantText(std::int32_t idVarianty) {
  TSouborProfilu* soubor = Soubor();
  TVariantaSablony* varianta = soubor ? soubor->Varianty[idVarianty] : nullptr;
  if (!varianta) return nullptr;
  // A null Text means that the text still lies in the variant file. That file is opened only when
  // nactiTexty calls the opener, which holds its own copy of the path. The stream returned stays
  // the variant's property.
  if (!varianta->Text) {
    const bool user = varianta->Uzivatelska != 0;
    const AnsiString path = user ? AnsiString(engine_.Profiles().UserVariantFileName.c_str())
                                 : AnsiString(engine_.Profiles().SystemVariantFile().c_str());
    soubor->nactiTexty(user, [path]() -> std::unique_ptr<TStream> {
      return std::make_unique<TFileStream>(path, fmOpenRead | fmShareDenyWrite);
    });
  }
  return varianta->Text.get();
}

AnsiString TProfileManager::StatusText(std::int32_t idVarianty) const {
  const TSouborProfilu* soubor = Soubor();
  const TVariantaSablony* varianta = ProfileVariant(soubor, idVarianty);
  if (!varianta) return {};
  const TSablona* sablona = soubor->Sablony[varianta->IdSablony];
  AnsiString text = IsEditable(idVarianty) ? "Upravovaná šablona: "_cp : "Zobrazená šablona: "_cp;
  text += AnsiString(sablona ? sablona->Nazev.c_str() : "") + " - " + varianta->Nazev.c_str() + " [verze: " +
          std::to_string(varianta->Verze) + "]";
  return text;
}

bool TProfileManager::RemoveTemplate(std::int32_t idSablony) {
  TSouborProfilu* soubor = Soubor();
  if (!soubor || !soubor->Sablony[idSablony] || !soubor->odeberSablonu(idSablony)) return false;
  MarkChanged();
  return true;
}

bool TProfileManager::RemoveVariant(std::int32_t idVarianty) {
  TSouborProfilu* soubor = Soubor();
  if (!soubor || !soubor->odeberVariantu(idVarianty)) return false;
  // Should the id be given out again, the new variant must not start unlocked.
  unlocked_.erase(idVarianty);
  MarkChanged();
  return true;
}

bool TProfileManager::IsWritable(std::int32_t idVarianty) const {
  const TVariantaSablony* varianta = ProfileVariant(Soubor(), idVarianty);
  return varianta && varianta->Editovatelna != 0;
}

// Editing is opened here, not locked. Version 4 becomes 5 on the first call; a second call finds
// the variant editable and is refused, so the number rises only once while it stays unlocked.
bool TProfileManager::LockEditing(std::int32_t idVarianty) {
  TVariantaSablony* varianta = Soubor() ? Soubor()->Varianty[idVarianty] : nullptr;
  if (!varianta || IsEditable(idVarianty)) return false;
  unlocked_.insert(idVarianty);
  ++varianta->Verze;
  MarkChanged();
  return true;
}

// ---- saving and discarding

bool TProfileManager::ShouldSaveUserPart() const {
  const TKXReporterProfiles& profiles = engine_.Profiles();
  // A part the engine has not read must not be overwritten with the entries held here, and without
  // a file name there is nowhere to write.
  if (profiles.IsPartUnread(false) || profiles.UserProfileFileName.IsEmpty()) return false;
  const TSouborProfilu* soubor = Soubor();
  // An existing file is written even with no entries left, so that removing the last of them
  // reaches the disk.
  return FileExist(profiles.UserProfileFileName) || (soubor && (soubor->Profily.Pocet(true) > 0 || soubor->Varianty.Pocet(true) > 0));
}

TTaxaroVersion TProfileManager::Save(const TVersionParts& parts) {
  const std::optional<TTaxaroVersion> raised = parts.Raised();
  if (!raised) throw EKXException("Chybně zadané číslo verze dat."_cp);
  const TTaxaroVersion former = engine_.GetVerze();
  // Set before the parts are written; when a write raises EKXException, the former version returns
  // and changed_ stays as it was.
  engine_.SetVerze(*raised);
  try {
    engine_.SaveProfiles(true);
    if (ShouldSaveUserPart()) engine_.SaveProfiles(false);
  } catch (const EKXException&) {
    engine_.SetVerze(former);
    throw;
  }
  changed_ = false;
  engine_.Clear();
  return *raised;
}

void TProfileManager::Discard() {
  unlocked_.clear();
  changed_ = false;
  engine_.DeleteProfiles();
  // DeleteProfiles has already dropped the file when reading fails, so the rows are rebuilt before
  // the error goes on; otherwise they would list profiles that are gone.
  try {
    engine_.InitProfiles(true, false);
  } catch (const EKXException&) {
    RebuildProfileRows();
    throw;
  }
  RebuildProfileRows();
  SelectProfile(0);
}
