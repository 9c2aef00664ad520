#pragma once

// The program's own templates loaded into a test's report engine as the program loads its
// template set, and the family house's title page that the reports of these tests print.

#include "program/reportoutput/TemplateSet.h"

#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "services/banks/BankDataClasses.h"

#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline std::string ShippedFileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Makes "sysprof.dat" and "sysvar.rtf" of the shipped templates in the folder and loads them into
// the engine, with every report function of the program and the banks' modules.
inline void LoadShippedTemplateSet(TKXReporter& engine, TempDir& dir) {
  std::vector<TTemplateSource> sources;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
    sources.push_back({cp1250::FromUtf8(entry.path().stem().string()), ShippedFileText(entry.path())});
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), sources);
  RegisterReportFunctions(&engine);
  InstallReportDataFunctions();
  InstallBankModules();
  engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
  engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
  engine.InitProfiles(true, false);
}

// A new element at the end of the record's list.
inline TKXDataClassObject& AppendShippedRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// The family house's title page: its number, kind, name and address, the purpose, the orderer
// with its address, the client and the dates.
inline void FillFamilyHouseTitlePage(TKXDataObject& root) {
  root.SetString("Titulni strana.Cislo odhadu", "42/2026");
  root.SetByte("Titulni strana.Typ dokumentu", 3);
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetString("Titulni strana.Nemovitost.Nazev", cp1250::FromUtf8("Rodinný dům Dlouhá 12"));
  root.SetString("Titulni strana.Nemovitost.Ulice", cp1250::FromUtf8("Dlouhá"));
  root.SetString("Titulni strana.Nemovitost.CP", "12");
  root.SetString("Titulni strana.Nemovitost.PSC", "110 00");
  root.SetString("Titulni strana.Nemovitost.Mesto", "Praha");
  root.SetString("Titulni strana.Ucel oceneni", cp1250::FromUtf8("zjištění tržní hodnoty pro zajištění úvěru"));
  root.SetString("Titulni strana.Objednatel.Spolecnost", cp1250::FromUtf8("Hypoteční banka, a.s."));
  root.SetString("Titulni strana.Objednatel.Ulice", cp1250::FromUtf8("Radlická"));
  root.SetString("Titulni strana.Objednatel.CP", "333");
  root.SetString("Titulni strana.Objednatel.PSC", "150 57");
  root.SetString("Titulni strana.Objednatel.Mesto", "Praha 5");
  root.SetString("Titulni strana.Klient.Jmeno", "Petr");
  root.SetString("Titulni strana.Klient.Prijmeni", cp1250::FromUtf8("Svoboda"));
  root.SetString("Titulni strana.Datum prohlidky", "2. 12. 2026");
  root.SetString("Titulni strana.Datum vyhotoveni", "10. 12. 2026");
}

// A coefficient of a comparable: its name, value and, where given, what it says of the comparable.
struct ComparableHouseCoefficient {
  const char* name;
  double value;
  const char* description = nullptr;
};

// A comparable of a market comparison with its coefficients, and their product as the total
// coefficient, which the comparable window keeps.
inline TKXDataClassObject& AppendComparableHouse(TKXDataObject& comparison, const char* name, double price, double area,
                                                 std::initializer_list<ComparableHouseCoefficient> coefficients) {
  TKXDataClassObject& comparable = AppendShippedRecord(comparison, "Seznam");
  comparable.SetString("Nazev", cp1250::FromUtf8(name));
  comparable.SetDouble("Cena", price);
  comparable.SetDouble("Plocha", area);
  double total = 1;
  for (const ComparableHouseCoefficient& c : coefficients) {
    TKXDataClassObject& coefficient = AppendShippedRecord(comparable, "Koeficienty");
    coefficient.SetString("Nazev", cp1250::FromUtf8(c.name));
    if (c.description) coefficient.SetString("Popis", cp1250::FromUtf8(c.description));
    coefficient.SetDouble("Hodnota", c.value);
    total *= c.value;
  }
  comparable.SetDouble("KC", total);
  return comparable;
}
