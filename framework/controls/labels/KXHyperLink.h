#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <QLabel>

#include <cstdint>
#include <functional>

class QUrl;

enum TKXHyperLinkProtocol : std::uint8_t { lpHttp, lpMailto };

// A label that opens a web or e-mail address in the user's browser or mail program.
class TKXHyperLink : public QLabel {
  Q_OBJECT

 public:
  using NotifyEvent = std::function<void(TKXHyperLink* sender)>;
  // Opens the address; the desktop's default handler unless a test installs its own.
  using Opener = std::function<bool(const QUrl& url)>;

  explicit TKXHyperLink(QWidget* parent = nullptr);

  // Trims leading and trailing blanks.
  void SetUrl(const AnsiString& url);
  const AnsiString& GetUrl() const { return url_; }
  void SetCaption(AnsiText caption);

  TKXHyperLinkProtocol Protocol = lpHttp;
  NotifyEvent OnBeforeLink;
  NotifyEvent OnClick;

  // Installs the opener (an empty one restores the desktop's) and returns the one it replaces.
  static Opener SetOpener(Opener opener);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  AnsiString url_;
};

// The address the link opens: the protocol's prefix is put before an address without a scheme
// of its own. Empty when the result is not an http, https or mailto address, which is never opened.
AnsiString HyperLinkAddress(const AnsiString& url, TKXHyperLinkProtocol protocol);
