#pragma once

// A stand-in for the registry's public viewing application: it hands out a title-deed record
// built from texts, or fails, and logs what it was asked.

#include "services/cadastre/viewer/CadastreViewer.h"
#include "platform/rtl/files/Stream.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace viewertest {

// One unit row: its number, its share and its part of town.
struct UnitRow {
  std::string number;
  std::string share;
  std::int32_t townPart = 0;
};

// One building row with the parcel texts it stands on.
struct BuildingRow {
  std::string text;
  std::vector<std::string> parcels;
};

// The texts of a title deed as the viewer shows them.
struct DeedTexts {
  std::vector<std::string> parcels;
  std::vector<std::string> owners;
  std::vector<BuildingRow> buildings;
  std::vector<UnitRow> units;
  std::vector<std::string> rights;
};

// One map the viewer hands out.
struct MapAnswer {
  std::string bytes;
  std::string fileName;
};

// A record whose lists point into the texts it keeps; each list ends with a null entry.
class DeedRecord {
 public:
  explicit DeedRecord(const DeedTexts& texts) : texts_(texts) {
    for (std::string& text : texts_.parcels) parcelRows_.push_back(Parcel(text));
    for (std::string& text : texts_.owners) owners_.push_back(TVlastnikItem{text.data(), nullptr, nullptr, nullptr, 0});
    for (BuildingRow& row : texts_.buildings) {
      auto& parcels = buildingParcels_.emplace_back();
      for (std::string& text : row.parcels) parcels.push_back(Parcel(text));
      parcels.push_back(nullptr);
      buildings_.push_back(TLVStavbaItem{row.text.data(), parcels.data()});
    }
    for (UnitRow& row : texts_.units)
      units_.push_back(TLVJednotkaItem{row.number.data(), row.share.data(), nullptr, nullptr, 0, 0, row.townPart});
    for (std::string& text : texts_.rights) rights_.push_back(TLVPravoStavbyItem{text.data()});
    record_.Pozemky = Pointers(parcelRows_, parcelList_);
    record_.Vlastnici = Pointers(owners_, ownerList_);
    record_.Stavby = Pointers(buildings_, buildingList_);
    record_.Jednotky = Pointers(units_, unitList_);
    record_.PravaStavby = Pointers(rights_, rightList_);
  }
  DeedRecord(const DeedRecord&) = delete;
  DeedRecord& operator=(const DeedRecord&) = delete;

  TLVItemResult* Record() { return &record_; }

 private:
  TPozemekItem* Parcel(std::string& text) {
    auto& parcel = parcels_.emplace_back(std::make_unique<TPozemekItem>());
    parcel->ParcelniCislo = text.data();
    return parcel.get();
  }
  template <class Row>
  static Row** Pointers(std::deque<Row>& rows, std::vector<Row*>& list) {
    for (Row& row : rows) list.push_back(&row);
    list.push_back(nullptr);
    return list.data();
  }
  static TPozemekItem** Pointers(std::vector<TPozemekItem*>& rows, std::vector<TPozemekItem*>& list) {
    list = rows;
    list.push_back(nullptr);
    return list.data();
  }

  DeedTexts texts_;
  std::deque<std::unique_ptr<TPozemekItem>> parcels_;
  std::vector<TPozemekItem*> parcelRows_, parcelList_;
  std::deque<std::vector<TPozemekItem*>> buildingParcels_;
  std::deque<TVlastnikItem> owners_;
  std::deque<TLVStavbaItem> buildings_;
  std::deque<TLVJednotkaItem> units_;
  std::deque<TLVPravoStavbyItem> rights_;
  std::vector<TVlastnikItem*> ownerList_;
  std::vector<TLVStavbaItem*> buildingList_;
  std::vector<TLVJednotkaItem*> unitList_;
  std::vector<TLVPravoStavbyItem*> rightList_;
  TLVItemResult record_{};
};

class FakeViewer : public TCadastreViewer {
 public:
  FakeViewer() : previous_(InstallCadastreViewer(this)) {}
  ~FakeViewer() override { InstallCadastreViewer(previous_); }

  // The deed handed out; without one the load succeeds with no record (a deed number 0).
  std::unique_ptr<DeedRecord> deed;
  int resolveResult = 0;
  std::deque<MapAnswer> maps;
  std::vector<std::string> calls;
  int freed = 0;

  int ResolveLV(TLVItemResult*& result, std::uint32_t areaCode, std::uint32_t deedNumber,
                const TViewerLogin& login) override {
    calls.push_back("resolve " + std::to_string(areaCode) + " " + std::to_string(deedNumber) + " login " +
                    std::to_string(login.type) + " " + login.user);
    result = resolveResult == 0 && deed ? deed->Record() : nullptr;
    return resolveResult;
  }
  void FreeLV(TLVItemResult*) override { ++freed; }
  int GetMapaKN(TMemoryStream& stream, AnsiString& fileName, const AnsiString& deedId, const AnsiString& parcelId,
                bool orthophoto, bool wholeDeed, const TViewerLogin&) override {
    calls.push_back("map deed '" + deedId + "' parcel '" + parcelId + "'" + (orthophoto ? " ortho" : "") +
                    (wholeDeed ? " whole" : ""));
    if (maps.empty()) return 0;
    const MapAnswer answer = maps.front();
    maps.pop_front();
    stream.Clear();
    stream.Write(answer.bytes.data(), answer.bytes.size());
    fileName = answer.fileName;
    return 0;
  }

 private:
  TCadastreViewer* previous_;
};

}  // namespace viewertest
