/*
 * Keeps the table of the options dialog's pages and hands it out as a span over static storage, so
 * the span stays valid for the whole run. A row's position is its page index and must agree with
 * OptionsPageIndex: opTisk = 5 is the sixth row, "TabSheet5", while opBrowser = 11 is "TabSheet8".
 */
#include "program/options/OptionsPages.h"

#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The empty dataPath of the last row makes TOptionsSession::ResetPage return before it uses
// ogOptions.
const OptionsPage kPages[] = {
    {"TabSheet2", "Program", "Program", ogProgram, true},
    {"TabSheet4", "Uživatel"_cp, "User", ogUser, true},
    {"TabSheet1", "Adresáře"_cp, "Adresar", ogAdresar, true},
    {"TabSheet3", "Stránka"_cp, "Page", ogPage, true},
    {"TabSheet10", "Nastavení bank"_cp, "Banky", ogBanky, true},
    {"TabSheet5", "Tisk", "Print", ogPrint, true},
    {"TabSheet6", "Barvy", "Color", ogColor, false},
    {"TabSheet7", "Výpočet"_cp, "Count", ogCount, true},
    {"TabSheet9", "Komunikace", "Komunikace", ogKomunikace, true},
    {"TabSheet11", "Znalecký deník"_cp, "Znalecky denik", ogZnaleckyDenik, false},
    {"TabSheet12", "Databáze porovnatelných nemovitostí"_cp, "DPN", ogDPN, false},
    {"TabSheet8", "Internetové služby"_cp, "Browser", ogBrowser, true},
    {"TabSheet13", "Uživatelská metodika"_cp, "User metodiky", ogUserMetodiky, true},
    // The services file's addresses, which no group of the options holds.
    {"TabSheet14", "Služby"_cp, "", ogOptions, true},
};

}  // namespace

std::span<const OptionsPage> OptionsPages() { return kPages; }
