#include "program/ClassRegistration.h"

#include "services/banks/csob/mortgage/xml/IdentKnTree.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClass.h"
#include "core/export/xsd/Prototypes.h"
#include "framework/document/KXDocument.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"

#include <gtest/gtest.h>

#include <string>

// A record row that names its class by text but was never given the class: its records could
// not be made.
bool NamesAnUnboundClass(const DataItem& row) { return row.type != dtBundle && row.sub.Name() && !row.sub.Class(); }

// A row whose sub-class names a class that no one registered, or that was left unbound
// because its class registered too late, would make every record of it unreadable.
TEST(ClassRegistration, EveryRegisteredRowFindsItsSubClass) {
  RegisterClasses();
  ASSERT_GT(TKXDataClass::GetRegisteredCount(), 0u);
  std::string unbound;
  for (std::uint32_t c = 0; c < TKXDataClass::GetRegisteredCount(); ++c) {
    const TKXDataClass* dataClass = TKXDataClass::GetRegisteredClass(c);
    for (std::uint32_t r = 0; r < dataClass->GetCount(); ++r) {
      const DataItem* row = dataClass->GetItem(r);
      if (!TKXDataClass::IsCorrectSubType(row) || NamesAnUnboundClass(*row))
        unbound += std::string(dataClass->GetName()) + "." + row->name + "\n";
    }
  }
  EXPECT_EQ(unbound, "");
}

TEST(ClassRegistration, ASecondCallChangesNothing) {
  RegisterClasses();
  const std::uint32_t count = TKXDataClass::GetRegisteredCount();
  RegisterClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), count);
}

// The main window opens text and picture files as documents of these classes, by name.
TEST(ClassRegistration, TextAndPictureDocumentsAreDocuments) {
  RegisterClasses();
  for (const char* name : {"TKXTextDocument", "TKXFotoDocument"}) {
    const TKXClass documentClass(name);
    ASSERT_FALSE(documentClass.IsNull()) << name;
    EXPECT_TRUE(documentClass.IsParent(TKXClass("TKXDocument"))) << name;
    EXPECT_NE(documentClass.GetDescription()->copy, nullptr) << name;
  }
}

// The bank packages export the property identification without a start-up of their own: an
// element without its restriction would end every such export with a wiring fault.
TEST(ClassRegistration, ThePropertyIdentificationTreeIsRestricted) {
  RegisterClasses();
  const XSD::Element* root = IdentKnXsdRoot();
  EXPECT_EQ(root->restriction, XSD::pnoRestr);
  const auto* content = static_cast<const XSD::Element*>(root->content);
  for (const XSD::Element* record = content; record->name; ++record) EXPECT_EQ(record->restriction, XSD::pnoRestr);
}

// The program's start leaves the appraisal XML's trees to the first export; that export, and
// every later one of any version, still finds its whole tree, restricted as the start-up made
// the prototypes.
TEST(ClassRegistration, TheFirstExportFindsEveryAppraisalXmlTree) {
  RegisterClasses();
  for (const AppraisalXsdVersionInfo& info : AppraisalXsdVersions()) {
    const XSD::Element* root = FindAppraisalXsdRoot(info.text);
    ASSERT_NE(root, nullptr) << info.text;
    EXPECT_EQ(root, AppraisalXsdRoot(info.version)) << info.text;
    EXPECT_EQ(FindUnrestrictedRecord(root), nullptr) << info.text;
    EXPECT_EQ(CountExpandedElements(root), info.elements) << info.text;
  }
}
