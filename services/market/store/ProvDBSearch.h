#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <variant>
#include <vector>

class TKXDataObject;

// Which criteria of a database search ("DC_DPN_SEARCH") are used: the search window's ticks.
struct DpnSearchChoice {
  bool type = false;          // "Typ nemovitosti"
  bool region = false;        // "Region"
  bool district = false;      // "Okres"
  bool municipality = false;  // "Obec"
  bool cadastralArea = false; // "KU"
  bool construction = false;  // "Konstrukce"
  bool kind = false;          // "Druh nemovitosti"
  bool count = false;         // "Pocet"
  bool state = false;         // "Stav" (never while it is -1)
  bool street = false;        // "Ulice"
  bool connections = false;   // "Pripojky"
  bool usableArea = false;    // "UPlocha"
  bool builtArea = false;     // "ZPlocha"
  bool plotArea = false;      // "PPlocha"
  // How far an area may lie from the criterion's, in per cent either way.
  double tolerance = 25;
};

// The ticks a new search starts with: the type and the place, each when it is filled.
DpnSearchChoice DefaultSearchChoice(const TKXDataObject& criteria);

// A query of the store: the SQL's conditions joined by AND, and the values bound to its
// parameters in order.
struct DpnSearchQuery {
  using Value = std::variant<std::int64_t, double, AnsiString>;
  AnsiString where;
  std::vector<Value> values;
};

// The conditions of the ticked criteria; an empty condition finds every card.
DpnSearchQuery BuildSearchQuery(const TKXDataObject& criteria, const DpnSearchChoice& choice);
