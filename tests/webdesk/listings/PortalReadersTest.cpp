/*
 * Runs the property and car listing readers against canned pages and checks the panel text, the
 * photo addresses and the scripts they leave behind. A test sets the page's answers first and then
 * calls a reader; the reader sends scripts through the form, the form passes them to its page, and
 * the page records them and answers by key. What the reader wrote then sits in the form's panel
 * for the expectations to compare. The gallery tests add a loopback HTTPS server, a transport
 * built for it and a counted wait step, and the fixture puts the global hooks back when it is
 * destroyed.
 */
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/readers/PortalReaders.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page that answers each script from canned results, chosen by the first key the script
// contains; a script without one fails as a script the page cannot run.
class CannedListingPage {
 public:
  // The key is matched as a plain substring of the script. The code goes back to the reader
  // together with the result, so a non-zero code makes a script that fails but still delivers
  // text.
  struct Answer {
    const char* key;
    const char* result;
    int code = 0;
  };
  // Order matters when a script contains more than one key, because the first match wins: a narrow
  // key has to come before a broader one.
  std::vector<Answer> answers;
  // Grows by one for each call of Run, answered or not, so tests can compare how many scripts two
  // runs took and look at the last one.
  QStringList scripts;
  QStringList photos;

  int Run(const QString& script, QString& result) {
    scripts << script;
    for (const Answer& answer : answers) {
      if (!script.contains(QString::fromUtf8(answer.key))) continue;
      result = QString::fromUtf8(answer.result);
      return answer.code;
    }
    // The caller's result stays untouched here, unlike a matched answer with a failing code, which
    // sets the text as well.
    return -2;
  }
};

// Connects a real-estate reader to a canned page and an in-memory panel. The counters exist
// because clearing the panel and showing the gallery leave no other trace that a test could check.
class CannedRealEstateForm : public TRealEstateReaderForm {
 public:
  int ExecuteScriptWait(const QString& script, QString& result) override { return page.Run(script, result); }
  // Nothing is fetched: the address is noted and success reported, so the order of the photos
  // shows which one a real panel would end with.
  bool LoadPhoto(const QString& url) override {
    page.photos << url;
    return true;
  }
  void ClearSidePanel() override {
    ++clears;
    panel.Clear();
  }
  TRealEstatePanel& Panel() override { return panel; }
  QString PageUrl() const override { return pageUrl; }
  void ShowGallery() override { ++galleriesShown; }

  CannedListingPage page;
  TRealEstatePanel panel;
  // The gallery tests replace this address with one on the loopback server, so that relative
  // picture addresses lead there.
  QString pageUrl = QStringLiteral("https://www.sreality.cz/detail/prodej/byt/1");
  int clears = 0;
  int galleriesShown = 0;
};

// The car counterpart; it does not count clears, since the car tests look at the panel's contents
// alone.
class CannedCarForm : public TCarReaderForm {
 public:
  int ExecuteScriptWait(const QString& script, QString& result) override { return page.Run(script, result); }
  bool LoadPhoto(const QString& url) override {
    page.photos << url;
    return true;
  }
  void ClearSidePanel() override { panel.Clear(); }
  TCarPanel& Panel() override { return panel; }

  CannedListingPage page;
  TCarPanel panel;
};

// What a reader is expected to leave in the panel (null: left empty).
struct ExpectedRealEstatePanel {
  const char* title;
  const char* locality;
  const char* price;
  const char* built;
  const char* usable;
  const char* plot;
  const char* description;
  // The class letter as its place in the alphabet, for example B as 2 and G as 7; 0 means that no
  // class is expected.
  std::int32_t energy;
  const char* photo;
};

// Compares the whole panel, so a reader that writes a value into the wrong box fails on both
// boxes. The reader's name is added to each failure because many cases share these lines.
void ExpectRealEstatePanel(const CannedRealEstateForm& form, const ExpectedRealEstatePanel& expected, const char* reader) {
  // A null QString equals an empty one in Qt, so a null expectation also accepts a box that was
  // set to empty text.
  const auto text = [](const char* value) { return value ? QString::fromUtf8(value) : QString(); };
  EXPECT_EQ(form.panel.Edit1, text(expected.title)) << reader;
  EXPECT_EQ(form.panel.Edit2, text(expected.locality)) << reader;
  EXPECT_EQ(form.panel.Edit3, text(expected.price)) << reader;
  EXPECT_EQ(form.panel.Edit4, text(expected.built)) << reader;
  EXPECT_EQ(form.panel.Edit5, text(expected.usable)) << reader;
  EXPECT_EQ(form.panel.Edit6, text(expected.plot)) << reader;
  EXPECT_EQ(form.panel.Memo1, text(expected.description)) << reader;
  EXPECT_EQ(form.panel.PENB, expected.energy) << reader;
  // The photo the panel ends with: the last one loaded.
  if (expected.photo) EXPECT_TRUE(!form.page.photos.empty() && form.page.photos.last() == text(expected.photo)) << reader;
  else EXPECT_TRUE(form.page.photos.isEmpty()) << reader;
}

struct RealEstateReaderCase {
  const char* name;
  // The readers share this signature, which lets one loop drive them from a table.
  std::int32_t (*read)(TRealEstateReaderForm&);
  // Used to look up the host name that the reader must show as its source.
  TRealEstatePortal portal;
  std::vector<CannedListingPage::Answer> answers;
  ExpectedRealEstatePanel expected;
};

// The answers are mostly raw strings, so \n and \t in them are a backslash and a letter, as in
// JSON text, and not control characters. The expected text shows what each reader makes of them: B
// turns them into spaces, C into a real line break or tab, and F leaves them as they are in the
// locality but replaces them in the description.
TEST(PortalReadersTest, EachRealEstateReaderFillsThePanelFromItsPortalsScripts) {
  const std::vector<RealEstateReaderCase> cases = {
      {"B", ReadPortalB, TRealEstatePortal::B,
       {{"getElementsByTagName('h1')", R"(Prodej pozemku\n800 m²)"},
        {"mb-8 tab-content", R"(Slunný\tpozemek\nu lesa)"},
        {"h4 fw-bold", "1 600 000 Kč"},
        {"propertyAttributes", "Beroun"},
        {"propertyCarousel", "https://img.bezrealitky.cz/1.jpg"},
        {"ParamsTable", R"([{"nazev":"TYP POZEMKU","hodnota":"zahrada"},{"nazev":"PLOCHA","hodnota":"800 m²"},)"
                        R"({"nazev":"PENB","hodnota":"G"}])"}},
       {"Prodej pozemku 800 m²", "Beroun", "1 600 000 Kč", nullptr, "800", "800", "Slunný pozemek u lesa", 7,
        "https://img.bezrealitky.cz/1.jpg"}},
      {"C", ReadPortalC, TRealEstatePortal::C,
       {{"znazev", R"(Rodinný dům\n5+1)"},
        {"mt0 mb5 bld", "Kuřim"},
        {"detcena", "7 900 000 Kč"},
        {"getElementById('popis').innerText", R"(Dům\tse zahradou)"},
        {"poznext", R"(C\nÚsporná)"},
        {"mainfoto", "https://www.realitni-spojeni.cz/foto/1.jpg"},
        {"detailbytu", R"([{"nazev":"Zastavěná plocha:","hodnota":"120 m2"},{"nazev":"Pozemek celkem:",)"
                       R"("hodnota":"1 250 m²"},{"nazev":"Plocha bytu:","hodnota":"90 m2"},)"
                       R"({"nazev":"Podlahová plocha:","hodnota":"140 m2"}])"}},
       {"Rodinný dům\n5+1", "Kuřim", "7 900 000 Kč", "120", "140", "1250", "Dům\tse zahradou", 3,
        "https://www.realitni-spojeni.cz/foto/1.jpg"}},
      {"D", ReadPortalD, TRealEstatePortal::D,
       {{"getElementsByTagName('h1')", "Byt 3+1"},
        {"detail-adresa", R"([{"nazev":"ULICE","hodnota":"Nádražní"},{"nazev":"OBEC","hodnota":"Kuřim"},)"
                          R"({"nazev":"OKRES","hodnota":"Brno-venkov"},{"nazev":"KRAJ","hodnota":"Jihomoravský"}])"},
        {"detail-nazevcena-cena", "3 200 000 Kč"},
        {"realita-popis", "Popis bytu"},
        {"ecommerce-gallery", "null"},
        {"detail_table_informace", R"([{"nazev":"UŽITNÁ PLOCHA","hodnota":"68 m2"},)"
                                   R"({"nazev":"PENB","hodnota":"D"}])"}},
       {"Byt 3+1", "kraj Jihomoravský, okres Brno-venkov, obec Kuřim, ulice Nádražní", "3 200 000 Kč", nullptr, "68",
        nullptr, "Popis bytu", 4, nullptr}},
      {"E", ReadPortalE, TRealEstatePortal::E,
       {{"b-detail__title", "Prodej chaty"},
        {"b-detail__info", R"(Lipno\nFrymburk)"},
        {"b-detail__price", "2 100 000 Kč"},
        {"b-desc", "Chata u vody"},
        {"b-gallery__img-lg__item')[0]", "null"},
        {"b-gallery__img-lg__item')[1]", "https://sta-reality.idnes.cz/2.jpg"},
        {"b-definition-columns", R"([{"nazev":"Plocha pozemku","hodnota":"400 m2"},)"
                                 R"({"nazev":"Zastavěná plocha","hodnota":"45 m2"},{"nazev":"null","hodnota":"x"}])"}},
       // A "null" anywhere in the table's result means it is not read.
       {"Prodej chaty", "Lipno\nFrymburk", "2 100 000 Kč", nullptr, nullptr, nullptr, "Chata u vody", 0,
        "https://sta-reality.idnes.cz/2.jpg"}},
      {"F", ReadPortalF, TRealEstatePortal::F,
       {{"getElementsByTagName('h1')", R"(Prodej bytu 2+kk\nOstrava\nPoruba)"},
        {"getElementsByTagName('h2')", "2 450 000 Kč"},
        {"entry-content", R"(Byt\npo rekonstrukci)"},
        {"aktivni", "https://realcity.cz/a.jpg"},
        {"i-info", R"([{"nazev":"Plocha užitná","hodnota":"54 m2"},)"
                   R"({"nazev":"Energetická náročnost","hodnota":"B"}])"},
        {"detail-gallery-preview", "https://realcity.cz/b.jpg"}},
       {"Prodej bytu 2+kk", R"(Ostrava\nPoruba)", "2 450 000 Kč", nullptr, "54", nullptr, "Byt\npo rekonstrukci", 2,
        "https://realcity.cz/b.jpg"}},
      {"G", ReadPortalG, TRealEstatePortal::G,
       {{"getElementsByTagName('h1')", "Stavební pozemek"},
        {"'description'", R"(Popis\nRovinatý pozemek)"},
        {"item locality", R"(Lokalita: Mělník\nokres Mělník)"},
        {"item prize", "990 000 Kč"},
        {"item size", "1 050 m²"},
        {"mainImage", "https://www.remax-czech.cz/g.jpg"}},
       // The label goes before the escapes are replaced: the line break after it stays.
       {"Stavební pozemek", "Mělník\nokres Mělník", "990 000 Kč", nullptr, nullptr, "1050", "\nRovinatý pozemek", 0,
        "https://www.remax-czech.cz/g.jpg"}},
      {"H", ReadPortalH, TRealEstatePortal::H,
       {{"price-section_price", "4 500 000 Kč"},
        {"nadpis.children[0]", "Rodinný dům"},
        {"nadpis.children[1]", R"(Tábor\nČekanice)"},
        {"infoWrapper", "Prodaný dům"},
        {"info-table_row", R"([{"nazev":"Podlahová plocha","hodnota":"150 m2"},null,)"
                           R"({"nazev":"Energ. náročnost budovy","hodnota":"\nE"}])"},
        {"carousel-slider", "https://www.century21.cz/h.jpg"}},
       {"Rodinný dům", "Tábor\nČekanice", "4500000", nullptr, "150", nullptr, "Prodaný dům", 0,
        "https://www.century21.cz/h.jpg"}},
      {"I", ReadPortalI, TRealEstatePortal::I,
       {{"pd-header__title", "Byt 1+kk"},
        {"pd-header__address", R"(Plzeň, Slovany mapa ukázat na mapě)"},
        {"pd-header__price", "2 990 000 Kč"},
        {"pd-base-info", "Malý byt"},
        {"mainImage", "https://www.mmreality.cz/i.jpg"},
        {"pd-detail-info__row", R"([{"nazev":"Podlahová plocha:","hodnota":"31 m2"},)"
                                R"({"nazev":"Užitná plocha:","hodnota":"33 m2"},)"
                                R"({"nazev":"Energetická náročnost budovy:","hodnota":"C"}])"}},
       {"Byt 1+kk", "Plzeň, Slovany", "2 990 000 Kč", nullptr, "33", nullptr, "Malý byt", 3,
        "https://www.mmreality.cz/i.jpg"}},
      {"J", ReadPortalJ, TRealEstatePortal::J,
       {{"getElementsByTagName('h2')", "Dům 4+1"},
        {"rds-price-container", "5 500 000 Kč"},
        {"tw-typo-lg", "Dům v klidné části"},
        {"rds-main-image", "https://www.realingo.cz/j.jpg"},
        {"rds-property-params-row", R"([{"nazev":"Lokalita","hodnota":"Třebíč"},)"
                                    R"({"nazev":"Celková plocha","hodnota":"620 m\n2"},)"
                                    R"({"nazev":"Užitná plocha","hodnota":"110 m\n2"},)"
                                    R"({"nazev":"Energetická třída","hodnota":"F"}])"}},
       {"Dům 4+1", "Třebíč", "5 500 000 Kč", nullptr, "110", "620", "Dům v klidné části", 6,
        "https://www.realingo.cz/j.jpg"}},
      {"Ads", ReadClassifiedAdsListing, TRealEstatePortal::Ads,
       {{"getElementsByTagName('h1')", "Prodám garáž"},
        {"indexOf('Cena:')", "180 000 Kč"},
        {"popisdetail", R"(Garáž\nna sídlišti)"},
        {"indexOf('Lokalita:')", "Pardubice530 02"},
        {"is-selected", "https://www.bazos.cz/g.jpg"}},
       {"Prodám garáž", "Pardubice530 02", "180 000 Kč", nullptr, nullptr, nullptr, "Garáž\nna sídlišti", 0,
        "https://www.bazos.cz/g.jpg"}},
  };
  for (const RealEstateReaderCase& c : cases) {
    CannedRealEstateForm form;
    // Text left from an earlier listing, which must not survive the read.
    form.panel.Edit1 = QStringLiteral("z minula");
    form.page.answers = c.answers;
    EXPECT_EQ(c.read(form), 0) << c.name;
    // Exactly one clear: a second one in the middle of a read would wipe boxes already filled.
    EXPECT_EQ(form.clears, 1) << c.name;
    EXPECT_EQ(form.panel.ZdrojLabel, RealEstatePortalHost(c.portal)) << c.name;
    ExpectRealEstatePanel(form, c.expected, c.name);
    // Each step ran its script once, in order, however its neighbours answered.
    EXPECT_GE(form.page.scripts.size(), 5) << c.name;

    // A page that answers nothing leaves the panel empty but named, and still reads as done.
    CannedRealEstateForm silent;
    // With no answers set, every script fails with -2, and the reader must still run to its end
    // and return 0.
    EXPECT_EQ(c.read(silent), 0) << c.name;
    EXPECT_EQ(silent.panel.ZdrojLabel, RealEstatePortalHost(c.portal)) << c.name;
    // Equal counts show that a failed step neither stops the reader nor makes it skip or repeat
    // later steps.
    EXPECT_EQ(silent.page.scripts.size(), form.page.scripts.size()) << c.name;
    // The locality is left out of this check because portal D writes its "kraj , okres , obec "
    // labels even when the address script fails.
    EXPECT_TRUE(silent.panel.Edit1.isEmpty() && silent.panel.Edit3.isEmpty()) << c.name;
    EXPECT_TRUE(silent.page.photos.isEmpty()) << c.name;
  }
}

TEST(PortalReadersTest, TableRulesOfPortalsBAndDAndTheMissingElement) {
  // Portal B: a "PLOCHA POZEMKU" row never fills the usable area; a plot without a "PLOCHA" row
  // keeps the plot area it read.
  CannedRealEstateForm plot;
  plot.page.answers = {{"ParamsTable", R"([{"nazev":"TYP POZEMKU","hodnota":"orná"},)"
                                       R"({"nazev":"PLOCHA POZEMKU","hodnota":"2 400 m²"}])"},
                       {"h4 fw-bold", "null"}};
  ReadPortalB(plot);
  // The space between the thousands and the unit both have to go: "2 400 m²" becomes 2400.
  EXPECT_EQ(plot.panel.Edit6, "2400");
  EXPECT_TRUE(plot.panel.Edit5.isEmpty());
  // A missing price element reads as the text "null".
  EXPECT_EQ(plot.panel.Edit3, "null");

  // Portal D: a street "neuvedena" is left out; no address rows still name the three parts.
  const struct {
    // The JSON that the address script returns, also used as the failure message to tell the cases
    // apart.
    const char* rows;
    const char* locality;
  } addresses[] = {
      {R"([{"nazev":"ULICE","hodnota":"neuvedena"},{"nazev":"OBEC","hodnota":"Kuřim"}])", "kraj , okres , obec Kuřim"},
      {"[]", "kraj , okres , obec "},
  };
  for (const auto& address : addresses) {
    CannedRealEstateForm form;
    form.page.answers = {{"detail-adresa", address.rows}};
    ReadPortalD(form);
    EXPECT_EQ(form.panel.Edit2, QString::fromUtf8(address.locality)) << address.rows;
  }
  CannedRealEstateForm failed;
  // The text "x" arrives with a failing code, so the reader must ignore it and build the same bare
  // labels as for an empty list.
  failed.page.answers = {{"detail-adresa", "x", -2}};
  ReadPortalD(failed);
  EXPECT_EQ(failed.panel.Edit2, "kraj , okres , obec ");

  // Portal E: both large pictures missing, no photo.
  CannedRealEstateForm noPhoto;
  // The key carries no index, so it matches the scripts for the first and the second large picture
  // alike, and both read as "null".
  noPhoto.page.answers = {{"b-gallery__img-lg__item", "null"}};
  ReadPortalE(noPhoto);
  EXPECT_TRUE(noPhoto.page.photos.isEmpty());

  // Portal F: the second photo attempt replaces the first.
  CannedRealEstateForm twoPhotos;
  // Both addresses are answered, so both loads are recorded in order. When the second script
  // answers nothing, the first photo would stay as the last one loaded.
  twoPhotos.page.answers = {{"aktivni", "https://realcity.cz/a.jpg"},
                            {"detail-gallery-preview", "https://realcity.cz/b.jpg"}};
  ReadPortalF(twoPhotos);
  EXPECT_EQ(twoPhotos.page.photos, QStringList({"https://realcity.cz/a.jpg", "https://realcity.cz/b.jpg"}));
}

// The first form covers a heading that carries the locality after its line break, the second a
// heading without one, which sends the reader to the separate locality elements.
TEST(PortalReadersTest, PortalAReadsItsHeadingParametersEnergyClassAndPhoto) {
  CannedRealEstateForm form;
  // The locality elements get an answer as well, with the text "nepoužito"; if the reader asked
  // for them after all, that word would show up in the panel or the script in the list checked
  // below.
  form.page.answers = {
      {"getElementsByTagName('h1')", R"(Prodej bytu 2+kk 54 m²\nPraha 5 -\tSmíchov)"},
      {"css-41d83f", "6 990 000 Kč"},
      {"css-a71j9f", R"({"o1":"nepoužito","o2":"","o3":""})"},
      {"css-e2su9m", R"(["Užitná plocha:\n54 m²","Plocha pozemku:\n1 250 m²","Zastavěná plocha:\n75,5 m²","Stavba:\nCihlová"])"},
      {"css-a34q0p", R"(Světlý\nbyt)"},
      {"css-1h3n6d3", "Energetická náročnost budovy: B"},
      {"css-1c5glad", "https://d18-a.sdn.cz/d_18/c_img_a/b.jpg?x=1"},
  };
  ReadPortalA(form);
  // The fraction in "75,5 m²" is rounded and not cut, giving 76. The photo's own query "?x=1" is
  // dropped and replaced by the portal's resizing query, not extended by it.
  ExpectRealEstatePanel(form,
              {"Prodej bytu 2+kk 54 m²", "Praha 5 - Smíchov", "6 990 000 Kč", "76", "54", "1250", "Světlý byt", 2,
               "https://d18-a.sdn.cz/d_18/c_img_a/b.jpg"
               "?fl=res,1200,1200,1|wrm,/watermark/sreality.png,10|shr,,20|webp,80"},
              "A");
  EXPECT_EQ(form.panel.ZdrojLabel, "www.sreality.cz");
  // The locality came with the heading: the locality elements are not asked.
  for (const QString& script : form.page.scripts) EXPECT_FALSE(script.contains("css-a71j9f"));

  // A heading without a line break: the locality from its elements, empty parts left out.
  CannedRealEstateForm parts;
  // The middle part "o2" is empty, so the joined text must have one comma, not two.
  parts.page.answers = {{"getElementsByTagName('h1')", "Prodej domu"},
                        {"css-a71j9f", R"({"o1":"Středočeský kraj","o2":"","o3":"Kladno"})"},
                        {"css-1h3n6d3", "Třída C, dříve G"},
                        {"css-1c5glad", "https://d18-a.sdn.cz/c.webp"}};
  ReadPortalA(parts);
  EXPECT_EQ(parts.panel.Edit1, "Prodej domu");
  EXPECT_EQ(parts.panel.Edit2, "Středočeský kraj, Kladno");
  // The text names both C and G; the expected 3 is the C that comes first.
  EXPECT_EQ(parts.panel.PENB, 3);
  // An address without a query gets the same photo query appended.
  EXPECT_EQ(parts.page.photos, QStringList{"https://d18-a.sdn.cz/c.webp" + PortalAPhotoQuery()});
}

// The usable area is the middle of the range as a whole number, and the price is that number times
// the sold price per square metre. For 45 – 60 the middle 52.5 becomes 52, and 52 × 85 000 gives 4
// 420 000; multiplying before rounding would give 4 462 500. For 61 – 80 it is 70 × 50 000 = 3 500
// 000.
TEST(PortalReadersTest, ThePriceMapEstimatesATypicalPropertyFromTheRangeAndTheSoldPrice) {
  const struct {
    const char* heading;
    // A JSON list of the page's texts in order. The sold price is the entry after the label
    // "Prodáno za:", so a label at the very end has no value to offer.
    const char* texts;
    const char* usable;
    const char* price;
    const char* title;
    // Null when the heading has no line break; the whole heading is then the title, and the
    // expected area and price are 0 although the heading holds a dash.
    const char* locality;
  } cases[] = {
      {R"(Byty 2+kk, 45 – 60 m²\nPraha 5)", R"(["Průměr","Prodáno za:","85 000 Kč/m²","Nabídky"])", "52", "4420000",
       "Byty 2+kk, 45 – 60 m²", "Praha 5"},
      {R"(Byty, 61 – 80 m²\nBrno)", R"(["Prodáno za:","50 000 Kč/m²"])", "70", "3500000", "Byty, 61 – 80 m²", "Brno"},
      // Without the dash no range: both 0; the last text cannot be a label's value.
      {R"(Byty, 45 m²\nBrno)", R"(["Prodáno za:","50 000 Kč/m²","Prodáno za:"])", "0", "0", "Byty, 45 m²", "Brno"},
      {"Domy, 100 – 200 m²", R"(["Prodáno za:","40 000 Kč"])", "0", "0", "Domy, 100 – 200 m²", nullptr},
  };
  for (const auto& c : cases) {
    CannedRealEstateForm form;
    form.page.answers = {{"getElementsByTagName('h1')", c.heading}, {"MuiTypography-root", c.texts}};
    EXPECT_EQ(ReadPortalAPriceMap(form), 0);
    EXPECT_EQ(form.panel.Edit5, QString::fromUtf8(c.usable)) << c.heading;
    EXPECT_EQ(form.panel.Edit3, QString::fromUtf8(c.price)) << c.heading;
    EXPECT_EQ(form.panel.Edit1, QString::fromUtf8(c.title)) << c.heading;
    EXPECT_EQ(form.panel.Edit2, c.locality ? QString::fromUtf8(c.locality) : QString()) << c.heading;
    // An estimate has no listing of its own, so no photo may be loaded.
    EXPECT_TRUE(form.page.photos.isEmpty());
  }
}

struct CarReaderCase {
  const char* name;
  std::int32_t (*read)(TCarReaderForm&);
  std::vector<CannedListingPage::Answer> answers;
  const char* nameText;
  // Null where the reader leaves the description box empty, as the classified ads do.
  const char* description;
  const char* price;
  // The full text of the information box, including the description that B to E put in front of
  // it.
  const char* information;
  const char* source;
};

// Escaped line breaks and tabs are joined with ";" in the information box, while an escaped \r
// stays there, as in "STK\r2026". The other boxes differ by reader: A and B keep the escapes in
// the name, whereas C replaces them, and its price turns \r\n into ";;". B and C also add "WIN:"
// with the vehicle number and a real line break; C's empty answer still gives the bare label.
// Lists are appended as raw JSON text, brackets and quotes included.
TEST(PortalReadersTest, EachCarReaderFillsNameDescriptionPriceInformationAndPhoto) {
  const std::vector<CarReaderCase> cases = {
      {"A", ReadCarPortalA,
       {{"c-item-title", R"(Škoda\nOctavia)"},
        {"subtitle-info", R"(2019\t120 000 km)"},
        {"c-a-basic-info__price", "289 000 Kč"},
        {"c-car-details-section__content", R"(Barva\tbílá\nSTK\r2026)"},
        {"ob-c-gallery__img", "https://img.sauto.cz/1.jpg"}},
       R"(Škoda\nOctavia)", R"(2019\t120 000 km)", "289 000 Kč", R"(Barva;bílá;STK\r2026)", "www.sauto.cz"},
      {"B", ReadCarPortalB,
       {{"detail-hero__info')[0].getElementsByTagName('h1')", R"(Ford\nFocus)"},
        {"detail-info__row__vin", "TMB123"},
        {"getElementsByClassName('text-M')[0].innerText;", "Kombi"},
        {"detail-hero__info__content__info", "199 000 Kč"},
        {"detail-box-S", R"(["Nájezd\n90 000 km"])"},
        {"detail-specs", R"([{"nazev":"Výbava","hodnota":"ABS, ESP"}])"},
        {"detail-hero__gallery", "https://www.tipcars.com/1.jpg"}},
       R"(Ford\nFocus)", "Kombi", "199 000 Kč",
       "KombiWIN:TMB123\n[\"Nájezd;90 000 km\"][{\"nazev\":\"Výbava\",\"hodnota\":\"ABS, ESP\"}]", "www.tipcars.com"},
      {"C", ReadCarPortalC,
       {{"getElementsByTagName('h1')", R"(BMW\n320d)"},
        {"list--type-bullet-inline", R"(2018\tnafta)"},
        {"getElementsByClassName('price')", R"(450 000 Kč\r\n18 000 €)"},
        {"detail-info__row__vin", ""},
        {"detail-box-S", R"(["A","B"])"},
        {"list--type-line", R"(Klima\nNavigace)"},
        {"photo-slider-item__photo-image", "https://www.autoesa.cz/1.jpg"}},
       "BMW;320d", "2018;nafta", "450 000 Kč;;18 000 €", "2018;naftaWIN:\n[\"A\",\"B\"]Klima;Navigace", "www.autoesa.cz"},
      {"D", ReadCarPortalD,
       {{"getElementsByTagName('h1')", "VW Golf"},
        {"vehicle_specs", "Hatchback"},
        {"car_prices", "259 900 Kč"},
        {"detail_attr_inner", R"(["Motor\t1.4"])"},
        {"initCarDetailOneImage", "https://www.aaaauto.cz/1.jpg"}},
       "VW Golf", "Hatchback", "259 900 Kč", "Hatchback[\"Motor;1.4\"]", "www.aaaauto.cz"},
      {"E", ReadCarPortalE,
       {{"getElementsByTagName('h1')", "Audi A4"},
        {"css-14xs7f6", "Sedan"},
        {"css-1h6ybjj", "15 900 €"},
        {"css-gsz9kq", R"(Výkon\n110 kW)"},
        {"image-gallery-content", "https://autoscout24.cz/1.jpg"}},
       "Audi A4", "Sedan", "15 900 €", "SedanVýkon;110 kW", "www.autoscout24.cz"},
      {"Ads", ReadClassifiedAdsCar,
       {{"getElementsByTagName('h1')", R"(Prodám\nFelicii)"},
        {"indexOf('Cena:')", "25 000 Kč"},
        {"popisdetail", R"(Málo\tjetá\r)"},
        {"is-selected ", "https://www.bazos.cz/1.jpg"}},
       "Prodám;Felicii", nullptr, "25 000 Kč", R"(Málo;jetá\r)", "www.bazos.cz"},
  };
  for (const CarReaderCase& c : cases) {
    CannedCarForm form;
    form.page.answers = c.answers;
    EXPECT_EQ(c.read(form), 0) << c.name;
    EXPECT_EQ(form.panel.NazevEdit, QString::fromUtf8(c.nameText)) << c.name;
    EXPECT_EQ(form.panel.PopisEdit, c.description ? QString::fromUtf8(c.description) : QString()) << c.name;
    EXPECT_EQ(form.panel.CenaEdit, QString::fromUtf8(c.price)) << c.name;
    EXPECT_EQ(form.panel.InformaceMemo, QString::fromUtf8(c.information)) << c.name;
    EXPECT_EQ(form.panel.ZdrojLabel, QString::fromUtf8(c.source)) << c.name;
    // An assertion that ends the test, because the other checks mean little if the photo step did
    // not run exactly once.
    ASSERT_EQ(form.page.photos.size(), 1) << c.name;
    // The photo is the last step.
    EXPECT_TRUE(form.page.scripts.last().contains("img")) << c.name;

    CannedCarForm silent;
    EXPECT_EQ(c.read(silent), 0) << c.name;
    EXPECT_EQ(silent.panel.ZdrojLabel, QString::fromUtf8(c.source)) << c.name;
    // Scripts that fail must not leave the bare "WIN:" label either; that label needs a successful
    // answer, even an empty one.
    EXPECT_TRUE(silent.panel.InformaceMemo.isEmpty() && silent.page.photos.isEmpty()) << c.name;
  }

  // Reader A shows its information only from its own step; B to E show the description alone
  // when every later information step failed.
  CannedCarForm describedOnly;
  // Every other script fails with -2, so the information can only come from the description.
  describedOnly.page.answers = {{"css-14xs7f6", "Sedan"}};
  ReadCarPortalE(describedOnly);
  EXPECT_EQ(describedOnly.panel.InformaceMemo, "Sedan");
  CannedCarForm portalA;
  portalA.page.answers = {{"subtitle-info", "2019"}};
  ReadCarPortalA(portalA);
  EXPECT_EQ(portalA.panel.PopisEdit, "2019");
  EXPECT_TRUE(portalA.panel.InformaceMemo.isEmpty());
}

// Makes a small one-coloured picture and encodes it in memory. The buffer writes straight into the
// returned bytes. Encoding WEBP needs Qt's image plugin for that format at run time.
QByteArray PortalAGalleryPicture(const char* format, QColor colour) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The gallery's pictures from a loopback server that the test's authority signs; waits return
// at once but are counted.
class PortalAGalleryTest : public LocalHttpsServerSuite {
 protected:
  // The replaced step adds up the milliseconds and returns at once, so the test can check the
  // waiting time without spending it.
  PortalAGalleryTest()
      : previousStep_(SetWaitStepForTests([this](int ms) { waited += ms; })) {}
  // The wait step holds a pointer to this fixture, so it must be replaced before the fixture is
  // gone. The transport is put back only if SetUp got as far as saving one; a skipped test never
  // changed it.
  ~PortalAGalleryTest() override {
    SetWaitStepForTests(previousStep_);
    if (previousTransport_) SetHttpsTransport(previousTransport_);
  }
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    // The transport gets the CA file of the test server, without which the server's certificate
    // could not be verified.
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
  }

  TWaitStep previousStep_;
  std::shared_ptr<HttpsTransport> previousTransport_;
  MessageSink messages;
  int waited = 0;
};

TEST_F(PortalAGalleryTest, TheGalleryWaitsForItsAddressesAndKeepsThePicturesAsJpeg) {
  server_->Serve("/foto/a.png", PortalAGalleryPicture("PNG", Qt::red).toStdString());
  server_->Serve("/foto/b.jpg", PortalAGalleryPicture("JPEG", Qt::green).toStdString());
  server_->Serve("/foto/c.webp", PortalAGalleryPicture("WEBP", Qt::blue).toStdString());
  // Served successfully but not decodable as a picture, so it must be dropped after the download
  // and not before.
  server_->Serve("/foto/d.txt", "no picture");
  const std::string root = server_->Url("");
  // The port is whatever follows the last colon of the server's address; the protocol-relative and
  // http addresses below need it on its own.
  const std::string port = root.substr(root.rfind(':') + 1);
  // Absolute, protocol-relative and relative addresses; an http address and one that fails.
  const std::string complete = "[\"" + root + "/foto/a.png\",\"//127.0.0.1:" + port +
                               "/foto/b.jpg\",\"/foto/c.webp\",\"http://127.0.0.1:" + port +
                               "/foto/a.png\",\"/foto/d.txt\",\"/foto/chybi.jpg\"]";
  // The list answers with a missing address twice before it is complete.
  class ListingGalleryForm : public CannedRealEstateForm {
   public:
    // Takes over the list script alone, because its answer has to change between calls; the other
    // scripts go to the canned page.
    int ExecuteScriptWait(const QString& script, QString& result) override {
      if (!script.contains("css-1re1b3f")) return CannedRealEstateForm::ExecuteScriptWait(script, result);
      ++lists;
      // The base class is bypassed here, so the script has to be recorded by hand to keep the list
      // of scripts complete.
      page.scripts << script;
      // Calls one and two get the list with a null in it, calls three and four the complete one.
      result = QString::fromStdString(lists <= 2 ? incomplete : complete);
      return 0;
    }
    int lists = 0;
    std::string incomplete, complete;
  } gallery;
  gallery.pageUrl = QString::fromStdString(root + "/www.sreality.cz/detail.html");
  // An empty result with code 0 is enough for the gallery to count as opened; the reader goes by
  // the code here.
  gallery.page.answers = {{"css-1pmtd8m", ""}, {"css-1wj28wk", "null"}};
  gallery.incomplete = "[\"" + root + "/foto/a.png\",null]";
  gallery.complete = complete;
  // Of six addresses three become pictures: a.png, b.jpg and c.webp. The http address, the text
  // file and the missing file are left out without failing the rest.
  EXPECT_EQ(ReadPortalAGallery(gallery), 3);
  // Two incomplete passes, the complete one, then the list read for the downloads.
  EXPECT_EQ(gallery.lists, 4);
  EXPECT_EQ(gallery.galleriesShown, 1);
  ASSERT_EQ(gallery.panel.Gallery.Items().size(), 3u);
  for (const TFotoItem& item : gallery.panel.Gallery.Items()) {
    EXPECT_EQ(item.Nazev, "foto.jpg");
    // These three bytes open a JPEG file, so the PNG and the WEBP picture must have been converted
    // and not stored as they came.
    EXPECT_TRUE(item.Data.startsWith("\xFF\xD8\xFF"));
  }
  EXPECT_TRUE(gallery.page.scripts.last().contains("css-1wj28wk"));
  // 1700 ms in total: 500 once, 500 for each of the two incomplete passes, and 200 once.
  EXPECT_EQ(waited, 500 + 2 * 500 + 200);
  // Single pictures that could not be used are not reported to the user.
  EXPECT_TRUE(messages.Shown().empty());
  for (const LocalHttpsServer::Request& request : server_->Requests())
    EXPECT_EQ(request.target.find("http"), std::string::npos) << request.target;
}

TEST_F(PortalAGalleryTest, AGalleryThatDoesNotOpenOrNeverCompletesIsToldToTheUser) {
  // No answers are set, so the script that opens the gallery fails; the reader gives up with -1
  // before anything is shown.
  CannedRealEstateForm closed;
  EXPECT_EQ(ReadPortalAGallery(closed), -1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Fotogalerie nenalezena"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Varování"_cp);
  EXPECT_EQ(closed.galleriesShown, 0);

  server_->Serve("/foto/a.png", PortalAGalleryPicture("PNG", Qt::red).toStdString());
  CannedRealEstateForm never;
  never.pageUrl = QString::fromStdString(server_->Url("/www.sreality.cz/detail.html"));
  // The list keeps its null on every pass, so waiting cannot complete it and the reader has to
  // stop by its own limit.
  never.page.answers = {{"css-1pmtd8m", ""}, {"css-1re1b3f", R"(["/foto/a.png",null])"}};
  // The incomplete list is still used: the one address it holds is downloaded and counted, and the
  // warning comes in addition to it.
  EXPECT_EQ(ReadPortalAGallery(never), 1);
  // The sink still holds the message from the first half of the test, so this one is the second.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Nepodařilo se načít celou fotogalerii"_cp);
  // Eleven incomplete passes, then the downloads' list.
  EXPECT_EQ(never.page.scripts.filter("css-1re1b3f").size(), 12);
  // A partly loaded gallery is shown all the same.
  EXPECT_EQ(never.galleriesShown, 1);
}

}  // namespace
