#include "program/modules/IdentificationParcelMap.h"

#include "core/errors/KXException.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/forms/ParcelMapHook.h"
#include "appraisal/identification/location/ParcelMapServices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

class TIdentificationParcelMap final : public TParcelMapService {
 public:
  bool ShowParcelMap(QWidget*, TKXReview& appraisal, const ParcelMapIds& parcels, AnsiString& error) override {
    try {
      // The page's map is the one on which deed parcels may be moved in or out of the unit.
      ParcelMapServices().ShowParcelMap(appraisal.GetRootData(), {parcels.used, parcels.other, parcels.access},
                                        true);
      return true;
    } catch (const EKXException& failure) {
      // A failure that names no cause still says what failed, rather than show an empty box.
      error = failure.Message().empty() ? AnsiString("Katastrální mapu se nepodařilo zobrazit."_cp) : failure.Message();
      return false;
    }
  }
};

}  // namespace

void InstallIdentificationParcelMap() {
  static TIdentificationParcelMap map;
  InstallParcelMapService(&map);
}
