#include "TestStartup.h"

#include "core/KXDataClass.h"
#include "core/KXRegistration.h"
#include "identification/TitleDeedClasses.h"

namespace {

// The appraisal document's person record, which the owner records hold; the document library
// that registers it in the program is not linked here.
DataItem personItems[] = {
    {"ICO", dtString, nullptr, 0, 0, 1, nullptr},
    {"Titul pred", dtString, nullptr, 0, 0, 1, nullptr},
    {"Jmeno", dtString, nullptr, 0, 0, 1, nullptr},
    {"Prijmeni", dtString, nullptr, 0, 0, 1, nullptr},
    {"Titul za", dtString, nullptr, 0, 0, 1, nullptr},
    {"Spolecnost", dtString, nullptr, 0, 0, 1, nullptr},
    {"Ulice", dtString, nullptr, 0, 0, 1, nullptr},
    {"CP", dtString, nullptr, 0, 0, 1, nullptr},
    {"CO", dtString, nullptr, 0, 0, 1, nullptr},
    {"PSC", dtString, nullptr, 0, 0, 1, nullptr},
    {"Mesto", dtString, nullptr, 0, 0, 1, nullptr},
    {"Stat", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

TKXDataClass personClass;

}  // namespace

void TestStartup() {
  RegisterCoreClasses();
  personClass.Declare("DC_ADRESA", 0, personItems, 0, nullptr, nullptr, true);
  RegisterIdentificationClasses();
}
