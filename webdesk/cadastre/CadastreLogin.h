#pragma once

#include <QUrl>

#include <cstdint>
#include <string>

// The log-in to the cadastre viewing application on the page of the cadastre form, and its
// CAPTCHA.

// Log-in types of the program's settings; any other value works anonymously.
enum KnLoginType : std::int32_t {
  kKnLoginPassword = 1,
  kKnLoginIdentity = 2,
};

// Brings the page past the log-in and the CAPTCHA: 0 usable; 1 the CAPTCHA dialog was not
// confirmed; 2 stopped during the electronic-identity log-in; -1 no cadastre form; -5 the
// log-in method's button stayed missing; -8 the user-name field stayed missing; -10 a page
// script failed; -20 the CAPTCHA picture could not be fetched; -100 the log-in with user name
// and password was refused or did not finish in time. User name and password are code page
// 1250 texts of the caller (null is empty); they go into the page as string literals and the
// copies made of them are wiped before the call returns.
std::int32_t LoginCaptcha(std::int32_t loginType, const char* user, const char* password);

// Where the CAPTCHA picture named by its source on the page is fetched from: the source
// resolved against the site's root ("root/" + a relative source, the root's own path for one
// that starts with "/"); empty when that leaves the site's origin (scheme, host and port of its
// root), so that a page cannot send the download anywhere else.
QUrl CaptchaPictureAddress(const QString& source, const std::string& siteRoot);

// The largest CAPTCHA picture taken.
inline constexpr std::int64_t kCaptchaPictureLimit = 1024 * 1024;
