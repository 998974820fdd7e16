// The flashing flow against a scripted vendor library: the order of the
// calls with their arguments, the error texts and the end of the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "FlashingFlow.h"
#include "IspErrorText.h"
#include "KeyflashTexts.h"

namespace {

// What the scripted library answers, and the calls it received.
struct Script {
    // Answer compares this with each configuration call's name, so a failure happens only when it
    // names one of them.
    std::string failing;       // this configuration call answers false
    // What GetLastErrorCode answers; the flow asks for it after a failure.
    int lastError = 0;
    // What GetDevNum answers; 0 or -1 selects no device, and 2 or more adds a pause before
    // starting.
    int devices = 1;
    // What StartISP answers; a nonzero value such as 5 makes the start report NotStarted.
    int startResult = 0;
    std::vector<int> positions;  // one per poll; finished after the last
    // Count of GetISPProcessPos calls so far; IsWorkFinished compares it with the size of
    // positions.
    size_t polls = 0;
    // Each recorded call in order. Progress polls and IsWorkFinished are not recorded, so the
    // expected lists leave them out.
    std::vector<std::string> calls;
};
// One script is shared by the free functions that Bind stores by address, so each test has to
// reset it.
Script g_script;

void Record(const std::string& call) { g_script.calls.push_back(call); }
SnxIspApi::IspBool Answer(const std::string& name, const std::string& call)
{
    Record(call);
    // A configuration call answers 1 unless the script names it as failing.
    return g_script.failing == name ? 0 : 1;
}

int ISP_CALL GetDevNum(int vendor, int product)
{
    Record("GetDevNum(" + std::to_string(vendor) + "," + std::to_string(product) + ")");
    return g_script.devices;
}
int ISP_CALL SetDevNum(int device) { Record("SetDevNum(" + std::to_string(device) + ")"); return 0; }
int ISP_CALL GetISPProcessPos()
{
    const size_t i = g_script.polls++;
    // Once the scripted positions run out, progress reads 100.
    return i < g_script.positions.size() ? g_script.positions[i] : 100;
}
SnxIspApi::IspBool ISP_CALL SetPassword(const char* text) { return Answer("SetPassword", std::string("SetPassword(") + text + ")"); }
SnxIspApi::IspBool ISP_CALL SetChipName(const char* text) { return Answer("SetChipName", std::string("SetChipName(") + text + ")"); }
SnxIspApi::IspBool ISP_CALL SetVendorID(std::uint16_t id) { return Answer("SetVendorID", "SetVendorID(" + std::to_string(id) + ")"); }
SnxIspApi::IspBool ISP_CALL SetProductID(std::uint16_t id) { return Answer("SetProductID", "SetProductID(" + std::to_string(id) + ")"); }
std::uint16_t ISP_CALL StartISP() { Record("StartISP()"); return std::uint16_t(g_script.startResult); }
std::uint16_t ISP_CALL GetLastErrorCode() { Record("GetLastErrorCode()"); return std::uint16_t(g_script.lastError); }
// The job counts as finished once every scripted position has been polled; with no positions it is
// finished before the first poll.
SnxIspApi::IspBool ISP_CALL IsWorkFinished() { return g_script.polls >= g_script.positions.size(); }
int ISP_CALL SetXtalEnable(int on) { Record("SetXtalEnable(" + std::to_string(on) + ")"); return 0; }
int ISP_CALL GetSN8CheckSum() { Record("GetSN8CheckSum()"); return 0; }
SnxIspApi::IspBool ISP_CALL LoadHexBuffer(const unsigned char* data, int size)
{
    // The firmware bytes are recorded as text, so the fixture's {'h','e','x'} shows up as
    // LoadHexBuffer(hex).
    return Answer("LoadHexBuffer", "LoadHexBuffer(" + std::string(reinterpret_cast<const char*>(data), size) + ")");
}
SnxIspApi::IspBool ISP_CALL SetCodeSecurity(int on) { return Answer("SetCodeSecurity", "SetCodeSecurity(" + std::to_string(on) + ")"); }
int ISP_CALL SetResetFlag(int on) { Record("SetResetFlag(" + std::to_string(on) + ")"); return 0; }

// Export names mapped to the fakes above, cast to void* so the lookup can hand them to Bind like
// addresses found in the library.
const std::map<std::string, void*> kExports = {
    {"SnxISP_GetDevNum", reinterpret_cast<void*>(GetDevNum)},
    {"SnxISP_SetDevNum", reinterpret_cast<void*>(SetDevNum)},
    {"SnxISP_GetISPProcessPos", reinterpret_cast<void*>(GetISPProcessPos)},
    {"SnxISP_SetPassword", reinterpret_cast<void*>(SetPassword)},
    {"SnxISP_SetChipName", reinterpret_cast<void*>(SetChipName)},
    {"SnxISP_SetVendorID", reinterpret_cast<void*>(SetVendorID)},
    {"SnxISP_SetProductID", reinterpret_cast<void*>(SetProductID)},
    {"SnxISP_StartISP", reinterpret_cast<void*>(StartISP)},
    {"SnxISP_GetLastErrorCode", reinterpret_cast<void*>(GetLastErrorCode)},
    {"SnxISP_IsWorkFinished", reinterpret_cast<void*>(IsWorkFinished)},
    {"SnxISP_SetXtalEnable", reinterpret_cast<void*>(SetXtalEnable)},
    {"SnxISP_GetSN8CheckSum", reinterpret_cast<void*>(GetSN8CheckSum)},
    {"SnxISP_LoadHexBuffer", reinterpret_cast<void*>(LoadHexBuffer)},
    {"SnxISP_SetCodeSecurity", reinterpret_cast<void*>(SetCodeSecurity)},
    {"SnxISP_SetResetFlag", reinterpret_cast<void*>(SetResetFlag)},
};

// The flow's entries; the library's others are missing, which binding accepts.
SnxIspApi Bound()
{
    SnxIspApi api;
    // An empty text from Bind means the library was accepted.
    EXPECT_EQ(api.Bind([](const char* name) -> void* {
        const auto found = kExports.find(name);
        return found == kExports.end() ? nullptr : found->second;
    }), "");
    return api;
}

class FlashingFlowTest : public testing::Test {
protected:
    // g_script is global, so each test starts from a default script.
    void SetUp() override { g_script = Script{}; }

    // The default 0x7101 appears as 28929 in the recorded calls.
    FlashingFlow::Start Start(std::uint16_t productId = 0x7101)
    {
        return FlashingFlow::StartFlashing(isp, firmware, productId, display);
    }

    SnxIspApi isp = Bound();
    std::vector<unsigned char> firmware{'h', 'e', 'x'};
    // A progress bar and a fill that starts with zero width.
    UpdateDisplay display{uikit::UiRect{40, 125, 340, 128}, uikit::UiRect{40, 125, 40, 128}};
};

// The configuration calls the flow must make before it looks for devices, in this order.
std::vector<std::string> Configuration(int productId)
{
    return {"SetPassword(57183946)", "SetChipName(SN32F24xB)", "SetVendorID(3141)",
            "SetProductID(" + std::to_string(productId) + ")", "SetResetFlag(1)", "SetCodeSecurity(0)",
            "LoadHexBuffer(hex)", "GetSN8CheckSum()"};
}

TEST_F(FlashingFlowTest, ConfiguresHandsOverAndStartsInOrder)
{
    // Starting at 64% shows that a new start resets the percentage to 0%.
    display.SetProgress(64);  // left from the download
    EXPECT_EQ(Start(0x7102), FlashingFlow::Start::Started);
    std::vector<std::string> expected = Configuration(0x7102);
    // 0x7102 appears as 28930. After configuring, the flow counts devices for vendor 3141 and this
    // product, selects device 1, calls SetXtalEnable(0) and starts.
    expected.insert(expected.end(), {"GetDevNum(3141,28930)", "SetDevNum(1)", "SetXtalEnable(0)", "StartISP()"});
    EXPECT_EQ(g_script.calls, expected);
    const UpdateDisplay::State state = display.Read();
    EXPECT_EQ(state.status, KeyflashTexts::kFlashing);
    EXPECT_TRUE(state.statusOk);
    EXPECT_EQ(state.percentText, u"0%");
}

TEST_F(FlashingFlowTest, AFailingConfigurationCallShowsTheLastErrorAndStops)
{
    struct Case {
        const char* failing;
        int code;
        size_t callsBefore;  // configuration calls made up to the failing one
        std::u16string text;
    } cases[] = {
        {"SetPassword", 1, 1, u"密码格式错误"},
        {"SetChipName", 4, 2, u"Wrong Chip Name!!"},
        {"SetProductID", 3, 4, u"Wrong Product ID!!"},
        {"SetCodeSecurity", 33, 6, u"Code Security Value Error!"},
        {"LoadHexBuffer", 0, 7, u""},  // row 0: an empty line, still a failure
    };
    for (const Case& c : cases) {
        g_script = Script{};
        g_script.failing = c.failing;
        // The flow must stop at the failing call and make no further call after GetLastErrorCode.
        g_script.lastError = c.code;
        EXPECT_EQ(Start(), FlashingFlow::Start::Refused) << c.failing;
        const std::vector<std::string> configuration = Configuration(0x7101);
        // The configuration prefix up to and including the failing call, then the error query; for
        // example, a failing SetProductID leaves four configuration calls.
        std::vector<std::string> expected(configuration.begin(), configuration.begin() + c.callsBefore);
        expected.push_back("GetLastErrorCode()");
        EXPECT_EQ(g_script.calls, expected) << c.failing;
        EXPECT_EQ(display.Read().status, c.text);
        EXPECT_FALSE(display.Read().statusOk);
    }
}

TEST_F(FlashingFlowTest, TheDeviceCountDecidesTheSelectionAndThePause)
{
    struct Case {
        int devices;
        bool selects;
        bool pauses;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {-1, false, false}};
    for (const Case& c : cases) {
        g_script = Script{};
        g_script.devices = c.devices;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Start(), FlashingFlow::Start::Started);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // The last three or four calls: GetDevNum, SetDevNum(1) when a device is selected, then
        // SetXtalEnable and StartISP.
        const std::vector<std::string> tail(g_script.calls.end() - (c.selects ? 4 : 3), g_script.calls.end());
        EXPECT_EQ(tail.front(), "GetDevNum(3141,28929)");
        EXPECT_EQ(tail[1] == "SetDevNum(1)", c.selects) << c.devices;
        // A pause must last at least kSeveralDevicesPauseMs, and without a pause the start must
        // finish sooner than that.
        EXPECT_EQ(elapsed >= std::chrono::milliseconds(FlashingFlow::kSeveralDevicesPauseMs), c.pauses) << c.devices;
    }
}

TEST_F(FlashingFlowTest, AStartThatIsRefusedShowsNothingMore)
{
    g_script.startResult = 5;
    EXPECT_EQ(Start(), FlashingFlow::Start::NotStarted);
    // The status set before StartISP stays as it was: no error text, still marked ok.
    EXPECT_EQ(display.Read().status, KeyflashTexts::kFlashing);
    EXPECT_TRUE(display.Read().statusOk);
}

TEST_F(FlashingFlowTest, PollsMoveTheProgressUntilTheJobEnds)
{
    // Each poll reads the next position: 0, 37, 37, then 100, after which all four are used and
    // IsWorkFinished answers true.
    g_script.positions = {0, 37, 37, 100};
    ASSERT_EQ(Start(), FlashingFlow::Start::Started);
    EXPECT_EQ(FlashingFlow::PollFlashProgress(isp, display), FlashingFlow::Poll::Running);
    EXPECT_EQ(FlashingFlow::PollFlashProgress(isp, display), FlashingFlow::Poll::Running);
    EXPECT_EQ(display.Read().percentText, u"37%");
    // The bar spans 340 - 40 = 300, so 37% of it gives a fill 111 wide.
    EXPECT_EQ(display.Read().fill.Width(), 111);
    EXPECT_EQ(FlashingFlow::PollFlashProgress(isp, display), FlashingFlow::Poll::Running);
    // The fourth poll reads 100 and then sees the work finished.
    EXPECT_EQ(FlashingFlow::PollFlashProgress(isp, display), FlashingFlow::Poll::Finished);
    EXPECT_EQ(display.Read().percentText, u"100%");
}

TEST_F(FlashingFlowTest, AnErrorAtTheEndShowsItsTextOrItsNumber)
{
    struct Case {
        int code;
        std::u16string text;
    } cases[] = {
        {7, u"找不到 USB HID 设备！"},
        {34, u"Security = CS3, Unsupport  ISP Download !!"},
        {40, u"Code Option Data Verify Failed!!"},
        {41, u"41"},
        {65535, u"65535"},
    };
    for (const Case& c : cases) {
        g_script = Script{};
        // A single poll reads 50 and then finds the job finished; the nonzero last error turns
        // that into a failure.
        g_script.positions = {50};
        g_script.lastError = c.code;
        ASSERT_EQ(Start(), FlashingFlow::Start::Started);
        EXPECT_EQ(FlashingFlow::PollFlashProgress(isp, display), FlashingFlow::Poll::Failed);
        // Codes with a table entry show its text; others, such as 41 and 65535, show their decimal
        // number.
        EXPECT_EQ(display.Read().status, c.text);
        EXPECT_FALSE(display.Read().statusOk);
        // The last position read stays on screen after the failure.
        EXPECT_EQ(display.Read().percentText, u"50%");
    }
}

TEST(IspErrorText, TableEdges)
{
    // Code 0 maps to empty text, and a negative code falls back to its number.
    EXPECT_EQ(IspErrorText(0), u"");
    EXPECT_EQ(IspErrorText(2), u"Wrong Vendor ID!!");
    EXPECT_EQ(IspErrorText(-1), u"-1");
}

// The library's export names in lookup order.
const std::vector<std::string> kExportNames = {
    "SnxISP_GetDevNum",       "SnxISP_SetDevNum",       "SnxISP_SetDevIndex",       "SnxISP_GetDevName",
    "SnxISP_GetISPProcessPos", "SnxISP_SetPassword",    "SnxISP_SetChipName",       "SnxISP_SetVendorID",
    "SnxISP_SetProductID",    "SnxISP_LoadSN8FileData", "SnxISP_LoadBuffer",        "SnxISP_StartISP",
    "SnxISP_GetLastErrorCode", "SnxISP_IsWorkFinished", "SnxISP_SetXtalEnable",     "SnxISP_GetSN8CheckSum",
    "SnxISP_WriteData",       "SnxISP_ReadData",        "SnxISP_GetChipSeries",     "SnxISP_LoadHexFileData",
    "SnxISP_LoadBinBuffer",   "SnxISP_LoadHexBuffer",   "SnxISP_SetCodeSecurity",   "SnxISP_SetResetFlag",
};

// A library with every export at an address of its own, except the missing ones.
struct Library {
    // Exports that the lookup answers with null.
    std::vector<std::string> missing;
    // Every name Bind asked for, in the order asked.
    std::vector<std::string> asked;
    // One byte per export name, so each export gets an address of its own.
    char addresses[24] = {};

    void* Address(const std::string& name)
    {
        const auto at = std::find(kExportNames.begin(), kExportNames.end(), name);
        // The address is the slot at the name's index in kExportNames; unknown names get null.
        return at == kExportNames.end() ? nullptr : &addresses[at - kExportNames.begin()];
    }
    void* Lookup(const char* name)
    {
        asked.push_back(name);
        // Each request is logged before the missing list is checked.
        return std::count(missing.begin(), missing.end(), name) ? nullptr : Address(name);
    }
};

TEST(SnxIspApi, BindLooksUpAllExportsByNameAndStoresEach)
{
    Library library;
    SnxIspApi api;
    EXPECT_EQ(api.Bind([&](const char* name) { return library.Lookup(name); }), "");
    // Bind asks for every export exactly once, in table order.
    EXPECT_EQ(library.asked, kExportNames);
// For each entry of SNX_ISP_EXPORTS under either macro argument, checks that api stores the
// address looked up for "SnxISP_" plus the entry name.
#define EXPECT_STORED(entry, ...) \
    EXPECT_EQ(reinterpret_cast<void*>(api.entry), library.Address("SnxISP_" #entry)) << #entry;
    SNX_ISP_EXPORTS(EXPECT_STORED, EXPECT_STORED)
#undef EXPECT_STORED
}

TEST(SnxIspApi, OnlyAMissingExportOfTheFlowRefusesTheLibrary)
{
    struct Case {
        std::vector<std::string> missing;
        std::string refused;  // empty: the library is accepted
    } cases[] = {
        {{"SnxISP_GetDevNum"}, "SnxISP_GetDevNum"},
        {{"SnxISP_StartISP"}, "SnxISP_StartISP"},
        {{"SnxISP_SetResetFlag"}, "SnxISP_SetResetFlag"},
        {{"SnxISP_SetDevIndex"}, ""},
        {{"SnxISP_GetDevName", "SnxISP_LoadBinBuffer"}, ""},
        {{"SnxISP_LoadBuffer", "SnxISP_SetCodeSecurity", "SnxISP_SetXtalEnable"}, "SnxISP_SetXtalEnable"},
        {kExportNames, "SnxISP_GetDevNum"},
    };
    // The refused name is the first missing export the flow needs, in lookup order.
    // SnxISP_SetXtalEnable is asked before SnxISP_SetCodeSecurity, and with every export missing,
    // the first name, SnxISP_GetDevNum, is reported. Missing exports the flow does not need, such
    // as SnxISP_SetDevIndex, are accepted.
    for (const Case& c : cases) {
        Library library;
        library.missing = c.missing;
        SnxIspApi api;
        EXPECT_EQ(api.Bind([&](const char* name) { return library.Lookup(name); }), c.refused) << c.missing[0];
        // Bind keeps asking after a missing export, so the whole list is requested even when the
        // library is refused.
        EXPECT_EQ(library.asked, kExportNames) << "a missing export stops the lookup: " << c.missing[0];
    }
}

}  // namespace
