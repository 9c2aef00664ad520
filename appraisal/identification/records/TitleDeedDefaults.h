#pragma once

#include <cstdint>

class TKXDataObject;

// Initial values of new title-deed records and the conversion of records stored by older
// versions of their classes.
namespace titledeed {

// The cadastral area a new identification and a new deed start in (Praha-Běchovice) until the
// user or an import chooses the place.
inline constexpr std::uint32_t kPlaceholderCadastralArea = 601527;

void InitListyVlastnictvi(TKXDataObject* object);
void InitLv(TKXDataObject* object);
void InitLvVlastnik(TKXDataObject* object);
void InitLvStavba(TKXDataObject* object);
void InitLvPozemek(TKXDataObject* object);
void InitLvJednotka(TKXDataObject* object);
void InitLvPravoStavby(TKXDataObject* object);
void InitLvNeregistrovana(TKXDataObject* object);
void InitLvJinaPrava(TKXDataObject* object);
void InitLvNabyvaciTitul(TKXDataObject* object);

// Version 0 held the unit's shares as 32-bit numbers.
bool ConvertLvJednotka(TKXDataObject* stored, TKXDataObject* object);
// Version 0 held the shares as 32-bit numbers; versions 0 and 1 had no listed ownership kind.
bool ConvertLvVlastnik(TKXDataObject* stored, TKXDataObject* object);

}  // namespace titledeed
