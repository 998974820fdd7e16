/*
 * Tests Endpoints::Load, which reads key=value lines from a file into the shared
 * Endpoints::Current() and falls back to Endpoints::Defaults() when the file cannot be read. Each
 * key the file names replaces its default, the other keys keep their defaults, and a relative
 * ca_file is resolved against the file's folder.
 */
#include "KoCommon/Endpoints.h"

#include <gtest/gtest.h>

#include "ScratchDir.h"

namespace {

class EndpointsFile : public testing::Test {
protected:
    // Loading an empty path puts Current back to the defaults, as a missing file does, so no test
    // leaks its file into the next.
    void TearDown() override { Endpoints::Load(""); }
    ScratchDir m_dir;
};

TEST_F(EndpointsFile, KeysOfTheFileReplaceTheDefaults)
{
    // A byte-order mark, spaces around '=', CR LF endings, a line without '=' and an unknown key
    // must all be tolerated.
    m_dir.Write("Endpoints.ini",
                "\xEF\xBB\xBFgateway = https://gw.test:8443\r\n"
                "# a comment line without the separator\r\n"
                "unknown=ignored\r\n"
                "firmware=http://fw.test\r\n"
                "ca_file=certs/ca.pem\r\n");
    ASSERT_TRUE(Endpoints::Load(m_dir.File("Endpoints.ini")));
    const Endpoints& current = Endpoints::Current();
    EXPECT_EQ(current.strGateway, "https://gw.test:8443");
    EXPECT_EQ(current.strFirmware, "http://fw.test");
    EXPECT_EQ(current.strTranslateApi, Endpoints::Defaults().strTranslateApi);
    // A relative bundle is found beside the file, whatever the working folder.
    EXPECT_EQ(current.strCaFile, m_dir.File("certs/ca.pem"));
}

TEST_F(EndpointsFile, AbsoluteBundlePathsStayAsWritten)
{
    // A POSIX path, a drive-letter path and a UNC path each count as absolute, whatever the
    // platform.
    for (const char* path : {"/etc/ssl/ca.pem", "C:\\certs\\ca.pem", "\\\\server\\ca.pem"}) {
        m_dir.Write("Endpoints.ini", std::string("ca_file=") + path + "\n");
        ASSERT_TRUE(Endpoints::Load(m_dir.File("Endpoints.ini")));
        EXPECT_EQ(Endpoints::Current().strCaFile, path);
    }
}

TEST_F(EndpointsFile, AMissingFileRestoresTheDefaults)
{
    m_dir.Write("Endpoints.ini", "gateway=https://gw.test\n");
    ASSERT_TRUE(Endpoints::Load(m_dir.File("Endpoints.ini")));
    // A failed load returns false and also drops the keys the earlier load had set.
    EXPECT_FALSE(Endpoints::Load(m_dir.File("missing.ini")));
    EXPECT_EQ(Endpoints::Current().strGateway, Endpoints::Defaults().strGateway);
    EXPECT_EQ(Endpoints::Current().strCaFile, Endpoints::Defaults().strCaFile);
}

}  // namespace
