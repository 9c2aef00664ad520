/*
 * Describes how the e-mail, risk and attachment lists become XML elements. Each table row ties a
 * tag to a record field, and the tables are built from the inside out, content first, then the
 * repeated row, then the list around it. The record lists have to use the same field names as
 * these tables. The limits are written into the same static tables by LimitHbListTrees, which has
 * to run before an export relies on them.
 */
#include "services/banks/csob/mortgage/xml/HbListRows.h"
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

using XSD::occOptional;
using XSD::occRequired;

// Stands outside the unnamed namespace, so other source files can refer to it; the size of 2
// counts the element and the end record. The same holds for hbRiskRow.
XSD::Element hbContactEmail[2] = {
    hbxsd::Text("od:Email", "Email", occRequired, "Email pro příjem kopie ocenění|Titulní strana"_cp),
    XSD::kEndRecord,
};

namespace {

XSD::Element hbEmails[] = {
    hbxsd::List("od:KontaktniEmaily", "Emaily", hbContactEmail, occOptional, "Kontaktní emaily|"_cp),
    XSD::kEndRecord,
};

// The "V cene" value that AddHbRisk sets has no element here, so this tree does not write it.
XSD::Element hbRiskRowContent[] = {
    hbxsd::Code("od:Typ", "Typ rizika", occRequired, nullptr),
    hbxsd::Text("od:Poznamka", "Poznamka", occOptional, nullptr),
    hbxsd::Text("od:Zhodnoceni", "Zhodnoceno", occRequired, nullptr),
    XSD::kEndRecord,
};
}  // namespace

XSD::Element hbRiskRow[2] = {
    hbxsd::Group("od:Riziko", hbRiskRowContent, occOptional, nullptr),
    XSD::kEndRecord,
};

namespace {

// The list is required but its row is optional, which allows for an appraisal without a listed
// risk.
XSD::Element hbRiskRows[] = {
    hbxsd::List("od:RizikaOdhadu", "Rizika", hbRiskRow, occRequired, nullptr),
    XSD::kEndRecord,
};

XSD::Element hbAttachmentFileContent[] = {
    hbxsd::Text("od:Nazev", "Nazev", occRequired, "Název souboru|Podklady a přílohy"_cp),
    hbxsd::Text("od:Popis", "Popis", occOptional, "Popis souboru|Podklady a přílohy"_cp),
    XSD::kEndRecord,
};
XSD::Element hbAttachmentFile[] = {
    hbxsd::Group("od:Soubor", hbAttachmentFileContent, occRequired, nullptr),
    XSD::kEndRecord,
};
// "Soubory" is used at two levels: in the attachment it holds the sheets, and in each sheet the
// files. The tags od:Listy and od:Soubory tell them apart.
XSD::Element hbAttachmentSheetContent[] = {
    hbxsd::Text("od:Titulek", "Titulek", occOptional, "Titulek listu|Podklady a přílohy"_cp),
    hbxsd::Value("od:Typ", XSD::ekInteger, "Druh podkladu", dtByte, occRequired, nullptr),
    hbxsd::Value("od:PocetStran", XSD::ekInteger, "Počet stran"_cp, dtDword, occRequired,
                 "Počet stran listu()|Podklady a přílohy"_cp),
    hbxsd::List("od:Soubory", "Soubory", hbAttachmentFile, occRequired, "Soubory listu|Podklady a přílohy"_cp),
    XSD::kEndRecord,
};
XSD::Element hbAttachmentSheet[] = {
    hbxsd::Group("od:List", hbAttachmentSheetContent, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbAttachmentContent[] = {
    hbxsd::Text("od:Nazev", "Text", occRequired, "Název |Podklady a přílohy"_cp),
    hbxsd::Text("od:Tisknutelna", "IsPrintable", occRequired, nullptr),
    hbxsd::Value("od:PocetStran", XSD::ekInteger, "Počet stran"_cp, dtDword, occRequired,
                 "Počet stránek|Podklady a přílohy"_cp),
    hbxsd::List("od:Listy", "Soubory", hbAttachmentSheet, occRequired, "Listy přílohy|Podklady a přílohy"_cp),
    XSD::kEndRecord,
};
XSD::Element hbAttachment[] = {
    hbxsd::Group("od:Priloha", hbAttachmentContent, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbAttachments[] = {
    hbxsd::List("od:Prilohy", "Prilohy", hbAttachment, occOptional, "Přílohy|"_cp),
    XSD::kEndRecord,
};

// Names each element table of this file for the closing call in LimitHbListTrees; a new table has
// to be added here to be covered by it.
const std::span<XSD::Element> kHbListArrays[] = {
    hbContactEmail,   hbEmails,          hbRiskRowContent,         hbRiskRow,         hbRiskRows,
    hbAttachmentFileContent, hbAttachmentFile, hbAttachmentSheetContent, hbAttachmentSheet, hbAttachmentContent,
    hbAttachment,     hbAttachments,
};

}  // namespace

const XSD::Element* HbEmailsXsd() { return hbEmails; }
const XSD::Element* HbRiskRowsXsd() { return hbRiskRows; }
const XSD::Element* HbAttachmentsXsd() { return hbAttachments; }

// A limit is placed by table and tag together, so the od:Nazev of an attachment and that of a file
// are set separately, as are the two od:PocetStran elements.
void LimitHbListTrees() {
  using hbxsd::Limit;
  // An empty part kept by SplitHbEmailList does not match this pattern, as it has no "@".
  Limit(hbContactEmail, "od:Email", XSD::tPattern(kHbEmailPattern) | XSD::maxLen(255));
  Limit(hbRiskRowContent, "od:Poznamka", hbxsd::FreeTextLimits());
  // These are the three words HbPlaceRiskJudgement can return; a new one there must be added here
  // too.
  Limit(hbRiskRowContent, "od:Zhodnoceni", XSD::tEnum("ZHODNOCENO|NEZHODNOCENO|NENI_RELEVANTNI"));
  hbxsd::UseBook(hbRiskRowContent, "od:Typ", "BC_rizika_nem.dat");
  Limit(hbAttachmentContent, "od:Nazev", hbxsd::FreeTextLimits());
  Limit(hbAttachmentContent, "od:Tisknutelna", XSD::length(1) | XSD::tEnum("A|N"));
  Limit(hbAttachmentContent, "od:PocetStran", XSD::PosInt());
  Limit(hbAttachmentSheetContent, "od:Titulek", hbxsd::FreeTextLimits());
  // The kinds from 20 up are accepted as well, though HbSheetShowsSlot gives them only the first
  // file slot.
  Limit(hbAttachmentSheetContent, "od:Typ", XSD::tEnum("1|2|3|4|5|6|7|8|9|20|21|22|23|30"));
  Limit(hbAttachmentSheetContent, "od:PocetStran", XSD::PosInt());
  Limit(hbAttachmentFileContent, "od:Nazev", hbxsd::FreeTextLimits());
  Limit(hbAttachmentFileContent, "od:Popis", hbxsd::FreeTextLimits());
  // Comes last, once the elements that need a limit or a book have theirs.
  hbxsd::LimitNothingElse(kHbListArrays);
}
