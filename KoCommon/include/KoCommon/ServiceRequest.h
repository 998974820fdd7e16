#pragma once
// Signed requests to the service gateway and the recognition call sequence
// that the result windows run. The requests themselves are CHttpClient's
// RequestItr and RequestOcr (HttpClient.h); the gateway's base URL comes
// from Endpoints.

#include <functional>
#include <string>

#include "KoCommon/HttpClient.h"
#include "KoCommon/KoExport.h"

// The user id placed in every token; "0" for the life of the process.
extern KO_API std::string g_strUserId;

// Largest image sent: Base64 texts of this many characters or more are refused.
constexpr size_t kMaxImageBase64 = 4194304;
constexpr int kRecognitionTimeout = 60;  // seconds

// The "sign" field of every gateway request, stamped with the current time.
KO_API std::string MakeSign();
// The same token for a given "YYYY-MM-DD hh:mm:ss" time stamp.
KO_API std::string MakeSignAt(const std::string& timestamp);
// XORs each byte with the salt, keeping a byte whose result would be 0x00,
// 0x1A or 0xFF; the salt advances for every byte.
KO_API std::string ScrambleWithSalt(std::string text);

// The gateway path of a text recognition kind: "/baidu/" + engine.
KO_API std::string OcrPath(int kind);

// Which engine a result window asks.
struct RecognitionRequest {
    bool bItr = false;  // the quick-calculation engine; otherwise text recognition
    int nKind = 0;      // text recognition kind (OcrPath)
    int nTimeout = kRecognitionTimeout;  // seconds for the whole request
};

// How a recognition ended.
enum class RecognitionStatus {
    Ok,              // strContent holds the engine's reply
    ImageTooLarge,   // nothing was sent (the quick-calc window closes instead)
    NoConnection,    // transport failure
    NotJson,         // the reply did not parse
    NoRetCode,       // a reply without "retCode" (the same message as NotJson)
    NoPermission,    // any "retCode" other than "0000"
};

// The window's side of the sequence; either member may be empty.
struct RecognitionSink {
    std::function<void(const std::u16string&)> showStatus;
    std::function<void()> noPermission;  // called before the permission message
};

struct RecognitionResult {
    RecognitionStatus status = RecognitionStatus::NotJson;
    std::string strContent;      // the engine's reply (UTF-8 JSON text) when Ok
    std::u16string strMessage;   // the status text shown, empty when none
};

// The sequence from an image already encoded as Base64 text.
KO_API RecognitionResult RecognizeBase64(const std::string& imageBase64, const RecognitionRequest& request,
                                         const RecognitionSink& sink);
// The sequence from JPEG bytes.
KO_API RecognitionResult RecognizeJpeg(const std::string& jpeg, const RecognitionRequest& request,
                                       const RecognitionSink& sink);

#ifdef _WIN32
struct HBITMAP__;

// The JPEG bytes of a bitmap (the platform encoder's default settings),
// empty when it cannot be encoded.
KO_API std::string EncodeJpeg(HBITMAP__* bitmap);
// The sequence from a window's image. A permission refusal first sends the
// main window MainMenu_NoPermission.
KO_API RecognitionResult RecognizeImage(HBITMAP__* bitmap, const RecognitionRequest& request,
                                        const std::function<void(const std::u16string&)>& showStatus);
#endif
