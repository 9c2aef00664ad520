#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <QString>

#include <optional>
#include <vector>

class TipwJSON;

// The forest stands read from a forest management book shown on a forestry geoportal's map:
// one TEtaz per storey of a stand with its rows (tree species, and afforestation entries when
// asked for).

struct TEtazPorost {
  AnsiString PorostEtaz;
  AnsiString Drevina;
  AnsiString DrevinaNazev;
  int PlochaEtaze = 0;
  int Podil = 0;
  int Obmyti = 0;
  int Hlavicka1 = 0;
  int Hlavicka2 = 0;
  int Sloupec6 = 0;
};

struct TEtaz {
  AnsiString StandId;
  AnsiString Platnost;
  AnsiString PskText;
  int PlochaEtaze = 0;
  std::vector<TEtazPorost> Porosty;
  // The storey's own mark (StandId followed by the storey's label), which its rows carry as
  // PorostEtaz: a storey read a second time is known by it.
  AnsiString PorostEtaz;
};

// The paths of the two geoportals' maps.
inline constexpr char kNliMapPath[] = "/DsNli/Lho/";
inline constexpr char kUhulMapPath[] = "/mapy/mapylho.html";
QString NliMapAddress();
QString UhulMapAddress();

// The three page scripts: the stand group's text, the stand's labels with their values, and
// the storeys with their header, species and afforestation tables.
extern const char* const kStandGroupScript;
extern const char* const kStandLabelsScript;
extern const char* const kStoreysScript;

// What the three scripts gave; nothing for a script that failed.
struct TStandScriptResults {
  std::optional<QString> Group;
  std::optional<QString> Labels;
  std::optional<QString> Storeys;
};

// Appends the storeys of the results to `stands` (a storey already held, by its PorostEtaz, is
// skipped) and answers how many `stands` then holds. Every value is read afresh for each
// storey and each row, so that nothing of one carries into the next.
int AppendStands(std::vector<TEtaz>& stands, TipwJSON& json, const TStandScriptResults& results,
                 bool includeAfforestation);

// The start of the validity "d.m.yyyy-d.m.yyyy" as days since 30 December 1899; 0 when it
// names no calendar date.
double PlatnostOd(const AnsiString& platnost);

// The records for the caller: one item per storey with its rows, then a null slot.
TUHULItem** HandOverStands(const std::vector<TEtaz>& stands);
