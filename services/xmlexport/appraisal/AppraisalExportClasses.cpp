/*
 * Builds the record layouts that the appraisal XML is exported from. Each table names the items of
 * one record class and ends with EndOfTable(); an object or list item also points to the class of
 * what it holds, so the tables form a tree under DC_XML_ODHAD. One registration table joins every
 * class object with its name, its items and an optional routine that creates the fixed
 * sub-objects. Registration walks that table forwards and removal walks it backwards, so
 * RegisterAppraisalExportDataClasses has to run before an export object is built. Item names are
 * lookup keys: a rename here needs the same change wherever the name is read or filled.
 */
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"

#include "appraisal/sections/CostAssessmentClasses.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <initializer_list>
#include <iterator>

// Defined in registration order.
TKXDataClass DC_XML_ADRESA;
TKXDataClass DC_XML_RIZIKO;
TKXDataClass DC_XML_FRACTION;
TKXDataClass DC_XML_CENY_ITEM;
TKXDataClass DC_XML_VYBAVENI_ITEM;
TKXDataClass DC_DATA_ENA_XML;
TKXDataClass DC_XML_VECNA_STAVBA;
TKXDataClass DC_XML_VECNA_OSTATNI;
TKXDataClass DC_XML_VECNA_JEDNOTKA;
TKXDataClass DC_XML_VECNA;
TKXDataClass DC_XML_POROVNAVACI_ITEM;
TKXDataClass DC_XML_POROVNAVACI;
TKXDataClass DC_XML_VYNOSOVA_ITEM;
TKXDataClass DC_XML_VYNOSOVA;
TKXDataClass DC_XML_PREHLED_JEDNOTEK_ITEM;
TKXDataClass DC_XML_FUNKCNI_CELEK;
TKXDataClass DC_XML_NALEZ;
TKXDataClass DC_XML_POLOHA;
TKXDataClass DC_XML_RIZIKA;
TKXDataClass DC_XML_OBJEDNATEL;
TKXDataClass DC_XML_VLASTNICKY_PODIL;
TKXDataClass DC_XML_PARCELA;
TKXDataClass DC_XML_OSTATNI_STAVBA;
TKXDataClass DC_XML_POZEMKY;
TKXDataClass DC_XML_CENOVE_UKAZATELE;
TKXDataClass DC_XML_CENY;
TKXDataClass DC_XML_TOR;
TKXDataClass DC_XML_ODHAD;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The land method's parcels, other structures and land objects are declared unsaved; nothing
// streams an export object, so this changes nothing of the XML.
DataItem xmlAdresaItems[] = {
    Saved("Ulice", dtString),
    Saved("CisloPopisne", dtDword),
    Saved("CisloOrientacni", dtString),
    Saved("Obec", dtString),
    Saved("PSC", dtDword),
    EndOfTable(),
};

// One row type serves all four risk lists of DC_XML_RIZIKA. The row does not say which list it
// belongs to, so only the list that holds it tells its kind.
DataItem xmlRizikoItems[] = {
    Saved("Id", dtDword),
    Saved("NazevRizika", dtString),
    Saved("Riziko", dtBool),
    Saved("Hodnota", dtDword),
    Saved("Zhodnoceno", dtString),
    EndOfTable(),
};

// Two whole numbers instead of a quotient keep a share exact: 1/3 stays 1 and 3, where a double
// would round it.
DataItem xmlFractionItems[] = {
    Saved("Citatel", dtQword),
    Saved("Jmenovatel", dtQword),
    EndOfTable(),
};

// Used twice in DC_XML_CENY, for StavajiciStav and BudouciStav, so an item added here appears in
// both states.
DataItem xmlCenyItemItems[] = {
    Saved("VecnaHodnota", dtDouble),
    Saved("ReprodukcniHodnota", dtDouble),
    Saved("ReprodukcniHodnotaProPojisteni", dtDouble),
    Saved("ReprodukcniHodnotaHlavniStavby", dtDouble),
    Saved("PorovnavaciHodnota", dtDouble),
    Saved("VynosovaHodnota", dtDouble),
    Saved("HodnotaPozemku", dtDouble),
    EndOfTable(),
};

// Rows of the "Vybaveni" lists of both the building and the unit records. Rozestavenost here
// belongs to the single row; the enclosing record has an item of the same name for the whole.
DataItem xmlVybaveniItemItems[] = {
    Saved("Nazev", dtString),
    Saved("ObjemovyPodil", dtDouble),
    Saved("Popis", dtString),
    Saved("Rozestavenost", dtDouble),
    EndOfTable(),
};

// Several names contain spaces, and these belong to the key: "Technicky stav" is not found as
// "TechnickyStav". The two reconstruction years are numbers (dtWord) here, while the similar items
// of DC_XML_NALEZ are text, so a value taken from one to the other has to be converted.
DataItem dataEnaXmlItems[] = {
    Saved("Datum dokonceni", dtString),
    Saved("Technicky stav", dtByte),
    Saved("Rekonstrukce", dtDword),
    Saved("Rok dilci rekonstrukce", dtWord),
    Saved("Rok celkove rekonstrukce", dtWord),
    Saved("Energeticky prukaz", dtDword),
    Saved("DuvodNezajisteniPENB", dtDword),
    Saved("KomentarNezajisteniPENB", dtString),
    Saved("Energeticky prukaz ze dne", dtString),
    Saved("Vyhlaska PENB", dtDword),
    Saved("Zpracovatel PENB", dtString),
    Saved("Celkova dodana energie", dtDouble),
    Saved("Primarni energie", dtDouble),
    Saved("Energeticky vztazna plocha", dtDouble),
    Saved("Merna spotreba energie", dtDouble),
    Saved("Referencni energie", dtDouble),
    Saved("Vykon zdroju", dtDouble),
    Saved("DoplnkovyZdrojVytapeni", dtString),
    Saved("MoznostVyuzitiDZV", dtString),
    Saved("TypSvitidel", dtString),
    Saved("DZObvodovychSten", dtString),
    Saved("DZStrechy", dtString),
    Saved("DZPodlahy", dtString),
    Saved("VymenaVyplniOtvoru", dtString),
    Saved("ZdrojTeplaTUV", dtString),
    Saved("SolarniEnergieProTUV", dtString),
    Saved("StariInstalaceSTS", dtString),
    Saved("PocetPaneluSTS", dtWord),
    Saved("Klimatizace", dtDword),
    Saved("VenkovniStiniciTechnika", dtDword),
    Saved("RizeneVetrani", dtDword),
    Saved("RozsahPouzitiRV", dtString),
    Saved("Fotovoltaika", dtDword),
    Saved("VyuzitiProdukceFotovoltaiky", dtString),
    Saved("VykonFotovoltaiky", dtDouble),
    Saved("NadstandardniSpotrebice", dtDword),
    Saved("SpotrebiceNaZemniPlyn", dtDword),
    Saved("RekuperaceProTUV", dtDword),
    Saved("ZpusobVetraniNemovitosti", dtString),
    EndOfTable(),
};

// Two builders return this class: BuildCostBuildingRecord for a valued building and
// BuildUnitBuildingRecord for the house around a valued unit. The second is not valued itself, so
// a reader must not expect every price item to be filled. The floor and volume lists hold the
// appraisal's own classes, DC_PODLAZI_VECNA and DC_OP. Totals such as ObestavenyProstorCelkem are
// separate items that the table does not derive from the rows, so whoever changes the rows has to
// set the total too.
DataItem xmlVecnaStavbaItems[] = {
    Saved("FCIndex", dtDword),
    Saved("LVItemIndex", dtDword),
    Saved("SeznamPodlazi", dtList, &DC_PODLAZI_VECNA),
    Saved("ObestavenyProstor", dtList, &DC_OP),
    Saved("ObestavenyProstorCelkem", dtDouble),
    Saved("ZapocitatelnaPlocha", dtDouble),
    Saved("UzitnaPlocha", dtDouble),
    Saved("PlochaBytova", dtDouble),
    Saved("PlochaNebytova", dtDouble),
    Saved("ZastavenaPlocha", dtDouble),
    Saved("VytapenaPodlahovaPlocha", dtDouble),
    Saved("PPByt", dtDouble),
    Saved("PPBalkon", dtDouble),
    Saved("PPTerasa", dtDouble),
    Saved("PPSklad", dtDouble),
    Saved("PPGaraz", dtDouble),
    Saved("GarazVObjektu", dtDword),
    Saved("PocetStani", dtDword),
    Saved("Konstrukce", dtDword),
    Saved("DruhStavby", dtDword),
    Saved("TypStrechy", dtDword),
    Saved("Podkrovi", dtDword),
    Saved("ObytnePodkrovi", dtDword),
    Saved("MiraUzitiPodkrovi", dtDouble),
    Saved("Podsklepeni", dtDword),
    Saved("Vytapeni", dtDword),
    Saved("DataENA", dtDataObject, &DC_DATA_ENA_XML),
    Saved("Dispozice", dtString),
    Saved("PocetBytu", dtDword),
    Saved("PocetNebytu", dtDword),
    Saved("PocetPP", dtDword),
    Saved("PocetNP", dtDword),
    Saved("JednotkovaCena", dtDouble),
    Saved("JednotkoveMnozstvi", dtDouble),
    Saved("Jednotka", dtString),
    Saved("Vybaveni", dtList, &DC_XML_VYBAVENI_ITEM),
    Saved("Stari", dtDword),
    Saved("Zivotnost", dtDword),
    Saved("Opotrebeni", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("Popis", dtRichText),
    Saved("VecnaHodnota", dtDouble),
    EndOfTable(),
};

// Serves both OstatniStavby and PrislusenstviStavby of DC_XML_VECNA. No item tells the two apart,
// so a record put into the wrong list changes its meaning without any error.
DataItem xmlVecnaOstatniItems[] = {
    Saved("FCIndex", dtDword),
    Saved("LVItemIndex", dtDword),
    Saved("JednotkoveMnozstvi", dtDouble),
    Saved("Jednotka", dtString),
    Saved("JednotkovaCena", dtDouble),
    Saved("Stari", dtDword),
    Saved("Zivotnost", dtDword),
    Saved("Opotrebeni", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("Popis", dtRichText),
    Saved("VecnaHodnota", dtDouble),
    EndOfTable(),
};

// Dispozice is a code (dtDword) here but text in the building record. DoplnkovyZdrojVytapeni and
// MoznostVyuzitiDZV stand directly in this record, whereas a building keeps them in its DataENA
// object; having no such sub-object, this class needs no creation routine. PodlahovePlochy holds
// rows of the appraisal's class DC_JEDNOTKA, and the area totals beside it are stored on their
// own.
DataItem xmlVecnaJednotkaItems[] = {
    Saved("FCIndex", dtDword),
    Saved("LVItemIndex", dtDword),
    Saved("TypJednotky", dtDword),
    Saved("Podlazi", dtDword),
    Saved("Dispozice", dtDword),
    Saved("Orientace", dtDword),
    Saved("PodlahovePlochy", dtList, &DC_JEDNOTKA),
    Saved("PodlahovaPlocha", dtDouble),
    Saved("PPByt", dtDouble),
    Saved("PPBalkon", dtDouble),
    Saved("PPTerasa", dtDouble),
    Saved("PPSklad", dtDouble),
    Saved("PPGaraz", dtDouble),
    Saved("ZapocitatelnaPlocha", dtDouble),
    Saved("VytapenaPodlahovaPlocha", dtDouble),
    Saved("JednotkovaCena", dtDouble),
    Saved("Jednotka", dtString),
    Saved("GarazVObjektu", dtDword),
    Saved("PocetStani", dtDword),
    Saved("Vytah", dtBool),
    Saved("PlochaPredzahradky", dtDouble),
    Saved("Vybaveni", dtList, &DC_XML_VYBAVENI_ITEM),
    Saved("KonstrukceBudovy", dtDword),
    Saved("Vytapeni", dtDword),
    Saved("DoplnkovyZdrojVytapeni", dtString),
    Saved("MoznostVyuzitiDZV", dtString),
    Saved("Stari", dtDword),
    Saved("Zivotnost", dtDword),
    Saved("Opotrebeni", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("Popis", dtRichText),
    Saved("VecnaHodnota", dtDouble),
    EndOfTable(),
};

// A single object per state that only groups four lists. It has no FCIndex itself; the functional
// unit stands in each record of the lists, so records of several units can lie side by side in one
// list.
DataItem xmlVecnaItems[] = {
    Saved("Stavby", dtList, &DC_XML_VECNA_STAVBA),
    Saved("OstatniStavby", dtList, &DC_XML_VECNA_OSTATNI),
    Saved("PrislusenstviStavby", dtList, &DC_XML_VECNA_OSTATNI),
    Saved("Jednotky", dtList, &DC_XML_VECNA_JEDNOTKA),
    EndOfTable(),
};

// One comparable of SrovnatelneNemovitosti. The price before and after adjustment and the
// coefficient are three stored values, and nothing here recomputes one when another changes.
DataItem xmlPorovnavaciItemItems[] = {
    Saved("Nazev", dtString),
    Saved("Cena", dtDouble),
    Saved("Plocha", dtDouble),
    Saved("JednotkovaCena", dtDouble),
    Saved("CelkovyKoeficient", dtDouble),
    Saved("UpravenaJednotkovaCena", dtDouble),
    Saved("EnergetickyPrukaz", dtDword),
    EndOfTable(),
};

// One record per valued object, with its functional unit in FCIndex. MinJC, AvgJC, MaxJC and the
// two variation coefficients are stored beside the comparables, so they have to be filled anew
// when the list changes.
DataItem xmlPorovnavaciItems[] = {
    Saved("FCIndex", dtDword),
    Saved("SrovnatelneNemovitosti", dtList, &DC_XML_POROVNAVACI_ITEM),
    Saved("VariacniKoeficientPred", dtDouble),
    Saved("VariacniKoeficientPo", dtDouble),
    Saved("JednotkoveMnozstvi", dtDouble),
    Saved("JednotkovaCena", dtDouble),
    Saved("MinJC", dtDouble),
    Saved("AvgJC", dtDouble),
    Saved("MaxJC", dtDouble),
    Saved("Popis", dtRichText),
    Saved("PorovnavaciHodnota", dtDouble),
    EndOfTable(),
};

// Podlazi is text in this row, although the unit records hold it as a number. The monthly and the
// yearly rent are both stored, so a change of one has to be carried over to the other.
DataItem xmlVynosovaItemItems[] = {
    Saved("Nazev", dtString),
    Saved("Podlazi", dtString),
    Saved("Plocha", dtDouble),
    Saved("Najem", dtDouble),
    Saved("MesicniNajem", dtDouble),
    Saved("RocniNajem", dtDouble),
    EndOfTable(),
};

// The single cost items and NakladyCelkem are independent values, as are the gross, adjusted and
// net yield. The record keeps the steps of the calculation as well as VynosovaHodnota, its result,
// and all of them must come from the same calculation to agree.
DataItem xmlVynosovaItems[] = {
    Saved("FCIndex", dtDword),
    Saved("Vynosy", dtList, &DC_XML_VYNOSOVA_ITEM),
    Saved("HrubyVynosCelkem", dtDouble),
    Saved("DosahovaneProcentoPronajmutiProstor", dtDouble),
    Saved("UpravenyVynosCelkem", dtDouble),
    Saved("NakladyNaUdrzbu", dtDouble),
    Saved("NakladyNaSpravu", dtDouble),
    Saved("Pojisteni", dtDouble),
    Saved("DanZNemovitosti", dtDouble),
    Saved("OstatniNaklady", dtDouble),
    Saved("NakladyCelkem", dtDouble),
    Saved("CistyVynos", dtDouble),
    Saved("MiraKapitalizace", dtDouble),
    Saved("Popis", dtRichText),
    Saved("VynosovaHodnota", dtDouble),
    EndOfTable(),
};

// A flat row without lists or sub-objects, used for both PrehledJednotekSS and PrehledJednotekBS.
// The row carries no mark of its state, so BuildUnitOverviewItem must be called with the
// futureState that fits the target list. Popis is plain text here, while DC_XML_VECNA_JEDNOTKA has
// it as rich text.
DataItem xmlPrehledJednotekItemItems[] = {
    Saved("LVItemIndex", dtDword),
    Saved("TypJednotky", dtDword),
    Saved("CisloJednotky", dtString),
    Saved("CisloVchodu", dtString),
    Saved("Podlazi", dtDword),
    Saved("Dispozice", dtDword),
    Saved("Orientace", dtDword),
    Saved("Popis", dtString),
    Saved("PPByt", dtDouble),
    Saved("PPBalkon", dtDouble),
    Saved("PPTerasa", dtDouble),
    Saved("PPSklad", dtDouble),
    Saved("PPGaraz", dtDouble),
    Saved("PodlahovaPlocha", dtDouble),
    Saved("ZapocitatelnaPlocha", dtDouble),
    Saved("JednotkovaCena", dtDouble),
    Saved("PlochaPredzahradky", dtDouble),
    Saved("Opotrebeni", dtDouble),
    Saved("CenaBytu", dtDouble),
    Saved("CenaPredzahradky", dtDouble),
    Saved("CenaGaraze", dtDouble),
    Saved("CenaCelkem", dtDouble),
    EndOfTable(),
};

// The valuation records carry just an index of the functional unit, so its name can be had only
// from these rows.
DataItem xmlFunkcniCelekItems[] = {
    Saved("Id", dtDword),
    Saved("Nazev", dtString),
    EndOfTable(),
};

// The "Nalez" object exists from the start, so finding it does not show that anything was filled
// in. Most years are text, but RokRekonstrukceEUTax is a number (dtWord). The comment item is
// called KomentarDuvodNezajisteniPENB here and KomentarNezajisteniPENB in the energy data, so the
// two keys cannot be swapped.
DataItem xmlNalezItems[] = {
    Saved("Mistopis", dtRichText),
    Saved("CelkovyPopis", dtRichText),
    Saved("RokKolaudace", dtString),
    Saved("VyuzitiNemovitosti", dtDword),
    Saved("PolohaVObci", dtDword),
    Saved("OkoliNemovitosti", dtDword),
    Saved("DopravniDostupnost", dtDword),
    Saved("EnergetickyPrukazStavby", dtDword),
    Saved("DuvodNezajisteniPENB", dtDword),
    Saved("KomentarDuvodNezajisteniPENB", dtString),
    Saved("DatumPorizeniEPC", dtString),
    Saved("PredpisEPC", dtDword),
    Saved("EvidencniCisloPrukazu", dtString),
    Saved("ZpracovatelEPC", dtString),
    Saved("CelkovaDodanaEnergie", dtDouble),
    Saved("NeobnovitelnaPrimarniEnergie", dtDouble),
    Saved("EnergetickyVztaznaPlocha", dtDouble),
    Saved("MernaSpotrebaEnergie", dtDouble),
    Saved("ReferencniPrimarniEnergie", dtDouble),
    Saved("VykonKombinovanychZdroju", dtDouble),
    Saved("HlavniZdrojEnergie", dtDword),
    Saved("StavebneTechnickyStavDomu", dtDword),
    Saved("RekonstrukceDomu", dtDword),
    Saved("RokCelkoveRekonstrukceDomu", dtString),
    Saved("RokDilciRekonstrukceDomu", dtString),
    Saved("StavebneTechnickyStavBytu", dtDword),
    Saved("RekonstrukceBytu", dtDword),
    Saved("RokCelkoveRekonstrukceBytu", dtString),
    Saved("RokDilciRekonstrukceBytu", dtString),
    Saved("PocetPodlazi", dtDword),
    Saved("PocetPP", dtDword),
    Saved("PocetNP", dtDword),
    Saved("PocetBytovychJednotek", dtDword),
    Saved("PocetNebytovychJednotek", dtDword),
    Saved("NapojeniNaSite", dtDword),
    Saved("PristupKPozemku", dtDword),
    Saved("PristupovePozemky", dtList, &DC_PRISTUP_POZ),
    Saved("KriteriumRekonstrukce", dtDword),
    Saved("RokRekonstrukceEUTax", dtWord),
    EndOfTable(),
};

// Coordinates are text, which keeps the notation and digits as they were given and can be empty,
// whereas a number would need some value such as 0 for a missing position.
DataItem xmlPolohaItems[] = {
    Saved("GPSLat", dtString),
    Saved("GPSLon", dtString),
    Saved("AdresniMisto", dtString),
    EndOfTable(),
};

// Four lists share the row class DC_XML_RIZIKO, and each has a rich-text comment of its own beside
// it. RatingRizika is a single byte, so its value has to fit 0 to 255. FyzickaRizikaHS is of a
// class of the appraisal, which therefore has to be registered before these classes.
DataItem xmlRizikaItems[] = {
    Saved("RizikaExport", dtDword),
    Saved("RatingRizika", dtByte),
    Saved("PravniStav", dtList, &DC_XML_RIZIKO),
    Saved("KomentarPravniStav", dtRichText),
    Saved("PolohaNemovitosti", dtList, &DC_XML_RIZIKO),
    Saved("PojistkaPovoden", dtDword),
    Saved("KomentarPolohaNemovitosti", dtRichText),
    Saved("VecnaBremena", dtList, &DC_XML_RIZIKO),
    Saved("KomentarVecnaBremena", dtRichText),
    Saved("OstatniRizika", dtList, &DC_XML_RIZIKO),
    Saved("KomentarOstatniRizika", dtRichText),
    Saved("EnergetickeRiziko", dtString),
    Saved("FyzickaRizikaHS", dtDataObject, &DC_FYZICKA_RIZIKA_HS),
    EndOfTable(),
};

// Both Objednatel and Zhotovitel of DC_XML_ODHAD are of this class. IC and DIC are text, so
// leading zeros survive: "00123456" stored as a number would come back as 123456. The address is
// an object of its own, and its PSC is a number, so a postal code typed with a space has to be
// converted first.
DataItem xmlObjednatelItems[] = {
    Saved("Titul", dtString),
    Saved("Jmeno", dtString),
    Saved("Prijmeni", dtString),
    Saved("Spolecnost", dtString),
    Saved("Adresa", dtDataObject, &DC_XML_ADRESA),
    Saved("IC", dtString),
    Saved("DIC", dtString),
    Saved("Telefon", dtString),
    Saved("Email", dtString),
    EndOfTable(),
};

// Same two items as DC_XML_FRACTION, under a class of its own. They are declared with Saved
// although the parcel that holds the object uses RunTime throughout.
DataItem xmlVlastnickyPodilItems[] = {
    Saved("Citatel", dtQword),
    Saved("Jmenovatel", dtQword),
    EndOfTable(),
};

// The share is a sub-object that InitXmlParcela creates, so code filling a new parcel can write
// its two numbers at once. Unit price and price come as a pair each, with the endings S and B, and
// must not be mixed.
DataItem xmlParcelaItems[] = {
    RunTime("LVItemIndex", dtDword),
    RunTime("ParcelniCislo", dtString),
    RunTime("DruhPozemku", dtString),
    RunTime("Vymera", dtDouble),
    RunTime("VlastnickyPodil", dtDataObject, &DC_XML_VLASTNICKY_PODIL),
    RunTime("JednotkovaCenaS", dtDouble),
    RunTime("JednotkovaCenaB", dtDouble),
    RunTime("CenaS", dtDouble),
    RunTime("CenaB", dtDouble),
    EndOfTable(),
};

// Rows of the list "OstatniStavby" in DC_XML_POZEMKY. DC_XML_VECNA has a list of the same name,
// but its rows are DC_XML_VECNA_OSTATNI with other items, so the same list name does not mean the
// same row class.
DataItem xmlOstatniStavbaItems[] = {
    RunTime("LVItemIndex", dtDword),
    RunTime("Nazev", dtString),
    RunTime("PozemekPC", dtString),
    RunTime("Popis", dtString),
    RunTime("Typ", dtDword),
    RunTime("Podlazi", dtDword),
    RunTime("Dispozice", dtDword),
    RunTime("Vymera", dtDouble),
    RunTime("Mnozstvi", dtDouble),
    RunTime("JednotkovaCena", dtDouble),
    RunTime("Jednotka", dtString),
    RunTime("ReprodukcniCena", dtDouble),
    RunTime("Rozestavenost", dtDouble),
    RunTime("Opotrebeni", dtDouble),
    RunTime("Cena", dtDouble),
    EndOfTable(),
};

// Holds two lists and no sub-object, hence its null routine in the table below. Area and value are
// stored totals of this record; DC_XML_ODHAD has a further pair, VymeraPozemkuCelkem and
// HodnotaPozemkuCelkem, for the whole appraisal.
DataItem xmlPozemkyItems[] = {
    RunTime("FCIndex", dtDword),
    RunTime("Parcely", dtList, &DC_XML_PARCELA),
    RunTime("OstatniStavby", dtList, &DC_XML_OSTATNI_STAVBA),
    RunTime("ZakladniPopis", dtRichText),
    RunTime("PopisPorovnatelnychPozemku", dtRichText),
    RunTime("VymeraPozemku", dtDouble),
    RunTime("HodnotaPozemku", dtDouble),
    EndOfTable(),
};

// InitXmlCeny creates this object with every DC_XML_CENY, so its presence does not mean that the
// indicators were filled.
DataItem xmlCenoveUkazateleItems[] = {
    Saved("HodnotaGaraze", dtDouble),
    Saved("HodnotaVenkovnichUprav", dtDouble),
    Saved("ProcentoVenkovnichUprav", dtDouble),
    Saved("HodnotaPredzahradek", dtDouble),
    Saved("JCZapocitatelnePlochy", dtDouble),
    EndOfTable(),
};

// Values per state lie in the two DC_XML_CENY_ITEM objects, while the usual prices are items of
// this record, one for each state plus a minimum for the future one. Dates are text, so they have
// to be formatted before they are stored. StavbyVRekonstrukci holds rows of the appraisal's class
// DC_OBJEKTY_REF.
DataItem xmlCenyItems[] = {
    Saved("StavajiciStav", dtDataObject, &DC_XML_CENY_ITEM),
    Saved("BudouciStav", dtDataObject, &DC_XML_CENY_ITEM),
    Saved("ObvyklaCenaStavajici", dtDouble),
    Saved("ObvyklaCenaBudouci", dtDouble),
    Saved("ObvyklaCenaBudouciMinimalni", dtDouble),
    Saved("KupniCena", dtDouble),
    Saved("KupniCenaDruhDokladu", dtDword),
    Saved("KupniCenaZeDne", dtString),
    Saved("VyjadreniKupniCena", dtRichText),
    Saved("ZduvodneniObvyklaCena", dtRichText),
    Saved("VkladInvestic", dtDouble),
    Saved("ZpusobProvedeniVystavby", dtDword),
    Saved("RelevantnostRozpoctu", dtDword),
    Saved("PosouzeniRezimuVystavby", dtDword),
    Saved("ProdejnostNemovitosti", dtDword),
    Saved("ProdejniDoba", dtDword),
    Saved("CenoveUkazatele", dtDataObject, &DC_XML_CENOVE_UKAZATELE),
    Saved("DatumPovoleniVystavby", dtString),
    Saved("StavbyVRekonstrukci", dtList, &DC_OBJEKTY_REF),
    Saved("VelkaRenovace", dtDword),
    EndOfTable(),
};

// Areas, income and counts are whole numbers here (dtDword), while MarketValue and
// CapitalizationRate are doubles. An area of 75.6 cannot be held as it is, so the code that fills
// it decides about rounding. Names are keys as written, "AnnuelNetRentalIncome" included.
DataItem xmlTorItems[] = {
    Saved("Country", dtString),
    Saved("City", dtString),
    Saved("StreetNr", dtString),
    Saved("PostalCode", dtString),
    Saved("AssetType", dtString),
    Saved("ValuationType", dtString),
    Saved("ValuationMethod", dtString),
    Saved("CapitalizationRate", dtDouble),
    Saved("ValuationCurrency", dtString),
    Saved("MarketValue", dtDouble),
    Saved("ValuationDate", dtString),
    Saved("NetLeasableArea", dtDword),
    Saved("AnnuelNetRentalIncome", dtDword),
    Saved("SizeOfLandPlot", dtDword),
    Saved("ConstructionYear", dtString),
    Saved("OwnerOccupied", dtBool),
    Saved("NumberOfRooms", dtDword),
    Saved("TotalRevenues", dtDword),
    Saved("GrossOperatingProfit", dtDword),
    EndOfTable(),
};

// Root of the export object. Items ending in SS and BS are pairs with the same class, one for each
// state, so a layout change reaches both. The cost pair is a single object each, because
// DC_XML_VECNA groups several lists itself; the other pairs are lists with one record per entry.
// PredmetOceneni and TypOceneni store a code and its text separately, and both have to be set
// together. The title deeds are rows of the appraisal's own class DC_LV, not of an export class.
DataItem xmlOdhadItems[] = {
    Saved("XSDVersion", dtString),
    Saved("TXAVersion", dtString),
    Saved("ExterniOdhadceId", dtString),
    Saved("ExterniOdhadceJmeno", dtString),
    Saved("ExterniOdhadceKrestni", dtString),
    Saved("ExterniOdhadcePrijmeni", dtString),
    Saved("CisloOdhadu", dtString),
    Saved("IdentifikatorOdhadu", dtString),
    Saved("PredmetOceneni", dtDword),
    Saved("PredmetOceneniTxt", dtString),
    Saved("TypOceneni", dtDword),
    Saved("TypOceneniTxt", dtString),
    Saved("TypOdhadu", dtDword),
    Saved("UcelOceneni", dtString),
    Saved("CisloUveru", dtString),
    Saved("UcelUveru", dtDword),
    Saved("DatumVyhotoveni", dtString),
    Saved("PodleStavuKeDni", dtString),
    Saved("DatumProhlidky", dtString),
    Saved("DatumPrevzetiPodkladu", dtString),
    Saved("DatumObjednavky", dtString),
    Saved("CisloObjednavky", dtString),
    Saved("VymeraPozemkuCelkem", dtDouble),
    Saved("HodnotaPozemkuCelkem", dtDouble),
    Saved("FunkcniCelky", dtList, &DC_XML_FUNKCNI_CELEK),
    Saved("Nalez", dtDataObject, &DC_XML_NALEZ),
    Saved("Poloha", dtDataObject, &DC_XML_POLOHA),
    Saved("Rizika", dtDataObject, &DC_XML_RIZIKA),
    Saved("Objednatel", dtDataObject, &DC_XML_OBJEDNATEL),
    Saved("Zhotovitel", dtDataObject, &DC_XML_OBJEDNATEL),
    Saved("PrehledJednotekSS", dtList, &DC_XML_PREHLED_JEDNOTEK_ITEM),
    Saved("PrehledJednotekBS", dtList, &DC_XML_PREHLED_JEDNOTEK_ITEM),
    Saved("VecnaHodnotaSS", dtDataObject, &DC_XML_VECNA),
    Saved("VecnaHodnotaBS", dtDataObject, &DC_XML_VECNA),
    Saved("VynosovaHodnotaSS", dtList, &DC_XML_VYNOSOVA),
    Saved("VynosovaHodnotaBS", dtList, &DC_XML_VYNOSOVA),
    Saved("PorovnavaciHodnotaSS", dtList, &DC_XML_POROVNAVACI),
    Saved("PorovnavaciHodnotaBS", dtList, &DC_XML_POROVNAVACI),
    Saved("Pozemky", dtList, &DC_XML_POZEMKY),
    Saved("Ceny", dtDataObject, &DC_XML_CENY),
    Saved("Listy vlastnictvi", dtList, &DC_LV),
    Saved("Listy vlastnictvi BS", dtList, &DC_LV),
    Saved("Foto1", dtFile),
    Saved("Foto2", dtFile),
    Saved("TOR", dtDataObject, &DC_XML_TOR),
    EndOfTable(),
};

// Creates the named sub-objects of a new record. The names are plain strings that the compiler
// does not compare with the item tables, so each must match a dtDataObject item of that class
// exactly.
void CreateXmlSubObjects(TKXDataObject* object, std::initializer_list<const char*> items) {
  // kNoIndex is passed because the items are single objects, not entries of a list.
  for (const char* item : items) object->CreateDataObject(item, TKXDataObject::kNoIndex);
}

// This routine and the ones below name every dtDataObject item of their class. A new item of that
// type has to be added to its routine too, or a fresh record lacks the object; lists need no
// entry, as they start out empty.
void InitXmlVecnaStavba(TKXDataObject* object) { CreateXmlSubObjects(object, {"DataENA"}); }
void InitXmlRizika(TKXDataObject* object) { CreateXmlSubObjects(object, {"FyzickaRizikaHS"}); }
void InitXmlObjednatel(TKXDataObject* object) { CreateXmlSubObjects(object, {"Adresa"}); }
void InitXmlParcela(TKXDataObject* object) { CreateXmlSubObjects(object, {"VlastnickyPodil"}); }
void InitXmlCeny(TKXDataObject* object) { CreateXmlSubObjects(object, {"StavajiciStav", "BudouciStav", "CenoveUkazatele"}); }
// The skeleton grows level by level: this routine asks for "Ceny", whose own routine adds
// StavajiciStav, BudouciStav and CenoveUkazatele. Just the direct children belong here, so
// "Adresa" is left to InitXmlObjednatel, which serves both the client and the contractor.
void InitXmlOdhad(TKXDataObject* object) {
  CreateXmlSubObjects(object, {"Nalez", "Poloha", "Rizika", "Objednatel", "Zhotovitel", "VecnaHodnotaSS", "VecnaHodnotaBS",
                               "Ceny", "TOR"});
}
// The price indicators and the English summary declare a routine that creates nothing.
void InitXmlNothing(TKXDataObject*) {}

// One row of the registration table: all that differs between the classes when they are declared.
struct AppraisalExportClass {
  // Points to one of the global class objects above; the row does not own it.
  TKXDataClass* dataClass;
  const char* name;
  // Not const, as the item tables are passed to Declare through a plain pointer; that is why they
  // are not const either.
  DataItem* items;
  // Null for a class that has no sub-object to create.
  TKXDataInitFunction init;
};

// A class stands after every export class that its items refer to: DC_XML_RIZIKO before
// DC_XML_RIZIKA, and DC_XML_ODHAD, which refers to many others, last. A new class has to be put
// before its first user. The appraisal's classes used in the tables, such as DC_LV, are not
// listed, since they are registered elsewhere.
const AppraisalExportClass kAppraisalExportClasses[] = {
    {&DC_XML_ADRESA, "DC_XML_ADRESA", xmlAdresaItems, nullptr},
    {&DC_XML_RIZIKO, "DC_XML_RIZIKO", xmlRizikoItems, nullptr},
    {&DC_XML_FRACTION, "DC_XML_FRACTION", xmlFractionItems, nullptr},
    {&DC_XML_CENY_ITEM, "DC_XML_CENY_ITEM", xmlCenyItemItems, nullptr},
    {&DC_XML_VYBAVENI_ITEM, "DC_XML_VYBAVENI_ITEM", xmlVybaveniItemItems, nullptr},
    {&DC_DATA_ENA_XML, "DC_DATA_ENA_XML", dataEnaXmlItems, nullptr},
    {&DC_XML_VECNA_STAVBA, "DC_XML_VECNA_STAVBA", xmlVecnaStavbaItems, InitXmlVecnaStavba},
    {&DC_XML_VECNA_OSTATNI, "DC_XML_VECNA_OSTATNI", xmlVecnaOstatniItems, nullptr},
    {&DC_XML_VECNA_JEDNOTKA, "DC_XML_VECNA_JEDNOTKA", xmlVecnaJednotkaItems, nullptr},
    {&DC_XML_VECNA, "DC_XML_VECNA", xmlVecnaItems, nullptr},
    {&DC_XML_POROVNAVACI_ITEM, "DC_XML_POROVNAVACI_ITEM", xmlPorovnavaciItemItems, nullptr},
    {&DC_XML_POROVNAVACI, "DC_XML_POROVNAVACI", xmlPorovnavaciItems, nullptr},
    {&DC_XML_VYNOSOVA_ITEM, "DC_XML_VYNOSOVA_ITEM", xmlVynosovaItemItems, nullptr},
    {&DC_XML_VYNOSOVA, "DC_XML_VYNOSOVA", xmlVynosovaItems, nullptr},
    {&DC_XML_PREHLED_JEDNOTEK_ITEM, "DC_XML_PREHLED_JEDNOTEK_ITEM", xmlPrehledJednotekItemItems, nullptr},
    {&DC_XML_FUNKCNI_CELEK, "DC_XML_FUNKCNI_CELEK", xmlFunkcniCelekItems, nullptr},
    {&DC_XML_NALEZ, "DC_XML_NALEZ", xmlNalezItems, nullptr},
    {&DC_XML_POLOHA, "DC_XML_POLOHA", xmlPolohaItems, nullptr},
    {&DC_XML_RIZIKA, "DC_XML_RIZIKA", xmlRizikaItems, InitXmlRizika},
    {&DC_XML_OBJEDNATEL, "DC_XML_OBJEDNATEL", xmlObjednatelItems, InitXmlObjednatel},
    {&DC_XML_VLASTNICKY_PODIL, "DC_XML_VLASTNICKY_PODIL", xmlVlastnickyPodilItems, nullptr},
    {&DC_XML_PARCELA, "DC_XML_PARCELA", xmlParcelaItems, InitXmlParcela},
    {&DC_XML_OSTATNI_STAVBA, "DC_XML_OSTATNI_STAVBA", xmlOstatniStavbaItems, nullptr},
    {&DC_XML_POZEMKY, "DC_XML_POZEMKY", xmlPozemkyItems, nullptr},
    {&DC_XML_CENOVE_UKAZATELE, "DC_XML_CENOVE_UKAZATELE", xmlCenoveUkazateleItems, InitXmlNothing},
    {&DC_XML_CENY, "DC_XML_CENY", xmlCenyItems, InitXmlCeny},
    {&DC_XML_TOR, "DC_XML_TOR", xmlTorItems, InitXmlNothing},
    {&DC_XML_ODHAD, "DC_XML_ODHAD", xmlOdhadItems, InitXmlOdhad},
};

}  // namespace

void RegisterAppraisalExportDataClasses() {
  for (const AppraisalExportClass& entry : kAppraisalExportClasses) {
    // Runs on each call, even for a class that is still registered, and comes first so that a
    // class has its name and items when it enters the registry.
    entry.dataClass->Declare(entry.name, 0, entry.items, 0, entry.init, nullptr, true);
    // The check keeps a repeated call from registering a class twice.
    if (!TKXDataClass::IsRegistredDC(entry.dataClass)) TKXDataClass::RegisterDataClass(entry.dataClass);
  }
}

void UnregisterAppraisalExportDataClasses() {
  // Going backwards removes a holder before the classes it refers to: DC_XML_ODHAD goes first and
  // DC_XML_ADRESA last. Classes that are not registered are passed over, so a second call does
  // nothing.
  for (auto entry = std::rbegin(kAppraisalExportClasses); entry != std::rend(kAppraisalExportClasses); ++entry)
    if (TKXDataClass::IsRegistredDC(entry->dataClass)) TKXDataClass::UnRegisterDataClass(entry->dataClass);
}
