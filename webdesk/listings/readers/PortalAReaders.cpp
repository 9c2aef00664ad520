/*
 * Reads one portal's listing, price map and photo gallery by running scripts in the loaded page
 * and putting their results into the side panel. The listing and price map reads start from an
 * emptied panel and take each field in its own step, so a script without a result does not stop
 * the later ones. The gallery read clicks the photo view open, polls its address list until no
 * entry is null, then downloads each picture, turns it into JPEG and appends it to the panel's
 * gallery.
 */
#include "webdesk/listings/readers/PortalReaders.h"

#include "platform/image/PictureReader.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/HttpDownload.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/convert/ChosenPicture.h"
#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/readers/ReaderSteps.h"

#include <QUrl>

namespace {

// The gallery is outside input: at most this many pictures are taken.
constexpr int kMaxGalleryPictures = 50;
// Incomplete passes of the gallery's list after which the reader stops waiting.
constexpr int kGalleryAttempts = 10;
// The price map's texts read at most.
constexpr int kMaxPriceMapTexts = 1000;

// The separate index pidx keeps the array dense: of three images whose second has no src, the
// script returns two addresses and no empty slot between them.
const QString kPortalAGalleryList = QStringLiteral(
    "var obrazky = document.getElementsByClassName('css-1re1b3f');var count = obrazky.length;var pole = []; var pidx = "
    "0;for(let i=0; i<count; i++) {    if(obrazky[i].hasAttribute('src')) pole[pidx++] = "
    "obrazky[i].getAttribute('src');   }result = pole;");

// Has to run before a field is written, because the clearing would take the new values away again.
TRealEstatePanel& BeginPortalARead(TRealEstateReaderForm& form) {
  form.ClearSidePanel();
  TRealEstatePanel& panel = form.Panel();
  panel.ZdrojLabel = RealEstatePortalHost(TRealEstatePortal::A);
  return panel;
}

void WarnPortalAGallery(const AnsiString& text) { ShowMessageBox(text, "Varování"_cp, MB_OK | MB_ICONWARNING); }

// A gallery address made absolute: relative and protocol-relative addresses are resolved against
// the page over https; an address of any other scheme gives nothing.
QString PortalAGalleryAddress(const QString& pageUrl, const QString& address) {
  // A relative address takes its scheme from the base, so a page opened over http still yields
  // https addresses. An address that carries its own http scheme keeps it and is refused by the
  // check below.
  QUrl base(pageUrl);
  base.setScheme(QStringLiteral("https"));
  const QUrl resolved = base.resolved(QUrl(address));
  if (resolved.scheme() != QLatin1StringView("https") || resolved.host().isEmpty()) return QString();
  return resolved.toString();
}

// The downloaded picture as a JPEG, empty when it is no picture the reader knows.
QByteArray PortalAGalleryJpeg(const QByteArray& bytes) {
  QImage image;
  TPicture picture;
  // The WebP decoder runs only when the first reader fails or yields an empty picture. The length
  // is passed explicitly because picture data may contain zero bytes.
  if (ReadKnownPicture(AnsiString(bytes.constData(), std::size_t(bytes.size())), picture) && !picture.Empty())
    image = picture.Image;
  else if (!DecodeWebp(bytes, image))
    return QByteArray();
  return image.isNull() ? QByteArray() : JpegOfPicture(image);
}

// Polls the gallery's list until no address is missing, for at most the attempts allowed.
void WaitForPortalAGallery(TRealEstateReaderForm& form) {
  int attempts = 0;
  bool incomplete = false;
  do {
    incomplete = false;
    const auto result = RunReaderScript(form, kPortalAGalleryList);
    // No result ends the wait without a warning; the caller runs the list script again itself.
    if (!result) break;
    for (const QString& address : ReadScriptTextList(*result, kMaxGalleryPictures)) {
      // The first null address ends the pass, so each pass sleeps once however many addresses are
      // missing. The break leaves only the inner loop, and the list is then fetched anew.
      if (!HoldsNull(address)) continue;
      ++attempts;
      SleepProcessingMessages(500);
      incomplete = true;
      break;
    }
    // The pass is counted before this test: ten incomplete passes are repeated, and the eleventh
    // warns and ends the wait. The caller still goes on with the addresses that are there.
    if (incomplete && attempts > kGalleryAttempts) {
      WarnPortalAGallery("Nepodařilo se načít celou fotogalerii"_cp);
      break;
    }
  } while (incomplete);
}

}  // namespace

std::int32_t ReadPortalA(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalARead(form);
  // Set only when the heading yielded a non-empty locality; otherwise the address is put together
  // from separate page elements further down.
  bool locality = false;
  if (const auto result = RunReaderScript(form, QStringLiteral("document.getElementsByTagName('h1')[0].innerText;"))) {
    const TSplitHeading heading = SplitHeading(*result);
    if (heading.split) {
      panel.Edit1 = Unescaped(heading.title, TScriptUnescape::Space);
      panel.Edit2 = Unescaped(heading.locality, TScriptUnescape::Space);
      locality = !heading.locality.isEmpty();
    } else {
      panel.Edit1 = *result;
    }
  }
  if (const auto result =
          RunReaderScript(form, QStringLiteral("result = document.getElementsByClassName('css-41d83f')[0].innerText;")))
    panel.Edit3 = *result;
  if (!locality) {
    // The fourth to sixth matching elements hold the address parts. The length test before each
    // leaves an empty string for a part the page lacks, where a plain index would stop the script
    // with an error.
    if (const auto result = RunReaderScript(
            form, QStringLiteral("var pole = document.getElementsByClassName('css-a71j9f');var oblast = {o1:'', o2:'', "
                                 "o3:''};if(pole.length > 3) oblast.o1 = pole[3].innerText;if(pole.length > 4) oblast.o2 "
                                 "= pole[4].innerText;if(pole.length > 5) oblast.o3 = pole[5].innerText;result = "
                                 "oblast;"))) {
      QString text = ReadScriptMember(*result, QStringLiteral("o1"));
      // Empty parts are left out together with their comma: "Brno", "" and "Jihomoravský kraj"
      // become "Brno, Jihomoravský kraj".
      for (const char* part : {"o2", "o3"})
        if (const QString more = ReadScriptMember(*result, QString::fromLatin1(part)); !more.isEmpty())
          text += QStringLiteral(", ") + more;
      panel.Edit2 = text;
    }
  }
  if (const auto result = RunReaderScript(
          form, QStringLiteral(" var param = document.getElementsByClassName('css-e2su9m'); var pole = []; for(let i=0; "
                               "i<param.length; i++) {     pole[i] = param[i].innerText;    } result = pole;"))) {
    // Label and number stand in the same text here, so there are no label and value rows to apply.
    // When a label occurs in several texts, the last one wins.
    for (const QString& text : ReadScriptTextList(*result, kMaxParameterRows)) {
      if (text.contains(QStringLiteral("Zastavěná plocha"))) panel.Edit4 = QString::number(AreaFromText(text));
      if (text.contains(QStringLiteral("Užitná plocha"))) panel.Edit5 = QString::number(AreaFromText(text));
      if (text.contains(QStringLiteral("Plocha pozemku"))) panel.Edit6 = QString::number(AreaFromText(text));
    }
  }
  if (const auto result =
          RunReaderScript(form, QStringLiteral("result = document.getElementsByClassName('css-a34q0p')[0].innerText;")))
    panel.Memo1 = Unescaped(*result, TScriptUnescape::Space);
  // Zero is the value that remains when the page has no energy text.
  panel.PENB = 0;
  if (const auto result =
          RunReaderScript(form, QStringLiteral("result = document.getElementsByClassName('css-1h3n6d3')[0].innerText")))
    panel.PENB = EnergyClassInText(*result);
  if (auto result = RunReaderScript(form, QStringLiteral("var galerie = document.getElementsByClassName('css-1c5glad')"
                                                         "[0];result = galerie.getElementsByTagName('img')[0].src"))) {
    // The address's own query is cut before the portal's photo query is appended: "a.jpg?w=10" is
    // first shortened to "a.jpg", as otherwise two queries would follow each other.
    if (const qsizetype query = result->indexOf(u'?'); query >= 0) result->truncate(query);
    form.LoadPhoto(*result + PortalAPhotoQuery());
  }
  return 0;
}

// Returns the number of pictures added, or -1 when the opening script gives no result. The panel
// is not cleared here, so the pictures join those already in the gallery. The script clicks the
// last button of the desktop class and turns to the mobile class only when there is none.
std::int32_t ReadPortalAGallery(TRealEstateReaderForm& form) {
  if (!RunReaderScript(form, QStringLiteral("var buttonyMob = document.getElementsByClassName('css-1pmtd8m');var "
                                            "buttonyPC = document.getElementsByClassName('css-k1yxg');if(buttonyPC.length) "
                                            "  buttonyPC[buttonyPC.length-1].click();else if(buttonyMob.length)        "
                                            "buttonyMob[buttonyMob.length-1].click();"))) {
    WarnPortalAGallery("Fotogalerie nenalezena"_cp);
    return -1;
  }
  // The click only starts the opening of the gallery; the pause gives the page time to build the
  // list before the first poll.
  SleepProcessingMessages(500);
  WaitForPortalAGallery(form);
  SleepProcessingMessages(250);
  std::int32_t added = 0;
  std::vector<TFotoItem>& gallery = form.Panel().Gallery.Items();
  // The list is read once more because the wait keeps none of the addresses it saw.
  if (const auto result = RunReaderScript(form, kPortalAGalleryList)) {
    for (const QString& listed : ReadScriptTextList(*result, kMaxGalleryPictures)) {
      const QString address = PortalAGalleryAddress(form.PageUrl(), listed);
      if (address.isEmpty()) continue;
      TMemoryStream stream;
      // A picture that fails to download, arrives empty or cannot be decoded is passed over, and
      // the others are still taken.
      if (!HttpGetToStream(QStringToAnsi(address), stream, nullptr) || stream.GetSize() == 0) continue;
      const QByteArray jpeg = PortalAGalleryJpeg(QByteArray(stream.Memory(), qsizetype(stream.GetSize())));
      if (jpeg.isEmpty()) continue;
      gallery.push_back({"foto.jpg", jpeg});
      ++added;
    }
  }
  form.ShowGallery();
  QString ignored;
  // The outcome of this last click is ignored, so it cannot change the count returned.
  form.ExecuteScriptWait(QStringLiteral("document.getElementsByClassName('css-1wj28wk')[0].click();"), ignored);
  return added;
}

// Estimates a price: the middle of the area range in the heading goes to Edit5, and that area
// times the sold price per metre goes to Edit3.
std::int32_t ReadPortalAPriceMap(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalARead(form);
  std::int64_t averageArea = 0;
  if (const auto result = RunReaderScript(form, QStringLiteral("document.getElementsByTagName('h1')[0].innerText"))) {
    const QString& text = *result;
    const qsizetype comma = text.indexOf(u',');
    const qsizetype dash = text.indexOf(QChar(0x2013));
    // The result still carries its escapes, so a line break is the two characters backslash and n.
    const qsizetype escape = text.indexOf(QLatin1StringView("\\n"));
    if (comma >= 0 && dash >= 0 && escape >= 0) {
      // The range's low end lies between the comma and the dash, its high end from the dash to
      // the unit before the line break.
      const std::int32_t low = comma < dash ? AreaFromText(text.mid(comma + 1, dash - comma - 1)) : 0;
      // The cut starts at the dash and leaves out the three characters before the line break, a
      // space and "m²". In "Byt, 43–54 m²\n" the dash is at 7 and the escape at 13, so three
      // characters, "–54", are taken.
      const std::int32_t high = escape - dash - 3 > 0 ? AreaFromText(text.mid(dash, escape - dash - 3)) : 0;
      // The sum is formed in 64 bits, and the division drops the fraction: 43 and 54 give 48.
      averageArea = (std::int64_t(low) + high) / 2;
    }
    const TSplitHeading heading = SplitHeading(text);
    panel.Edit1 = heading.title;
    if (heading.split) panel.Edit2 = heading.locality;
  }
  std::int64_t soldPerMetre = 0;
  if (const auto result = RunReaderScript(
          form, QStringLiteral("var items = document.getElementsByClassName('MuiTypography-root');var pole = [];var "
                               "count = items.length;for(let i=0; i<count; i++)   {    pole[i]= items[i].innerText;   "
                               "}result = pole;"))) {
    const std::vector<QString> texts = ReadScriptTextList(*result, kMaxPriceMapTexts);
    // The price is the text after its label, so the loop stops one short of the end. Writing the
    // bound as i + 1 also keeps an empty list out of the loop. A later label overwrites an earlier
    // one.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
      if (texts[i].contains(QStringLiteral("Prodáno za:"))) soldPerMetre = AreaFromText(texts[i + 1]);
  }
  panel.Edit5 = QString::number(averageArea);
  // Both factors start at 0, so without a range or a sold price the field shows 0. With 100000 per
  // metre and 48 metres it shows 4800000.
  panel.Edit3 = QString::number(soldPerMetre * averageArea);
  return 0;
}
