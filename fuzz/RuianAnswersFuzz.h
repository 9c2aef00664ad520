#pragma once

#include "FuzzInput.h"
#include "core/numbers/KrovakTransform.h"
#include "services/maps/RuianAnswers.h"

#include <string>

// What the readers of the parcel service's answers promise of every parcel they give: a
// definition point inside S-JTSK or none, an address code or -1, texts of bounded length.
inline void CheckRuianParcel(const TParcelaInfo& info) {
  if (info.id <= 0) Broken("a parcel without identifier");
  if ((info.JTSKX == 0) != (info.JTSKY == 0)) Broken("half a definition point");
  if (info.JTSKX != 0 && !InsideJtsk(info.JTSKY * 0.01, info.JTSKX * 0.01)) Broken("a point outside S-JTSK");
  if (info.KodAdresnihoMista == 0 || info.KodAdresnihoMista < -1) Broken("an address code that is no code");
  if (info.Ulice.size() > 255 || info.CO.size() > 255 || info.PSC.size() > 255) Broken("an unbounded text");
}
