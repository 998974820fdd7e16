/*
 * Sends images to the gateway for recognition and turns the replies into RecognitionResult values.
 * Every post carries a sign field from MakeSign: a JSON token of user id, local time and app key,
 * XORed with a salt and Base64-encoded. RecognizeJpeg encodes the image; RecognizeBase64 checks
 * its size, posts it to the handwriting or OCR path the request selects, then classifies the
 * reply. Every failure goes through Fail, which informs the sink before returning.
 */
#include "KoCommon/ServiceRequest.h"

#include "KoCommon/Endpoints.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/VoJson.h"
#include "KoCommon/VoTime.h"

// Written into the token unquoted, so "0" becomes the JSON number 0.
std::string g_strUserId = "0";

namespace {

const char kAppKey[] = "3BE36635A5DCBB68A2910D241A08BA01";
const char kSalt[] = "txwqcjm_qmqg_0204_2_91_58_75";
const char kProtocolVersion[] = "2";
const char16_t kBrokenReply[] = u"图片识别失败：连接服务器失败";

int PostSigned(CHttpClient& client, const std::string& path, const std::string& imageBase64)
{
    return client.PostForm(Endpoints::Current().strGateway + path,
                           {{"image", imageBase64}, {"sign", MakeSign()}, {"version", kProtocolVersion}});
}

RecognitionResult Fail(RecognitionStatus status, const std::u16string& message, const RecognitionSink& sink)
{
    // The permission callback runs before the status message, and only for NoPermission.
    if (status == RecognitionStatus::NoPermission && sink.noPermission)
        sink.noPermission();
    if (!message.empty() && sink.showStatus)
        sink.showStatus(message);
    return RecognitionResult{status, std::string(), message};
}

}  // namespace

std::string ScrambleWithSalt(std::string text)
{
    // The terminating NUL of the array is not part of the salt.
    const size_t saltLength = sizeof(kSalt) - 1;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(kSalt[i % saltLength]);
        // A byte whose XOR would be 0x00, 0x1A or 0xFF is kept unchanged, as KoDecrypt does for
        // its files; the output has the input's length.
        if (x != 0x00 && x != 0x1A && x != 0xFF)
            text[i] = static_cast<char>(x);
    }
    return text;
}

std::string MakeSignAt(const std::string& timestamp)
{
    // Gives {"userId":<id>,"timestamp":"<time>","appkey":"<key>"}, since the builder keeps
    // insertion order.
    CJsonBuilder token;
    token.AddUserId(g_strUserId);
    token.AddString("timestamp", timestamp);
    token.AddString("appkey", kAppKey);
    std::string scrambled = ScrambleWithSalt(token.ToString());
    return KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(scrambled.data()),
                                 static_cast<int>(scrambled.size()));
}

std::string MakeSign()
{
    // The timestamp is local time shaped as "YYYY-MM-DD hh:mm:ss".
    return MakeSignAt(VoTime::GetTime_2020_01_01_23_59_59());
}

std::string OcrPath(int kind)
{
    // Kinds 1, 2, 4 and 6 have their own paths; any other value, including 0, 3 and 5, uses the
    // general OCR path.
    switch (kind) {
    case 1: return "/baidu/handwriting";
    case 2: return "/baidu/numbers";
    case 4: return "/baidu/vatInvoice";
    case 6: return "/baidu/bankcard";
    default: return "/baidu/baiduOcr";
    }
}

int CHttpClient::RequestItr(const std::string& imageBase64)
{
    return PostSigned(*this, "/iflytek/itr", imageBase64);
}

int CHttpClient::RequestOcr(const std::string& imageBase64, int kind)
{
    return PostSigned(*this, OcrPath(kind), imageBase64);
}

RecognitionResult RecognizeBase64(const std::string& imageBase64, const RecognitionRequest& request,
                                  const RecognitionSink& sink)
{
    // Oversized images are rejected before any connection; the limit applies to the Base64 length.
    if (imageBase64.size() >= kMaxImageBase64)
        return Fail(RecognitionStatus::ImageTooLarge, u"您截取的图片过大", sink);
    CHttpClient client;
    client.m_nTimeout = request.nTimeout;
    // bItr selects the handwriting path, and nKind is then ignored.
    int result = request.bItr ? client.RequestItr(imageBase64) : client.RequestOcr(imageBase64, request.nKind);
    if (result != 0)
        return Fail(RecognitionStatus::NoConnection, u"图片识别失败：未能连接服务器", sink);
    CJsonDoc reply;
    reply.Load(client.m_strResponse.c_str());
    // A reply that does not parse is as broken as one without a code: it
    // gets the same message, not a busy window with nothing running.
    if (!reply.m_bValid)
        return Fail(RecognitionStatus::NotJson, kBrokenReply, sink);
    std::string retCode = reply.GetValue("retCode");
    if (retCode.empty())
        return Fail(RecognitionStatus::NoRetCode, kBrokenReply, sink);
    // Any code other than "0000" is reported as missing permission.
    if (retCode != "0000")
        return Fail(RecognitionStatus::NoPermission, u"图片识别失败：账号权限不够", sink);
    // The content is unescaped and cut at its first NUL.
    return RecognitionResult{RecognitionStatus::Ok, KoChar::EscapeCharProcess(reply.GetValue("content")),
                             std::u16string()};
}

RecognitionResult RecognizeJpeg(const std::string& jpeg, const RecognitionRequest& request,
                                const RecognitionSink& sink)
{
    // Base64 adds about a third, so the size limit is reached by a JPEG of roughly three quarters
    // of kMaxImageBase64.
    std::string base64 = KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(jpeg.data()),
                                               static_cast<int>(jpeg.size()));
    return RecognizeBase64(base64, request, sink);
}
