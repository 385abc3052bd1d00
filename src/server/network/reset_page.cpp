/*
 * Builds the pages for choosing a new password and turns the submitted form into a back-end
 * request. ResetRequest takes the token from the query and the password from the posted body, both
 * through FieldOf, which decodes the value it finds. ResetOutcomePage then shows the result in the
 * same page frame.
 */
#include "server/network/reset_page.h"

#include <algorithm>
#include <charconv>

#include "protocol/requests.h"

namespace sb {
namespace {

// This is a format string: the first pair of braces takes the message, the second the form. A
// literal brace, as in a style sheet, would have to be doubled.
constexpr char kPage[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Six Banners</title>
<body style="max-width:24em;margin:4em auto;background:#1d1610;color:#ecd9a8;font:1.2em serif">
<h1>Six Banners</h1><p>{}</p>{}
)";

constexpr char kForm[] = R"(<form method="post">
<input type="password" name="password" aria-label="New password" autocomplete="new-password" required autofocus>
<button>Set password</button></form>)";

// Decodes form encoding: "a%2Bb+c" becomes "a+b c". A percent sign with fewer than two characters
// after it stays as it is.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i] == '+' ? ' ' : text[i];
    if (byte == '%' && i + 2 < text.size()) {
      std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16);
      i += 2;
    }
    plain += static_cast<char>(byte);
  }
  return plain;
}

// Of fields such as "a=1&b=2".
std::string FieldOf(std::string_view fields, const std::string& name) {
  while (!fields.empty()) {
    const std::string_view field = fields.substr(0, fields.find('&'));
    // Comparing with the equals sign keeps "tokens=1" from matching "token". The first match wins.
    if (field.starts_with(name + '=')) return Unescape(field.substr(name.size() + 1));
    fields.remove_prefix(std::min(field.size() + 1, fields.size()));
  }
  return {};
}

}  // namespace

std::string ResetFormPage() { return fmt::format(kPage, "Choose a new password.", kForm); }

WireRequest ResetRequest(std::string_view query, std::string_view form) {
  const request::SetNewPassword reset{FieldOf(query, "token"), FieldOf(form, "password")};
  return {std::string(reset.kName), "", JsonText(ToJson(reset))};
}

// The messages are the server's own, and quote nothing of the request.
std::string ResetOutcomePage(const BackendError& error) {
  if (!error) return fmt::format(kPage, "Your password is set. Sign in with it in the game.", "");
  // An expired link cannot succeed on another try, so the form is left out; after other errors it
  // is offered again.
  const bool final = error.code == BackendErrorCode::ResetLinkExpired;
  return fmt::format(kPage, error.message, final ? "" : kForm);
}

}  // namespace sb
