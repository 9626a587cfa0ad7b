// FeedbackMail opens the device's mail composer with a message to the support address whose
// body is a block of device facts for the support team. The link goes to the platform's URL
// opener, which decides what happens when no mail program takes it.
#pragma once

#include <string>
#include <string_view>

class FeedbackMail {
 public:
  // The support address; the program may set another one.
  static inline std::string supportAddress = "support@cogmere.example";

  // The device facts, one line each, every line ended by a line break:
  //   --------------------------
  //   Please don't delete the important info below!
  //   Version=<version> native=13
  //   UDID=<device id>
  //   os Ver=<operating system>
  //   Model=<model>
  //   TimeZone=GMT<+hh:mm or -hh:mm>
  //   Screen=<width>x<height>
  //   Language=<system language>
  static std::string GetDeviceInfo();
  // "GMT" and the signed offset as hours and minutes: "GMT+08:00", "GMT-05:00", "GMT+05:30".
  static std::string TimeZoneText(int utcOffsetMinutes);
  // Opens a mail to the support address with the subject "Cogmere V<version> Android".
  static bool Send(const std::string& content);
  // Opens "mailto:" + email + "?subject=" + escaped subject + "&body=" + escaped body. False,
  // with an error logged, when the link is refused.
  static bool OpenMail(const std::string& email, const std::string& subject, const std::string& body);
  // Percent-encodes the UTF-8 bytes: letters, digits and - _ . ! ~ * ' ( ) stay, every other
  // byte becomes "%XX", a space "%20".
  static std::string EscapeForMail(std::string_view text);
};
