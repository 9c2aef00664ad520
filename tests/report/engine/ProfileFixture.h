#pragma once

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/ReporterProfiles.h"
#include "report/engine/profiles/SouborProfilu.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

// The bytes of a profile file, put together field by field as the format lays them out.
class FileBytes {
 public:
  FileBytes& Int(std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes_ += char((std::uint32_t(value) >> (8 * i)) & 0xFF);
    return *this;
  }
  FileBytes& Byte(std::uint8_t value) {
    bytes_ += char(value);
    return *this;
  }
  FileBytes& Text(std::string_view text) {
    Int(std::int32_t(text.size()));
    bytes_ += text;
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The texts of the system variants and the system files that hold them: two templates, three
// variants and two profiles, with the records in the lists' order.
struct SystemSample {
  static constexpr const char* kRtfKratka = "{\\rtf1 kr\\'e1tk\\'fd \\'favod}";
  static constexpr const char* kRtfNemovitost = "{\\rtf1 nemovitost}";
  static constexpr const char* kRtfUvod = "{\\rtf1 podrobn\\'fd \\'favod}";

  static std::string Variants() { return std::string(kRtfKratka) + kRtfNemovitost + kRtfUvod; }

  static std::string Profiles() {
    const std::int32_t a = std::int32_t(std::string_view(kRtfKratka).size());
    const std::int32_t b = std::int32_t(std::string_view(kRtfNemovitost).size());
    const std::int32_t c = std::int32_t(std::string_view(kRtfUvod).size());
    FileBytes file;
    file.Int(0x1000002).Text("3.2.1 beta.45").Byte(0).Int(2).Int(3).Int(2);
    file.Text("Nemovitost").Text("Úvod"_cp);
    file.Text("Krátká"_cp).Text("Úvod"_cp).Int(1).Int(0).Int(0).Int(a);
    file.Text("Podrobná"_cp).Text("Nemovitost").Int(2).Int(1).Int(a).Int(b);
    file.Text("Podrobná"_cp).Text("Úvod"_cp).Int(4).Int(0).Int(a + b).Int(c);
    file.Int(7).Text("Banka").Text("Nemovitost").Text("Podrobná"_cp).Text("Úvod"_cp).Text("Krátká"_cp);
    file.Int(3).Text("Standard").Text("Nemovitost").Text("").Text("Úvod"_cp).Text("Podrobná"_cp);
    return file.Bytes();
  }
};

// An engine whose four profile files lie in a fresh folder, with "emptyvar.rtf" beside them.
class ProfilesOnDisk : public ::testing::Test {
 protected:
  static constexpr const char* kEmptyRtf = "{\\rtf1\\ansi\\ansicpg1250 }";

  ProfilesOnDisk() {
    engine.ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.VariantFileName = dir.File("sysvar.rtf").c_str();
    engine.UserProfileFileName = dir.File("userprof.dat").c_str();
    engine.UserVariantFileName = dir.File("uservar.rtf").c_str();
    dir.Write("emptyvar.rtf", kEmptyRtf);
  }

  void WriteSystemSample() {
    dir.Write("sysprof.dat", SystemSample::Profiles());
    dir.Write("sysvar.rtf", SystemSample::Variants());
  }

  // Loads and points the new object at the folder's "emptyvar.rtf".
  TSouborProfilu& Load(bool systemOnly = true, bool lazy = false) {
    engine.InitProfiles(systemOnly, lazy);
    TSouborProfilu& soubor = *engine.GetSouborProfilu();
    soubor.EmptyVariantFileName = dir.File("emptyvar.rtf").c_str();
    return soubor;
  }

  std::string Lookup(const char* name) {
    const auto text = engine.dejRtfVarianty(name);
    return text ? text->Bytes() : "<none>";
  }

  TempDir dir;
  TKXReporterProfiles engine;
};

// The message of the EKXException that the call raises.
template <class Call>
std::string RaisedMessage(Call call) {
  try {
    call();
  } catch (const EKXException& e) {
    return e.Message();
  }
  ADD_FAILURE() << "no EKXException";
  return {};
}
