#pragma once

// Stand-ins for the market-data services' records, which a higher library declares. Each
// class lays out its own items, so each has its own table.

#include "core/data/KXDataClass.h"

inline DataItem valuoStandInItems[] = {
    {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline DataItem cemapStandInItems[] = {
    {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline TKXDataClass standInValuo;
inline TKXDataClass standInCemap;
