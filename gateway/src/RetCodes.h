#pragma once
// What the gateway answers: "0000" carries a result, every other code is a
// refusal with a short reason (the client shows any refusal as a failed
// recognition).

enum class RetCode {
    Ok,
    BadSign,        // missing, unreadable, or not a token with our application key
    StaleSign,      // its time stamp lies outside the allowed window
    NoImage,        // the form has no "image" field
    BadBase64,      // the "image" field is not Base64 text
    ImageTooLarge,  // the Base64 text or the whole body is over the client's limit
    NotAnImage,     // the bytes are no picture the decoder knows
    TooManyPixels,  // a side over 4096 pixels
    KindNotServed,  // a recognition kind the engine cannot do
    NoSuchPath,
    EngineFailed,
    TranslationFailed,
};

const char* RetCodeText(RetCode code);
const char* RetCodeReason(RetCode code);
