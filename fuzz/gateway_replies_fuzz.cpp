// Recognised lines and request fields of any content: the gateway's
// exercise reader, sign check and JSON text helpers must not crash, and
// escaped text must come back exactly through the client's JSON reader and
// escape resolver.
#include <cstddef>
#include <cstdint>
#include <string>

#include "EngineReplies.h"
#include "Exercise.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/VoJson.h"
#include "SignCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    ReadExercise(text);
    CheckSign(text, 0, SignPolicy{});
    DecodeJsonString(text);

    // The engine's text never holds a NUL; other control characters go out as spaces.
    std::string line = text.substr(0, text.find('\0'));
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r')
            c = ' ';
    std::string json = "{\"words\":\"" + EscapeJsonText(line) + "\"}";
    CJsonDoc doc;
    doc.Load(json.c_str());
    if (!doc.m_bValid || KoChar::EscapeCharProcess(doc.GetValue("words")) != line)
        __builtin_trap();
    return 0;
}
