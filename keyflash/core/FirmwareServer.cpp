/*
 * Finds and fetches a keyboard's newest firmware with two GETs. The version query, sent by device
 * type, returns JSON that names an install file under code "0000". The second GET downloads that
 * file by its percent-encoded name. Each stage is shown on the UpdateDisplay before it runs, and
 * each failure leaves its own message there before false is returned. The download's progress
 * callback writes into the same display, and the body is kept only when it passes the Intel HEX
 * check.
 */
#include "FirmwareServer.h"

#include "IntelHex.h"
#include "KeyflashTexts.h"
#include "KoCommon/HttpClient.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/VoJson.h"

namespace FirmwareServer {

namespace {

bool Download(const std::string& server, const std::string& installName, UpdateDisplay& display,
              std::vector<unsigned char>& firmware)
{
    CHttpClient client;
    // The callback captures nothing; the display reaches it through the context pointer set next.
    client.m_pfnProgress = [](int percent, void* context) { static_cast<UpdateDisplay*>(context)->SetProgress(percent); };
    client.m_pProgressContext = &display;
    // Any non-zero answer counts as failure, and the body is not looked at then.
    if (client.Download(DownloadUrl(server, installName).c_str()) != 0)
        return false;
    const DownloadBlock& body = client.m_download;
    // An error page or a cut file must never reach the keyboard.
    if (!IsWellFormedIntelHex(body.Data(), body.Size()))
        return false;
    // firmware is written only after the check, so on any failure it keeps its earlier contents.
    firmware.assign(body.Data(), body.Data() + body.Size());
    return true;
}

}  // namespace

std::string VersionQueryUrl(const std::string& server, const std::string& deviceType)
{
    return server + "/dfs/hardware/judge/latest/version?type=mouse&system=mac&deviceType=" + deviceType;
}

std::string DownloadUrl(const std::string& server, const std::string& installName)
{
    return server + "/dfs/hardware/install/download?fileName=" + KoChar::UnicodeChar_2_Urlcode(installName);
}

VersionReply ReadVersionReply(const std::string& body)
{
    CJsonDoc doc;
    doc.Load(body.c_str());
    // The install name is read from data, bin, installName, with '^' separating the path; a
    // missing field gives an empty string.
    return VersionReply{doc.GetValue("code"), doc.GetValue("data^bin^installName")};
}

bool QueryAndDownloadFirmware(const std::string& server, const HidTypeSelection& selection, UpdateDisplay& display,
                              std::vector<unsigned char>& firmware)
{
    using namespace KeyflashTexts;
    display.SetStatus(selection.ModelMessage(kQuerying), true);
    CHttpClient query;
    if (query.Get(VersionQueryUrl(server, selection.m_strDeviceType), "") != 0) {
        display.SetStatus(selection.ModelMessage(kQueryFailed), false);
        return false;
    }
    const VersionReply reply = ReadVersionReply(query.GetResponse());
    // "2222" is told apart so that a missing newer firmware gets its own message, without the
    // model in front.
    if (reply.code == "2222") {
        display.SetStatus(kNoNewerFirmware, false);
        return false;
    }
    // Any other code, including the empty one from a body that is not JSON, is a query failure.
    if (reply.code != "0000") {
        display.SetStatus(selection.ModelMessage(kQueryFailed), false);
        return false;
    }
    display.SetStatus(selection.ModelMessage(kDownloading), true);
    // Download reports its progress into display as it goes.
    if (!Download(server, reply.installName, display, firmware)) {
        display.SetStatus(selection.ModelMessage(kDownloadFailed), false);
        return false;
    }
    return true;
}

}  // namespace FirmwareServer
