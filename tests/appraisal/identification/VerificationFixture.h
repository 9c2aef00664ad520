#pragma once

// An appraisal as far as the cadastre verifications read it: a title page and the
// identification, with title deeds and items added by "Index", and the stand-ins of the
// cadastre services and the verification window installed.

#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cadastretest {

// Methodologies whose identification row sets: flags 1, 4 and 5 (2); flag 2 (3); none (1).
inline constexpr std::uint32_t kMethodologyUnits = 2;
inline constexpr std::uint32_t kMethodologyNumbers = 3;
inline constexpr std::uint32_t kMethodologyPlain = 1;
// A property type of group 2 (units).
inline constexpr std::uint16_t kUnitPropertyType = 21;

inline DataItem verificationTitlePageItems[] = {
    kxrows::Saved("Metodika", dtDword),        kxrows::Saved("Typ nemovitosti", dtWord),
    kxrows::Saved("Typ stavby", dtDword),      kxrows::Saved("Is pravo stavby", dtBool),
    kxrows::Saved("Druh casti", dtByte),       kxrows::EndOfTable(),
};
inline TKXDataClass verificationTitlePageClass;
inline DataItem verificationRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &verificationTitlePageClass),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::RunTime("Nalez", dtDataObject),
    kxrows::EndOfTable(),
};
inline TKXDataClass verificationRootClass;

inline TKXDataClass* VerificationRootClass() {
  DeclareStandIn(verificationTitlePageClass, "DC_VERIFICATION_TITLE_PAGE", verificationTitlePageItems);
  DeclareStandIn(verificationRootClass, "DC_VERIFICATION_ROOT", verificationRootItems);
  return &verificationRootClass;
}

class VerificationFixture : public testing::Test {
 protected:
  VerificationFixture() : root(VerificationRootClass()) {
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    root.SetDword("Titulni strana.Metodika", kMethodologyPlain);
    root.SetWord("Titulni strana.Typ nemovitosti", 11);
    root.SetDword("Titulni strana.Typ stavby", 1);
    Identification().SetByte("LV mode", 1);
  }

  TKXDataObject& Identification() { return *root.GetDataObject("Listy vlastnictvi"); }
  TKXDataObject& Deed(const char* number = "45") { return lvtest::AddLv(Identification(), number, 600001); }
  // A used owner holding half.
  TKXDataObject& Owner(TKXDataObject& deed, std::uint32_t index, lvtest::Fields fields = {}) {
    TKXDataObject& owner = lvtest::Add(deed, "Vlastnici", {{"Index", index}, {"IsUsed", true}});
    lvtest::SetShare(owner, "Podil 1", "Podil 2", {1, 2});
    lvtest::Apply(owner, fields);
    return owner;
  }
  // A used item that the cadastre records, numbered by its "Index" so that no two are alike.
  TKXDataObject& Item(TKXDataObject& deed, const char* list, std::uint32_t index, lvtest::Fields fields = {}) {
    TKXDataObject& item = lvtest::Add(deed, list, {{"Index", index}, {"IsUsed", true}});
    item.SetByte("IsPomocnaIdent", 1);
    const std::string number = std::to_string(index);
    // Each kind of item numbers itself by the one of these it holds.
    for (const char* key : {"PCKmen", "CP", "CisloJednotky"})
      if (item.HasItem(key, dtString)) item.SetString(key, number.c_str());
    lvtest::Apply(item, fields);
    return item;
  }

  TKXDataClassObject root;
  FakeServices services;
  FakeWindow window;
  std::vector<AnsiString> messages;
};

}  // namespace cadastretest
