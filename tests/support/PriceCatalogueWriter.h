#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes small price-catalogue files of the RTS and ÚRS formats for the tests, the fuzzing
// seeds and the benchmarks: the published catalogues are not part of the program. Texts are
// given in code page 1250.

struct SyntheticRtsObject {
  std::uint8_t level = 0;
  std::string name;
  std::string jkso;
  std::array<std::uint32_t, 10> prices{};
  std::uint16_t unit = 0;
  std::uint16_t shareTable = 255;
  std::uint16_t nameGroup = 0;
};

struct SyntheticRtsFile {
  std::uint16_t version = 1;
  std::string title = "Katalog";
  std::vector<SyntheticRtsObject> objects;
  // 590 shares each, element by element, price columns 0 to 9 within an element.
  std::vector<std::array<std::uint16_t, 590>> shareTables;
  // Nine per group.
  std::vector<std::string> columnNames;
};

// A share table with one share for every element in one column, zeros elsewhere.
std::array<std::uint16_t, 590> RtsShareTable(std::uint8_t column, std::uint16_t share);
std::string WriteRtsFile(const SyntheticRtsFile& file);
// Where the name block of the written file ends: the field that the file stores at offset
// 24 + 2 + 2 + title + 2 + 4.
std::size_t RtsNamesEndOffset(const SyntheticRtsFile& file);

struct SyntheticUrsObject {
  std::string code = "K";
  std::uint16_t jkso1 = 801;
  std::uint8_t jkso2 = 30;
  std::uint8_t jkso3 = 1;
  std::uint32_t jkso4 = 0;
  std::string name;
  std::string description;
  std::uint32_t zrn = 0;
  std::array<std::uint32_t, 4> hsvPsvMonHzs{};
  std::array<std::uint8_t, 6> measures{};
  std::array<std::uint32_t, 6> quantities{};
  std::array<std::uint32_t, 59> prices{};
};

struct SyntheticUrsFile {
  std::uint16_t version = 1;
  std::string title = "Katalog";
  std::vector<SyntheticUrsObject> objects;
  std::vector<std::string> units;
};

std::string WriteUrsFile(const SyntheticUrsFile& file);
// The offsets of the written file's fields that a damaged file changes.
struct UrsFileLayout {
  std::size_t itemCount;
  std::size_t directoryOffset;
  std::size_t unitCount;
  std::vector<std::size_t> dataOffsetFields;
  std::vector<std::size_t> data;
};
UrsFileLayout UrsLayout(const SyntheticUrsFile& file);

// Puts a little-endian value into bytes at an offset.
void PatchDword(std::string& bytes, std::size_t offset, std::uint32_t value);
void PatchWord(std::string& bytes, std::size_t offset, std::uint16_t value);
