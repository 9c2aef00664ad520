#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/system/LocalLoop.h"
#include "tests/support/MessageSink.h"
#include "tests/webdesk/listings/forms/FakeEdgeBrowser.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/listings/forms/FWebDeskCar.h"
#include "webdesk/listings/forms/FWebDeskRE.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A listing form on a fake control, whose pages never complete, and another box of its side
// panel.
struct ListingAddressBoxForm {
  const char* name;
  std::function<std::unique_ptr<TFListingBrowser>()> make;
  std::function<QLineEdit*(TFListingBrowser&)> sideBox;
};

// Every third step of a wait clicks "Zastavit", as a user would who gives up on the page; the
// test counts the clicks that it took to end what one key started.
class ListingAddressBoxTest : public testing::Test {
 protected:
  ListingAddressBoxTest()
      : previousMaker_(SetEdgeBrowserMakerForTests([](QWidget* parent) { return new FakeEdgeBrowser(parent); })),
        previousStep_(SetWaitStepForTests([this](int) {
          if (!form || ++steps % 3 != 0) return;
          said = InnermostLocalLoopWait();
          ++stops;
          QTest::mouseClick(form->StopButton, Qt::LeftButton);
        })) {}
  ~ListingAddressBoxTest() override {
    form.reset();
    SetWaitStepForTests(previousStep_);
    SetEdgeBrowserMakerForTests(previousMaker_);
  }

  TEdgeBrowserMaker previousMaker_;
  TWaitStep previousStep_;
  MessageSink messages;
  std::unique_ptr<TFListingBrowser> form;
  int steps = 0;
  int stops = 0;
  QString said;
};

TEST_F(ListingAddressBoxTest, OneEnterAsksForThePageOnceAndOneClickOnZastavitEndsTheWait) {
  const ListingAddressBoxForm forms[] = {
      {"TFWebDeskRE", [] { return std::unique_ptr<TFListingBrowser>(new TFWebDeskRE()); },
       [](TFListingBrowser& f) { return static_cast<TFWebDeskRE&>(f).Edit1; }},
      {"TFWebDeskCar", [] { return std::unique_ptr<TFListingBrowser>(new TFWebDeskCar()); },
       [](TFListingBrowser& f) { return static_cast<TFWebDeskCar&>(f).NazevEdit; }},
  };
  const QString url = QStringLiteral("http://127.0.0.1:8123/nikdy");
  for (const ListingAddressBoxForm& kind : forms) {
    SCOPED_TRACE(kind.name);
    form = kind.make();
    const auto& browser = *static_cast<FakeEdgeBrowser*>(form->EdgeBrowser1);
    form->show();
    steps = stops = 0;
    said.clear();
    form->URLEdit->setFocus();
    form->URLEdit->setText(url);
    QTest::keyClick(form->URLEdit, Qt::Key_Return);
    ASSERT_EQ(browser.navigated.size(), 1u);
    EXPECT_EQ(browser.navigated.front(), url);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(form->Cancelled);
    // A close of the program held meanwhile was told to click it, and is held no longer.
    EXPECT_TRUE(said.contains(QStringLiteral("„Zastavit“"))) << said.toStdString();
    EXPECT_TRUE(InnermostLocalLoopWait().isEmpty());

    // Enter in a box of the side panel is that box's: no page is asked for.
    QLineEdit* side = kind.sideBox(*form);
    side->setFocus();
    QTest::keyClick(side, Qt::Key_Return);
    EXPECT_EQ(browser.navigated.size(), 1u);
    EXPECT_EQ(stops, 1);
    form.reset();
  }
}

}  // namespace
