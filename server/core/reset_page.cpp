/*
 * Builds the password reset pages as complete HTTP replies: page wraps a heading and content in
 * the shared HTML, and the three public functions choose the text and status. The form posts the
 * token and both entries of the password. Nothing here judges them; a caller shows the form again
 * by passing a problem text, which also turns the status from 200 to 400.
 */
#include "server/core/reset_page.h"

#include <string>

namespace server {
namespace {

// Only our own texts and a token of hex digits ever go into a page, so nothing needs escaping.
HttpReply page(int status, std::string_view heading, std::string_view content) {
  std::string body =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Dominoes password</title><style>"
      "body{font-family:sans-serif;max-width:26em;margin:3em auto;padding:0 1em;color:#222}"
      "h1{color:#008000;font-size:1.6em}label{display:block;margin:1em 0 .3em}"
      "input[type=password]{width:100%;padding:.5em;font-size:1em;box-sizing:border-box}"
      "button{margin-top:1.5em;padding:.6em 1.4em;font-size:1em}.problem{color:#c00}"
      "</style></head><body><h1>";
  body += heading;
  body += "</h1>\n";
  body += content;
  body += "\n</body></html>\n";
  return {status, std::move(body), kHtml};
}

}  // namespace

HttpReply resetForm(std::string_view token, std::string_view problem) {
  std::string content;
  // The text goes in as raw HTML, so it must be one of the server's own, never something the
  // visitor typed.
  if (!problem.empty()) content += "<p class=\"problem\">" + std::string(problem) + "</p>\n";
  // The action is relative, so a form served at /resetPassword posts back to the same path. The
  // browser applies the length limits but does not compare the two entries.
  content +=
      "<p>Choose a new password for your Dominoes account: 6 to 25 letters or numbers.</p>\n"
      "<form method=\"post\" action=\"resetPassword\" autocomplete=\"off\">"
      "<input type=\"hidden\" name=\"token\" value=\"" +
      std::string(token) +
      "\">"
      "<label for=\"password\">New password</label>"
      "<input type=\"password\" id=\"password\" name=\"password\" minlength=\"6\" maxlength=\"25\" required>"
      "<label for=\"again\">The same again</label>"
      "<input type=\"password\" id=\"again\" name=\"again\" minlength=\"6\" maxlength=\"25\" required>"
      "<button type=\"submit\">Set password</button></form>";
  return page(problem.empty() ? 200 : 400, "New password", content);
}

HttpReply resetDone() {
  return page(200, "Password set", "<p>Your new password is set. Log in with it in the game.</p>");
}

// Used and expired links share one page; 410 tells the browser that the link is gone for good.
HttpReply resetLinkInvalid() {
  return page(410, "Link no longer valid",
              "<p>This link has been used or has expired. Ask the game for a new one: "
              "\"Forgot your password?\" on the login screen.</p>");
}

}  // namespace server
