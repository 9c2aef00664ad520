/*
 * Fills the car form's side panel from the open page by running one small script per piece of
 * data. Each portal's function supplies only its steps and a photo script; ReadCarSteps runs them
 * in order and ApplyCarAction stores each answer. InfoText is the buffer the steps share:
 * Description overwrites it while Vin and Information append, so a Description step has to come
 * before those two. CarReadersByKind pairs the functions with their page kinds.
 */
#include "webdesk/listings/readers/PortalReaders.h"

#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/readers/ReaderSteps.h"

#include <optional>

namespace {

// What a car step does with its answer.
enum class TCarAction { Name, Description, DescriptionOnly, Price, Vin, Information, InformationOnly };

// One script and the place for its answer. The script must leave its value in the variable result.
struct TCarStep {
  const char* script;
  TCarAction action;
  // The escape replacement applied before the action, when any.
  std::optional<TScriptUnescape> unescape;
};

// Used by portals B and C. On a page without such a row the index gives undefined and the
// expression throws before result is set.
const char kCarVinScript[] =
    "result = document.getElementsByClassName('detail-info__row__vin')[0].getElementsByClassName('text-M')[0]."
    "innerText;";
// Also shared by portals B and C. The result is an array with one text per box, not a single
// string.
const char kCarDetailBoxScript[] =
    "var detail_info = document.getElementsByClassName('detail-info');var det_i = "
    "detail_info[0].getElementsByClassName('detail-box-S');var pole = [];for(var i=0; i<det_i.length; i++) { pole[i] = "
    "det_i[i].innerText; }result = pole;";

// InfoText grows from step to step: Description "Combi", then Vin "X1", then Information "ABS"
// leave "CombiWIN:X1", a line break and "ABS".
void ApplyCarAction(TCarPanel& panel, TCarAction action, const QString& answer) {
  switch (action) {
    case TCarAction::Name:
      panel.NazevEdit = answer;
      return;
    case TCarAction::Description:
      panel.PopisEdit = answer;
      // Starts the information afresh, dropping whatever earlier steps gathered.
      panel.InfoText = answer;
      return;
    case TCarAction::DescriptionOnly:
      panel.PopisEdit = answer;
      return;
    case TCarAction::Price:
      panel.CenaEdit = answer;
      return;
    case TCarAction::Vin:
      // The line break ends the VIN, so the next Information answer starts on its own line.
      panel.InfoText += QStringLiteral("WIN:") + answer + u'\n';
      return;
    case TCarAction::Information:
      panel.InfoText += answer;
      return;
    case TCarAction::InformationOnly:
      // Car portal A's information is its one section: it replaces and shows at once.
      panel.InfoText = answer;
      panel.InformaceMemo = answer;
      return;
  }
}

// The car reader skeleton: the panel emptied, the source, the steps, the information shown
// (unless the reader showed it inside its step), the photo last.
std::int32_t ReadCarSteps(TCarReaderForm& form, TCarPortal portal, const std::vector<TCarStep>& steps,
                          bool showInformation, const char* photoScript) {
  // Has to come first: a step without an answer leaves its field alone and Vin and Information
  // append, so the previous listing's text would otherwise mix with this one.
  form.ClearSidePanel();
  TCarPanel& panel = form.Panel();
  panel.ZdrojLabel = CarPortalSource(portal);
  for (const TCarStep& step : steps) {
    auto answer = RunReaderScript(form, QString::fromUtf8(step.script));
    // One missing element costs only its own field; the remaining steps still run.
    if (!answer) continue;
    if (step.unescape) UnescapeScriptText(*answer, *step.unescape);
    ApplyCarAction(panel, step.action, *answer);
  }
  // Copied only after the last step, when InfoText is complete.
  if (showInformation) panel.InformaceMemo = panel.InfoText;
  // The photo address is used as answered, with no escape replacement, and the outcome of loading
  // does not change the return value.
  if (const auto photo = RunReaderScript(form, QString::fromUtf8(photoScript))) form.LoadPhoto(*photo);
  return 0;
}

constexpr TScriptUnescape kCarReturn = TScriptUnescape::SemicolonReturn;
constexpr TScriptUnescape kCarSemicolon = TScriptUnescape::Semicolon;

}  // namespace

// Passes false for showInformation because InformationOnly writes the memo itself. DescriptionOnly
// keeps the subtitle out of InfoText, which ends up holding just the details section.
std::int32_t ReadCarPortalA(TCarReaderForm& form) {
  return ReadCarSteps(
      form, TCarPortal::A,
      {{"result = document.getElementsByClassName('c-item-title')[0].innerText;", TCarAction::Name, std::nullopt},
       {"result = document.getElementsByClassName('c-a-basic-info__subtitle-info')[0].innerText;",
        TCarAction::DescriptionOnly, std::nullopt},
       {"result = document.getElementsByClassName('c-a-basic-info__price')[0].innerText;", TCarAction::Price,
        std::nullopt},
       {"result = document.getElementsByClassName('c-car-details-section__content')[0].innerText;",
        TCarAction::InformationOnly, kCarSemicolon}},
      false, "result = document.getElementsByClassName('ob-c-gallery__img')[0].src;");
}

// The information is built as description, VIN, detail boxes, then specifications. The last script
// gives an array of objects, each with a box's subtitle (empty when it has none) and its list
// items joined, so items ABS and ESP become "ABS, ESP".
std::int32_t ReadCarPortalB(TCarReaderForm& form) {
  return ReadCarSteps(
      form, TCarPortal::B,
      {{"result = document.getElementsByClassName('detail-hero__info')[0].getElementsByTagName('h1')[0].innerText;",
        TCarAction::Name, std::nullopt},
       {"result = "
        "document.getElementsByClassName('detail-hero__info')[0].getElementsByClassName('text-M')[0].innerText;",
        TCarAction::Description, std::nullopt},
       {"result = document.getElementsByClassName('detail-hero__info__content__info')[0].innerText;", TCarAction::Price,
        std::nullopt},
       {kCarVinScript, TCarAction::Vin, kCarReturn},
       {kCarDetailBoxScript, TCarAction::Information, kCarReturn},
       {"var specs = document.getElementsByClassName('detail-specs')[0];var boxy = "
        "specs.getElementsByClassName('detail-box-M');var pole = [];for(var i=0; i<boxy.length; i++) {var titulek = "
        "boxy[i].getElementsByClassName('detail-box__subtitle')[0];var polozky = boxy[i].getElementsByTagName('li');var "
        "texty = [];for(var j=0; j<polozky.length; j++) texty.push(polozky[j].innerText);pole.push({nazev: titulek ? "
        "titulek.innerText : '', hodnota: texty.join(', ')});}result = pole;",
        TCarAction::Information, kCarReturn}},
      true,
      "var obr = "
      "document.getElementsByClassName('detail-hero__gallery')[0].getElementsByClassName('picture')[0];result = "
      "obr.getElementsByTagName('img')[0].src;");
}

// Takes the VIN and detail boxes with the same scripts as portal B. The last script joins the
// texts of the matching lists with nothing between them, so "a" and "b" arrive as "ab".
std::int32_t ReadCarPortalC(TCarReaderForm& form) {
  return ReadCarSteps(
      form, TCarPortal::C,
      {{"result = document.getElementsByTagName('h1')[0].innerText;", TCarAction::Name, kCarReturn},
       {"var detajl = document.getElementsByClassName('detail__header-title')[0];result = "
        "detajl.getElementsByClassName('list--type-bullet-inline')[0].innerText;",
        TCarAction::Description, kCarReturn},
       {"result = document.getElementsByClassName('price')[0].innerText;", TCarAction::Price, kCarReturn},
       {kCarVinScript, TCarAction::Vin, kCarReturn},
       {kCarDetailBoxScript, TCarAction::Information, kCarReturn},
       {"var detajly = document.getElementsByClassName('list--type-line');var d_txt = '';for(var didx = 0; "
        "didx<detajly.length; didx++) {d_txt += detajly[didx].innerText; }result = d_txt;",
        TCarAction::Information, kCarReturn}},
      true,
      "var obr = document.getElementsByClassName('photo-slider-item__photo-image')[0];result = "
      "obr.getElementsByTagName('img')[0].src;");
}

// The attribute blocks arrive as an array and follow the description in InfoText. The photo is the
// first image of the first active slide, so it depends on where the page's slider stands.
std::int32_t ReadCarPortalD(TCarReaderForm& form) {
  return ReadCarSteps(
      form, TCarPortal::D,
      {{"result = document.getElementsByTagName('h1')[0].innerText;", TCarAction::Name, kCarReturn},
       {"result = document.getElementsByClassName('vehicle_specs')[0].innerText;", TCarAction::Description, kCarReturn},
       {"document.getElementsByClassName('car_prices')[0].innerText;", TCarAction::Price, kCarReturn},
       {"var detaily = document.getElementsByClassName('detail_attr_inner');var pole = [];for(var didx=0; "
        "didx<detaily.length; didx++) {    pole[didx] = detaily[didx].innerText; }    result = pole;",
        TCarAction::Information, kCarReturn}},
      true,
      "var obrpanel = document.getElementsByClassName('initCarDetailOneImage ')[0];result = "
      "obrpanel.getElementsByClassName('slick-active')[0].getElementsByTagName('img')[0].src;");
}

// The description, price and information are found by exact css- class names, so these strings
// must change whenever the page's class names do.
std::int32_t ReadCarPortalE(TCarReaderForm& form) {
  return ReadCarSteps(
      form, TCarPortal::E,
      {{"result = document.getElementsByTagName('h1')[0].innerText;", TCarAction::Name, kCarReturn},
       {"result = document.getElementsByClassName('css-14xs7f6')[0].innerText;", TCarAction::Description, kCarReturn},
       {"result = document.getElementsByClassName('css-1h6ybjj')[0].innerText", TCarAction::Price, kCarReturn},
       {"result = document.getElementsByClassName('css-gsz9kq')[0].innerText;", TCarAction::Information, kCarReturn}},
      true,
      "var obrpanel = document.getElementsByClassName('image-gallery-content')[0];result = "
      "obrpanel.getElementsByTagName('img')[0].src;");
}

// There is no Description step, so the advert's text is the only thing added to InfoText. The
// price comes from the first table row whose first cell contains "Cena:": for cells "Cena:" and
// "150 000" the answer is "150 000". If that row has one cell, the loop ends with result unset.
std::int32_t ReadClassifiedAdsCar(TCarReaderForm& form) {
  return ReadCarSteps(
      form, TCarPortal::Ads,
      {{"result = document.getElementsByTagName('h1')[0].innerText;", TCarAction::Name, kCarSemicolon},
       {"var tabule = document.getElementsByClassName('listadvlevo')[0];var lines = "
        "tabule.getElementsByTagName('tr');var cena;for(var i=0; i<lines.length; i++) {    var items = "
        "lines[i].getElementsByTagName('td');    if(items[0].innerText.indexOf('Cena:') < 0) continue;    "
        "if(items.length > 1) result = items[1].innerText;    break;}",
        TCarAction::Price, kCarSemicolon},
       {"result = document.getElementsByClassName('popisdetail')[0].innerText;", TCarAction::Information,
        kCarSemicolon}},
      true,
      "var vyber = document.getElementsByClassName('is-selected ')[0];result = "
      "vyber.getElementsByTagName('img')[0].src;");
}

// The numbers must agree with the kinds by which the car form asks for its reader. The list is
// built once, on the first call, so the returned reference stays valid afterwards.
const std::vector<TCarReaderOfKind>& CarReadersByKind() {
  static const std::vector<TCarReaderOfKind> readers{{1, ReadCarPortalA}, {2, ReadCarPortalB}, {3, ReadCarPortalC},
                                                      {4, ReadCarPortalD}, {5, ReadCarPortalE},
                                                      {6, ReadClassifiedAdsCar}};
  return readers;
}
