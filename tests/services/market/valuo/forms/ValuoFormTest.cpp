/*
 * Runs the Valuo search window and the attachment card against a test server started for each
 * test. The fixture loads sample offers into the server, points a data module at it and fills one
 * criteria record, which the form receives just before it is built. A search puts the offers it
 * finds into the "Nemovitosti" list of that same record, so the tests compare what the widgets
 * show with what the record holds. The card test searches through the module directly and hands
 * one found offer to an attachment page.
 */
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "services/market/valuo/DMValuo.h"
#include "services/market/valuo/forms/ValuoForm.h"
#include "services/market/valuo/forms/ValuoLayoutFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ValuoTestServer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pictures of the windows for a look, when TAXARO_SHOTS names a folder.
void ValuoShot(QWidget& window, const char* name) {
  // The result of save is dropped, so a folder that cannot be written to does not fail the test.
  if (const char* shots = std::getenv("TAXARO_SHOTS")) window.grab().save(QString(shots) + "/" + name + ".png");
}

// Walks the array up to the item whose id is kSelItemEnd, whose own text is left out. A null
// pointer gives an empty vector.
std::vector<AnsiString> ChoiceTexts(const SelItem* items) {
  std::vector<AnsiString> texts;
  for (; items && items->id != kSelItemEnd; ++items) texts.push_back(items->text);
  return texts;
}

class ValuoFormTest : public ::testing::Test {
 protected:
  // The offers and the module both need the running server, so a server that did not start ends
  // the set-up here, before the test body.
  void SetUp() override {
    ASSERT_TRUE(server_.Running());
    server_.SetOffers(valuoreply::SampleOffers(server_));
    module_ = std::make_unique<TDMValuo>(TValuoSettings{server_.ServerUrl(), server_.CaFile()},
                                         [] { return TValuoAccount{"taxaro", "taxaro", 2}; });
    criteria_.SetDword("Typ nemovitosti", 0);
    // Under type 0, kind 3 reads "2+1", the text the first test expects in the kind control.
    criteria_.SetDword("Druh objektu", 3);
    criteria_.SetDouble("Uzitna plocha", 75);
    criteria_.SetDouble("GPS lat", 50.087347);
    criteria_.SetDouble("GPS lon", 14.418595);
  }

  // SetNextFormData has to come before the constructor, because it supplies the record for the
  // form built next. The form is shown because isVisible, which the radius checks use, is false
  // for children of a hidden window.
  std::unique_ptr<TFValuo> Form() {
    SetNextFormData(&criteria_, nullptr);
    auto form = std::make_unique<TFValuo>(nullptr, *module_);
    form->show();
    return form;
  }

  // Members are destroyed in reverse order, so the module goes while the server still exists. The
  // forms are locals of the tests and are gone before either.
  ValuoTestServer server_;
  std::unique_ptr<TDMValuo> module_;
  TKXDataClassObject criteria_{&DC_VALUO};
};

TEST_F(ValuoFormTest, OffersTheKindsOfTheChosenType) {
  auto form = Form();
  EXPECT_EQ(form->KindChoice()->ShownText(), "2+1");
  const struct {
    std::uint32_t type;
    std::vector<AnsiString> firstKinds;
    std::size_t count;
  } cases[] = {{0, {"1+kk", "1+1"}, 10}, {1, {"Rodinný dům"_cp, "Vila"}, 6}, {2, {"Stavební"_cp, "Zemědělský"_cp}, 8}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type);
    // The type is written to the record directly, so the test calls GetData and OnChangeData on
    // the type control itself before it reads the kinds.
    criteria_.SetDword("Typ nemovitosti", test.type);
    form->TypeChoice()->GetData();
    form->TypeChoice()->OnChangeData(form->TypeChoice(), std::int32_t(test.type), false);
    const std::vector<AnsiString> kinds = ChoiceTexts(form->KindChoice()->GetParams());
    // An assertion that stops the test, since the next lines index the first two kinds.
    ASSERT_EQ(kinds.size(), test.count);
    EXPECT_EQ(kinds[0], test.firstKinds[0]);
    EXPECT_EQ(kinds[1], test.firstKinds[1]);
    // A kind of the former type means nothing under the new one.
    EXPECT_TRUE(is_NaN(criteria_.GetDword("Druh objektu")));
  }
}

TEST_F(ValuoFormTest, SearchesShowsTheChosenOfferAndTakesTheMarkedOnes) {
  auto form = Form();
  EXPECT_EQ(form->Position()->GetText(), "50.087347, 14.418595");
  EXPECT_TRUE(form->Radius()->isVisible());
  // The rows are counted right after the call, so the search has to be finished when SearchClick
  // returns.
  form->SearchClick();
  QTableWidget* results = form->Results();
  ASSERT_EQ(results->rowCount(), 3);
  // Rows follow the order of the offers. Column 1 holds the address, 2 the kind, 3 the price with
  // grouped thousands and 6 the date; column 0 carries the check boxes used below.
  EXPECT_EQ(results->item(1, 1)->text(), QString::fromUtf8("Praha 1, Železná 3"));
  EXPECT_EQ(results->item(0, 2)->text(), "2+1");
  EXPECT_EQ(results->item(0, 3)->text(), "3 000 000");
  EXPECT_EQ(results->item(0, 6)->text(), "5.3.2024");
  // The first offer is shown with its description and its first picture, a PNG kept as JPEG.
  EXPECT_TRUE(form->Description()->toPlainText().startsWith("Byt 2+1 v centru, 1."));
  EXPECT_FALSE(form->Picture()->pixmap().isNull());
  TKXDataObject* first = dynamic_cast<TKXDataObject*>(criteria_.GetList("Nemovitosti")->GetItem(0));
  TKXFile* image = dynamic_cast<TKXDataObject*>(first->GetList("Fotografie")->GetItem(0))->GetFile("Image");
  EXPECT_EQ(image->FileName(), "foto.jpg");
  // Moving the current cell is enough to change the shown offer: row 2 brings the description of
  // the third one.
  results->setCurrentCell(2, 1);
  EXPECT_TRUE(form->Description()->toPlainText().startsWith("Byt 2+1 v centru, 3."));

  {
    // The inner scope limits this sink to the first TakeClick. With no row marked the modal result
    // stays 0; taking offers gives 1 and cancelling gives 2.
    MessageSink messages;
    form->TakeClick();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Označte alespoň jednu nabídku."_cp);
    EXPECT_EQ(form->GetModalResult(), 0);
  }
  // The first and third rows are marked and the middle one is not, which shows that "Vyber" is set
  // row by row and not for a whole range.
  results->item(0, 0)->setCheckState(Qt::Checked);
  results->item(2, 0)->setCheckState(Qt::Checked);
  ValuoShot(*form, "valuo-search");
  form->TakeClick();
  EXPECT_EQ(form->GetModalResult(), 1);
  bool marks[3];
  for (std::uint16_t i = 0; i < 3; ++i)
    marks[i] = dynamic_cast<TKXDataObject*>(criteria_.GetList("Nemovitosti")->GetItem(i))->GetBool("Vyber");
  EXPECT_TRUE(marks[0]);
  EXPECT_FALSE(marks[1]);
  EXPECT_TRUE(marks[2]);
}

TEST_F(ValuoFormTest, WithoutAPositionSearchesWithoutARadiusAndCancels) {
  // The position from SetUp is cleared before Form(), because the form shows its position text and
  // hides the radius as soon as it opens.
  criteria_.SetDouble("GPS lat", KX_NaN);
  criteria_.SetDouble("GPS lon", KX_NaN);
  auto form = Form();
  EXPECT_EQ(form->Position()->GetText(), "Poloha nemovitosti není známa."_cp);
  EXPECT_FALSE(form->Radius()->isVisible());
  ValuoShot(*form, "valuo-no-position");
  form->SearchClick();
  ASSERT_FALSE(server_.Requests().empty());
  // The hidden radius must not reach the server either, so the word may not occur anywhere in the
  // request body.
  EXPECT_EQ(server_.Requests().back().body.find("radius"), std::string::npos);
  form->CancelClick();
  EXPECT_EQ(form->GetModalResult(), 2);
}

TEST_F(ValuoFormTest, AFailedSearchIsToldAndLeavesNoOffers) {
  // The server now expects another password than the module's callback returns, so the login
  // fails. The change has to precede the search.
  server_.SetAccount("taxaro", "jine");
  auto form = Form();
  MessageSink messages;
  form->SearchClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Přihlášení do databáze Valuo se nezdařilo. Zkontrolujte uživatelské jméno a heslo."_cp);
  EXPECT_EQ(form->Results()->rowCount(), 0);
}

// The card of an offer on an attachment page.
TEST_F(ValuoFormTest, TheCardShowsTheOfferOfItsPage) {
  AnsiString message;
  ASSERT_TRUE(module_->Search(criteria_, message)) << message;
  auto* offer = dynamic_cast<TKXDataObject*>(criteria_.GetList("Nemovitosti")->GetItem(1));
  offer->SetString("DruhValuo", "2+1");
  offer->SetString("KonstrukceValuo", "Cihlová"_cp);
  offer->SetString("TechStavValuo", "Průměrný"_cp);
  TKXList* photos = offer->GetList("Fotografie");
  // Five photos are visited and number 1 gets no download. The gap lies in the middle, so a card
  // that stopped at the first missing picture would count 1 instead of 4.
  for (std::uint16_t i = 0; i < 5; ++i) {
    auto* photo = dynamic_cast<TKXDataObject*>(photos->GetItem(i));
    if (i != 1) ASSERT_TRUE(module_->DownloadImage(*photo->GetFile("Image"), photo->GetString("URL")));
  }
  TKXDataClassObject page(&DC_SOUBOR);
  page.SetByte("Druh podkladu", kAttachmentFromValuo);
  page.SetDataObject("DataValuo", offer);
  TKXForm owner;
  // The owner gets the page record before the card is created, and the card finds its offer
  // through that owner.
  owner.SetFrameData(&owner, &page, nullptr);
  auto* card = dynamic_cast<TFValuoLayoutFrame*>(CreateValuoLayoutFrame(&owner));
  ASSERT_NE(card, nullptr);
  owner.resize(card->size());
  owner.show();
  EXPECT_EQ(card->ValueOf("Adresa"), QString::fromUtf8("Praha 1, Železná 3"));
  EXPECT_EQ(card->ValueOf("DruhValuo"), "2+1");
  EXPECT_EQ(card->ValueOf("TechStavValuo"), QString::fromUtf8("Průměrný"));
  EXPECT_EQ(card->ValueOf("Cena"), QString::fromUtf8("3 000 000 Kč"));
  EXPECT_EQ(card->ValueOf("Uzitna plocha"), "75 m2");
  // A value the offer does not have gives an empty text, not a zero with a unit.
  EXPECT_EQ(card->ValueOf("Plocha pozemku"), "");
  EXPECT_EQ(card->ValueOf("Datum"), "5.3.2024");
  // Four of the pictures that are there: the second one is missing.
  EXPECT_EQ(card->PictureCount(), 4);
  EXPECT_TRUE(card->Description()->toPlainText().startsWith("Byt 2+1 v centru, 2."));
  EXPECT_TRUE(card->Description()->isReadOnly());
  ValuoShot(owner, "valuo-card");

  // A page whose offer is gone shows an empty card.
  page.SetDataObject("DataValuo", nullptr);
  auto* empty = dynamic_cast<TFValuoLayoutFrame*>(CreateValuoLayoutFrame(&owner));
  EXPECT_EQ(empty->ValueOf("Adresa"), "");
  EXPECT_EQ(empty->PictureCount(), 0);
}

}  // namespace
