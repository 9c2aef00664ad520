#include "appraisal/document/methodology/MethodologySelItems.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr SelItem Group(const char* caption) { return SelItem{kSelItemGroupStart, caption, nullptr, kSelItemNoImage}; }
constexpr SelItem GroupEnd() { return SelItem{kSelItemGroupEnd, nullptr, nullptr, kSelItemNoImage}; }
constexpr SelItem Bank(std::uint32_t code, const char* text) { return SelItem{code, text, nullptr, kSelItemNoImage}; }

constexpr SelItem kMethodologies[] = {
    Group("Skupina Horácké spořitelny"_cp),
    Bank(11, "Horácká spořitelna"_cp),
    Bank(12, "Stavební spořitelna Horácké spořitelny"_cp),
    Bank(13, "Erste bank"),
    Bank(14, "Waldviertler Sparkasse Bank AG"),
    GroupEnd(),
    Group("Skupina ČSOB"_cp),
    Bank(21, "ČSOB (Retail)"_cp),
    Bank(24, "ČSOB (Vztahové bankovnictví)"_cp),
    Bank(22, "ČSOB hypotéka"_cp),
    Bank(23, "ČSOB komerční nemovitosti"_cp),
    Bank(25, "ČSOB stavební spořitelna"_cp),
    GroupEnd(),
    Group("Skupina Raiffeisen bank"),
    Bank(31, "Raiffeisen bank"),
    Bank(32, "Raiffeisen stavební spořitelna"_cp),
    GroupEnd(),
    Group("Skupina Brandhof (nyní Moneta)"_cp),
    Bank(41, "Brandhof hypoteční banka"_cp),
    Bank(42, "Moneta stavební spořitelna (dříve BHSS)"_cp),
    GroupEnd(),
    Bank(51, "Max banka"),
    Bank(61, "zEvid"),
    Group("Skupina MONETA Money Bank"),
    Bank(71, "MONETA Money Bank"),
    Bank(42, "MONETA stavební spořitelna"_cp),
    GroupEnd(),
    Bank(1001, "Equa bank"),
    Bank(1011, "Partners Banka"),
    Bank(1021, "Oberbank AG"),
    Bank(1041, "Air Bank"),
    Bank(81, "Česká komora odhadců majetku"_cp),
    Bank(9001, "Uživatelsky definovaná"_cp),
    Bank(1051, "Banka Creditas"),
    Bank(1061, "Investown"),
    Bank(1071, "Artesa"),
    Bank(1081, "......."),
    Bank(9999, "Corvina-Ard (testovací režim)"_cp),
    SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

}  // namespace

const SelItem* MethodologySelItems() { return kMethodologies; }
