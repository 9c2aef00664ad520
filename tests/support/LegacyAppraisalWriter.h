#pragma once

// A writer of appraisal files of the older program generation, which no longer exist anywhere:
// the tests' fixtures, the fuzzing seeds and the benchmark's input are made with it. It writes
// exactly the forms the converter reads: records with their items, arrays, lists of records,
// bundles, the older forms of valued objects and methods, and the HB group's title-deed block.
// Texts are taken as the bytes to write (code page 1250).

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace legacywriter {

// Little-endian values and length-prefixed texts.
class Bytes {
 public:
  template <class T>
  Bytes& Number(T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    data_.append(raw, sizeof(T));
    return *this;
  }
  Bytes& Text(std::string_view text) {
    Number(std::uint32_t(text.size()));
    data_.append(text);
    return *this;
  }
  Bytes& Raw(std::string_view bytes) {
    data_.append(bytes);
    return *this;
  }
  const std::string& Data() const { return data_; }

 private:
  std::string data_;
};

// The rich-text storage's stream form: its tag, the RTF byte count and the RTF.
inline std::string RichTextForm(std::string_view rtf) {
  return Bytes().Raw("WPRT").Number(std::uint32_t(rtf.size())).Raw(rtf).Data();
}

// One old record: class name, version, item count, then the items.
class Record {
 public:
  explicit Record(std::string className, std::uint16_t version = 0)
      : className_(std::move(className)), version_(version) {}

  // An item of any type whose value form the caller wrote.
  Record& Item(std::string_view label, std::uint8_t type, std::string_view value) {
    items_.Text(label).Number(type).Number(std::uint8_t(0)).Raw(value);
    ++count_;
    return *this;
  }
  Record& Bool(std::string_view label, bool value) {
    return Item(label, 1, Bytes().Number(std::uint8_t(value)).Data());
  }
  Record& Byte(std::string_view label, std::uint8_t value) { return Item(label, 2, Bytes().Number(value).Data()); }
  Record& Word(std::string_view label, std::uint16_t value) { return Item(label, 3, Bytes().Number(value).Data()); }
  Record& Dword(std::string_view label, std::uint32_t value) { return Item(label, 4, Bytes().Number(value).Data()); }
  Record& Int8(std::string_view label, std::int8_t value) { return Item(label, 5, Bytes().Number(value).Data()); }
  Record& Int16(std::string_view label, std::int16_t value) { return Item(label, 6, Bytes().Number(value).Data()); }
  Record& Int32(std::string_view label, std::int32_t value) { return Item(label, 7, Bytes().Number(value).Data()); }
  Record& Double(std::string_view label, double value) { return Item(label, 8, Bytes().Number(value).Data()); }
  Record& String(std::string_view label, std::string_view text) { return Item(label, 9, Bytes().Text(text).Data()); }
  Record& RichText(std::string_view label, std::string_view rtf) { return Item(label, 11, RichTextForm(rtf)); }
  Record& Int64(std::string_view label, std::int64_t value) { return Item(label, 29, Bytes().Number(value).Data()); }
  Record& Qword(std::string_view label, std::uint64_t value) { return Item(label, 30, Bytes().Number(value).Data()); }
  Record& Sub(std::string_view label, const Record& record) { return Item(label, 22, record.Written()); }
  // An array of 32-bit elements of the type (4 or 7).
  Record& Array(std::string_view label, std::uint8_t elementType, const std::vector<std::uint32_t>& values) {
    Bytes form;
    form.Number(elementType).Number(std::uint32_t(values.size()));
    for (std::uint32_t value : values) form.Number(value);
    return Item(label, 19, form.Data());
  }
  // An array of bytes (element type 2).
  Record& ByteArray(std::string_view label, const std::vector<std::uint8_t>& values) {
    Bytes form;
    form.Number(std::uint8_t(2)).Number(std::uint32_t(values.size()));
    for (std::uint8_t value : values) form.Number(value);
    return Item(label, 19, form.Data());
  }
  // A list of records, each stored as "TKXDataClassObject"; a non-zero flag ends the form.
  Record& List(std::string_view label, const std::vector<Record>& elements, std::uint16_t flag = 0) {
    Bytes form;
    form.Number(flag);
    if (flag == 0) {
      form.Number(std::uint16_t(elements.size()));
      for (const Record& element : elements) form.Text("TKXDataClassObject").Raw(element.Written());
    }
    return Item(label, 21, form.Data());
  }
  // A bundle of elements (class name, stored form); see Bundle below.
  Record& Bundle(std::string_view label, std::string_view bundleForm) { return Item(label, 26, bundleForm); }
  // A single object: its class name and its stored form.
  Record& Single(std::string_view label, std::string_view className, std::string_view form) {
    return Item(label, 24, Bytes().Text(className).Raw(form).Data());
  }

  std::string Written() const {
    return Bytes().Text(className_).Number(version_).Number(count_).Raw(items_.Data()).Data();
  }

 private:
  std::string className_;
  std::uint16_t version_;
  std::uint32_t count_ = 0;
  Bytes items_;
};

// A bundle: flag, count, then each element's class name and stored form.
inline std::string BundleForm(const std::vector<std::pair<std::string, std::string>>& elements,
                              std::uint16_t flag = 0) {
  Bytes form;
  form.Number(flag);
  if (flag != 0) return form.Data();
  form.Number(std::uint16_t(elements.size()));
  for (const auto& [className, stored] : elements) form.Text(className).Raw(stored);
  return form.Data();
}

// A method in its older form; the bool stands before the descriptor code (version 2, and 1
// outside REV_BAWAG) or after it (version 1 of REV_BAWAG), and not at all in version 0.
inline std::string MethodForm(std::uint8_t version, std::string_view descriptor, std::string_view variant,
                              const Record& data, bool boolAfterCode = false) {
  Bytes form;
  form.Number(version);
  if (version >= 1 && !boolAfterCode) form.Number(std::uint8_t(1));
  form.Text(descriptor);
  if (boolAfterCode) form.Number(std::uint8_t(1));
  form.Text(variant).Raw(data.Written());
  return form.Data();
}

// A valued object in its older form; the HB group's objects carry their methods' bundle after
// the record.
inline std::string ObjectForm(const Record& data, std::string_view methodsBundle = {}, std::uint8_t version = 0) {
  return Bytes().Number(version).Number(std::uint8_t(1)).Raw(data.Written()).Raw(methodsBundle).Data();
}

// The HB group's title-deed block.
inline std::string DeedBlock(const std::vector<Record>& deeds, std::uint16_t flag = 0) {
  Bytes form;
  form.Number(std::uint32_t(0)).Number(flag);
  if (flag != 0) return form.Data();
  form.Number(std::uint16_t(deeds.size()));
  for (const Record& deed : deeds) form.Text("TKXDataClassObject").Number(std::uint8_t(0)).Raw(deed.Written());
  return form.Data();
}

// The whole file: the format version byte 0, the methodology code, the root and static records
// and, for the HB group, the title-deed block.
inline std::string LegacyFile(std::string_view code, const Record& root, const Record& staticData,
                              std::string_view deedBlock = {}) {
  return Bytes().Number(std::uint8_t(0)).Text(code).Raw(root.Written()).Raw(staticData.Written()).Raw(deedBlock).Data();
}

// What a sample file of a set of older methodologies needs: the section of its buildings, their
// method's descriptor and variant, and the sub-record of their additional data.
struct SampleSet {
  const char* code;
  const char* section;
  const char* descriptor;
  const char* variant;
  const char* additionalLabel;
  const char* additionalClass;
};

// One methodology of each set, by the set's tag order: SP, HB, MB, BH, CK, RF, BW, GV. The HB
// group's files carry the title-deed block; REV_BAWAG's methods of version 1 the bool after
// the descriptor code.
inline const SampleSet kSampleSets[] = {
    {"REV_SPORITELNA", "ObjektySporitelna", "SporitelnaOb", "Budova", "AdditionalHS", "DC_ADDITIONAL"},
    {"REV_CSOB", "ObjektyHB", "HBOb", "Hala HSK", "AdditionalHB", "DC_HB_ADDITIONAL"},
    {"REV_ZEVID", "ObjektyZEvid", "ZEvidOb", "Budova", "AdditionalHS", "DC_ADDITIONAL"},
    {"REV_BRANDHOF", "ObjektyBrandhof", "BrandhofOb", "Budova HSK", "AdditionalHS", "DC_ADDITIONAL"},
    {"REV_CKOM", "ObjektyCKOM", "CKOMOb", "Věcná hodnota dle THU"_cp, "AdditionalHS", "DC_ADDITIONAL"},
    {"REV_RAIFFEISEN", "ObjektyRaiffeisen", "RaiffeisenObjekty", "Vecna RB", "AdditionalHS", "DC_ADDITIONAL"},
    {"REV_BAWAG", "ObjektyBawag", "BawagOb", "Vecna BAWAG", "AdditionalHS", "DC_ADDITIONAL"},
    {"REV_OBECNA_METODIKA", "ObjektyObecnaMetodika", "ObecnaMetodikaObTHU", "Vecna THU", nullptr, nullptr},
};

// A file of the set with the title page's and findings' items, a title deed and the buildings,
// each with its cost record of that many further items (which the maps do not name).
inline std::string SampleLegacyFile(const SampleSet& set, int buildings = 2, int itemsPerBuilding = 4) {
  const bool hbGroup = std::string_view(set.code) == "REV_CSOB";
  const bool bawag = std::string_view(set.code) == "REV_BAWAG";
  std::vector<std::pair<std::string, std::string>> objects;
  for (int b = 0; b < buildings; ++b) {
    Record cost("DC_BUDOVA_A_HALA");
    if (set.additionalLabel)
      cost.Sub(set.additionalLabel,
               Record(set.additionalClass).Dword("Dispozice jednotek", 7).Double("OP celkem", 640.0));
    cost.Double("Rozestavenost", 100.0).Double("Jedn_cena", 5100.0 + b).Word("Pocet stani", 2);
    for (int i = 0; i < itemsPerBuilding; ++i) cost.Double("Polozka " + std::to_string(i), i * 1.5);
    const std::string methods =
        BundleForm({{"TKXMethod", MethodForm(bawag ? 1 : 2, set.descriptor, set.variant, cost, bawag)}});
    Record object("DC_OBJECT");
    object.String("Name", "Budova " + std::to_string(b + 1)).String("Section id", set.section).Bool("Is used", true);
    if (!hbGroup) object.Bundle("Methods", methods);
    objects.emplace_back("TKXObject", ObjectForm(object, hbGroup ? methods : std::string()));
  }
  const Record deed = Record(hbGroup ? "DC_PART" : "DC_LV").Byte("Region", 3).String("Nazev", "Jihlava");
  Record root(hbGroup ? "DC_HB_ODHAD" : "DC_REVIEW_DATA");
  root.Dword("Metodika", 1033)
      .String("Cislo odhadu", "12/2009")
      .String("Datum vyhotovení"_cp, "3.4.2009")
      .Word("Typ nemovitosti", 11)
      .RichText("Situace 1", "{\\rtf1\\ansi Dum u lesa}")
      .ByteArray("Rizika misto", {1, 2, 3})
      .Bundle("Objects", BundleForm(objects));
  if (!hbGroup) root.List("Listy vlastnictvi", {deed});
  return LegacyFile(set.code, root, Record("DC_STATIC_DATA"), hbGroup ? DeedBlock({deed, deed}) : std::string());
}

// An appraisal of the HB group as an appraiser's older program wrote it: a ČSOB appraisal of a
// house whose two title deeds hold owners, parcels and the house, one building object under
// its cost method, the findings, the land's connections and the yield valuation. The trials
// open it from the menus (tools/legacyfixture writes it) and the tests read it as they do.
inline std::string HbAppraisalFile() {
  const Record additional = Record("DC_HB_ADDITIONAL")
                                .Byte("Stav stavby", 3)
                                .Dword("Druh rekonstrukce", 1)
                                .Dword("Rekonstrukce stavby", 5)
                                .Word("Rekonstrukce stavby rok", 2005)
                                .Word("Počet NP podlaží"_cp, 2)
                                .Double("OP celkem", 640.0);
  const Record cost = Record("DC_BUDOVA_A_HALA").Sub("AdditionalHB", additional).Double("Jedn_cena", 5200.0);
  const std::string methods = BundleForm({{"TKXMethod", MethodForm(2, "HBOb", "Hala HSK", cost)}});
  const std::string house =
      ObjectForm(Record("DC_OBJECT").String("Name", "Rodinný dům č. p. 1234"_cp).String("Section id", "ObjektyHB"),
                 methods);
  const Record findings = Record("DC_HB_NALEZ")
                              .Byte("DostupnostPesky", 3)
                              .Byte("DostupnostAutem", 3)
                              .Dword("Poloha v obci kód"_cp, 9)
                              .Byte("Okolí nemovitosti kód"_cp, 1)
                              .String("RPZ", "3");
  const Record land = Record("DC_HB_OCENENI_POZEMEK")
                          .Bool("Elektřina"_cp, true)
                          .Bool("Vodovod vlastní"_cp, true)
                          .Bool("Kabel BS", true);
  const Record yield = Record("DC_HB_VYNOS").Double("Hrubý výnos"_cp, 360000.0);
  const Record root = Record("DC_HB_ODHAD")
                          .Dword("Metodika", 1026)
                          .Word("Typ nemovitosti", 11)
                          .String("Číslo odhadu"_cp, "27/2009"_cp)
                          .String("Datum vyhotovení"_cp, "3.4.2009")
                          .Byte("Multi LV", 1)
                          .Dword("Object UID", 3)
                          .Sub("Místopis a rizika"_cp, findings)
                          .Sub("Ocenění pozemku"_cp, land)
                          .Bool("Is Výnosová metoda"_cp, true)
                          .Sub("Výnosová metoda"_cp, yield)
                          .Bundle("Objects", BundleForm({{"TKXObject", house}}));
  const auto parcel = [](std::uint32_t index, const char* stem, const char* subdivision, std::uint32_t numbering,
                         const char* kind, std::uint32_t area) {
    return Record("DC_LV_POZEMEK")
        .Dword("Index", index)
        .String("PCKmen", stem)
        .String("PCPoddeleni", subdivision)
        .Dword("CislovaniCode", numbering)
        .String("DruhPozemku", kind)
        .Dword("Vymera", area)
        .Bool("IsUsed", true);
  };
  const Record owner = Record("DC_LV_VLASTNIK")
                           .Dword("Index", 1)
                           .String("Nazev", "Novák Jan"_cp)
                           .String("Adresa", "Lesní 12, 586 01 Jihlava"_cp)
                           .Qword("Podil 1", 1)
                           .Qword("Podil 2", 1)
                           .Bool("IsUsed", true);
  const Record building = Record("DC_LV_STAVBA")
                              .Dword("Index", 1)
                              .Dword("IdxParcela", 1)
                              .String("TypStavby", "budova s číslem popisným"_cp)
                              .String("CP", "1234")
                              .String("CPAll", "1234")
                              .String("ZpusobVyuziti", "rodinný dům"_cp)
                              .Bool("IsUsed", true);
  const auto deed = [&owner](const char* number, const std::vector<Record>& parcels,
                             const std::vector<Record>& buildings) {
    return Record("DC_PART")
        .String("Název"_cp, number)
        .Byte("Region", 63)
        .Byte("Okres", 2)
        .Dword("Obec", 586846)
        .Dword("KU", 659461)
        .String("Kraj TXT", "Kraj Vysočina"_cp)
        .String("Okres TXT", "Jihlava")
        .String("Obec TXT", "Jihlava")
        .String("KU TXT", "Jihlava")
        .List("Vlastnici", {owner})
        .List("Stavby", buildings)
        .List("Pozemky", parcels);
  };
  const std::string deeds =
      DeedBlock({deed("1520", {parcel(1, "45", "", 0, "zastavěná plocha a nádvoří"_cp, 180),
                               parcel(2, "123", "2", 1, "zahrada", 812)},
                      {building}),
                 deed("1638", {parcel(3, "124", "", 1, "orná půda"_cp, 1450)}, {})});
  return LegacyFile("REV_CSOB", root, Record("DC_STATIC"), deeds);
}

}  // namespace legacywriter
