/*
 * Drives LoadCadastralMapCopies against a fake viewer, a fake window and a message sink, and
 * checks which maps are asked for, under what caption they are delivered and what the user is
 * told. A test fills the input record, queues pictures or search hits and calls Load(), whose
 * hooks write into the fixture's vectors. The expectations compare those vectors with the call
 * logs of the fakes and the shown messages. Logs pile up over repeated loads within a test, so a
 * second load has to allow for the entries of the first.
 */
#include "services/cadastre/viewer/MapCopyLoad.h"

#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "services/cadastre/viewer/CadastreViewer.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/FakeCadastreViewer.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/MessageSink.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parcel captions print this number itself, while the caption of a title deed prints the deed's
// "KU TXT", here Jirny.
constexpr std::uint32_t kMapArea = 600016;

// Encodes a tiny one-bit image in memory, so the loader receives bytes that really decode. A
// picture that did not decode would not reach the picture hook, and its caption would be missing.
std::string MapCopyPng() {
  QImage image(8, 8, QImage::Format_Mono);
  image.fill(1);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class MapCopyLoadTest : public ::testing::Test {
 protected:
  MapCopyLoadTest() {
    // Members are built before this body runs. Holding data by pointer lets the classes be
    // registered first and the record be made from DC_BROWSER_DATA afterwards.
    RegisterBrowserDataClasses();
    data = std::make_unique<TKXDataClassObject>(&DC_BROWSER_DATA);
    identification.SetByte("LV mode", 1);
    deed = &lvtest::AddLv(identification, "LV 12", kMapArea);
    deed->SetString("KU TXT", "Jirny");
    deed->SetString("IdKN", "LV-ID-12");
    // Only this parcel has identifiers. Parcel 14 below has none and serves the "unverified
    // parcel" case.
    lvtest::Add(*deed, "Pozemky", {{"PCKmen", "12"}, {"PCPoddeleni", "3"}, {"Id", "P-12-3"}, {"IdLV", "LV-ID-12"}});
    lvtest::Add(*deed, "Pozemky", {{"PCKmen", "14"}, {"PCPoddeleni", ""}});
  }

  // Runs one load with hooks that record what they are given. The hooks capture the fixture, so
  // stop and hits are read at the time of the call and a test may change them between loads.
  bool Load() {
    TMapCopyHooks hooks;
    hooks.showStatus = [this](const AnsiString& text) { statuses.push_back(text); };
    hooks.stopRequested = [this] { return stop; };
    // Only the caption is kept; the picture streams are ignored here.
    hooks.picture = [this](const AnsiString& caption, const AnsiString&, TMemoryStream*, TMemoryStream*) {
      captions.push_back(caption);
    };
    // Logs the search as "area stem/subdivision" and answers with the prepared hits. The message
    // is set even when there are hits, so a successful search must not show it.
    hooks.findParcel = [this](const AnsiString& area, const AnsiString& stem, const AnsiString& subdivision,
                              std::vector<ISKNParcelaDef>& records, AnsiString& message) {
      searches.push_back(std::string(area) + " " + std::string(stem) + "/" + std::string(subdivision));
      records = hits;
      message = "Parcela nebyla nalezena.";
      return !hits.empty();
    };
    return LoadCadastralMapCopies(*data, &identification, TViewerLogin{}, hooks);
  }
  // Each queued picture answers one map request. Queuing fewer pictures than requests makes the
  // later requests come back without one.
  void Picture(int count = 1) {
    for (int i = 0; i < count; ++i) viewer.maps.push_back({MapCopyPng(), "txa_kn.png"});
  }
  // Returns every message since the fixture was made, not just those of the last load.
  std::vector<AnsiString> Texts() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& box : boxes.Shown()) texts.push_back(box.text);
    return texts;
  }
  static ISKNParcelaDef Hit(const char* id) {
    ISKNParcelaDef hit;
    hit.idParcely = id;
    return hit;
  }

  std::unique_ptr<TKXDataClassObject> data;
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject* deed = nullptr;
  viewertest::FakeViewer viewer;
  cadastretest::FakeWindow window;
  MessageSink boxes;
  std::vector<AnsiString> statuses;
  std::vector<AnsiString> captions;
  std::vector<std::string> searches;
  std::vector<ISKNParcelaDef> hits;
  bool stop = false;
};

const AnsiString kMapsDone = "Načítání kopií katastrálních map bylo dokončeno."_cp;

// Parcel 12/3 is found in the identification, so the map is requested with the deed's and the
// parcel's identifiers and no search runs. The kind of copy is left at its initial value, which
// leads to a single parcel.
TEST_F(MapCopyLoadTest, AParcelOfTheIdentificationIsCopiedByItsIdentifiers) {
  data->SetDword("KU", kMapArea);
  data->SetDword("PCKmen", 12);
  data->SetDword("PCPoddeleni", 3);
  Picture();
  EXPECT_TRUE(Load());
  EXPECT_EQ(viewer.calls, (std::vector<std::string>{"map deed 'LV-ID-12' parcel 'P-12-3'"}));
  EXPECT_EQ(captions, (std::vector<AnsiString>{"Pozemek p.č. 12/3 v k.ú. 600016"_cp}));
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{kMapsDone}));
  EXPECT_EQ(statuses.back(), "Načítá se katastrální mapa ..."_cp);
  EXPECT_TRUE(searches.empty());
}

// Parcel 99 is not in the identification, so it is searched for by area and number; the unset
// subdivision leaves the text after the slash empty. Two hits open the choice, and index 1,
// counted from zero, picks P-99-B. No deed identifier is known on this path.
TEST_F(MapCopyLoadTest, AParcelOutsideTheIdentificationIsSearchedAndChosen) {
  data->SetDword("KU", kMapArea);
  data->SetDword("PCKmen", 99);
  data->SetByte("Ortofoto", true);
  hits = {Hit("P-99-A"), Hit("P-99-B")};
  window.choices.push_back(1);
  Picture();
  EXPECT_TRUE(Load());
  EXPECT_EQ(searches, (std::vector<std::string>{"600016 99/"}));
  EXPECT_EQ(window.calls, (std::vector<std::string>{"choose parcel of 2", "end"}));
  EXPECT_EQ(viewer.calls, (std::vector<std::string>{"map deed '' parcel 'P-99-B' ortho"}));
  EXPECT_EQ(captions, (std::vector<AnsiString>{"Pozemek p.č. 99 v k.ú. 600016"_cp}));
}

// A load normally shows the specific reason and then the summary, but a missing deed number gives
// the summary alone. For an unknown parcel the summary ends without a reason, since the search's
// own text was shown just before.
TEST_F(MapCopyLoadTest, EachFailureIsToldTwiceAndKeepsTheFormOpen) {
  const struct {
    const char* what;
    // 1 copies a single parcel, 0 a title deed.
    std::uint8_t kind;
    std::uint32_t area;
    // 0xFFFFFFFF means that no number was entered.
    std::uint32_t stem;
    std::uint32_t lv;
    std::vector<AnsiString> texts;
  } cases[] = {
      {"no area", 1, 0, 12, 0xFFFFFFFF,
       {"Chybí zadaný kód katastrálního území!"_cp,
        "Kopii katastrální mapy se nepodařilo načíst. Chybí zadaný kód katastrálního území!"_cp}},
      {"no parcel number", 1, kMapArea, 0xFFFFFFFF, 0xFFFFFFFF,
       {"Chybí zadáno parcelní číslo!"_cp, "Kopii katastrální mapy se nepodařilo načíst. Chybí zadáno parcelní číslo!"_cp}},
      {"unverified parcel", 1, kMapArea, 14, 0xFFFFFFFF,
       {"Mapu nelze stáhnout, protože není ověřena identifikace nemovité věci a nebo je pozemek zadán v manuálním "
        "režimu"_cp,
        "Kopii katastrální mapy se nepodařilo načíst. Nepodařilo se získat identifikátor pozemku!"_cp}},
      {"unknown parcel", 1, kMapArea, 77, 0xFFFFFFFF,
       {"Parcela nebyla nalezena.", "Kopii katastrální mapy se nepodařilo načíst. "_cp}},
      {"no deed number", 0, 0, 0, 0, {"Kopii katastrální mapy se nepodařilo načíst. Není zadáno číslo LV."_cp}},
      {"unknown deed", 0, 0, 0, 13,
       {"Nelze načíst kopii katastrální mapy, protože zadaný LV se nechází v Identifikaci nemovitosti nebo není "
        "ověřen!"_cp,
        "Kopii katastrální mapy se nepodařilo načíst. Nelze načíst kopii katastrální mapy"_cp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The message list keeps growing over the cases, so the earlier entries are cut off before
    // comparing. All four input fields are set again in each round, and nothing carries over from
    // the case before.
    const std::size_t before = boxes.Shown().size();
    data->SetByte("Druh kopie KM", c.kind);
    data->SetDword("KU", c.area);
    data->SetDword("PCKmen", c.stem);
    data->SetDword("LV", c.lv);
    EXPECT_FALSE(Load());
    std::vector<AnsiString> texts = Texts();
    texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(before));
    EXPECT_EQ(texts, c.texts);
  }
  EXPECT_TRUE(viewer.calls.empty());
  EXPECT_TRUE(captions.empty());
}

// The stop is reported as the reason of the failure, in one message, and it takes effect before
// the viewer is asked.
TEST_F(MapCopyLoadTest, StoppingEndsTheLoadWithoutAMap) {
  data->SetDword("KU", kMapArea);
  data->SetDword("PCKmen", 12);
  stop = true;
  EXPECT_FALSE(Load());
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{"Kopii katastrální mapy se nepodařilo načíst. Přerušeno uživatelem"_cp}));
  EXPECT_TRUE(viewer.calls.empty());
}

// The deed is named "LV 12" and is matched by the 12 in it. The request carries no parcel
// identifier and asks for the whole deed.
TEST_F(MapCopyLoadTest, ATitleDeedIsCopiedWholeByTheNumberInItsName) {
  data->SetByte("Druh kopie KM", kMapOfTitleDeed);
  data->SetDword("LV", 12);
  Picture();
  EXPECT_TRUE(Load());
  EXPECT_EQ(viewer.calls, (std::vector<std::string>{"map deed 'LV-ID-12' parcel '' whole"}));
  EXPECT_EQ(captions, (std::vector<AnsiString>{"List vlastnictví číslo 12 v k.ú. Jirny"_cp}));
}

// With no row to copy the load still succeeds and reports completion. Rows carry their own "IdKN",
// so they are requested without a deed identifier, and the unticked row B is skipped.
TEST_F(MapCopyLoadTest, TickedRowsOfTheSheetAreCopiedOneByOneAndAMissingPictureIsTold) {
  data->SetByte("Druh kopie KM", kMapsOfParcels);
  EXPECT_TRUE(Load()) << "no ticked row";
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{kMapsDone}));

  lvtest::Add(*data, "Parcely", {{"Nacist", true}, {"IdKN", "A"}, {"PC", "12/3"}, {"KU code", kMapArea}});
  lvtest::Add(*data, "Parcely", {{"Nacist", false}, {"IdKN", "B"}, {"PC", "13"}, {"KU code", kMapArea}});
  lvtest::Add(*data, "Parcely", {{"Nacist", true}, {"IdKN", "C"}, {"PC", "14"}, {"KU code", kMapArea}});
  // One picture for two ticked rows: A gets it and C goes without, which is told but does not fail
  // the load.
  Picture();
  EXPECT_TRUE(Load());
  EXPECT_EQ(viewer.calls, (std::vector<std::string>{"map deed '' parcel 'A'", "map deed '' parcel 'C'"}));
  EXPECT_EQ(captions, (std::vector<AnsiString>{"Pozemek p.č. 12/3 v k.ú. 600016"_cp}));
  // The first entry belongs to the load without rows above.
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{kMapsDone, "Stažení mapy se nezdařilo"_cp, kMapsDone}));

  // "Storno" pressed meanwhile: every ticked map is still loaded, but the form stays open and
  // tells no completion.
  stop = true;
  // Only the viewer's log is cleared. The messages stay, so just the last one is checked below.
  viewer.calls.clear();
  EXPECT_FALSE(Load());
  EXPECT_EQ(viewer.calls.size(), 2u);
  EXPECT_EQ(Texts().back(), "Stažení mapy se nezdařilo"_cp);
}

}  // namespace
