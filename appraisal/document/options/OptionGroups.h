#pragma once

#include "core/data/KXDataClass.h"

#include <cstdint>

class TKXDataClassObject;
class TKXDataObject;

// The program options: one record of DC_OPTIONS whose items are the fourteen groups, each a
// record of its own class. A fresh record of a class holds that group's defaults.
extern TKXDataClass DC_ADRESAR;
extern TKXDataClass DC_USER;
extern TKXDataClass DC_PROGRAM;
extern TKXDataClass DC_PAGE;
extern TKXDataClass DC_PRINT;
extern TKXDataClass DC_COUNT;
extern TKXDataClass DC_COLOR;
extern TKXDataClass DC_BANKA_OPTION;
extern TKXDataClass DC_METODIKA;
extern TKXDataClass DC_BANKY_OPTION;
extern TKXDataClass DC_ZD_FILTR_OPTIONS;
extern TKXDataClass DC_ZD_OPTIONS;
extern TKXDataClass DC_KOMUNIKACE;
extern TKXDataClass DC_DPN_SHARE;
extern TKXDataClass DC_DPN_OPTIONS;
extern TKXDataClass DC_BROWSER;
extern TKXDataClass DC_USER_MET;
extern TKXDataClass DC_OPTIONS;

// Declares and registers the eighteen classes in the order above; a further call does
// nothing. DC_ADRESA must be registered first (RegisterCommonDataClasses).
void RegisterOptionClasses();
// Gives the banks' settings a record for each registered bank that has none yet, in the order
// the banks state (the start-up's registration, or a bank a test registers later); no record
// of the banks' settings may exist yet.
void AddRegisteredBankOptions();

// The numbers by which every caller asks for a group; they are fixed (13 is unassigned).
enum OptionGroupNumber : std::uint8_t {
  ogOptions = 0,
  ogAdresar = 1,
  ogProgram = 2,
  ogPage = 3,
  ogPrint = 4,
  ogUser = 5,
  ogUser2 = 6,
  ogCount = 7,
  ogColor = 8,
  ogBanky = 9,
  ogKomunikace = 10,
  ogZnaleckyDenik = 11,
  ogDPN = 12,
  ogBrowser = 14,
  ogUserMetodiky = 15,
};

// The group's item name in DC_OPTIONS and its class; null for 0, 13 and above 15.
const char* OptionGroupItem(std::uint8_t group);
TKXDataClass* OptionGroupClass(std::uint8_t group);

// The group's record in the process-wide options record, which is created with its defaults
// on first use; 0 gives the whole record, 13 and numbers above 15 give null. The caller does
// not own it; loading the options replaces the group records, so a pointer is good until then.
TKXDataObject* OptionGroup(std::uint8_t group);
// The process-wide options record itself (created on first use).
TKXDataClassObject* OptionsRoot();
// Deletes the options record; the next OptionGroup creates a fresh one. Nothing without one.
void FreeOptions();
