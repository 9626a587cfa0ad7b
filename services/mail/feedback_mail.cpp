/*
 * Writes the device facts as text lines and opens a mail draft through a mailto link. Subject and
 * body are percent-encoded before the link is assembled, and the link is checked before the
 * platform is asked to open it. Send does not add the device lines itself: a caller who wants them
 * puts GetDeviceInfo's text into the content.
 */
#include "services/mail/feedback_mail.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "engine/platform/platform.h"

namespace {

constexpr std::string_view kLineBreak = "\n";

// The same characters that JavaScript's encodeURIComponent leaves alone.
bool KeptAsIs(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string FeedbackMail::TimeZoneText(int utcOffsetMinutes) {
  // The sign is handled apart so that it appears once: -330 gives 330, then 5 and 30, hence
  // "GMT-05:30". Zero gives "GMT+00:00".
  const int magnitude = std::abs(utcOffsetMinutes);
  return fmt::format("GMT{}{:02}:{:02}", utcOffsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

std::string FeedbackMail::GetDeviceInfo() {
  const engine::DeviceFacts facts = engine::Platform::Device().Facts();
  std::string info;
  auto line = [&info](const std::string& text) {
    info += text;
    info += kLineBreak;
  };
  line("--------------------------");
  line("Please don't delete the important info below!");
  line("Version=" + facts.appVersion + " native=13");
  line("UDID=" + facts.deviceId);
  line("os Ver=" + facts.operatingSystem);
  line("Model=" + facts.model);
  line("TimeZone=" + TimeZoneText(facts.utcOffsetMinutes));
  line(fmt::format("Screen={}x{}", facts.screenWidth, facts.screenHeight));
  line("Language=" + facts.systemLanguage);
  return info;
}

bool FeedbackMail::Send(const std::string& content) {
  const std::string subject = "Cogmere V" + engine::Platform::Device().Facts().appVersion + " Android";
  return OpenMail(supportAddress, subject, content);
}

bool FeedbackMail::OpenMail(const std::string& email, const std::string& subject, const std::string& body) {
  // Without the escaping, an "&" in the subject would end that field early.
  const std::string link = "mailto:" + email + "?subject=" + EscapeForMail(subject) + "&body=" + EscapeForMail(body);
  if (!engine::IsOpenableUrl(link)) {
    DebugLog::LogError("FeedbackMail: the mail link was refused: " + EscapeForMail(link));
    return false;
  }
  return engine::Platform::Urls().Open(link);
}

std::string FeedbackMail::EscapeForMail(std::string_view text) {
  std::string out;
  // Each byte grows to at most three characters, so the string never has to reallocate.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // A plain char may be negative above 127; unsigned, the two UTF-8 bytes of "é" give "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsIs(c)) {
      out += ch;
    } else if (c == ' ') {
      out += "%20";
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}
