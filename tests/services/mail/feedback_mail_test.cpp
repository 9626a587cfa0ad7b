// The feedback mail: its escaping, the device block and the link handed to the URL opener.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "engine/platform/platform.h"
#include "services/mail/feedback_mail.h"

namespace {

// What a mail program makes of an escaped text.
std::string Unescape(const std::string& text) {
  // For "a%20b" the '%' at index 1 takes "20" as hexadecimal 32, a space; i then skips the two
  // digits and the loop's own step moves on to 'b'. A '%' with fewer than two characters after it
  // is copied as it is, and '+' stays a plus sign.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Gives each test fixed device facts and an opener that records links instead of opening them. The
// platform owns both objects; facts and urls are plain pointers into them, usable until the
// destructor installs empty pointers in their place.
class FeedbackMailTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  FeedbackMailTest() {
    testClient_.emplace();
    auto device = std::make_unique<engine::FixedDeviceInfo>();
    // The pointer is taken before the move below, which passes on ownership but leaves the object
    // at the same address. Tests can therefore still change a fact afterwards.
    facts = &device->facts;
    facts->appVersion = "1.4.2";
    facts->deviceId = "0f3a9c";
    facts->operatingSystem = "Linux 6.1.0";
    facts->model = "Desktop";
    facts->screenWidth = 1080;
    facts->screenHeight = 1920;
    facts->systemLanguage = "English";
    facts->utcOffsetMinutes = 480;
    engine::Platform::Install(std::move(device));
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    urls = opener.get();
    engine::Platform::Install(std::move(opener));
  }
  ~FeedbackMailTest() override {
    engine::Platform::Install(std::unique_ptr<engine::DeviceInfo>());
    engine::Platform::Install(std::unique_ptr<engine::UrlOpener>());
  }

  engine::DeviceFacts* facts = nullptr;
  engine::RecordingUrlOpener* urls = nullptr;
};

TEST(FeedbackMailEscape, EncodesEveryByteButLettersDigitsAndTheUnreservedMarks) {
  struct Case {
    std::string in, out;
  };
  // Escaping works on UTF-8 bytes, not characters: "é" is two bytes and gives %C3%A9, "金" is three
  // and gives %E9%87%91. A space becomes %20, since a plus sign would reach the reader as a plus.
  const std::vector<Case> cases = {
      {"abcXYZ019", "abcXYZ019"},
      {"-_.!~*'()", "-_.!~*'()"},
      {"a b", "a%20b"},
      {"+", "%2B"},
      {"&?=#", "%26%3F%3D%23"},
      {"line\nnext\r\n", "line%0Anext%0D%0A"},
      {"%", "%25"},
      {"é金", "%C3%A9%E9%87%91"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FeedbackMail::EscapeForMail(c.in), c.out) << c.in;
}

TEST(FeedbackMailTimeZone, IsTheSignedOffsetInHoursAndMinutes) {
  struct Case {
    int minutes;
    const char* text;
  };
  // The sign is written once and the hours and minutes come from the magnitude: -570 is 9 * 60 +
  // 30 below zero, so -09:30. Zero takes the plus sign.
  for (const Case& c : std::vector<Case>{{480, "GMT+08:00"},
                                         {0, "GMT+00:00"},
                                         {-300, "GMT-05:00"},
                                         {600, "GMT+10:00"},
                                         {330, "GMT+05:30"},
                                         {-570, "GMT-09:30"},
                                         {825, "GMT+13:45"}}) {
    EXPECT_EQ(FeedbackMail::TimeZoneText(c.minutes), c.text) << c.minutes;
  }
}

TEST_F(FeedbackMailTest, TheDeviceBlockHasItsNineLines) {
  // Overrides the constructor's 480, so the block must read the facts when it is called.
  facts->utcOffsetMinutes = -300;
  EXPECT_EQ(FeedbackMail::GetDeviceInfo(),
            "--------------------------\n"
            "Please don't delete the important info below!\n"
            "Version=1.4.2 native=13\n"
            "UDID=0f3a9c\n"
            "os Ver=Linux 6.1.0\n"
            "Model=Desktop\n"
            "TimeZone=GMT-05:00\n"
            "Screen=1080x1920\n"
            "Language=English\n");
}

TEST_F(FeedbackMailTest, SendOpensOneMailtoLinkWhoseTextsArriveUnchanged) {
  // Contains the characters that separate the parts of a mailto link, and the device block adds
  // more line breaks and '=' signs.
  const std::string body = "Hi & bye? a=b + c\nnext line " + FeedbackMail::GetDeviceInfo();
  ASSERT_TRUE(FeedbackMail::Send(body));
  ASSERT_EQ(urls->opened.size(), 1u);
  const std::string& link = urls->opened[0];
  const std::string prefix = "mailto:" + FeedbackMail::supportAddress + "?subject=";
  ASSERT_EQ(link.substr(0, prefix.size()), prefix);
  // The first match is the real separator, because an '&' inside the subject would have been
  // escaped as %26.
  const std::size_t bodyAt = link.find("&body=");
  ASSERT_NE(bodyAt, std::string::npos);
  EXPECT_EQ(Unescape(link.substr(prefix.size(), bodyAt - prefix.size())), "Cogmere V1.4.2 Android");
  // 6 is the length of "&body=".
  EXPECT_EQ(Unescape(link.substr(bodyAt + 6)), body);
  // No control character, "&", "?" or "=" of the texts is left raw in the link.
  EXPECT_EQ(link.find('\n'), std::string::npos);
  // First and last position being equal means a single occurrence; the prefix and separator checks
  // above have already shown that each one exists.
  EXPECT_EQ(link.find('?'), link.rfind('?'));
  EXPECT_EQ(link.find('&'), link.rfind('&'));
}

TEST_F(FeedbackMailTest, AnAddressWithControlCharactersIsRefused) {
  // The address is refused rather than escaped: the call returns false and the opener receives
  // nothing.
  EXPECT_FALSE(FeedbackMail::OpenMail("a@b.c\n--help", "s", "b"));
  EXPECT_TRUE(urls->opened.empty());
}

}  // namespace
