/*
 * Checks how PrefsStore turns typed values into the text, integer and float entries of the
 * preferences and back again. A test writes through PrefsStore and looks at the raw entry in
 * prefs_, or plants a raw entry and reads it through PrefsStore, so the stored form is pinned as
 * well as the round trip. The test class makes an in-memory store the default one, which is how
 * the static PrefsStore calls reach it.
 */
#include "data/player/prefs_store.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/client_version.h"
#include "app/core/json_helper.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"

namespace {

// JsonFields names the members for the JSON encoding, which lets the store handle this struct as a
// record.
struct Sample {
  int a = 0;
  std::string b;
  static constexpr auto JsonFields() { return std::tuple{JsonField("a", &Sample::a), JsonField("b", &Sample::b)}; }
};

class PrefsStoreTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  PrefsStoreTest() : prefs_(engine::Preferences::OpenInMemory()), scope_(*prefs_) { testClient_.emplace(); }

  engine::LogCapture log_;
  std::unique_ptr<engine::Preferences> prefs_;
  // Declared after prefs_, so it is destroyed first and the default is given back while the store
  // still exists.
  engine::ScopedDefault<engine::Preferences> scope_;
};

TEST_F(PrefsStoreTest, EachTypeIsStoredWithItsEncodingAndReadBack) {
  PrefsStore::Set("literal", "plain");
  EXPECT_EQ(prefs_->GetText("literal"), "plain");
  PrefsStore::Set("text", std::string("héllo"));
  PrefsStore::Set("float", 2.5f);
  PrefsStore::Set("int", 42);
  PrefsStore::Set("bool", true);
  // 64-bit values go through a float entry. 2 to the power 20 fits a float exactly; above 2 to the
  // power 24 some whole numbers would come back rounded.
  PrefsStore::Set("long", std::int64_t{1} << 20);
  PrefsStore::Set("date", engine::DateTime(2026, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc));
  PrefsStore::Set("list", std::vector<std::string>{"FLOW", "SUDOKU"});

  EXPECT_EQ(prefs_->GetText("text"), "héllo");
  EXPECT_EQ(prefs_->GetFloat("float"), 2.5f);
  EXPECT_EQ(prefs_->GetInteger("int"), 42);
  EXPECT_EQ(prefs_->GetInteger("bool"), 1);
  EXPECT_EQ(prefs_->GetFloat("long"), 1048576.0f);
  // The date is kept as JSON, so the quotes are part of the stored text.
  EXPECT_EQ(prefs_->GetText("date"), R"("2026-01-02T03:04:05Z")");
  EXPECT_EQ(prefs_->GetText("list"), R"(["FLOW","SUDOKU"])");

  EXPECT_EQ(PrefsStore::Get<std::string>("text"), "héllo");
  EXPECT_EQ(PrefsStore::Get<float>("float"), 2.5f);
  EXPECT_EQ(PrefsStore::Get<int>("int"), 42);
  EXPECT_TRUE(PrefsStore::Get<bool>("bool"));
  EXPECT_EQ(PrefsStore::Get<std::int64_t>("long"), 1 << 20);
  engine::DateTime date = PrefsStore::Get<engine::DateTime>("date");
  EXPECT_EQ(date, engine::DateTime(2026, 1, 2, 3, 4, 5));
  // The date compared with above is built without a kind, so the kind needs a check of its own.
  EXPECT_EQ(date.Kind(), engine::DateTimeKind::Utc);
  EXPECT_EQ(*PrefsStore::Get<std::vector<std::string>>("list"), (std::vector<std::string>{"FLOW", "SUDOKU"}));
}

TEST_F(PrefsStoreTest, AbsentKeysReadAsTheEncodingDefaultsAndGetOrDefaultAsTheGivenOne) {
  EXPECT_EQ(PrefsStore::Get<std::string>("none"), "");
  EXPECT_EQ(PrefsStore::Get<int>("none"), 0);
  EXPECT_FALSE(PrefsStore::Get<bool>("none"));
  EXPECT_EQ(PrefsStore::Get<engine::DateTime>("none"), engine::DateTime());
  EXPECT_EQ(PrefsStore::Get<Sample>("none"), nullptr);
  EXPECT_EQ(PrefsStore::GetOrDefault<std::string>("none", "given"), "given");
  EXPECT_EQ(PrefsStore::GetOrDefault<int>("none", -1), -1);

  EXPECT_TRUE(PrefsStore::GetOrDefault<bool>(PrefsStore::KEY_NOTIFICATION_SWITCH, true));
  PrefsStore::Set(PrefsStore::KEY_NOTIFICATION_SWITCH, false);
  EXPECT_FALSE(PrefsStore::GetOrDefault<bool>(PrefsStore::KEY_NOTIFICATION_SWITCH, true));
  // The fallback of -9 shows that the 0 is really stored: a false is a present value, and the
  // given default of true no longer applies.
  EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_NOTIFICATION_SWITCH, -9), 0);

  // A present but empty text is the type's empty value, not the given default.
  prefs_->SetText("empty", "");
  EXPECT_EQ(PrefsStore::GetOrDefault<Sample>("empty", std::make_shared<Sample>()), nullptr);
}

TEST_F(PrefsStoreTest, ABoolIsTrueOnlyForAStoredIntegerAboveZero) {
  for (auto [stored, expected] : std::vector<std::pair<int, bool>>{{5, true}, {1, true}, {0, false}, {-3, false}}) {
    prefs_->SetInteger("flag", stored);
    EXPECT_EQ(PrefsStore::Get<bool>("flag"), expected) << stored;
  }
}

TEST_F(PrefsStoreTest, RecordsComeBackSharedAndBadInputIsReportedNotStored) {
  PrefsStore::Set("record", Sample{3, "x"});
  auto first = PrefsStore::Get<Sample>("record");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->a, 3);
  // Both reads return the same object, so a change made through one pointer is seen through the
  // other.
  EXPECT_EQ(first, PrefsStore::Get<Sample>("record"));

  // A null record is refused: Set returns false, creates no key and logs an error with the key's
  // name.
  EXPECT_FALSE(PrefsStore::Set("null", std::shared_ptr<Sample>()));
  EXPECT_FALSE(prefs_->HasKey("null"));
  EXPECT_TRUE(log_.Contains("key:null type:", engine::LogLevel::Error));

  prefs_->SetText("broken", R"({"a":)");
  // Text that breaks off is not turned into a default; the parse error reaches the caller.
  EXPECT_THROW(PrefsStore::Get<Sample>("broken"), JsonError);

  // A value stored with another type gives the default, logged, and stays as it was.
  prefs_->SetText("typed", "seven");
  // The key is present, so the result is the int encoding's own 0 and not the given -1.
  EXPECT_EQ(PrefsStore::GetOrDefault<int>("typed", -1), 0);
  EXPECT_EQ(prefs_->GetText("typed"), "seven");
  EXPECT_GT(log_.Count(engine::LogLevel::Error), 1);
}

}  // namespace
