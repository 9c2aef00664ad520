/*
 * Finds the limits of an energy class by position in a fixed table. The rows carry no category of
 * their own, so their order is the key: index 0 is category 1.
 */
#include "appraisal/document/common/EnergyClassLimits.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Each message repeats its limit as text, so a changed number has to be changed in the message
// beside it too. A row inserted or moved shifts the category of those after it.
constexpr EnergyClassLimit kEnergyClassLimits[] = {
    {240, "Celková dodaná energie pro třídu A nesmí přesáhnout 240 kWh/(m2*rok)"_cp, 120,
     "Primární energie z neobnovitelných zdrojů pro třídu A nesmí přesáhnout 120 kWh/(m2*rok)"_cp},
    {480, "Celková dodaná energie pro třídu B nesmí přesáhnout 480 kWh/(m2*rok)"_cp, 240,
     "Primární energie z neobnovitelných zdrojů pro třídu B nesmí přesáhnout 240 kWh/(m2*rok)"_cp},
    {720, "Celková dodaná energie pro třídu C nesmí přesáhnout 720 kWh/(m2*rok)"_cp, 360,
     "Primární energie z neobnovitelných zdrojů pro třídu C nesmí přesáhnout 360 kWh/(m2*rok)"_cp},
    {1540, "Celková dodaná energie pro třídu D nesmí přesáhnout 1540 kWh/(m2*rok)"_cp, 720,
     "Primární energie z neobnovitelných zdrojů pro třídu D nesmí přesáhnout 720 kWh/(m2*rok)"_cp},
    {1920, "Celková dodaná energie pro třídu E nesmí přesáhnout 1920 kWh/(m2*rok)"_cp, 960,
     "Primární energie z neobnovitelných zdrojů pro třídu E nesmí přesáhnout 960 kWh/(m2*rok)"_cp},
    {2400, "Celková dodaná energie pro třídu F nesmí přesáhnout 2400 kWh/(m2*rok)"_cp, 1200,
     "Primární energie z neobnovitelných zdrojů pro třídu F nesmí přesáhnout 1200 kWh/(m2*rok)"_cp},
    {4800, "Celková dodaná energie pro třídu G nesmí přesáhnout 4800 kWh/(m2*rok)"_cp, 2400,
     "Primární energie z neobnovitelných zdrojů pro třídu G nesmí přesáhnout 2400 kWh/(m2*rok)"_cp},
};

}  // namespace

const EnergyClassLimit* EnergyClassLimitOf(std::int32_t category) {
  // Category 3 reads index 2, with the limits 720 and 360. The range is checked before the
  // subtraction, so 0 can't become index -1. The pointer leads into the static table: it stays
  // valid and is not the caller's to free.
  return category >= 1 && category <= 7 ? &kEnergyClassLimits[category - 1] : nullptr;
}
