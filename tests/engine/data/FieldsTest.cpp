/*
 * Checks that described objects survive being copied, stored as JSON and read back, and that
 * damaged input is refused with an error. One set of field lists, those of the small types below,
 * serves copying, writing and reading alike. Two further tests cover YAML with merged anchors and
 * the detection of damage in zip archives.
 */
#include "engine/core/Format.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/data/Zip.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

// The negative value and the gap keep a member's value apart from its place in the list, and leave
// numbers such as 7 that belong to no member.
enum class Mood { Glum = -1, Calm, Merry = 40 };

struct Note {
    std::string text = "none";
    void Describe(Fields& fields) { fields("text", text); }
};

struct Pet : Object {};

struct Parrot : Pet {
    int words = 0;
    void Describe(Fields& fields) override { fields("words", words); }
};

// Registration lets a reader that finds the type's name in a document build a Parrot behind a
// pointer to Pet.
REGISTER_TYPE(Parrot);

// The default values matter: a field that a stored document lacks keeps them, so an old document
// yields a count of 3.
struct Diary {
    int64_t ticks = 0;
    int count = 3;
    float share = 0;
    Mood mood = Mood::Calm;
    OrderedMap<std::string, int> scores;
    std::shared_ptr<Note> first, second;
    std::vector<std::shared_ptr<Pet>> pets;

    void Describe(Fields& fields) {
        fields("ticks", ticks);
        fields("count", count);
        fields("share", share);
        fields("mood", mood);
        fields("scores", scores);
        fields("first", first);
        fields("second", second);
        fields("pets", pets);
    }
};

Diary ReadStored(std::string_view json) {
    Diary diary;
    // The name given to the parser opens the message of an error, which the test of damaged
    // documents relies on.
    ReadValue(diary, ParseJson(json, "diary.sav"), Reader::Stored);
    return diary;
}

TEST(FieldLists, SurviveJsonAndDeepCopiesExactly) {
    // The ticks are odd and far above 2^53, so they would lose their last digit if they passed
    // through a double anywhere.
    Diary original{639'000'000'000'000'001, 4, 0.1f, Mood::Merry, {{"z", 1}, {"a", 2}}};
    original.first = original.second = std::make_shared<Note>("ñ \"quoted\"");
    const auto parrot = std::make_shared<Parrot>();
    parrot->words = 12;
    original.pets = {parrot, nullptr};

    const Diary copy = DeepCopy(original);
    // Both fields pointed to one Note, and in the copy they share one again, a new one rather than
    // the original's.
    EXPECT_EQ(copy.first, copy.second);
    // The same checks run on the copy made in memory and on the one that went through JSON.
    for (const Diary& diary : {copy, ReadStored(ToJson(WriteValue(original)))}) {
        EXPECT_EQ(diary.ticks, original.ticks);
        EXPECT_EQ(diary.share, 0.1f);
        EXPECT_EQ(diary.mood, Mood::Merry);
        EXPECT_EQ(diary.scores, original.scores);
        EXPECT_EQ(diary.second->text, original.second->text);
        EXPECT_NE(diary.first, original.first);
        EXPECT_NE(diary.pets[0], parrot);
        // The cast throws if the pet came back as anything but a Parrot. The empty place after it
        // must stay empty.
        EXPECT_EQ(dynamic_cast<Parrot&>(*diary.pets[0]).words, 12);
        EXPECT_FALSE(diary.pets[1]);
    }
}

TEST(FieldLists, StoredDocumentsMayLackOrAddFieldsButNotBeDamaged) {
    // The unknown field is passed over, and the missing ones keep their defaults.
    const Diary old = ReadStored(R"({"retired": 1, "mood": "Glum"})");
    EXPECT_EQ(old.count, 3);
    EXPECT_EQ(old.mood, Mood::Glum);

    // Besides text that is cut off or of the wrong type, these are values that do not fit:
    // 3000000000 is above the largest int and 1e300 above the largest float, and no mood has the
    // value 7. The 100000 open brackets must end in an error too, not in an exhausted stack.
    const std::string damaged[] = {"",
                                   "null",
                                   R"({"count": 1)",
                                   R"({"count": "1"})",
                                   R"({"count": 3000000000})",
                                   R"({"share": 1e300})",
                                   R"({"mood": 7})",
                                   R"({"pets": [{"type": "Probe"}]})",
                                   std::string(100000, '[')};
    for (const std::string& json : damaged) {
        EXPECT_THAT([&] { ReadStored(json); }, testing::ThrowsMessage<DataError>(testing::StartsWith("diary.sav: ")))
            << json.substr(0, 40);
    }
}

TEST(FieldLists, StoredNumbersIgnoreTheLocaleThatTheScreenFollows) {
    // Spanish writes a decimal comma. The screen follows it at the end of the test, while JSON and
    // YAML keep the point both when written and when read.
    Locale::Select(Locale::ForLanguage("es"));
    Diary diary;
    diary.ticks = 1'234'567;
    diary.share = 1.5f;
    const std::string json = ToJson(WriteValue(diary));
    EXPECT_THAT(json, testing::HasSubstr("1.5"));
    EXPECT_THAT(json, testing::HasSubstr("1234567"));
    EXPECT_EQ(ReadStored(json).share, 1.5f);
    EXPECT_EQ(ParseYaml("share: 2.25", "test.yaml").At("share").AsFloat(), 2.25f);
    EXPECT_EQ(Format::Number(1.5f, "F1"), "1,5");
}

TEST(Yaml, MergesAnchorsAndReadsWhatToolsWrite) {
    // The item takes a from the base, but its own b wins over the merged one. The quotes make that
    // 3 a text, and the base itself does not show up among the keys.
    const Value document = ParseYaml("_base: &base {a: 1, b: 2}\nitem: {<<: *base, b: '3'}", "test.yaml");
    EXPECT_THAT(document.Keys(), testing::ElementsAre("item"));
    // JSON is read by the YAML parser here, as its syntax is also valid YAML.
    const Value again = ParseYaml(ToJson(document), "again.yaml").At("item");
    EXPECT_EQ(again.At("a").AsInteger(), 1);
    EXPECT_EQ(again.At("b").AsText(), "3");
}

TEST(Archives, AnyCutOrChangedByteOfTheContentIsNoticed) {
    const std::string archive = Zip::Pack({{"a/one.txt", std::string(500, 'x') + "end"}, {"empty", ""}});
    // Passes without throwing for the intact archive, which gives the failures below their
    // meaning.
    Zip::Verify(archive, "pack.zip");
    // Each shorter beginning of the archive is tried, from the empty one on.
    for (size_t size = 0; size < archive.size(); ++size) {
        EXPECT_THROW(Zip::Verify(archive.substr(0, size), "pack.zip"), DataError) << size;
    }
    // Runs from the first entry's name into its packed data. An entry starts with the letters PK,
    // and the search from 2 skips those of the first to find the second. One bit is changed at a
    // time.
    for (size_t at = archive.find("a/one.txt"); at < archive.find("PK", 2) - 1; ++at) {
        std::string changed = archive;
        changed[at] ^= 0x10;
        EXPECT_THROW(Zip::Verify(changed, "pack.zip"), DataError) << at;
    }
}

}  // namespace
}  // namespace vantrel
