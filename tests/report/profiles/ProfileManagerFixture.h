#pragma once

#include "report/engine/reporter/KXReporter.h"
#include "report/engine/profiles/SouborProfilu.h"
#include "tests/report/engine/ProfileFixture.h"

#include <string>

// A report engine whose system profile files in a fresh folder hold the sample: the templates
// "Nemovitost" and "Úvod", the variants "Krátká" (1, of "Úvod"), "Podrobná" (2, of
// "Nemovitost", writable) and "Podrobná" (3, of "Úvod"), and the profiles "Banka" (7) and
// "Standard" (3); the template set's version 3.2.1 beta.45.
class ProfileEngineOnDisk {
 public:
  static constexpr const char* kEmptyRtf = "{\\rtf1\\ansi\\ansicpg1250 }";
  static constexpr std::int32_t kNemovitost = 1;
  static constexpr std::int32_t kUvod = 2;
  static constexpr std::int32_t kKratka = 1;             // of "Úvod", neither writable nor unlocked
  static constexpr std::int32_t kPodrobnaNemovitost = 2;  // of "Nemovitost", writable
  static constexpr std::int32_t kPodrobnaUvod = 3;        // of "Úvod"

  ProfileEngineOnDisk() {
    TKXReporterProfiles& profiles = engine.Profiles();
    profiles.ProfileFileName = dir.File("sysprof.dat").c_str();
    profiles.VariantFileName = dir.File("sysvar.rtf").c_str();
    profiles.UserProfileFileName = dir.File("userprof.dat").c_str();
    profiles.UserVariantFileName = dir.File("uservar.rtf").c_str();
    dir.Write("emptyvar.rtf", kEmptyRtf);
    dir.Write("sysprof.dat", SystemSample::Profiles());
    dir.Write("sysvar.rtf", SystemSample::Variants());
    Load();
  }

  // Loads the files as the program does and points the file at the folder's empty variant.
  void Load() {
    engine.InitProfiles(true, false);
    PointAtEmptyVariant();
  }

  void PointAtEmptyVariant() {
    if (TSouborProfilu* soubor = engine.Profiles().GetSouborProfilu())
      soubor->EmptyVariantFileName = dir.File("emptyvar.rtf").c_str();
  }

  // The version the system file holds now.
  std::string StoredVersion() {
    TKXReporter reader;
    reader.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    reader.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    reader.InitProfiles(true, false);
    return reader.GetVerze().ToString();
  }

  // Makes the system variant file unwritable: a folder takes its name.
  void BlockSystemVariantFile() {
    std::filesystem::remove(dir.File("sysvar.rtf"));
    std::filesystem::create_directory(dir.File("sysvar.rtf"));
  }

  TempDir dir;
  TKXReporter engine;
};
