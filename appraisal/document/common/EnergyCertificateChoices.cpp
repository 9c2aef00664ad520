/*
 * Constant choice tables, each row pairing a number with its Czech text and each table closed by
 * kSelItemEndRow in place of a length. Texts with accented letters carry the _cp suffix; plain
 * ASCII ones such as "Kategorie A" do without it, because ASCII bytes are the same in code page
 * 1250.
 */
#include "appraisal/document/common/EnergyCertificateChoices.h"

#include "platform/rtl/text/Cp1250Literal.h"

// The numbers 1 to 7 are the categories EnergyClassLimitOf takes; 0 has no class limits there.
const SelItem CertificateCategoryItems[] = {
    PlainSelItem(0, "Není"_cp),        PlainSelItem(1, "Kategorie A"), PlainSelItem(2, "Kategorie B"),
    PlainSelItem(3, "Kategorie C"),    PlainSelItem(4, "Kategorie D"), PlainSelItem(5, "Kategorie E"),
    PlainSelItem(6, "Kategorie F"),    PlainSelItem(7, "Kategorie G"), kSelItemEndRow,
};

const SelItem CertificateDecreeItems[] = {
    PlainSelItem(1, "č. 148/2007 Sb."_cp), PlainSelItem(2, "č. 78/2013 Sb."_cp),
    PlainSelItem(3, "č. 264/2020 Sb."_cp), PlainSelItem(4, "č. 222/2024 Sb."_cp),
    kSelItemEndRow,
};

// Keeps the numbers of the full table, so 3 is č. 264/2020 Sb. in both; renumbering from 1 would
// give one number two meanings.
const SelItem LaterCertificateDecreeItems[] = {
    PlainSelItem(2, "č. 78/2013 Sb."_cp), PlainSelItem(3, "č. 264/2020 Sb."_cp),
    PlainSelItem(4, "č. 222/2024 Sb."_cp), kSelItemEndRow,
};

// The numbers run 7, 5, 8, 6, 9, 11, 12, so a row's number can't be derived from its position.
const SelItem Group1MissingCertificateItems[] = {
    PlainSelItem(7, "PENB je pro klienta příliš drahý"_cp),
    PlainSelItem(5, "PENB je ve výrobě u ener. specialisty"_cp),
    PlainSelItem(8, "klient považuje PENB za nadbytečný dokument / nedoložil"_cp),
    PlainSelItem(6, "PENB bude zpracován po dokončení stavby / stavebních úprav"_cp),
    PlainSelItem(9, "SVJ / správcovská společnost odmítá poskytnout klientovi PENB"_cp),
    PlainSelItem(11, "PENB není legislativně vyžadován"_cp),
    PlainSelItem(12, "PENB je již neplatný"_cp),
    kSelItemEndRow,
};

const SelItem TechnicalStateItems[] = {
    PlainSelItem(0, "novostavba (do 5 let stáří)"_cp),
    PlainSelItem(1, "výborně udržovaná"_cp),
    PlainSelItem(2, "dobře udržovaná"_cp),
    PlainSelItem(3, "neudržovaná k částečné rekonstrukci"_cp),
    PlainSelItem(4, "k celkové rekonstrukci"_cp),
    kSelItemEndRow,
};
