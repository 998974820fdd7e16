/*
 * Tests KoDecrypt, which stores text in files scrambled by XOR with a repeating key, writes each
 * file as a new file renamed into place, and reads files back as a Windows text stream before
 * unscrambling them. Readers build on the decoded text to give lines, key-value maps, confidence
 * levels and grammar records. Hex turns bytes into readable dumps for failure messages, ReadBack
 * wraps the string reader, and InScratchDir runs a test inside a scratch folder for the one reader
 * that looks in the current folder.
 */
#include "KoCommon/KoDecrypt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ScratchDir.h"

namespace {

using StringMap = std::map<std::string, std::string>;
using IntMap = std::map<std::string, int>;

// Each byte becomes two upper-case hex digits and a space, so NUL, CR and high bytes stay visible
// and a mismatch points to a single byte.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
        hex += ' ';
    }
    return hex;
}

// The text starts non-empty, so an expected empty result shows that the reader cleared it on
// failure rather than leaving it.
std::string ReadBack(const std::string& file, const char* key) {
    std::string text = "not read";
    KoDecrypt::EncryptFile_2_String(text, file.c_str(), key);
    return text;
}

// A byte is XORed with its key byte unless the result would be 0, 0x1A or 0xFF, in which case the
// byte is stored unchanged. Reading applies the same rule, so those values cannot come back: NUL
// under 'A' is stored as 0x41, and that reads back as 'A' because its XOR would be 0.
TEST(KoDecryptScrambling, StoresAndRestoresEachByteByTheRule) {
    struct Case {
        std::string plain;
        const char* key;
        std::string disk;
        std::string readBack;
    };
    const Case cases[] = {
        {"a", "b", "\x03", "a"},                 // plain XOR key
        {"K", "K", "K", "K"},                    // equal to its key byte: stored as is
        {"\xBE", "A", "\xBE", "\xBE"},           // XOR would give 0xFF
        {"[", "A", "[", "["},                    // XOR would give 0x1A
        {"A", "K", "\r\n", "A"},                 // scrambles to a line feed, stored as CR LF
        {"\n", "A", "K", "\n"},                  // a plain line feed is scrambled too
        {"abc", "ab", "ab\x02", "abc"},         // the key repeats
        {std::string(1, '\0'), "A", "A", "A"},   // NUL does not survive
        {"\x1A", "A", "[", "["},                 // nor 0x1A
        {"\xFF", "A", "\xBE", "\xBE"},           // nor 0xFF
    };
    // One file is reused, and each write replaces the previous content.
    ScratchDir dir;
    const std::string file = dir.File("bytes.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.plain) + "key " + c.key);
        ASSERT_TRUE(KoDecrypt::String_2_EncryptFile(c.plain, file.c_str(), c.key));
        EXPECT_EQ(Hex(dir.Read("bytes.ini")), Hex(c.disk));
        EXPECT_EQ(Hex(ReadBack(file, c.key)), Hex(c.readBack));
    }
}

// Disk bytes as a Windows C runtime's text mode wrote them, read with keys
// whose effect is easy to see: 0x20 swaps the case of letters.
TEST(KoDecryptTextMode, ReadsTheDiskAsATextStream) {
    struct Case {
        std::string disk;
        const char* key;
        std::string plain;
    };
    const Case cases[] = {
        {"AB\r\nC", " ", "ab*c"},                // CR LF is one line feed ('*' = LF ^ 0x20)
        {"AB\rC", " ", "ab-c"},                  // a lone CR stays ('-' = CR ^ 0x20)
        {"\r\r\n", " ", "-*"},                   // CR before CR LF
        {"AB\x1A" "CD", " ", "ab"},              // 0x1A ends the file
        {"\r\nA", " \x01", "*@"},                // the key position counts the translated stream
        {"", " ", ""},
    };
    ScratchDir dir;
    const std::string file = dir.File("disk.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.disk));
        // Each case is read twice, by the string reader and then by the stream reader below.
        dir.Write("disk.ini", c.disk);
        EXPECT_EQ(ReadBack(file, c.key), c.plain);

        // The stream is opened in binary, so the CR LF and 0x1A handling comes from
        // EncryptFile_2_Storage itself; the zeroed buffer is longer than every expected text, so
        // it stays terminated.
        unsigned char buffer[16] = {};
        std::FILE* stream = std::fopen(file.c_str(), "rb");
        ASSERT_NE(stream, nullptr);
        KoDecrypt::EncryptFile_2_Storage(stream, buffer, sizeof buffer, c.key);
        std::fclose(stream);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), c.plain);
    }
}

TEST(KoDecryptTextMode, StorageStopsAtTheEndOfTheBuffer) {
    ScratchDir dir;
    dir.Write("long.ini", "ABCDEF");
    // The fourth byte is a marker that must survive, because Storage fills at most the given count
    // and writes no terminator after it.
    unsigned char buffer[4] = {0, 0, 0, '#'};
    std::FILE* stream = std::fopen(dir.File("long.ini").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    KoDecrypt::EncryptFile_2_Storage(stream, buffer, 3, " ");
    std::fclose(stream);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "abc#");
}

TEST(KoDecryptLines, WrittenLinesReadBackWithoutEmptyOnes) {
    ScratchDir dir;
    const std::string file = dir.File("lines.ini");
    // The writer puts a line feed after every element, empty ones included, as ReadBack shows; its
    // arguments go vector, key, file, while the reader's go file, key, output.
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile({"first=1", "", "\xBD\xD8\xCD\xBC", "last"}, "KelpBoxTally",
                                                file.c_str()));
    std::vector<std::string> lines = {"kept"};
    // The reader appends to what the vector already holds and skips empty lines.
    ASSERT_TRUE(KoDecrypt::EncryptFile_2_vector(file.c_str(), "KelpBoxTally", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "first=1", "\xBD\xD8\xCD\xBC", "last"}));
    EXPECT_EQ(ReadBack(file, "KelpBoxTally"), "first=1\n\n\xBD\xD8\xCD\xBC\nlast\n");
}

TEST(KoDecryptLines, CarriageReturnsAlsoEndLines) {
    ScratchDir dir;
    const std::string file = dir.File("lines.ini");
    // CR, CR LF and blank lines all end lines, and the empty ones are dropped.
    ASSERT_TRUE(KoDecrypt::String_2_EncryptFile("a\rb\r\n\r\nc", file.c_str(), "key"));
    std::vector<std::string> lines;
    ASSERT_TRUE(KoDecrypt::EncryptFile_2_vector(file.c_str(), "key", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(KoDecryptLines, EmptyVectorGivesEmptyFile) {
    ScratchDir dir;
    dir.Write("lines.ini", "old");
    // An empty vector truncates an existing file to zero bytes.
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile({}, "key", dir.File("lines.ini").c_str()));
    EXPECT_EQ(dir.Read("lines.ini"), "");
}

TEST(KoDecryptMaps, ReadKeyValueLines) {
    struct Case {
        std::string plain;
        StringMap texts;
        IntMap numbers;
    };
    // The name ends at the first separator, and later separators are removed from the value. The
    // value is kept as written, leading space included, and a repeated name keeps its first value.
    // The int map takes only values made of digits that fit an int, leading zeros allowed, so -1,
    // " 5" and 2147483648 are left out.
    const Case cases[] = {
        {"proxyPort=8080\n", {{"proxyPort", "8080"}}, {{"proxyPort", 8080}}},
        {"proxyIP=127.0.0.1", {{"proxyIP", "127.0.0.1"}}, {}},      // last line without line feed
        {"mode=-1\n", {{"mode", "-1"}}, {}},
        {"a==b\n", {{"a", "b"}}, {}},
        {"a=b=c\nn=1=2\n", {{"a", "bc"}, {"n", "12"}}, {{"n", 12}}},
        {"x=1\nx=2\n", {{"x", "1"}}, {{"x", 1}}},                    // the first entry wins
        {"size= 5\n", {{"size", " 5"}}, {}},
        {"big=2147483647\nhuge=2147483648\n", {{"big", "2147483647"}, {"huge", "2147483648"}},
         {{"big", 2147483647}}},
        {"word_font=007\n", {{"word_font", "007"}}, {{"word_font", 7}}},
        // Lines lacking a name, a value or the separator are dropped whole and
        // never run into the next line's entry.
        {"proxyUserName=\nproxyPassword=secret\n", {{"proxyPassword", "secret"}}, {}},
        {"=5\nk=6\n", {{"k", "6"}}, {{"k", 6}}},
        {"comment\n\nk=6\n", {{"k", "6"}}, {{"k", 6}}},
        {"\xBD\xD8\xCD\xBC=\xD7\xA5\n", {{"\xBD\xD8\xCD\xBC", "\xD7\xA5"}}, {}},
    };
    ScratchDir dir;
    const std::string file = dir.File("map.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        ASSERT_TRUE(KoDecrypt::String_2_EncryptFile(c.plain, file.c_str(), "TarnLinkGuard"));
        StringMap texts;
        // Only the string reader's result is checked; the int reader is called for its map alone.
        EXPECT_TRUE(KoDecrypt::EncryptFile_2_map_string(file.c_str(), "TarnLinkGuard", '=', texts));
        EXPECT_EQ(texts, c.texts);
        IntMap numbers;
        KoDecrypt::EncryptFile_2_map_int(file.c_str(), "TarnLinkGuard", '=', numbers);
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(KoDecryptMaps, AddToWhatTheMapHolds) {
    ScratchDir dir;
    const std::string file = dir.File("map.ini");
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile({"a:1", "b:2"}, "k", file.c_str()));
    StringMap texts = {{"a", "old"}, {"z", "26"}};
    ASSERT_TRUE(KoDecrypt::EncryptFile_2_map_string(file.c_str(), "k", ':', texts));
    // Names already in the map keep their values, new names from the file are added, and entries
    // the file lacks stay.
    EXPECT_EQ(texts, (StringMap{{"a", "old"}, {"b", "2"}, {"z", "26"}}));
    IntMap numbers = {{"a", 9}};
    KoDecrypt::EncryptFile_2_map_int(file.c_str(), "k", ':', numbers);
    EXPECT_EQ(numbers, (IntMap{{"a", 9}, {"b", 2}}));
}

TEST(KoDecryptArguments, UnusableNamesKeysAndFilesAreRefused) {
    ScratchDir dir;
    const std::string file = dir.File("map.ini");
    ASSERT_TRUE(KoDecrypt::String_2_EncryptFile("a=1\n", file.c_str(), "k"));
    const std::string missing = dir.File("missing.ini");
    struct Case {
        const char* fileName;
        const char* key;
    };
    // Null or empty file name or key, and a file that does not exist.
    const Case cases[] = {{nullptr, "k"}, {"", "k"}, {file.c_str(), nullptr}, {file.c_str(), ""},
                          {missing.c_str(), "k"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName ? c.fileName : "(null)") + " / " + (c.key ? c.key : "(null)"));
        StringMap texts = {{"x", "y"}};
        // Each refused read returns false and leaves its output untouched.
        EXPECT_FALSE(KoDecrypt::EncryptFile_2_map_string(c.fileName, c.key, '=', texts));
        EXPECT_EQ(texts, (StringMap{{"x", "y"}}));
        IntMap numbers = {{"x", 1}};
        KoDecrypt::EncryptFile_2_map_int(c.fileName, c.key, '=', numbers);
        EXPECT_EQ(numbers, (IntMap{{"x", 1}}));
        std::vector<std::string> lines = {"x"};
        EXPECT_FALSE(KoDecrypt::EncryptFile_2_vector(c.fileName, c.key, lines));
        EXPECT_EQ(lines, std::vector<std::string>{"x"});
        // ReadBack takes a std::string, so a null name is passed as empty.
        EXPECT_EQ(ReadBack(c.fileName ? c.fileName : "", c.key), "");
    }
    for (const Case& c : cases) {
        // A missing file is a valid place to write, so it is left out of the writer checks.
        if (c.fileName != missing.c_str()) {
            EXPECT_FALSE(KoDecrypt::String_2_EncryptFile("a=2\n", c.fileName, c.key));
            EXPECT_FALSE(KoDecrypt::Vector_2_EncryptFile({"a=2"}, c.key, c.fileName));
        }
    }
    // None of the refused writes changed the existing file.
    EXPECT_EQ(ReadBack(file, "k"), "a=1\n");
}

TEST(KoDecryptWriters, ReplaceTheFileInOneStep) {
    ScratchDir dir;
    const std::string file = dir.File("settings.ini");
    ASSERT_TRUE(KoDecrypt::String_2_EncryptFile("a long first version\n", file.c_str(), "k"));
    // A second name for the old file: a new file renamed into place leaves
    // it alone, where writing over the old file would change it.
    std::filesystem::create_hard_link(file, dir.File("old.ini"));
    // The rewrite goes to the name, so the hard link still holds the longer first version.
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile({"short"}, "k", file.c_str()));
    EXPECT_EQ(ReadBack(file, "k"), "short\n");
    EXPECT_EQ(ReadBack(dir.File("old.ini"), "k"), "a long first version\n");
    // No temporary file is left behind.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"old.ini", "settings.ini"}));
}

TEST(KoDecryptWriters, FailureLeavesNoTemporaryFileBehind) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path() / "busy");
    // The target is a folder, and then a path whose folder does not exist; both writes must fail.
    EXPECT_FALSE(KoDecrypt::String_2_EncryptFile("a=1\n", dir.File("busy").c_str(), "k"));
    EXPECT_FALSE(KoDecrypt::Vector_2_EncryptFile({"a=1"}, "k", dir.File("no/such/folder.ini").c_str()));
    // Neither failed write may leave a temporary file in the scratch folder or inside busy.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"busy"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "busy"));
}

// The committed file is what both builds must write, byte for byte, and read.
TEST(KoDecryptGolden, ToolSettingsFileIsTheSameOnEveryPlatform) {
    // KO_TEST_DATA must name the test data folder, and the test stops if it is unset.
    const char* data = std::getenv("KO_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const std::string golden = (std::filesystem::path(data) / "decrypt" / "WndConfig_Shot.ini").string();
    const std::vector<std::string> lines = {"arrow_cudu=2", "ellipse_color=3", "line_style=1",
                                            "mosaic_size=1", "rectangle_color=12", "word_font=0"};
    ScratchDir dir;
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile(lines, "KelpBoxTally", dir.File("written.ini").c_str()));
    // The file is read in binary so the comparison sees the exact bytes on disk.
    std::ifstream in(golden, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty read means the golden file was not found.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Hex(dir.Read("written.ini")), Hex(expected));

    IntMap numbers;
    // The committed file is also read back, so reading and writing are checked against the same
    // bytes.
    KoDecrypt::EncryptFile_2_map_int(golden.c_str(), "KelpBoxTally", '=', numbers);
    EXPECT_EQ(numbers, (IntMap{{"arrow_cudu", 2}, {"ellipse_color", 3}, {"line_style", 1}, {"mosaic_size", 1},
                               {"rectangle_color", 12}, {"word_font", 0}}));
}

TEST(KoDecryptEncryptString, ScramblesOnlyLettersAndDigitsIntoLettersAndDigits) {
    struct Case {
        std::string text;
        const char* key;
        std::string out;
    };
    // Each byte is XORed with the repeating key, and the result is kept only when both the byte
    // and the result are ASCII letters or digits; otherwise the byte is copied.
    const Case cases[] = {
        {"a", "Q", "0"},          // 0x61 ^ 0x51 = '0'
        {"0", "q", "A"},
        {"a", "B", "a"},          // 0x61 ^ 0x42 = '#': kept
        {"aaa", "QR", "030"},     // the key repeats
        {"+/=", "abc", "+/="},
        {"\xBD", "\xFC", "\xBD"},  // 0xBD ^ 0xFC = 'A', but 0xBD is no ASCII letter
        {"", "Q", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The output must already be as long as the input, because EncryptString writes through a
        // raw pointer.
        std::string out(c.text.size(), '?');
        KoDecrypt::EncryptString(c.text, &out[0], c.key);
        EXPECT_EQ(Hex(out), Hex(c.out));
    }
}

TEST(KoDecryptEncryptString, IsItsOwnInverse) {
    std::string text;
    // Every byte value except 0 is included.
    for (int byte = 1; byte < 256; ++byte) {
        text += static_cast<char>(byte);
    }
    std::string once(text.size(), '\0');
    KoDecrypt::EncryptString(text, &once[0], "KelpBoxTally");
    // Some byte must change, or a function that did nothing would also pass the inverse check.
    EXPECT_NE(once, text);
    std::string twice(text.size(), '\0');
    // Applying it again with the same key restores the input, because XOR undoes itself and the
    // letter-or-digit test holds on both sides of every changed pair.
    KoDecrypt::EncryptString(once, &twice[0], "KelpBoxTally");
    EXPECT_EQ(Hex(twice), Hex(text));
}

TEST(KoDecryptEncryptString, WithoutKeyLeavesTheOutputAlone) {
    // An empty key and a null key both leave the output as it was.
    for (const char* key : {"", static_cast<const char*>(nullptr)}) {
        std::string out = "xyz";
        KoDecrypt::EncryptString("abc", &out[0], key);
        EXPECT_EQ(out, "xyz");
    }
}

// Runs a test inside a scratch folder, for files read from the current one.
class InScratchDir {
public:
    // m_dir is declared first, so the scratch folder exists before m_previous's initializer
    // records the old folder, and that happens before the body switches folders.
    InScratchDir() : m_previous(std::filesystem::current_path()) { std::filesystem::current_path(m_dir.Path()); }
    // The destructor body runs before m_dir is destroyed, so the test leaves the scratch folder
    // before that object goes away.
    ~InScratchDir() { std::filesystem::current_path(m_previous); }
    const ScratchDir& Dir() const { return m_dir; }

private:
    ScratchDir m_dir;
    std::filesystem::path m_previous;
};

TEST(KoDecryptConfidence, ReadsWordsAndNumbers) {
    InScratchDir here;
    // The file is written plain, not scrambled, with one name and an optional number on each line.
    here.Dir().Write("confidencelevel.bnf",
                     "\xBD\xD8\xCD\xBC 45\r\n"    // 截图 45, written on Windows
                     "\xD7\xA5\xCD\xBC\n"         // 抓图 without a number
                     "\n  word   7x\n"
                     "dup 1\ndup 2\n"
                     "huge 99999999999\n"
                     "last 3");
    std::map<std::string, int> levels = {{"kept", 5}};
    // CR LF and leading spaces are tolerated, and a missing number gives 0. Digits stop at the
    // first non-digit, so 7x gives 7, and a later duplicate overwrites an earlier one. A number
    // too large for an int gives 0, the last line needs no line feed, and entries already in the
    // map stay.
    KoDecrypt::InitConfidenceLevel(levels);
    EXPECT_EQ(levels, (IntMap{{"\xBD\xD8\xCD\xBC", 45}, {"\xD7\xA5\xCD\xBC", 0}, {"word", 7}, {"dup", 2},
                              {"huge", 0}, {"last", 3}, {"kept", 5}}));
}

TEST(KoDecryptConfidence, MissingFileLeavesTheMapAlone) {
    InScratchDir here;
    std::map<std::string, int> levels = {{"kept", 5}};
    // Without the file in the current folder, the map is untouched.
    KoDecrypt::InitConfidenceLevel(levels);
    EXPECT_EQ(levels, (IntMap{{"kept", 5}}));
}

TEST(KoDecryptGrammar, ReadsPhrasesAndTargets) {
    using KoDecrypt::GrmMessage;
    ScratchDir dir;
    const std::string file = dir.File("grammar.grm");
    // Each line is a list of phrases, a comma, then the target; the phrases are separated by '|'.
    ASSERT_TRUE(KoDecrypt::String_2_EncryptFile("\xBD\xD8\xCD\xBC|\xD7\xA5\xCD\xBC,screenshot\n"  // 截图|抓图
                                                "no comma here\n"
                                                "\n"
                                                "a,b,c|d",
                                                file.c_str(), "KelpBoxTally"));
    // The vector starts with two default records and ends with exactly two, so the reader replaces
    // its contents rather than appending.
    std::vector<GrmMessage> records(2);
    KoDecrypt::EncryptFile_2_vector_grm(file.c_str(), "KelpBoxTally", records);
    ASSERT_EQ(records.size(), 2u);
    // Each decoded phrase is followed by a copy with the prefix U+6253 U+5F00.
    EXPECT_EQ(records[0].m_vecPhrases,
              (std::vector<std::u16string>{u"\u622A\u56FE", u"\u6253\u5F00\u622A\u56FE", u"\u6293\u56FE",
                                           u"\u6253\u5F00\u6293\u56FE"}));  // 截图, 打开截图, 抓图, 打开抓图
    EXPECT_EQ(records[0].m_strTarget, u"screenshot");
    // Only the first comma splits, so the target keeps later commas and '|'; lines without a
    // comma, and empty lines, give no record.
    EXPECT_EQ(records[1].m_vecPhrases, (std::vector<std::u16string>{u"a", u"\u6253\u5F00a"}));
    EXPECT_EQ(records[1].m_strTarget, u"b,c|d");

    // A missing file leaves the vector empty.
    KoDecrypt::EncryptFile_2_vector_grm(dir.File("missing.grm").c_str(), "KelpBoxTally", records);
    EXPECT_TRUE(records.empty());
}

// A trail byte of code page 936 can be '|' (0x7C): it must not split a phrase.
TEST(KoDecryptGrammar, SplitsPhrasesAfterDecoding) {
    ScratchDir dir;
    const std::string file = dir.File("grammar.grm");
    ASSERT_TRUE(KoDecrypt::String_2_EncryptFile("\xB0\x7C,x\n", file.c_str(), "k"));  // U+7698
    std::vector<KoDecrypt::GrmMessage> records;
    KoDecrypt::EncryptFile_2_vector_grm(file.c_str(), "k", records);
    ASSERT_EQ(records.size(), 1u);
    // The pair decodes to a single character, so there is one phrase plus its prefixed copy.
    EXPECT_EQ(records[0].m_vecPhrases, (std::vector<std::u16string>{u"\u7698", u"\u6253\u5F00\u7698"}));
}

// The text is Base64-encoded first, then scrambled by EncryptString's letter-and-digit rule: abc
// encodes to YWJj, whose letters swap case under 0x20, while the padding '=' is not a letter and
// stays.
TEST(KoDecryptBase64Xor, EncodesThenScrambles) {
    // A key of 0x20 swaps the case of letters, which stay letters.
    EXPECT_EQ(KoDecrypt::Base64_XOR("abc", " "), "ywjJ");
    EXPECT_EQ(KoDecrypt::Base64_XOR("ab", " "), "ywi=");
    EXPECT_EQ(KoDecrypt::Base64_XOR("", " "), "");
    // An empty key leaves the plain Base64.
    EXPECT_EQ(KoDecrypt::Base64_XOR("abc", ""), "YWJj");
}

}  // namespace
