/*
 * Opens the program's appraisal window on its page of protocols and creates the first protocol
 * from the keyboard. The title data and interface context are set before the window is made,
 * because they decide what it shows. The test then follows the new protocol from the list on the
 * page to the appraisal's data and into the editor that opens for it.
 */
#include "KeptAppraisalWindowHooks.h"

#include "program/AllBankReview.h"
#include "program/mainwindow/window/AppraisalWindowHookup.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "services/protocols/forms/Protokoly.h"
#include "services/protocols/forms/ProtokolyItem.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProtocolsPageTest : public ProgramAppraisalWindowTest {};

// The program's own appraisal on its page "Dohlídky", with the window and frames the program
// installs at start-up: the protocol list is there, and Enter on its placeholder makes the
// first protocol once the completeness question is answered.
TEST_F(ProtocolsPageTest, PageDohlidkyListsAndCreatesProtocols) {
  // Declared first and so destroyed last, which keeps it in place while the window and the
  // appraisal are taken down.
  MessageSink messages;
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  InstallAppraisalWindow();
  TKXReview review(BuildAllBankReview());
  TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
  title.SetWord("Typ nemovitosti", 11);
  // The property type and the methodology are given again to the interface context below, and the
  // two places have to agree.
  title.SetDword("Metodika", 15);
  review.SetInterfaceContext(11, 0, 15);
  // Declared after the appraisal, so the window is destroyed before the data it shows.
  std::unique_ptr<TKXForm> window(review.CreateDocumentWindow());
  auto* tabs = dynamic_cast<TFPosudekTab*>(window.get());
  ASSERT_NE(tabs, nullptr);
  window->resize(1100, 700);
  window->show();
  int index = -1;
  for (int i = 0; i < tabs->TabControl()->count(); ++i)
    if (tabs->TabControl()->tabText(i) == QString::fromUtf8("Dohlídky")) index = i;
  ASSERT_GE(index, 0);
  tabs->TabControl()->setCurrentIndex(index);
  QApplication::processEvents();
  TFProtokoly* frame = nullptr;
  // The window may hold several frames of this type, and only the visible one belongs to the
  // selected page.
  for (TFProtokoly* shown : window->findChildren<TFProtokoly*>())
    if (shown->isVisible()) frame = shown;
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Methodology(), 15);
  EXPECT_EQ(frame->KXDataSeq1->Lines()->headerItem()->text(4).toStdString(), "NHZP");
  // The single row is the placeholder, as the appraisal has no protocol yet. After Enter the data
  // holds one protocol and the list two rows: that protocol and the placeholder.
  ASSERT_EQ(frame->KXDataSeq1->Count(), 1);
  frame->KXDataSeq1->SetItemFocused(frame->KXDataSeq1->Item(0));
  messages.Answer(IDYES);
  QTest::keyClick(frame->KXDataSeq1->Lines(), Qt::Key_Return);
  EXPECT_EQ(review.GetRootData().GetList("Protokoly")->GetCount(), 1);
  EXPECT_EQ(frame->KXDataSeq1->Count(), 2);
  SaveShot(window->grab(), "protocols_page.png");
  // The new protocol opens in the protocol editor, shaped for the appraisal's methodology.
  ASSERT_EQ(OpenProtocolEditors().size(), 1u);
  TFProtokolyItem* editor = OpenProtocolEditors().front();
  EXPECT_EQ(editor->windowTitle().toStdString(), "Dohlídka nemovitosti");
  // The editor has to work on the very object stored in the appraisal's list, not on a copy.
  EXPECT_EQ(editor->GetDataObject(), review.GetRootData().GetList("Protokoly")->GetItem(0));
  EXPECT_EQ(editor->Setup().methodologyGroup, 1u);
  SaveShot(editor->grab(), "protocols_editor.png");
  // Deleted while the appraisal still exists, since the editor refers to one of its protocols.
  delete editor;
}

}  // namespace
