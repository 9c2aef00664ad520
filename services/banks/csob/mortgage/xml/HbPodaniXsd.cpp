/*
 * Builds the schema tree of the whole filing, from hb:Podani with its header down to one of four
 * document kinds, chosen by "TypVystupu" under hb:Data. The external and internal appraisals are
 * spelled out here, the two protocols are linked in by pointer, and branches such as persons,
 * parcels and prices are single rows copied from their own trees. Until that copying is done,
 * their places hold end markers, and a walk over the array would stop there. LimitHbPodaniTree
 * must therefore run before the tree is used: it borrows the rows first and then sets limits and
 * code books. The arrays are static and shared, so a change to one shows wherever it is linked.
 */
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <span>

using XSD::occOptional;
using XSD::occRequired;

namespace {

// The namespace the bank publishes with its schema "Podani.xsd"; the filing tree is built once at
// start-up from these rows.
constexpr const char* kHbNamespace = "urn:taxaro:hb-podani";
// Elements with the prefix od belong to this namespace, those with hb to kHbNamespace. The
// prefixes are typed into the element names as plain text, so they must agree with the xmlns
// attributes of the root.
constexpr const char* kHbDataNamespace = "urn:taxaro:hb-podani/odhad/";
// By the XML Schema convention this is a pair separated by a space, the namespace and then the
// schema document, so its first half must stay equal to kHbNamespace.
constexpr const char* kHbSchemaLocation = "urn:taxaro:hb-podani Podani.xsd";

// Rows that the sub-trees of their own define; filled in from them at start-up.
constexpr XSD::Element kHbBorrowedRow = XSD::kEndRecord;

XSD::Element hbPersonName[] = {
    hbxsd::Text("od:Titul", "Titul pred", occOptional, "Titul|Titulní strana"_cp),
    hbxsd::Text("od:Jmeno", "Jmeno", occRequired, "Jméno|Titulní strana"_cp),
    hbxsd::Text("od:Prijmeni", "Prijmeni", occRequired, "Príjmení|Titulní strana"_cp),
    XSD::kEndRecord,
};
// Serves both od:Objednavatel and od:Klient. Each SubGroup row names its own record, so the same
// item names yield two different parties.
XSD::Element hbPartyContent[] = {
    hbxsd::Group("od:JmenoOsoby", hbPersonName, occRequired, "Klient|Titulní strana"_cp),
    hbxsd::Text("od:Spolecnost", "Spolecnost", occOptional, "Společnost|Titulní strana"_cp),
    hbxsd::Value("od:Ident", XSD::ekInteger, "ICO", dtString, occOptional, "IČ|Titulní strana"_cp),
    XSD::kEndRecord,
};
// The group that holds these rows names no data item, so they read from the personal data record
// itself. The prefix "OZ" in the item names tells them from the names of the other parties.
XSD::Element hbAgentContent[] = {
    hbxsd::Text("od:Titul", "OZ Titul", occOptional, "Titul|Titulní strana"_cp),
    hbxsd::Text("od:Jmeno", "OZ Jmeno", occRequired, "Jméno|Titulní strana"_cp),
    hbxsd::Text("od:Prijmeni", "OZ Prijmeni", occRequired, "Príjmení|Titulní strana"_cp),
    XSD::kEndRecord,
};
XSD::Element hbPersonalData[] = {
    hbxsd::Value("od:IdOdhadce", XSD::ekInteger, "Id odhadce", dtDword, occRequired, "Číslo odhadce|Volby"_cp),
    hbxsd::SubGroup("od:Objednavatel", "Objednatel", hbPartyContent, occRequired, "Objednatel|"),
    hbxsd::SubGroup("od:Klient", "Klient", hbPartyContent, occRequired, "Klient|"),
    hbxsd::List("od:KontaktniEmaily", "Emaily", hbContactEmail, occOptional, "Kontaktní emaily|"_cp),
    hbxsd::Group("od:ObchZastupce", hbAgentContent, occOptional, "Obchodní zástupce|"_cp),
    XSD::kEndRecord,
};

XSD::Element hbRoutingBranchContent[] = {
    hbxsd::Text("od:Pobocka", "Pobocka P1", occRequired, "Pobočka hypoteční banky|"_cp),
    XSD::kEndRecord,
};
// The group is optional although the alternative may be chosen, so routing by branch can leave out
// od:SmerovaniWF.
XSD::Element hbRoutingByBranch[] = {
    hbxsd::Group("od:SmerovaniWF", hbRoutingBranchContent, occOptional, "volba směrování|"_cp),
    XSD::kEndRecord,
};
XSD::Element hbRoutingByWorkflow[] = {
    hbxsd::Text("od:HashIdWorkflow", "ID Workflow", occRequired, "HashIdWorkflow|"),
    XSD::kEndRecord,
};
// Keyed by "SmerovaniChoice": 0 writes od:SmerovaniWF with the branch, 1 writes od:HashIdWorkflow.
// Only the external appraisal has this choice; the internal one carries an optional
// od:HashIdWorkflow among its own rows.
const XSD::ElementArrayDefs hbRoutings[] = {
    {0, hbRoutingByBranch},
    {1, hbRoutingByWorkflow},
    {XSD::kElementArrayDefsEnd, nullptr},
};

XSD::Element hbPropertyAddress[] = {
    hbxsd::Text("od:Ulice", "Ulice", occRequired, "Ulice|Identifikace nemovitostí"_cp),
    hbxsd::Text("od:CisloOrientacni", "Cislo orientacni", occOptional,
                "číslo orientační(č.o.)|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
XSD::Element hbPropertyType[] = {
    hbxsd::Code("od:ZakladniTyp", "Zakladni typ", occRequired, "Typ nemovitosti|Titulní strana"_cp),
    hbxsd::Code("od:DoplnkovyTyp", "Doplnkovy typ", occRequired, "Typ nemovitosti|Titulní strana"_cp),
    XSD::kEndRecord,
};
// Has the same row as hbCarAccess but must stay a separate array: the code book is attached to the
// row, and access on foot and by car use different books.
XSD::Element hbFootAccess[] = {
    hbxsd::Value("od:Dostupnost", XSD::ekCodeList, "Value", dtDword, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbCarAccess[] = {
    hbxsd::Value("od:Dostupnost", XSD::ekCodeList, "Value", dtDword, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbNetwork[] = {
    hbxsd::Value("od:Sit", XSD::ekCodeList, "Value", dtDword, occRequired, nullptr),
    XSD::kEndRecord,
};
// The source is one dword holding a set of flags, and the content array describes how an entry of
// the set is written. Such a list is optional in every use.
constexpr XSD::Element HbFlagList(const char* name, const char* item, const XSD::Element* content,
                                  const char* label) {
  // The values are positional and must follow the member order of XSD::Element. The ninth is the
  // fixed text, empty here because the data come from the item; the tenth is the label.
  return XSD::Element{name, XSD::ekBitSet, nullptr, item, dtDword, content, nullptr, occOptional, nullptr, label};
}
// Both appraisal kinds link to this array, so a row or limit changed here changes in both.
XSD::Element hbPlace[] = {
    hbxsd::Code("od:PolohaVObci", "Poloha v obci", occRequired, "Poloha v obci|Místopis a rizika"_cp),
    hbxsd::Code("od:Okoli", "Okoli nemovitosti", occRequired, "Okolí nemovitosti|Místopis a rizika"_cp),
    HbFlagList("od:DostupnostPesky", "Dostupnost pesky", hbFootAccess, nullptr),
    HbFlagList("od:DostupnostAuto", "Dostupnost autem", hbCarAccess, nullptr),
    XSD::kEndRecord,
};

XSD::Element hbDocumentFile[] = {
    hbxsd::Text("od:Jmeno", "Odhad filename", occRequired, "Jméno souboru|"_cp),
    hbxsd::Text("od:Typ", "Odhad filetype", occRequired, "Typ souboru|"),
    hbxsd::Text("od:Hash", "Odhad hash", occRequired, "hash obsahu dokumentu|"),
    XSD::kEndRecord,
};
// Must keep as many rows as hbDocumentFile, because LimitHbPodaniTree spans either array with the
// size of that one. With fewer rows here the span would run past the end; an extra row would stay
// outside it.
XSD::Element hbCertificateFile[] = {
    hbxsd::Text("od:Jmeno", "PENB filename", occRequired, "Jméno souboru|"_cp),
    hbxsd::Text("od:Typ", "PENB filetype", occRequired, "Typ souboru|"),
    hbxsd::Text("od:Hash", "PENB hash", occRequired, "hash obsahu dokumentu|"),
    XSD::kEndRecord,
};
XSD::Element hbExternalDocuments[] = {
    hbxsd::Group("od:Odhad", hbDocumentFile, occRequired, "Soubor|"),
    hbxsd::Group("od:PENB", hbCertificateFile, occOptional, "Soubor PENB|"),
    XSD::kEndRecord,
};
// Differs from hbExternalDocuments only in the label of the appraisal file; the file rows and
// their limits are shared.
XSD::Element hbInternalDocuments[] = {
    hbxsd::Group("od:Odhad", hbDocumentFile, occRequired, "Soubor odhadu|"),
    hbxsd::Group("od:PENB", hbCertificateFile, occOptional, "Soubor PENB|"),
    XSD::kEndRecord,
};

// The share is written as two whole numbers and never as a decimal: a half gives citatel 1 and
// jmenovatel 2, and a third loses no precision.
XSD::Element hbShareAttributes[] = {
    hbxsd::Value("citatel", XSD::ekInteger, "Podil 1", dtQword, occRequired, "VP čitatel|Identifikace nemovitostí"_cp),
    hbxsd::Value("jmenovatel", XSD::ekInteger, "Podil 2", dtQword, occRequired,
                 "VP jmenovatel|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
// Refers to a person by the running number that od:Osoba carries in its own IdOs. An owner with
// "IdxOsoba" 3 points at the person numbered 3, so the persons must be numbered before the deeds
// are filled.
XSD::Element hbOwnerAttributes[] = {
    hbxsd::Value("IdOs", XSD::ekInteger, "IdxOsoba", dtDword, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbOwnershipRightContent[] = {
    hbxsd::Empty("od:Podil", hbShareAttributes, occRequired, nullptr),
    hbxsd::Empty("od:Vlastnik", hbOwnerAttributes, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbOwnershipRight[] = {
    hbxsd::Group("od:Vlastnictvi", hbOwnershipRightContent, occRequired, nullptr),
    XSD::kEndRecord,
};
// IdLV is required while od:CisloLV is optional, so a deed can be told from the others even when
// it has no deed number.
XSD::Element hbDeedAttributes[] = {
    hbxsd::Value("IdLV", XSD::ekInteger, "IdxLV", dtDword, occRequired, "Identifikátor LV|"_cp),
    XSD::kEndRecord,
};
// The area code is held as a number but declared as a string, because its limit is a text pattern.
// The owners' list is optional, so a deed may be written without ownership rights.
XSD::Element hbDeedContent[] = {
    hbxsd::Value("od:CisloLV", XSD::ekInteger, "Nazev", dtString, occOptional, "Číslo LV|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdLVKN", XSD::ekInteger, "IdKN", dtString, occOptional,
                 "List vlastnictví nebyl oveřen v katastru nemovitostí|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdKatUzemi", XSD::ekString, "Kod KU", dtDword, occRequired, "Kód kú|Identifikace nemovitostí"_cp),
    hbxsd::Text("od:PridatneSpoluvlastnictvi", "PridatneSV", occRequired, nullptr),
    hbxsd::List("od:VlastnickaPrava", "Vlastnici", hbOwnershipRight, occOptional,
                "Vlastnická práva (Identifikace nemovitosti)|"_cp),
    XSD::kEndRecord,
};
XSD::Element hbDeed[] = {
    hbxsd::Group("od:LV", hbDeedContent, occRequired, nullptr, hbDeedAttributes),
    XSD::kEndRecord,
};
// The first row is filled by its index in BorrowHbRows. A row inserted before it would be
// overwritten, and the placeholder would stay behind as an early end of the array.
XSD::Element hbOwnershipContent[] = {
    kHbBorrowedRow,  // od:Osoby
    hbxsd::List("od:ListyVlastnictvi", "ListyVlastnictvi", hbDeed, occRequired, "Listy vlastnictví|"_cp),
    XSD::kEndRecord,
};
// The order of the placeholders is the order of the elements in the output and must match the
// indexes 0 to 3 used in BorrowHbRows.
XSD::Element hbPropertiesContent[] = {
    kHbBorrowedRow,  // od:Pozemky
    kHbBorrowedRow,  // od:PravaStavby
    kHbBorrowedRow,  // od:Budovy
    kHbBorrowedRow,  // od:OstatniStavby
    XSD::kEndRecord,
};
// Despite its name, the internal appraisal links to this array too, so changes here reach both
// kinds.
XSD::Element hbExternalOwnershipAndProperties[] = {
    hbxsd::Group("od:Vlastnictvi", hbOwnershipContent, occRequired, "od:Vlastnictvi|"),
    hbxsd::Group("od:Nemovitosti", hbPropertiesContent, occRequired, "od:Nemovitosti|"),
    XSD::kEndRecord,
};

// The rows both appraisal alternatives share, then each one's own; a borrowed row is marked.
XSD::Element hbExternalAppraisalContent[] = {
    hbxsd::Text("od:CisloOdhadu", "Cislo odhadu", occRequired, "Odhad č.|Titulní strana"_cp),
    hbxsd::Value("od:KeDni", XSD::ekDate, "Datum zapocteni", dtString, occRequired, "Podle stavu ke dni|Titulní strana"_cp),
    hbxsd::Value("od:DatumVyhotoveni", XSD::ekDate, "Datum vyhotoveni", dtString, occRequired,
                 "Datum vyhotovení|Titulní strana"_cp),
    hbxsd::Value("od:DatumMistSetreni", XSD::ekDate, "Datum prohlidky", dtString, occRequired,
                 "Datum místního šetření|Titulní strana"_cp),
    hbxsd::SubGroup("od:OsobniUdaje", "Osobni udaje", hbPersonalData, occRequired, nullptr),
    hbxsd::Choice("", "SmerovaniChoice", dtDword, hbRoutings, XSD::occAskOwner, "volba smerovani|"),
    hbxsd::Group("od:Adresa", hbPropertyAddress, occOptional, "Adresa nemovitosti|"),
    hbxsd::Group("od:TypNemovitosti", hbPropertyType, occRequired, "Předmět ocenění|Titulní strana"_cp),
    hbxsd::Group("od:Poloha", hbPlace, occRequired, nullptr),
    HbFlagList("od:NapojeniSite", "Ing site", hbNetwork, "Napojení na sítě|Pozemky, příslušenství"_cp),
    kHbBorrowedRow,  // od:Rizika
    kHbBorrowedRow,  // od:Ceny
    hbxsd::Code("od:TypOceneni", "Typ oceneni", occOptional, nullptr),
    hbxsd::Value("od:PopisPozemky", XSD::ekString, "Popis pozemku", dtRichText, occOptional,
                 "Popis pozemku|Pozemky, příslušenství"_cp),
    kHbBorrowedRow,  // od:Prilohy
    hbxsd::Group("od:DokladyOdhadu", hbExternalDocuments, occRequired, "Doklady Odhadu|"),
    hbxsd::Group("od:VlastnictviNemovitosti", hbExternalOwnershipAndProperties, occRequired, nullptr),
    XSD::kEndRecord,
};

// Kept apart from hbPersonName because the title comes from the item "Titul" and not "Titul pred",
// and the labels differ.
XSD::Element hbApplicantName[] = {
    hbxsd::Text("od:Titul", "Titul", occOptional, nullptr),
    hbxsd::Text("od:Jmeno", "Jmeno", occRequired, "Sup. požaduje útvar - jméno|Supervize k internímu odhadu"_cp),
    hbxsd::Text("od:Prijmeni", "Prijmeni", occRequired, "Sup. požaduje útvar - prijmeni|Supervize k internímu odhadu"_cp),
    XSD::kEndRecord,
};
XSD::Element hbApplicant[] = {
    hbxsd::Text("od:Pobocka", "UtvarP1", occRequired, "Sup. požaduje útvar-pobočka|Supervize k internímu odhadu"_cp),
    hbxsd::Group("od:JmenoOsoby", hbApplicantName, occOptional, nullptr),
    hbxsd::Text("od:Poznamka", "Poznamka", occOptional, "Sup. požaduje útvar-poznámka|Supervize k internímu odhadu"_cp),
    XSD::kEndRecord,
};
// Rows 10, 11 and 14 are placeholders, as in the external appraisal. The two arrays differ at row
// 5, od:ZadostPodal here and the routing choice there, but the count up to row 14 is equal, and
// BorrowHbRows relies on that. Rows of one kind only are best added after row 14, as the last two
// are.
XSD::Element hbInternalAppraisalContent[] = {
    hbxsd::Text("od:CisloOdhadu", "Cislo odhadu", occRequired, "Odhad č.|Titulní strana"_cp),
    hbxsd::Value("od:KeDni", XSD::ekDate, "Datum zapocteni", dtString, occRequired, "Podle stavu ke dni|Titulní strana"_cp),
    hbxsd::Value("od:DatumVyhotoveni", XSD::ekDate, "Datum vyhotoveni", dtString, occRequired,
                 "Datum vyhotovení|Titulní strana"_cp),
    hbxsd::Value("od:DatumMistSetreni", XSD::ekDate, "Datum prohlidky", dtString, occRequired,
                 "Datum místního šetření|Titulní strana"_cp),
    hbxsd::SubGroup("od:OsobniUdaje", "Osobni udaje", hbPersonalData, occRequired, nullptr),
    hbxsd::SubGroup("od:ZadostPodal", "Zadost podal", hbApplicant, occOptional, nullptr),
    hbxsd::Group("od:Adresa", hbPropertyAddress, occOptional, "Adresa nemovitosti|"),
    hbxsd::Group("od:TypNemovitosti", hbPropertyType, occRequired, "Předmět ocenění|Titulní strana"_cp),
    hbxsd::Group("od:Poloha", hbPlace, occRequired, "Poloha a dopravní dostupnost|Místopis a rizika"_cp),
    HbFlagList("od:NapojeniSite", "Ing site", hbNetwork, "Napojení na sítě|Pozemky, příslušenství"_cp),
    kHbBorrowedRow,  // od:Rizika
    kHbBorrowedRow,  // od:Ceny, with its label
    hbxsd::Code("od:TypOceneni", "Typ oceneni", occOptional, nullptr),
    hbxsd::Value("od:PopisPozemky", XSD::ekString, "Popis pozemku", dtRichText, occOptional,
                 "Popis pozemku|Pozemky, příslušenství"_cp),
    kHbBorrowedRow,  // od:Prilohy, without a label
    hbxsd::Group("od:DokladyOdhadu", hbInternalDocuments, occRequired, "Doklady Odhadu|"),
    hbxsd::Group("od:VlastnictviNemovitosti", hbExternalOwnershipAndProperties, occRequired,
                 "Vlastníctví a nemovitosti neuvedeno|"_cp),
    hbxsd::Text("od:HashIdWorkflow", "ID Workflow", occOptional, "Hash ID Workflow|Titulní strana"_cp),
    hbxsd::Value("od:IdSchvalovatele", XSD::ekInteger, "Supervizi schvali val", dtDword, occOptional, nullptr),
    XSD::kEndRecord,
};

// An alternative is a whole array, so this single row supplies the element od:ExterniOdhad around
// the content. The choice itself has no element name.
XSD::Element hbExternalAppraisal[] = {
    hbxsd::Group("od:ExterniOdhad", hbExternalAppraisalContent, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbInternalAppraisal[] = {
    hbxsd::Group("od:InterniOdhad", hbInternalAppraisalContent, occRequired, nullptr),
    XSD::kEndRecord,
};

// Keyed by "TypVystupu". The keys have a gap: 2 matches no alternative. The two protocol functions
// are called while static data are being initialized, and the order between source files is not
// defined then, so they must not depend on another file's initialized data.
const XSD::ElementArrayDefs hbDocumentKinds[] = {
    {0, hbExternalAppraisal},
    {1, hbInternalAppraisal},
    {3, HbExternalProtocolXsd()},
    {4, HbInternalProtocolXsd()},
    {XSD::kElementArrayDefsEnd, nullptr},
};
// With an empty element name the choice adds no level of its own: od:ExterniOdhad or
// od:InterniOdhad stands directly under hb:Data.
XSD::Element hbData[] = {
    hbxsd::Choice("", "TypVystupu", dtDword, hbDocumentKinds, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbApplication[] = {
    hbxsd::Text("hb:NazevAplikace", "NazevAplikace", occRequired, nullptr),
    hbxsd::Text("hb:VerzeAplikaceMajor", "VersionMajor", occRequired, nullptr),
    hbxsd::Text("hb:VerzeAplikaceMinor", "VersionMinor", occOptional, nullptr),
    hbxsd::Text("hb:VerzeAplikaceRevision", "VersionRevision", occOptional, nullptr),
    hbxsd::Text("hb:VerzeAplikaceBuild", "VersionBuild", occOptional, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbHeader[] = {
    hbxsd::Value("hb:TypDokladu", XSD::ekInteger, "TypDokladu", dtDword, occRequired, "Typ Dokladu|"),
    hbxsd::Group("hb:Aplikace", hbApplication, occRequired, "Aplikace|"),
    hbxsd::Text("hb:Brand", "Brand", occRequired, "Metodika |Titulní strana"_cp),
    XSD::kEndRecord,
};
XSD::Element hbPodaniContent[] = {
    hbxsd::Group("hb:Zahlavi", hbHeader, occRequired, nullptr),
    hbxsd::Group("hb:Data", hbData, occRequired, nullptr),
    XSD::kEndRecord,
};

// The root's attributes are fixed texts of the tree.
constexpr XSD::Element HbFixedAttribute(const char* name, const char* value) {
  // No source item and no data type are given, so the text in the ninth place is the only source
  // of the value.
  return XSD::Element{name, XSD::ekString, nullptr, nullptr, dtNone, nullptr, nullptr, occRequired, value, nullptr};
}
// The namespace declarations are listed as ordinary required attributes. Without them the prefixes
// hb, od and xsi would be undeclared and the XML would not be namespace-valid.
XSD::Element hbPodaniAttributes[] = {
    HbFixedAttribute("xmlns:hb", kHbNamespace),
    HbFixedAttribute("xmlns:od", kHbDataNamespace),
    HbFixedAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"),
    HbFixedAttribute("xsi:schemaLocation", kHbSchemaLocation),
    HbFixedAttribute("schemaVersion", "2.4.0"),
    XSD::kEndRecord,
};
XSD::Element hbPodani[] = {
    hbxsd::Group("hb:Podani", hbPodaniContent, occRequired, nullptr, hbPodaniAttributes),
    XSD::kEndRecord,
};

// Holds every element array of this tree, and a new one has to be added. The tables of
// alternatives are left out because they only point at arrays; the borrowed trees keep lists of
// their own.
const std::span<XSD::Element> kHbPodaniArrays[] = {
    hbPersonName,         hbPartyContent,       hbAgentContent,       hbPersonalData,
    hbRoutingBranchContent, hbRoutingByBranch,  hbRoutingByWorkflow,  hbPropertyAddress,
    hbPropertyType,       hbFootAccess,         hbCarAccess,          hbNetwork,
    hbPlace,              hbDocumentFile,       hbCertificateFile,    hbExternalDocuments,
    hbInternalDocuments,  hbShareAttributes,    hbOwnerAttributes,    hbOwnershipRightContent,
    hbOwnershipRight,     hbDeedAttributes,     hbDeedContent,        hbDeed,
    hbOwnershipContent,   hbPropertiesContent,  hbExternalOwnershipAndProperties,
    hbExternalAppraisalContent, hbApplicantName, hbApplicant,         hbInternalAppraisalContent,
    hbExternalAppraisal,  hbInternalAppraisal,  hbData,               hbApplication,
    hbHeader,             hbPodaniContent,      hbPodaniAttributes,   hbPodani,
};

// The rows the other sub-trees define, put in their places once those are limited.
void BorrowHbRows() {
  // The row is copied by value, but its content pointer still leads into the persons' arrays.
  // Limits on nested rows are therefore shared, while a later change to the top row itself would
  // not reach this copy.
  hbOwnershipContent[0] = HbPersonsXsd()[0];
  // The parcel tree supplies two neighbouring rows, first od:Pozemky and then od:PravaStavby.
  hbPropertiesContent[0] = HbParcelsXsd()[0];
  hbPropertiesContent[1] = HbParcelsXsd()[1];
  hbPropertiesContent[2] = HbBuildingsXsd()[0];
  hbPropertiesContent[3] = HbOtherStructuresXsd()[0];
  // Rows are counted from 0: od:CisloOdhadu is 0, od:NapojeniSite 9, od:Rizika 10, od:Ceny 11 and
  // od:Prilohy 14. Adding or removing a row before these in either array means changing the
  // indexes here, or a proper row is overwritten and an end marker is left in the middle.
  for (XSD::Element* content : {hbExternalAppraisalContent, hbInternalAppraisalContent}) {
    content[10] = HbRisksXsd()[0];
    content[14] = HbAttachmentsXsd()[0];
  }
  // The prices come in two variants, so they cannot be set in the loop; the argument true asks for
  // the internal one.
  hbExternalAppraisalContent[11] = HbPricesXsd(false)[0];
  hbInternalAppraisalContent[11] = HbPricesXsd(true)[0];
  // Clears the label in the internal appraisal's copy only; the external copy and the source row
  // keep theirs. It must follow the loop above, which would put the label back.
  hbInternalAppraisalContent[14].label = nullptr;
}

}  // namespace

// The pointer leads to the live array, so a caller who took it earlier also sees the rows and
// limits that LimitHbPodaniTree adds later.
const XSD::Element* HbPodaniXsdRoot() { return hbPodani; }

// Changes the shared arrays in place. The sub-trees must have received their limits before this
// call, because it copies their top rows.
void LimitHbPodaniTree() {
  using hbxsd::Limit;
  // Has to come first: od:TypOceneni and od:PopisPozemky lie behind the placeholders at 10 and 11,
  // so the steps below should meet complete arrays.
  BorrowHbRows();
  Limit(hbHeader, "hb:Brand", XSD::tEnum("HB|CSOBHYPO|CSOBOST|CMSSHYPO|CMSS|ING|PSPOR|CPOSTA"));
  // A minimum length of 0 lets a version part be empty, so the required major part can be present
  // without text.
  for (const char* version : {"hb:VerzeAplikaceMajor", "hb:VerzeAplikaceMinor", "hb:VerzeAplikaceRevision",
                              "hb:VerzeAplikaceBuild"})
    Limit(hbApplication, version, XSD::maxLen(30) | XSD::minLen(0));
  // One to three digits, two digits and one to four digits, split by slashes: 7/24/15 fits,
  // 7/2024/15 does not. The longest match, such as 123/24/1234, has 11 characters, so the pattern
  // is stricter than the length of 30.
  Limit(hbExternalAppraisalContent, "od:CisloOdhadu", XSD::tPattern("\\d{1,3}/\\d{2}/\\d{1,4}") | XSD::maxLen(30));
  Limit(hbInternalAppraisalContent, "od:CisloOdhadu", XSD::tPattern("\\d{1,3}/\\d{2}/\\d{1,4}") | XSD::maxLen(30));
  Limit(hbInternalAppraisalContent, "od:HashIdWorkflow", XSD::maxLen(15));
  Limit(hbInternalAppraisalContent, "od:IdSchvalovatele", XSD::PosInt());
  // The description may be left out, but when it is written it needs at least one character.
  Limit(hbExternalAppraisalContent, "od:PopisPozemky", XSD::maxTextLen(1000) | XSD::minLen(1));
  Limit(hbInternalAppraisalContent, "od:PopisPozemky", XSD::maxTextLen(1000) | XSD::minLen(1));
  hbxsd::UseBook(hbExternalAppraisalContent, "od:TypOceneni", "BC_typ_oceneni.dat");
  hbxsd::UseBook(hbInternalAppraisalContent, "od:TypOceneni", "BC_typ_oceneni.dat");
  Limit(hbPersonalData, "od:IdOdhadce", XSD::PosInt());
  Limit(hbPersonName, "od:Titul", hbxsd::TextLimits(10));
  Limit(hbPersonName, "od:Jmeno", hbxsd::TextLimits(30));
  Limit(hbPersonName, "od:Prijmeni", hbxsd::TextLimits(80));
  Limit(hbPartyContent, "od:Spolecnost", XSD::maxLen(80));
  // Allows 1 to 99999999, the same range as od:IC of a legal person.
  Limit(hbPartyContent, "od:Ident", XSD::minIncl(1) | XSD::totalDgts(8));
  Limit(hbAgentContent, "od:Titul", hbxsd::TextLimits(10));
  Limit(hbAgentContent, "od:Jmeno", hbxsd::TextLimits(30));
  Limit(hbAgentContent, "od:Prijmeni", hbxsd::TextLimits(80));
  Limit(hbRoutingBranchContent, "od:Pobocka", XSD::maxLen(10));
  Limit(hbRoutingByWorkflow, "od:HashIdWorkflow", XSD::maxLen(15));
  Limit(hbPropertyAddress, "od:Ulice", hbxsd::TextLimits(50));
  // Up to three digits and an optional letter: 12 and 123B fit, 12/3 does not. The longest match
  // has four characters, in step with the length limit.
  Limit(hbPropertyAddress, "od:CisloOrientacni", hbxsd::TextLimits(4) | XSD::tPattern("\\d{1,3}[A-Za-z]?"));
  hbxsd::UseBook(hbPropertyType, "od:ZakladniTyp", "BC_typ_nemz_con.dat");
  hbxsd::UseBook(hbPropertyType, "od:DoplnkovyTyp", "BC_typ_nemd_con.dat");
  hbxsd::UseBook(hbPlace, "od:PolohaVObci", "BC_poloha_nem.dat");
  hbxsd::UseBook(hbPlace, "od:Okoli", "BC_okoli_nem.dat");
  hbxsd::UseBook(hbFootAccess, "od:Dostupnost", "BC_dostup_nem_p.dat");
  hbxsd::UseBook(hbCarAccess, "od:Dostupnost", "BC_dostup_nem_a.dat");
  hbxsd::UseBook(hbNetwork, "od:Sit", "BC_site_nem.dat");
  // Both file groups use the same element names, so one set of limits serves the two arrays.
  for (XSD::Element* files : {hbDocumentFile, hbCertificateFile}) {
    // In the loop the array has become a bare pointer, so its size must be given: three rows and
    // the end marker, 4 in all, for either array.
    const std::span<XSD::Element> rows(files, std::size(hbDocumentFile));
    Limit(rows, "od:Jmeno", hbxsd::FreeTextLimits());
    Limit(rows, "od:Typ", XSD::tEnum("DOC|PDF"));
    // Exactly 40 hexadecimal digits, which is 20 bytes; upper and lower case may be mixed.
    Limit(rows, "od:Hash", XSD::tPattern("[A-Fa-f0-9]+") | XSD::length(40));
  }
  Limit(hbDeedAttributes, "IdLV", hbxsd::IdLimits());
  Limit(hbDeedContent, "od:CisloLV", XSD::PosInt());
  Limit(hbDeedContent, "od:IdLVKN", hbxsd::IdLimits());
  // The pattern checks the written text of the code, which is why the row is a string although its
  // item is a dword.
  Limit(hbDeedContent, "od:IdKatUzemi", XSD::tPattern(kHbCadastralAreaPattern));
  Limit(hbDeedContent, "od:PridatneSpoluvlastnictvi", hbxsd::YesNoLimits());
  Limit(hbOwnerAttributes, "IdOs", hbxsd::IdLimits());
  hbxsd::LimitNothingElse(kHbPodaniArrays);
}
