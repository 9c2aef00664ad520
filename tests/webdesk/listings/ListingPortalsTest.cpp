/*
 * Checks how an address is matched to a real estate or car portal, and which portal buttons stay
 * on a bar too narrow for them all. Both matchers turn an address into a number, 0 meaning no
 * known portal; tables of addresses and then the start page of each enum value are run through
 * them. The two layouts take the room in the bar and give one flag per button from the left, plus
 * the state and left edge of the overflow button.
 */
#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/PortalBarLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(PortalKindOfUrl, EachPortalsPagesHaveTheirKind) {
  const struct {
    const char* url;
    std::int32_t kind;
  } cases[] = {
      {"https://www.sreality.cz/cenova-mapa/praha", 2},
      {"https://www.sreality.cz/detail/prodej/dum/rodinny/praha/123", 1},
      {"HTTPS://WWW.SREALITY.CZ/", 1},
      {"https://sreality.cz/detail/1", 0},
      {"https://www.bezrealitky.cz/nemovitosti-byty-domy/1", 3},
      {"https://www.realitni-spojeni.cz/nabidka/1", 4},
      {"https://realitymix.cz/detail/1", 8},
      {"https://www.realitymix.cz/detail/1", 8},
      {"https://reality.idnes.cz/detail/1", 7},
      {"https://reality.bazos.cz/inzerat/1", 12},
      {"https://auto.bazos.cz/inzerat/1", 12},
      {"https://www.bazos.cz/", 12},
      {"https://realcity.cz/nemovitost/1", 6},
      {"https://www.remax-czech.cz/reality/detail/1", 5},
      {"https://www.century21.cz/prodane", 9},
      {"https://www.mmreality.cz/nemovitosti/1", 10},
      {"https://www.realingo.cz/prodej/1", 11},
      {"https://www.example.cz/", 0},
      {"", 0},
      // Only the host names the portal: its name elsewhere in the address reads nothing.
      {"https://example.test/?x=www.sreality.cz", 0},
      {"https://example.test/www.sreality.cz/cenova-mapa", 0},
      {"https://www.sreality.cz.example.test/detail/1", 0},
      {"https://www.sreality.cz@example.test/detail/1", 0},
      {"https://notbazos.cz/inzerat/1", 0},
      {"https://example.test/#reality.bazos.cz", 0},
      {"file:///home/u/www.sreality.cz/detail.html", 0},
      {"http://www.sreality.cz:8080/detail/1", 1},
      {"https://m.reality.idnes.cz/detail/1", 7},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.url);
    EXPECT_EQ(PortalKindOfUrl(QString::fromLatin1(test.url)), test.kind);
  }
}

// The enum value is the index into kinds, so the list needs one entry per value in enum order; a
// shorter one would be read past its end.
TEST(PortalKindOfUrl, EveryButtonsStartPageIsItsOwnPortals) {
  const std::int32_t kinds[] = {1, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8};
  for (int i = 0; i < int(TRealEstatePortal::Count); ++i) {
    const QString start = RealEstatePortalStart(TRealEstatePortal(i));
    SCOPED_TRACE(start.toStdString());
    EXPECT_TRUE(start.startsWith(QStringLiteral("https://") + RealEstatePortalHost(TRealEstatePortal(i))));
    EXPECT_EQ(PortalKindOfUrl(start), kinds[i]);
  }
  EXPECT_EQ(RealEstatePortalStart(TRealEstatePortal::H), QStringLiteral("https://www.century21.cz/prodane"));
  // The return address is percent-encoded, %3A for the colon and %2F for a slash, so it stays a
  // single value inside the query.
  EXPECT_EQ(PortalAConsentAddress(),
            QStringLiteral("https://cmp.seznam.cz/nastaveni-souhlasu?return_url=https%3A%2F%2Fwww.sreality.cz%2F"));
}

TEST(CarPortalKindOfUrl, AnyHostUnderAPortalsDomainIsThatPortals) {
  const struct {
    const char* url;
    std::int32_t kind;
  } cases[] = {
      {"https://www.sauto.cz/osobni/detail/skoda/octavia/1", 1},
      {"https://sauto.cz/", 1},
      {"https://www.tipcars.com/skoda-octavia/1", 2},
      {"https://www.autoesa.cz/skoda/1", 3},
      {"https://www.aaaauto.cz/skoda/1", 4},
      {"https://autoscout24.cz/cs/detail/1", 5},
      {"https://auto.bazos.cz/inzerat/1", 6},
      {"https://reality.bazos.cz/inzerat/1", 6},
      {"https://www.example.cz/", 0},
      {"https://example.test/?q=www.sauto.cz", 0},
      {"https://sauto.cz.example.test/", 0},
      {"https://example.test/auto.bazos.cz", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.url);
    EXPECT_EQ(CarPortalKindOfUrl(QString::fromLatin1(test.url)), test.kind);
  }
  // A car portal's kind is its enum value plus one, so a portal inserted in the middle shifts the
  // kinds after it.
  for (int i = 0; i < int(TCarPortal::Count); ++i) EXPECT_EQ(CarPortalKindOfUrl(CarPortalStart(TCarPortal(i))), i + 1);
  EXPECT_EQ(CarPortalStart(TCarPortal::E), QStringLiteral("https://autoscout24.cz/cs"));
  EXPECT_EQ(CarPortalStart(TCarPortal::Ads), QStringLiteral("https://auto.bazos.cz/"));
}

// Lets a case be written as a row of 0 and 1 from the left; comparing whole vectors checks the
// number of buttons too.
std::vector<bool> Shown(std::initializer_list<int> flags) {
  std::vector<bool> shown;
  for (const int flag : flags) shown.push_back(flag != 0);
  return shown;
}

// Buttons take 100 each after a margin of 10, so all eleven need 10 + 11 * 100 = 1110. Below that
// the overflow button needs a place as well: n buttons need 10 + (n + 1) * 100, so 1109 keeps nine
// (1010) and not ten (1110), and the overflow button stands at 10 + 9 * 100 = 910. With no room
// even for that, it stays at 10.
TEST(PortalBarLayout, TheRealEstateBarHidesFromTheRightAndPutsTheOverflowButtonInTheirPlace) {
  const struct {
    int room;
    std::vector<bool> visible;
    bool next;
    int nextLeft;
  } cases[] = {
      {1110, Shown({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), false, 0},
      {1109, Shown({1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}), true, 910},
      {1009, Shown({1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}), true, 810},
      {700, Shown({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}), true, 510},
      {310, Shown({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), true, 210},
      {210, Shown({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), true, 110},
      {209, Shown({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), true, 10},
      {100, Shown({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), true, 10},
      {-50, Shown({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), true, 10},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.room);
    const TPortalBarLayout layout = RealEstateBarLayout(test.room);
    EXPECT_EQ(layout.visible, test.visible);
    EXPECT_EQ(layout.nextVisible, test.next);
    // The left edge is compared only while the overflow button is shown.
    if (test.next) {
      EXPECT_EQ(layout.nextLeft, test.nextLeft);
    }
  }
}

// All six still stand at 609. At 608 the overflow button takes a place of its own, so the fifth
// and sixth go at once and it stands at 10 + 4 * 100 = 410.
TEST(PortalBarLayout, TheCarBarHidesItsLastTwoTogether) {
  const struct {
    int room;
    std::vector<bool> visible;
    bool next;
    int nextLeft;
  } cases[] = {
      {609, Shown({1, 1, 1, 1, 1, 1}), false, 0},
      {608, Shown({1, 1, 1, 1, 0, 0}), true, 410},
      {509, Shown({1, 1, 1, 0, 0, 0}), true, 310},
      {450, Shown({1, 1, 1, 0, 0, 0}), true, 310},
      {409, Shown({1, 1, 0, 0, 0, 0}), true, 210},
      {50, Shown({0, 0, 0, 0, 0, 0}), true, 10},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.room);
    const TPortalBarLayout layout = CarBarLayout(test.room);
    EXPECT_EQ(layout.visible, test.visible);
    EXPECT_EQ(layout.nextVisible, test.next);
    if (test.next) {
      EXPECT_EQ(layout.nextLeft, test.nextLeft);
    }
  }
}

}  // namespace
