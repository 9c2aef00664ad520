/*
 * Edits the templates, their variants and the profiles so that the three lists stay in agreement.
 * The link between them is Volby, a map in each profile from template id to the chosen variant id.
 * Adding or removing a template therefore updates the map of every profile, and a variant cannot
 * be removed while a profile chooses it. Refused changes answer -1 or false and leave the lists as
 * they were.
 */
#include "report/engine/profiles/SouborProfilu.h"

#include "core/system/KXFiles.h"
#include "platform/rtl/files/Stream.h"

// Members are initialized in the order of their declaration. Sablony has to stay declared before
// Varianty, which keeps a reference to it, and both before Profily.
TSouborProfilu::TSouborProfilu()
    : EmptyVariantFileName(GetExeDir() + "emptyvar.rtf"), Varianty(Sablony), Profily(Sablony, Varianty) {}

std::int32_t TSouborProfilu::pridejSablonu(const TKXString& name) {
  const TSablona* sablona = Sablony.Pridej(name);
  if (!sablona) return -1;
  for (const auto& profil : Profily) profil->Volby[sablona->Id] = TProfil::kZadnaVarianta;
  return sablona->Id;
}

std::int32_t TSouborProfilu::pridejVariantu(const TKXString& name, std::int32_t idSablony, bool user) {
  if (!Sablony[idSablony] || Varianty.nazevObsazen(name.c_str(), idSablony)) return -1;
  auto varianta = std::make_unique<TVariantaSablony>();
  varianta->Text = std::make_unique<TMemoryStream>();
  varianta->Text->LoadFromFile(AnsiString(EmptyVariantFileName));
  varianta->Nazev = name;
  varianta->IdSablony = idSablony;
  varianta->Verze = 1;
  varianta->Editovatelna = 1;
  varianta->Delka = std::int32_t(varianta->Text->GetSize());
  // Must be set before Pridej, which picks the id range by this flag.
  varianta->Uzivatelska = user ? 1 : 0;
  const TVariantaSablony* added = Varianty.Pridej(std::move(varianta));
  return added ? added->Id : -1;
}

// The id is a copy, so the choices and variants can still be cleared after the template itself is
// gone. An id without a template also answers true.
bool TSouborProfilu::odeberSablonu(std::int32_t idSablony) {
  if (const TSablona* sablona = Sablony[idSablony]) Sablony.Remove(sablona);
  for (const auto& profil : Profily) profil->Volby.erase(idSablony);
  Varianty.RemoveIf([idSablony](const TVariantaSablony& varianta) { return varianta.IdSablony == idSablony; });
  return true;
}

bool TSouborProfilu::jeVariantaPouzita(std::int32_t idVarianty) const {
  const TVariantaSablony* varianta = Varianty[idVarianty];
  if (!varianta) return false;
  return Profily.FindIf([varianta](const TProfil& profil) {
    // A variant is used only when a profile chooses it under its own template; a profile with no
    // entry for that template does not count.
    const auto choice = profil.Volby.find(varianta->IdSablony);
    return choice != profil.Volby.end() && choice->second == varianta->Id;
  });
}

bool TSouborProfilu::odeberVariantu(std::int32_t idVarianty) {
  const TVariantaSablony* varianta = Varianty[idVarianty];
  // Removing a chosen variant would leave its id in Volby with nothing behind it.
  if (!varianta || jeVariantaPouzita(idVarianty)) return false;
  return Varianty.Remove(varianta);
}

// Without a model the choice is the template's first variant, or -1 if it has none. With a model
// its choice is taken over, and a template missing from its map gets kZadnaVarianta.
std::int32_t TSouborProfilu::ChoiceForNewProfile(const TProfil* model, std::int32_t idSablony) const {
  if (!model) return Varianty.getFirstVariantId(idSablony);
  const auto choice = model->Volby.find(idSablony);
  return choice == model->Volby.end() ? TProfil::kZadnaVarianta : choice->second;
}

// The new profile has an empty Volby; the callers fill it once they know that the name was
// accepted.
TProfil* TSouborProfilu::AddProfile(const TKXString& name, bool user) {
  if (Profily.getProfilByName(name.c_str())) return nullptr;
  auto profil = std::make_unique<TProfil>();
  profil->Nazev = name;
  profil->Id = Profily.getFreeId(user);
  profil->Uzivatelsky = user ? 1 : 0;
  return Profily.Insert(std::move(profil));
}

bool TSouborProfilu::pridejProfil(const TKXString& name, bool user) {
  // The model is a system profile even for a new user profile. It is sought before the new one is
  // added, so a new system profile cannot become its own model.
  const TProfil* model = Profily.FindIf([](const TProfil& profil) { return profil.Uzivatelsky == 0; });
  std::map<std::int32_t, std::int32_t> choices;
  for (const auto& sablona : Sablony) choices[sablona->Id] = ChoiceForNewProfile(model, sablona->Id);
  TProfil* profil = AddProfile(name, user);
  if (!profil) return false;
  profil->Volby = std::move(choices);
  return true;
}

bool TSouborProfilu::kopirujProfil(std::int32_t idProfilu, const TKXString& name, bool user) {
  const TProfil* source = Profily[idProfilu];
  if (!source) return false;
  // The copy has its own map, so later choices in one profile do not change the other.
  std::map<std::int32_t, std::int32_t> choices = source->Volby;
  TProfil* profil = AddProfile(name, user);
  if (!profil) return false;
  profil->Volby = std::move(choices);
  return true;
}

bool TSouborProfilu::smazProfil(std::int32_t idProfilu) {
  const TProfil* profil = Profily[idProfilu];
  return profil && Profily.Remove(profil);
}

bool TSouborProfilu::prejmenujProfil(std::int32_t idProfilu, const TKXString& name) {
  TProfil* profil = Profily[idProfilu];
  if (!profil) return false;
  // Two profiles whose names differ at most in letter case would make the saved file unreadable.
  const TProfil* other = Profily.FindIf(
      [&](const TProfil& held) { return &held != profil && str_cmp(held.Nazev.c_str(), name.c_str()) == 0; });
  if (other) return false;
  profil->Nazev = name;
  return true;
}
