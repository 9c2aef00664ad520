/*
 * Holds the fixed choice lists of the findings section as constant tables, each row pairing a
 * number with its Czech caption. A reader walks a table until it meets the end row, so that row
 * has to stay last. The number is written out in each row and does not follow from the position,
 * so rows can be reordered without changing what a number means.
 */
#include "appraisal/sections/findings/FindingsChoices.h"

#include "platform/rtl/text/Cp1250Literal.h"

// The numbers have gaps (9, 10 and 14 are not used), so a row's index cannot stand in for its
// number.
const SelItem MainEnergySourceItems[] = {
    PlainSelItem(1, "Zemní plyn"_cp),
    PlainSelItem(2, "Tuhá fosilní paliva"_cp),
    PlainSelItem(3, "Propan-butan/LPG"),
    PlainSelItem(4, "Topný olej"_cp),
    PlainSelItem(5, "Elektřina"_cp),
    PlainSelItem(6, "Dřevěné peletky"_cp),
    PlainSelItem(7, "Kusové dřevo, dřevní štěpka"_cp),
    PlainSelItem(8, "Energie okolního prostředí (vzduch, vítr, voda)"_cp),
    PlainSelItem(11, "Účinná SZT s vyšším než 80% podílem OZE"_cp),
    PlainSelItem(12, "Účinná SZT s 80% a nižším podílem OZE"_cp),
    PlainSelItem(13, "Neúčinné SZT a bez OZE"_cp),
    PlainSelItem(15, "Odpadní teplo z technologie"_cp),
    kSelItemEndRow,
};

// Number 4 must stay in step with kNoTaxonomyCriterion, which decides when the taxonomy year is
// emptied.
const SelItem TaxonomyCriterionItems[] = {
    PlainSelItem(1, "rekonstrukce zlepšující energetickou náročnost budovy na více než 25 % obálky budovy"_cp),
    PlainSelItem(2, "rozpočet rekonstrukce zlepšující energetickou náročnost budovy vyšší než 25 % RC"_cp),
    PlainSelItem(3, "rekonstrukce sníží(la) spotřebu Primární energie min. o 30 %"_cp),
    PlainSelItem(4, "není"_cp),
    kSelItemEndRow,
};

// The rows are deliberately not in numeric order: 7 comes first and 5 second.
const SelItem Group102MissingCertificateItems[] = {
    PlainSelItem(7, "PENB je pro klienta příliš drahý"_cp),
    PlainSelItem(5, "PENB je ve výrobě u ener. specialisty"_cp),
    PlainSelItem(8, "klient považuje PENB za nadbytečný dokument / nedoložil"_cp),
    PlainSelItem(6, "PENB bude zpracován po dokončení stavby / stavebních úprav"_cp),
    PlainSelItem(9, "SVJ / správcovská společnost odmítá poskytnout klientovi PENB"_cp),
    PlainSelItem(10, "jiný energetický certifikát"_cp),
    kSelItemEndRow,
};

// The lone end row makes this a valid table with no choices, which a reader can walk like the
// others.
const SelItem NoMissingCertificateItems[] = {kSelItemEndRow};

const SelItem GlazingItems[] = {PlainSelItem(1, "dvojskla"), PlainSelItem(2, "trojskla"), kSelItemEndRow};
