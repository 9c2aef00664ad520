/*
 * Fills the side panel from the listing pages of several portals, one function per portal. Each
 * reader empties the panel, names the source, then runs one page script per field and a table
 * script whose rows are matched to fields by label. A step without a result leaves its field as it
 * was and the next step still runs, so a reader returns 0 even when little was found. The label
 * actions hold references to the panel's fields and run before the table step returns. The list at
 * the end maps listing kinds to readers.
 */
#include "webdesk/listings/readers/PortalReaders.h"

#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/readers/ReaderSteps.h"

namespace {

// The reader skeleton's start: the panel emptied and the source set to the portal's host.
TRealEstatePanel& BeginPortalRead(TRealEstateReaderForm& form, TRealEstatePortal portal) {
  form.ClearSidePanel();
  TRealEstatePanel& panel = form.Panel();
  panel.ZdrojLabel = RealEstatePortalHost(portal);
  return panel;
}

// A step whose result goes into a text field through the line-break replacement.
void PortalLineBreakStep(TRealEstateReaderForm& form, const QString& script, QString& field) {
  if (const auto result = RunReaderScript(form, script)) field = Unescaped(*result, TScriptUnescape::LineBreak);
}

// For texts that go into the field just as the script returned them, without any escape being
// replaced.
void PortalAsIsStep(TRealEstateReaderForm& form, const QString& script, QString& field) {
  if (const auto result = RunReaderScript(form, script)) field = *result;
}

// Loads whatever address the script gave. ReadPortalD and ReadPortalE call LoadPhoto themselves
// because they rule out a null address first.
void PortalPhotoStep(TRealEstateReaderForm& form, const QString& script) {
  if (const auto result = RunReaderScript(form, script)) form.LoadPhoto(*result);
}

// Runs a script that returns label and value rows and applies the groups to them in page order.
// Since every row is tried against every group, a later row overwrites a field an earlier one set.
// With unlessNull the whole table is dropped when HoldsNull reports a null in the result, not just
// the row concerned.
void PortalParameterStep(TRealEstateReaderForm& form, const QString& script, const std::vector<TLabelGroup>& groups,
                   bool unlessNull = false) {
  const auto result = RunReaderScript(form, script);
  if (!result || (unlessNull && HoldsNull(*result))) return;
  ApplyParameterRows(ReadParameterRows(*result), groups);
}

}  // namespace

// On this portal the meaning of an area depends on another row of the same table, so the plot area
// is settled only after all rows have been applied.
std::int32_t ReadPortalB(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::B);
  // The second h1 is the title when there are several; a page with a single h1 falls back to the
  // first.
  if (const auto result = RunReaderScript(form, QStringLiteral(
          "var nazvy = document.getElementsByTagName('h1');if(nazvy.length > 1) result = nazvy[1].innerText;else "
          "result = nazvy[0].innerText;")))
    panel.Edit1 = Unescaped(*result, TScriptUnescape::Space);
  if (const auto result =
          RunReaderScript(form, QStringLiteral("document.getElementsByClassName('mb-8 tab-content')[0].innerText;")))
    panel.Memo1 = Unescaped(*result, TScriptUnescape::Space);
  PortalAsIsStep(form, QStringLiteral("document.getElementsByClassName('h4 fw-bold')[0].innerText;"), panel.Edit3);
  PortalAsIsStep(form, QStringLiteral("var atributy = document.getElementsByClassName('propertyAttributes')[0];"
                                "atributy.getElementsByTagName('a')[0].innerText;"),
           panel.Edit2);
  PortalPhotoStep(form, QStringLiteral("var obrazky = document.getElementsByClassName('propertyCarousel')[0];"
                                 "obrazky.getElementsByTagName('a')[0].href"));
  // Both are filled by the label actions below. The type row may stand before or after the area
  // row, so neither action can decide alone which field the area belongs to.
  bool plot = false;
  std::optional<QString> lastUsable;
  // Rows of all parameter groups are joined into one array, and a group without a table is
  // skipped. A missing cell becomes an empty string, so each row keeps both members. "PLOCHA
  // POZEMKU" stands before "PLOCHA" in the same group because it contains the shorter label; in
  // the other order a plot's area would land in Edit5.
  PortalParameterStep(form,
                QStringLiteral(
                    "var skupiny = document.getElementsByClassName('ParamsTable_paramsTableGroup__Flyfi');var pole = "
                    "[];for(var g=0; g<skupiny.length; g++) {var tabulka = skupiny[g].getElementsByTagName('table')[0];"
                    "if(!tabulka) continue;var radky = tabulka.getElementsByTagName('tr');for(var r=0; r<radky.length; "
                    "r++) {var th = radky[r].getElementsByTagName('th')[0];var td = "
                    "radky[r].getElementsByTagName('td')[0];pole.push({nazev: th ? th.innerText : '', hodnota: td ? "
                    "td.innerText : ''});}}result = pole;"),
                {{{QStringLiteral("TYP POZEMKU"), [&](const QString&) { plot = true; }}},
                 {AreaAction(QStringLiteral("PLOCHA POZEMKU"), panel.Edit6),
                  {QStringLiteral("PLOCHA"),
                   [&](const QString& value) {
                     // The area is shown as usable area and also remembered. For a page with a
                     // "TYP POZEMKU" row and "PLOCHA" of 800, Edit5 becomes "800" here and Edit6
                     // gets the same text after the table. A later matching row replaces both
                     // values.
                     panel.Edit5 = QString::number(AreaFromText(value));
                     lastUsable = panel.Edit5;
                   }}},
                 {EnergyAction(QStringLiteral("PENB"), panel.PENB)}});
  // A plot's area stands in its "PLOCHA" row; without one the plot area read stays.
  if (plot && lastUsable) panel.Edit6 = *lastUsable;
  return 0;
}

// The description element serves twice: its whole text goes to Memo1, and the parameter table is
// looked up inside it.
std::int32_t ReadPortalC(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::C);
  PortalLineBreakStep(form, QStringLiteral("document.getElementById('znazev').innerText"), panel.Edit1);
  PortalLineBreakStep(form, QStringLiteral("document.getElementsByClassName('mt0 mb5 bld')[0].innerText"), panel.Edit2);
  PortalAsIsStep(form, QStringLiteral("document.getElementsByClassName('detcena')[0].innerText"), panel.Edit3);
  PortalLineBreakStep(form, QStringLiteral("document.getElementById('popis').innerText"), panel.Memo1);
  // The energy class is in the second bold element of its block. PENB is written only for a class
  // above 0, so a text that names none leaves the field as the clearing left it.
  if (const auto result = RunReaderScript(
          form, QStringLiteral(
                    "var el = document.getElementById('poznext');el.getElementsByClassName('bld')[1].innerText")))
    if (const std::int32_t found = EnergyClassOfValue(Unescaped(*result, TScriptUnescape::LineBreak)); found > 0)
      panel.PENB = found;
  PortalPhotoStep(form, QStringLiteral("document.getElementById('mainfoto').href"));
  // The three labels of the last group all lead to Edit5. A row runs at most one of them, but
  // several rows can match: "Plocha bytu:" with 60 followed by "Podlahová plocha:" with 65 leaves
  // 65.
  PortalParameterStep(
      form,
      QStringLiteral("var radky = document.getElementById('popis').getElementsByClassName('detailbytu')[0]."
                     "getElementsByTagName('tr');var pole = [];for(var i=0; i<radky.length; i++) {var th = "
                     "radky[i].getElementsByTagName('th')[0];var td = radky[i].getElementsByTagName('td')[0];pole[i] = "
                     "{nazev: th ? th.innerText : '', hodnota: td ? td.innerText : ''};}result = pole;"),
      {{AreaAction(QStringLiteral("Pozemek celkem:"), panel.Edit6)},
       {AreaAction(QStringLiteral("Zastavěná plocha:"), panel.Edit4)},
       {AreaAction(QStringLiteral("Plocha bytu:"), panel.Edit5), AreaAction(QStringLiteral("Obytná plocha:"), panel.Edit5),
        AreaAction(QStringLiteral("Podlahová plocha:"), panel.Edit5)}});
  return 0;
}

// Builds one address line from the address table, from the largest unit to the smallest whatever
// the order of the rows. With all four given it reads "kraj A, okres B, obec C, ulice D".
QString PortalDAddress(const std::vector<TParameterRow>& rows) {
  QString street, municipality, district, region;
  bool streetFound = false;
  for (const TParameterRow& row : rows) {
    // A value containing "neuvedena" marks the part as not given, so the row is skipped before its
    // label is looked at and cannot overwrite a part already found.
    if (row.value.contains(QLatin1StringView("neuvedena"))) continue;
    // The tests are independent and case-sensitive, so the labels have to be in capitals as the
    // page shows them. When a label comes twice, the later row wins.
    if (row.label.contains(QLatin1StringView("ULICE"))) {
      street = row.value;
      streetFound = true;
    }
    if (row.label.contains(QLatin1StringView("OBEC"))) municipality = row.value;
    if (row.label.contains(QLatin1StringView("OKRES"))) district = row.value;
    if (row.label.contains(QLatin1StringView("KRAJ"))) region = row.value;
  }
  // These three parts are written with their words even when a name stayed empty; only the street
  // is left out together with its word when no row gave one.
  QString address = QStringLiteral("kraj ") + region + QStringLiteral(", okres ") + district +
                    QStringLiteral(", obec ") + municipality;
  if (streetFound) address += QStringLiteral(", ulice ") + street;
  return address;
}

std::int32_t ReadPortalD(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::D);
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByTagName('h1')[0].innerText;"), panel.Edit1);
  // Declared outside the step so that the address is composed in either case; without a result
  // PortalDAddress works on no rows.
  std::vector<TParameterRow> addressRows;
  // Cells are taken by their position in the row rather than by tag, so it makes no difference
  // whether the label is a th or a td. Rows with fewer than two cells get empty strings in place
  // of the missing ones.
  if (const auto result = RunReaderScript(
          form, QStringLiteral("var radky = document.getElementsByClassName('detail-adresa')[0].getElementsByTagName("
                               "'tr');var pole = [];for(var i=0; i<radky.length; i++) {var bunky = "
                               "radky[i].children;pole[i] = {nazev: bunky.length > 0 ? bunky[0].innerText : '', "
                               "hodnota: bunky.length > 1 ? bunky[1].innerText : ''};}result = pole;")))
    addressRows = ReadParameterRows(*result);
  panel.Edit2 = PortalDAddress(addressRows);
  PortalAsIsStep(form, QStringLiteral("result = document.getElementsByClassName('detail-nazevcena-cena')[0].innerText;"),
           panel.Edit3);
  // The second element of this class holds the description, hence index 1.
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByClassName('realita-popis')[1].innerText;"),
                panel.Memo1);
  // The photo is the image of the gallery's active slide. A null address is ruled out here because
  // PortalPhotoStep would hand it on to LoadPhoto.
  if (const auto result = RunReaderScript(
          form, QStringLiteral("var galerie = document.getElementsByClassName('ecommerce-gallery')[0];var imgElemet = "
                               "galerie.getElementsByClassName('active')[0].getElementsByTagName('img')[0];result = "
                               "imgElemet.src;"));
      result && !HoldsNull(*result))
    form.LoadPhoto(*result);
  // Labels and values come as two separate lists paired by index, so the n-th th belongs to the
  // n-th td. The shorter list sets the count: five labels and four values give four rows. The null
  // test is switched on for this table.
  PortalParameterStep(form,
                QStringLiteral("var tabulka = document.getElementsByClassName('detail_table_informace')[0];var nazvy = "
                               "tabulka.getElementsByTagName('th');var hodnoty = tabulka.getElementsByTagName('td');var "
                               "pocet = Math.min(nazvy.length, hodnoty.length);var pole = [];for(var i=0; i<pocet; i++) "
                               "pole[i] = {nazev: nazvy[i].innerText, hodnota: hodnoty[i].innerText};result = pole;"),
                {{AreaAction(QStringLiteral("UŽITNÁ PLOCHA"), panel.Edit5)},
                 {AreaAction(QStringLiteral("VÝMĚRA POZEMKU"), panel.Edit6)},
                 {AreaAction(QStringLiteral("ZASTAVĚNÁ PLOCHA"), panel.Edit4)},
                 {EnergyAction(QStringLiteral("PENB"), panel.PENB)}},
                true);
  return 0;
}

// Title, locality and description go through the line-break replacement, while the price is stored
// as returned.
std::int32_t ReadPortalE(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::E);
  PortalLineBreakStep(form, QStringLiteral("document.getElementsByClassName('b-detail__title')[0].innerText"), panel.Edit1);
  PortalLineBreakStep(form, QStringLiteral("document.getElementsByClassName('b-detail__info')[0].innerText"), panel.Edit2);
  PortalAsIsStep(form, QStringLiteral("var price = document.getElementsByClassName('b-detail__price')[0];result = "
                                "price.getElementsByTagName('strong')[0].innerText;"),
           panel.Edit3);
  PortalLineBreakStep(form, QStringLiteral("document.getElementsByClassName('b-desc')[0].innerText"), panel.Memo1);
  // The first large gallery picture, else the second.
  auto photo = RunReaderScript(form, QStringLiteral("document.getElementsByClassName('b-gallery__img-lg__item')[0]."
                                                    "getElementsByTagName('img')[0].src"));
  // A null address counts as no photo, just like a script without a result. The second attempt
  // overwrites the first, which is why the same two conditions are tested again before loading.
  if (!photo || HoldsNull(*photo))
    photo = RunReaderScript(form, QStringLiteral("document.getElementsByClassName('b-gallery__img-lg__item')[1]."
                                                 "getElementsByTagName('img')[0].src"));
  if (photo && !HoldsNull(*photo)) form.LoadPhoto(*photo);
  // Terms and descriptions are paired by index. The number of terms sets the count, so a term
  // beyond the last description keeps its row with an empty value, where ReadPortalD would cut the
  // row off.
  PortalParameterStep(form,
                QStringLiteral("var sloupce = document.getElementsByClassName('b-definition-columns')[0];var nazvy = "
                               "sloupce.getElementsByTagName('dt');var hodnoty = sloupce.getElementsByTagName('dd');var "
                               "pole = [];for(var i=0; i<nazvy.length; i++) pole[i] = {nazev: nazvy[i].innerText, "
                               "hodnota: i < hodnoty.length ? hodnoty[i].innerText : ''};result = pole;"),
                {{AreaAction(QStringLiteral("Plocha pozemku"), panel.Edit6)},
                 {AreaAction(QStringLiteral("Zastavěná plocha"), panel.Edit4)},
                 {AreaAction(QStringLiteral("Užitná plocha"), panel.Edit5)},
                 {EnergyAction(QStringLiteral("PENB"), panel.PENB)}},
                true);
  return 0;
}

// This reader may load a photo twice, first from the active slide of the page and at the end from
// the gallery preview, so the order of the two steps decides which picture stays.
std::int32_t ReadPortalF(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::F);
  if (const auto result = RunReaderScript(form, QStringLiteral("document.getElementsByTagName('h1')[0].innerText"))) {
    // One heading serves both fields. When it does not split, Edit2 is left alone and stays as the
    // clearing left it.
    const TSplitHeading heading = SplitHeading(*result);
    panel.Edit1 = heading.title;
    if (heading.split) panel.Edit2 = heading.locality;
  }
  PortalAsIsStep(form, QStringLiteral("document.getElementsByTagName('h2')[0].innerText"), panel.Edit3);
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByClassName('entry-content')[0].innerText;"),
                panel.Memo1);
  // This photo remains when the preview script at the end gives no result.
  PortalPhotoStep(form, QStringLiteral("var aktivni = document.getElementsByClassName('swiper-slide-active')[0];result = "
                                 "aktivni.getElementsByTagName('img')[0].src;"));
  // Every info block gives a row, with empty strings for a missing title or value, so the array
  // index has no gaps. An empty label contains none of the action labels and therefore selects
  // nothing. The labels put the adjective last, "Plocha zastavěná", and have to match the page in
  // that order.
  PortalParameterStep(form,
                QStringLiteral("var info = document.getElementsByClassName('i-info');var pole = [];for(var i=0; "
                               "i<info.length; i++) {var nazev = info[i].getElementsByClassName('i-info__title')[0];var "
                               "hodnota = info[i].getElementsByClassName('i-info__value')[0];pole[i] = {nazev: nazev ? "
                               "nazev.innerText : '', hodnota: hodnota ? hodnota.innerText : ''};}result = pole;"),
                {{AreaAction(QStringLiteral("Plocha pozemku"), panel.Edit6)},
                 {AreaAction(QStringLiteral("Plocha zastavěná"), panel.Edit4)},
                 {AreaAction(QStringLiteral("Plocha užitná"), panel.Edit5)},
                 {EnergyAction(QStringLiteral("Energetická náročnost"), panel.PENB)}});
  // The preview's picture: loading it replaces the photo of the earlier attempt.
  PortalPhotoStep(form, QStringLiteral("var galerie = document.getElementsByClassName('detail-gallery-preview')[0];result = "
                                 "galerie.getElementsByClassName('swiper-slide "
                                 "swiper-slide-active')[0].getElementsByTagName('img')[0].src;"));
  return 0;
}

// There is no parameter table here: each field has its own element, and the only area read goes to
// Edit6.
std::int32_t ReadPortalG(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::G);
  PortalLineBreakStep(form, QStringLiteral("document.getElementsByTagName('h1')[0].innerText"), panel.Edit1);
  // The element's text begins with its caption, which StripLabel takes off in place; the result is
  // therefore not const. This happens on the text as returned, before the line breaks are
  // replaced.
  if (auto result = RunReaderScript(form, QStringLiteral("document.getElementsByClassName('description')[0].innerText"))) {
    StripLabel(*result, QStringLiteral("Popis"));
    panel.Memo1 = Unescaped(*result, TScriptUnescape::LineBreak);
  }
  if (auto result =
          RunReaderScript(form, QStringLiteral("document.getElementsByClassName('item locality')[0].innerText"))) {
    // The caption is passed with its colon, so that the colon does not stay at the start of the
    // address.
    StripLabel(*result, QStringLiteral("Lokalita:"));
    panel.Edit2 = Unescaped(*result, TScriptUnescape::LineBreak);
  }
  PortalAsIsStep(form, QStringLiteral("document.getElementsByClassName('item prize')[0].innerText"), panel.Edit3);
  // The whole text of the element is given to AreaFromText, so Edit6 holds a bare number and not
  // the caption or the unit.
  if (const auto result = RunReaderScript(form, QStringLiteral("document.getElementsByClassName('item size')[0].innerText")))
    panel.Edit6 = QString::number(AreaFromText(*result));
  PortalPhotoStep(form, QStringLiteral("var obr = document.getElementsByClassName('mainImage')[0];"
                                 "obr.getElementsByTagName('img')[0].src"));
  return 0;
}

// Title and locality are the first two child elements of one h1, so they are read by position and
// need no splitting of the heading.
std::int32_t ReadPortalH(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::H);
  // AreaFromText serves as a number reader for the price, so Edit3 gets a plain number here, where
  // most other readers store the price text itself.
  if (const auto result = RunReaderScript(
          form, QStringLiteral("result = document.getElementsByClassName('price-section_price__gkb_B')[0].innerText;")))
    panel.Edit3 = QString::number(AreaFromText(*result));
  PortalLineBreakStep(form, QStringLiteral("var nadpis = document.getElementsByTagName('h1')[0];result = "
                                     "nadpis.children[0].innerText;"),
                panel.Edit1);
  PortalLineBreakStep(form, QStringLiteral("var nadpis = document.getElementsByTagName('h1')[0];result = "
                                     "nadpis.children[1].innerText;"),
                panel.Edit2);
  // Blocks that carry the named attribute are passed over, and the first one without it is the
  // description. The closing "result;" makes the variable the value of the script; without it the
  // value would be that of the loop. When no block qualifies, the result is an empty string.
  PortalLineBreakStep(form,
                QStringLiteral("var obsah = document.getElementsByClassName('ad-estate-detail-content_infoWrapper__IssJT')"
                               "[0];var texty = obsah.getElementsByClassName('text_notoSans__XBl_Q');result = '';for(var "
                               "i=0; i<texty.length; i++) {if(texty[i].hasAttribute('data-growthbook-element-id')) "
                               "continue;result = texty[i].innerText;break;}result;"),
                panel.Memo1);
  // Rows with fewer than two children are not assigned, which leaves empty slots in the array.
  // With three rows whose second has one child, slot 1 is empty and reads back as an empty label
  // and value, matching no action. The null test stays off, since such a slot becomes null in JSON
  // and must not cost the whole table.
  PortalParameterStep(form,
                QStringLiteral("var radky = document.getElementsByClassName('info-table_row__FzKyS');var pole = [];for(var "
                               "i=0; i<radky.length; i++) {if(radky[i].children.length > 1) pole[i] = {nazev: "
                               "radky[i].children[0].innerText, hodnota: radky[i].children[1].innerText};}result = pole;"),
                {{AreaAction(QStringLiteral("Podlahová plocha"), panel.Edit5)},
                 {AreaAction(QStringLiteral("Plocha pozemku"), panel.Edit6)},
                 {{QStringLiteral("Energ. náročnost budovy"), [&panel](const QString& value) {
                     // The value is unescaped before the class is looked up, and only a class
                     // above 0 is stored, so an unknown text does not overwrite PENB.
                     if (const std::int32_t found = EnergyClassOfValue(Unescaped(value, TScriptUnescape::LineBreak)); found > 0)
                       panel.PENB = found;
                   }}}});
  PortalPhotoStep(form, QStringLiteral("var sl1 = document.getElementsByClassName('carousel-slider_carousel__dPGmP')[0];result "
                                 "= sl1.getElementsByTagName('img')[0].src"));
  return 0;
}

std::int32_t ReadPortalI(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::I);
  PortalLineBreakStep(form, QStringLiteral("document.getElementsByClassName('pd-header__title')[0].innerText"), panel.Edit1);
  if (const auto result =
          RunReaderScript(form, QStringLiteral("document.getElementsByClassName('pd-header__address')[0].innerText"))) {
    // The line breaks are replaced before the search below, which looks for the word with a space
    // on each side.
    QString address = Unescaped(*result, TScriptUnescape::LineBreak);
    // Cuts off the map link's caption and all that follows: "Dlouhá 5, Brno mapa okolí" becomes
    // "Dlouhá 5, Brno". The spaces in the pattern keep a longer word that merely contains "mapa"
    // from ending the address.
    if (const qsizetype map = address.indexOf(QLatin1StringView(" mapa ")); map >= 0) address.truncate(map);
    panel.Edit2 = address;
  }
  PortalAsIsStep(form, QStringLiteral("document.getElementsByClassName('pd-header__price')[0].innerText"), panel.Edit3);
  PortalLineBreakStep(form,
                QStringLiteral("document.getElementsByClassName('pd-base-info__content-collapse-inner')[0].innerText"),
                panel.Memo1);
  PortalPhotoStep(form, QStringLiteral("document.getElementById('mainImage').href"));
  // Two pairs of labels share a field: total and parcel area go to Edit6, floor and usable area to
  // Edit5. The order of rows on the page decides, not the order of the groups: "Celková plocha:"
  // with 900 followed by "Plocha parcely:" with 850 leaves 850.
  PortalParameterStep(form,
                QStringLiteral("var radky = document.getElementsByClassName('pd-detail-info__row');var pole = [];for(var "
                               "i=0; i<radky.length; i++) {var nazev = "
                               "radky[i].getElementsByClassName('pd-detail-info__label')[0];var hodnota = "
                               "radky[i].getElementsByClassName('pd-detail-info__value')[0];pole[i] = {nazev: nazev ? "
                               "nazev.innerText : '', hodnota: hodnota ? hodnota.innerText : ''};}result = pole;"),
                {{AreaAction(QStringLiteral("Celková plocha:"), panel.Edit6)},
                 {AreaAction(QStringLiteral("Plocha parcely:"), panel.Edit6)},
                 {AreaAction(QStringLiteral("Zastavěná plocha:"), panel.Edit4)},
                 {AreaAction(QStringLiteral("Podlahová plocha:"), panel.Edit5)},
                 {AreaAction(QStringLiteral("Užitná plocha:"), panel.Edit5)},
                 {EnergyAction(QStringLiteral("Energetická náročnost budovy:"), panel.PENB)}});
  return 0;
}

// The address has no step of its own here; Edit2 is filled from the "Lokalita" row of the
// parameter table and stays empty when the table has none.
std::int32_t ReadPortalJ(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::J);
  // The unit mode passed to all the area actions of this reader; an area row added here needs it
  // as well, or it would be read in the default mode.
  constexpr TAreaUnits split = TAreaUnits::SplitUnits;
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByTagName('h2')[0].innerText;"), panel.Edit1);
  PortalLineBreakStep(form, QStringLiteral("var prc = document.getElementsByClassName('rds-price-container');result = "
                                     "prc[0].getElementsByClassName('tw-text-text-price')[0].innerText;"),
                panel.Edit3);
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByClassName('tw-typo-lg')[0].innerText;"), panel.Memo1);
  PortalPhotoStep(form, QStringLiteral("var im_el = document.getElementsByClassName('rds-main-image')[0];result = "
                                 "im_el.getElementsByTagName('img')[0].src;"));
  // Rows with fewer than two children are skipped and the rest pushed, so unlike in ReadPortalH
  // the array has no empty slots. Parcel and total area share Edit6, and the later row on the page
  // wins.
  PortalParameterStep(form,
                QStringLiteral("var radky = document.getElementsByClassName('rds-property-params-row');var pole = "
                               "[];for(var i=0; i<radky.length; i++) {if(radky[i].children.length < 2) "
                               "continue;pole.push({nazev: radky[i].children[0].innerText, hodnota: "
                               "radky[i].children[1].innerText});}result = pole;"),
                {{{QStringLiteral("Lokalita"), [&panel](const QString& value) { panel.Edit2 = value; }}},
                 {AreaAction(QStringLiteral("Plocha parcely"), panel.Edit6, split)},
                 {AreaAction(QStringLiteral("Celková plocha"), panel.Edit6, split)},
                 {AreaAction(QStringLiteral("Zastavěná plocha a nádvoří"), panel.Edit4, split)},
                 {AreaAction(QStringLiteral("Užitná plocha"), panel.Edit5, split)},
                 {EnergyAction(QStringLiteral("Energetická třída"), panel.PENB)}});
  return 0;
}

// Price and locality are rows of one layout table without classes of their own, so both scripts
// find their row by the caption in its first cell.
std::int32_t ReadClassifiedAdsListing(TRealEstateReaderForm& form) {
  TRealEstatePanel& panel = BeginPortalRead(form, TRealEstatePortal::Ads);
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByTagName('h1')[0].innerText"), panel.Edit1);
  // The walk ends at the first row whose first cell contains "Cena:", even when that row has no
  // second cell; the result is then still null. The closing "result;" hands the variable over as
  // the value of the script.
  PortalLineBreakStep(form,
                QStringLiteral("var tabule = document.getElementsByClassName('listadvlevo')[0];var lines = "
                               "tabule.getElementsByTagName('tr');result = null;for(var i=0; i<lines.length; i++) {    "
                               "var items = lines[i].getElementsByTagName('td');    "
                               "if(items[0].innerText.indexOf('Cena:') < 0) continue;    if(items.length > 1) result = "
                               "items[1].innerText;    break;}result;"),
                panel.Edit3);
  PortalLineBreakStep(form, QStringLiteral("result = document.getElementsByClassName('popisdetail')[0].innerText"), panel.Memo1);
  // The same walk for the locality, whose text may be spread over two cells: the third is appended
  // when the row has one.
  PortalLineBreakStep(form,
                QStringLiteral("var tabule = document.getElementsByClassName('listadvlevo')[0];var lines = "
                               "tabule.getElementsByTagName('tr');result = null;for(var i=0; i<lines.length; i++) {    "
                               "var items = lines[i].getElementsByTagName('td');    "
                               "if(items[0].innerText.indexOf('Lokalita:') < 0) continue;    if(items.length > 1) result "
                               "= items[1].innerText + (items.length > 2 ? items[2].innerText : '');    break;}result;"),
                panel.Edit2);
  // The photo is the picture of the gallery item currently selected on the page.
  PortalPhotoStep(form, QStringLiteral("var item = document.getElementsByClassName('is-selected')[0];result = "
                                 "item.getElementsByTagName('img')[0].src;"));
  return 0;
}

// The kind numbers do not follow the portals' letters: 5 is ReadPortalG and 8 is ReadPortalD, so
// an entry must not be renumbered to look sorted. ReadPortalA's site has two kinds, 1 for a
// listing and 2 for the price map. The list is built on the first call and lives until the program
// ends, so the returned reference stays valid. A new reader is found by its kind only once it has
// an entry here.
const std::vector<TRealEstateReaderOfKind>& RealEstateReadersByKind() {
  static const std::vector<TRealEstateReaderOfKind> readers{
      {1, ReadPortalA},  {2, ReadPortalAPriceMap}, {3, ReadPortalB},  {4, ReadPortalC},
      {5, ReadPortalG},  {6, ReadPortalF},         {7, ReadPortalE},  {8, ReadPortalD},
      {9, ReadPortalH},  {10, ReadPortalI},        {11, ReadPortalJ}, {12, ReadClassifiedAdsListing}};
  return readers;
}
