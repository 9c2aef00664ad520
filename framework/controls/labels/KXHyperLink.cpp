/*
 * Opens a web or mail address when a blue, underlined label is pressed with the left button. The
 * url is kept trimmed but otherwise as given; only at the press is it completed with a prefix,
 * checked by scheme and parsed as a strict QUrl. The target then goes to one opener shared by all
 * links, or to the desktop when none is installed.
 */
#include "KXHyperLink.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include <cctype>

namespace {

TKXHyperLink::Opener& InstalledOpener() {
  static TKXHyperLink::Opener opener;
  return opener;
}

// Cuts control characters as well as spaces; the unsigned cast keeps bytes above 127 from
// comparing as negative and being cut too.
AnsiString Trimmed(const AnsiString& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return text.substr(begin, end - begin);
}

// The scheme before the first ":", lower case; empty when the address starts without one.
AnsiString SchemeOf(const AnsiString& address) {
  const std::size_t colon = address.find(':');
  if (colon == AnsiString::npos || colon == 0) return {};
  AnsiString scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    // A dot makes it a host with a port ("www.taxaro.cz:8080").
    if (!std::isalnum(c) && c != '+' && c != '-') return {};
    if (i == 0 && !std::isalpha(c)) return {};
    scheme += char(std::tolower(c));
  }
  return scheme;
}

bool KnownScheme(const AnsiString& scheme) { return scheme == "http" || scheme == "https" || scheme == "mailto"; }

}  // namespace

// With lpMailto, "info" becomes "mailto:info"; "ftp:x" has a scheme outside the known three and
// gives an empty result.
AnsiString HyperLinkAddress(const AnsiString& url, TKXHyperLinkProtocol protocol) {
  const AnsiString address = Trimmed(url);
  if (address.empty()) return {};
  const AnsiString scheme = SchemeOf(address);
  if (scheme.empty()) return (protocol == lpMailto ? "mailto:" : "http://") + address;
  return KnownScheme(scheme) ? address : AnsiString();
}

TKXHyperLink::TKXHyperLink(QWidget* parent) : QLabel(parent) {
  // The look that the forms store for run time.
  setCursor(Qt::PointingHandCursor);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  setPalette(palette);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

void TKXHyperLink::SetUrl(const AnsiString& url) { url_ = Trimmed(url); }

void TKXHyperLink::SetCaption(AnsiText caption) { setText(AnsiToQString(caption)); }

TKXHyperLink::Opener TKXHyperLink::SetOpener(Opener opener) {
  // A moved-from std::function has an unspecified state, so the slot is assigned again straight
  // away.
  Opener previous = std::move(InstalledOpener());
  InstalledOpener() = std::move(opener);
  return previous;
}

void TKXHyperLink::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !url_.empty()) {
    // Runs before the address is worked out, so the handler can still change the url or Protocol
    // for this press.
    if (OnBeforeLink) OnBeforeLink(this);
    const AnsiString address = HyperLinkAddress(url_, Protocol);
    if (!address.empty()) {
      const QUrl target(AnsiToQString(address), QUrl::StrictMode);
      if (target.isValid()) {
        if (InstalledOpener()) {
          InstalledOpener()(target);
        } else {
          QDesktopServices::openUrl(target);
        }
      }
    }
  }
  // Runs after the opening step, even when the url is empty or was rejected.
  if (event->button() == Qt::LeftButton && OnClick) OnClick(this);
  QLabel::mousePressEvent(event);
}
