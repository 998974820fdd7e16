/*
 * Maps each RetCode to the four-digit text sent to the client and to a short reason, both from one
 * switch. The first digit groups the codes: 1 for the sign, 2 for the image, 3 for the path or
 * kind, and 5 for engine failures.
 */
#include "RetCodes.h"

namespace {

struct CodeInfo {
    const char* text;
    const char* reason;
};

CodeInfo Info(RetCode code)
{
    switch (code) {
    // Ok carries no reason.
    case RetCode::Ok: return {"0000", ""};
    case RetCode::BadSign: return {"1001", "the sign is missing or is not a valid token"};
    case RetCode::StaleSign: return {"1002", "the sign's time stamp is outside the allowed window"};
    case RetCode::NoImage: return {"2001", "the form has no image"};
    case RetCode::BadBase64: return {"2002", "the image is not Base64 text"};
    case RetCode::ImageTooLarge: return {"2003", "the image is over the size limit"};
    case RetCode::NotAnImage: return {"2004", "the data is not an image"};
    case RetCode::TooManyPixels: return {"2005", "the image is over 4096 pixels a side"};
    case RetCode::KindNotServed: return {"3001", "this recognition kind is not served here"};
    case RetCode::NoSuchPath: return {"3002", "no such service"};
    case RetCode::EngineFailed: return {"5001", "the recognition engine failed"};
    case RetCode::TranslationFailed: return {"5002", "the translation engine failed"};
    }
    // Reached only for a value that is none of the listed enumerators. All the strings are
    // literals, so the pointers returned stay valid.
    return {"5000", "unknown failure"};
}

}  // namespace

const char* RetCodeText(RetCode code)
{
    return Info(code).text;
}

const char* RetCodeReason(RetCode code)
{
    return Info(code).reason;
}
