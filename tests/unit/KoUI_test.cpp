/*
 * Tests the KoUI callback slots. SetUp resets the shared Received record, each test registers
 * recording callbacks and calls the KoUI entry points, and the test then checks what arrived.
 * TearDown empties every slot so no later test inherits a callback. With empty slots, calls are
 * expected to do nothing and YesOrNot answers false. Log_2 gives the second log callback a heap
 * copy that the callback must free.
 */
#include "KoCommon/KoUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the last callback received; each test registers its own callbacks.
struct Received {
    // Counts calls across every callback, so a test can show that nothing at all was invoked.
    int calls = 0;
    std::u16string text;
    std::string bytes;
    // Starts at -1 so an unset value can be told apart from mode or log type 0.
    int mode = -1;
    void* context = nullptr;
    KoUI::WindowHandle parent = nullptr;
};
// One record shared by all callbacks: it always reflects only the most recent call.
Received g_got;

void RecordWarning(const char16_t* text, KoUI::KoTrayParams mode, void* context) {
    ++g_got.calls;
    g_got.text = text;
    g_got.mode = mode;
    g_got.context = context;
}

bool AnswerYes(const char16_t* question, KoUI::WindowHandle parent) {
    ++g_got.calls;
    g_got.text = question;
    g_got.parent = parent;
    return true;
}

void RecordShell(const char* text) {
    ++g_got.calls;
    g_got.bytes = text;
}

void RecordLog(const char16_t* text, KoUI::LogType type, void* context) {
    ++g_got.calls;
    g_got.text = text;
    g_got.mode = type;
    g_got.context = context;
}

// Registered as the owning log slot. Log_2 passes a new[] buffer whose ownership moves here, so it
// must be freed with delete[] after recording.
void TakeOwnedLog(char16_t* text, KoUI::LogType type, void* context) {
    RecordLog(text, type, context);
    delete[] text;
}

class KoUITest : public testing::Test {
protected:
    void SetUp() override { g_got = Received{}; }
    void TearDown() override {
        // Clearing all four slots stops a callback from one test receiving calls made in the next
        // test.
        KoUI::InitCallback_Warning(nullptr, nullptr);
        KoUI::InitCallback_YesNot(nullptr);
        KoUI::InitCallback_ShellExecute(nullptr);
        KoUI::InitCallback_Log(nullptr, nullptr, nullptr, nullptr);
    }
    int context_ = 0;
};

TEST_F(KoUITest, EmptySlotsDoNothingAndYesOrNotAnswersNo) {
    KoUI::Warning(u"x", KoUI::KoTrayParams_Transient);
    KoUI::KoShellExecuteA("x");
    KoUI::KoShellExecuteW(u"x");
    KoUI::Log(u"x", KoUI::LogType(0));
    KoUI::Log_2(u"x", KoUI::LogType(0));  // must not allocate a copy nobody frees
    EXPECT_FALSE(KoUI::YesOrNot(u"x", nullptr));
    EXPECT_EQ(g_got.calls, 0);
}

TEST_F(KoUITest, WarningPassesTextModeAndContext) {
    KoUI::InitCallback_Warning(RecordWarning, &context_);
    // Checked inside the loop because each Warning overwrites g_got. Modes 0, 1 and 3 must each
    // arrive unchanged.
    for (int mode : {0, 1, 3}) {
        KoUI::Warning(u"图片复制成功", KoUI::KoTrayParams(mode));
        EXPECT_EQ(g_got.text, u"图片复制成功");
        EXPECT_EQ(g_got.mode, mode);
        EXPECT_EQ(g_got.context, &context_);
    }
}

TEST_F(KoUITest, YesOrNotReturnsTheCallbacksAnswer) {
    KoUI::InitCallback_YesNot(AnswerYes);
    // Any pointer works as the parent; the test only checks that it is forwarded as is.
    auto parent = reinterpret_cast<KoUI::WindowHandle>(&context_);
    EXPECT_TRUE(KoUI::YesOrNot(u"该文件已经存在，是否替换？", parent));
    EXPECT_EQ(g_got.text, u"该文件已经存在，是否替换？");
    EXPECT_EQ(g_got.parent, parent);
}

TEST_F(KoUITest, ShellExecuteWideTextArrivesInCodePage936) {
    KoUI::InitCallback_ShellExecute(RecordShell);
    KoUI::KoShellExecuteW(u"C:\\截图\\a.png");
    EXPECT_EQ(g_got.bytes, "C:\\\xBD\xD8\xCD\xBC\\a.png");
    KoUI::KoShellExecuteA("https://x/s?wd=a");
    EXPECT_EQ(g_got.bytes, "https://x/s?wd=a");
}

TEST_F(KoUITest, LogForwardsAndLog2HandsOverAnOwnedCopy) {
    KoUI::InitCallback_Log(RecordLog, TakeOwnedLog, nullptr, &context_);
    KoUI::Log(u"first", KoUI::LogType(2));
    EXPECT_EQ(g_got.text, u"first");
    EXPECT_EQ(g_got.mode, 2);
    EXPECT_EQ(g_got.context, &context_);

    const std::u16string line = u"正在固件更新中";
    KoUI::Log_2(line, KoUI::LogType(5));  // the sanitizer build checks the delete[]
    EXPECT_EQ(g_got.text, line);
    EXPECT_EQ(g_got.mode, 5);
    // Log and Log_2 each reached their callback exactly once.
    EXPECT_EQ(g_got.calls, 2);
    // DebugLog is expected not to reach the log callback here, so the count stays at 2.
    KoUI::DebugLog(u"ignored", KoUI::LogType(0));
    EXPECT_EQ(g_got.calls, 2);
}

}  // namespace
