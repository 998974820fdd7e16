#include <windows.h>

#include <gtest/gtest.h>

#include "KoCommon/KoDecrypt.h"
#include "ScratchDir.h"

namespace {

// File names reach the settings functions as code page 936 bytes; the file
// on disk must carry the same characters.
TEST(KoDecryptFileNames, CodePage936NamesReachTheDiskAsTheirCharacters) {
    ScratchDir dir;
    const std::string name = dir.Path().string() + "\\\xC5\xE4\xD6\xC3.ini";  // 配置.ini
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile({"a=1"}, "k", name.c_str()));
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile({"a=2"}, "k", name.c_str()));

    const std::wstring wide = dir.Path().wstring() + L"\\\u914D\u7F6E.ini";
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);

    std::map<std::string, int> numbers;
    KoDecrypt::EncryptFile_2_map_int(name.c_str(), "k", '=', numbers);
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"a", 2}}));
}

}  // namespace
