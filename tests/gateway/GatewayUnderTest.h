#pragma once
// Test-side access to our own gateway started by gateway_fixture.py: the
// endpoints file that points this process's client at it, pictures of
// known text rendered with ImageMagick, and the client's reading of replies
// (ShownLines.h).

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KoCommon/Endpoints.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/ServiceRequest.h"
#include "KoCommon/VoJson.h"
#include "ShownLines.h"

extern char** environ;

namespace GatewayUnderTest {

inline std::string Dir()
{
    return KO_GATEWAY_FIXTURE_DIR;
}

inline int Port()
{
    std::ifstream file(Dir() + "/gateway.port");
    int port = 0;
    file >> port;
    EXPECT_NE(port, 0) << "the gateway is not running";
    return port;
}

inline std::string Origin()
{
    return "https://localhost:" + std::to_string(Port());
}

// Points this process's requests at the gateway, verified with its own
// certificate; translations fall back to nothing that exists.
// One file per test program: several may run at once.
inline void Use()
{
    std::string path = Dir() + "/Endpoints." + std::to_string(getpid()) + ".ini";
    std::ofstream(path) << "gateway=" << Origin() << "\nca_file=" << Dir() << "/state/cert.pem\n"
                        << "translate_api=http://127.0.0.1:9\n";
    ASSERT_TRUE(Endpoints::Load(path));
}

inline bool RunTool(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// JPEG bytes (quality 75, as the client sends) of the lines in the font at
// the size in pixels, black on white as on a screen.
inline std::string RenderJpeg(const std::vector<std::string>& lines, const std::string& font, int pixels,
                              const std::string& name)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    std::string path = Dir() + "/" + name + ".jpg";
    EXPECT_TRUE(RunTool({"convert", "-background", "white", "-fill", "black", "-font", font, "-pointsize",
                     std::to_string(pixels), "-interline-spacing", std::to_string(pixels / 2), "label:" + text,
                     "-bordercolor", "white", "-border", "12", "-quality", "75", path}))
        << "ImageMagick could not render " << name;
    return ReadFile(path);
}

// The engine's reply, or empty when the recognition failed.
inline std::string Recognise(const std::string& jpeg, bool bItr, int kind = 0)
{
    RecognitionResult result = RecognizeJpeg(jpeg, RecognitionRequest{bItr, kind}, RecognitionSink{});
    EXPECT_EQ(result.status, RecognitionStatus::Ok);
    return result.strContent;
}

inline std::vector<std::string> Values(const std::string& json, const std::string& path)
{
    CJsonDoc doc;
    doc.Load(json.c_str());
    EXPECT_TRUE(doc.m_bValid) << json;
    std::vector<std::string> values;
    doc.GetValues(path.c_str(), values);
    return values;
}

}  // namespace GatewayUnderTest
