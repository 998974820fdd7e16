/*
 * Tests CProxyConfig against files written with KoDecrypt, using the key the config holds by
 * default. The fixture gives each test a file path under TMPDIR, or under the working folder when
 * TMPDIR is unset. It deletes that file before and after each test, and Reload points a config at
 * it and calls Load. The registration test checks that Registered returns the most recently
 * constructed instance. It also checks that destroying that instance clears the registration even
 * while an older one lives.
 */
#include "KoCommon/ProxyConfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KoCommon/KoDecrypt.h"

namespace {

class ProxyConfigTest : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder ? folder : ".") + "/ko_proxy_config_test.ini";
        // Deleting any leftover file means MissingFileChangesNothing finds no file even after an
        // interrupted run.
        std::remove(path_.c_str());
    }
    void TearDown() override { std::remove(path_.c_str()); }

    void Write(std::vector<std::string> lines) {
        // Uses the same scrambling and key that Load reads with, so the written settings can be
        // read back.
        ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile(lines, "TarnLinkGuard", path_.c_str()));
    }
    void Reload(CProxyConfig& config) {
        // Load reads from m_strFile, so the path must be set before each call.
        config.m_strFile = path_;
        config.Load();
    }

    std::string path_;
};

TEST_F(ProxyConfigTest, DefaultsAndRegistration) {
    EXPECT_EQ(CProxyConfig::Registered(), nullptr);
    {
        CProxyConfig config;
        EXPECT_EQ(CProxyConfig::Registered(), &config);
        EXPECT_EQ(config.m_strFile, ".\\config\\ProxyConfig.ini");
        EXPECT_EQ(config.m_strKey, "TarnLinkGuard");
        EXPECT_EQ(config.m_nProxyType, 0);
        {
            CProxyConfig newer;
            EXPECT_EQ(CProxyConfig::Registered(), &newer);
        }
        // Destroying the registered instance leaves nothing registered, even though the outer
        // config is still alive.
        EXPECT_EQ(CProxyConfig::Registered(), nullptr);
    }
    auto* older = new CProxyConfig;
    auto* newer = new CProxyConfig;
    delete older;  // no longer the registered one: the newer one stays
    EXPECT_EQ(CProxyConfig::Registered(), newer);
    delete newer;
    EXPECT_EQ(CProxyConfig::Registered(), nullptr);
}

TEST_F(ProxyConfigTest, ReadsTheScrambledSettings) {
    Write({"proxyType=2", "proxyIP=127.0.0.1", "proxyPort=8080", "proxyUserName=vo", "proxyPassword=secret"});
    CProxyConfig config;
    Reload(config);
    EXPECT_EQ(config.m_nProxyType, 2);
    EXPECT_EQ(config.m_strProxyIP, "127.0.0.1");
    EXPECT_EQ(config.m_strProxyPort, "8080");
    EXPECT_EQ(config.m_strProxyUserName, "vo");
    EXPECT_EQ(config.m_strProxyPassword, "secret");
}

TEST_F(ProxyConfigTest, EmptyTypeLeavesTheProxyOffAndMissingKeysGiveEmptyTexts) {
    Write({"proxyIP=10.0.0.1", "proxyType="});
    CProxyConfig config;
    // Pre-set to show that Load replaces a key missing from the file with an empty text rather
    // than keeping the old value.
    config.m_strProxyPort = "stale";
    Reload(config);
    EXPECT_EQ(config.m_nProxyType, 0);
    EXPECT_EQ(config.m_strProxyIP, "10.0.0.1");
    EXPECT_EQ(config.m_strProxyPort, "");
}

TEST_F(ProxyConfigTest, MissingFileChangesNothing) {
    CProxyConfig config;
    // Without a file Load changes nothing, so these values set beforehand survive.
    config.m_nProxyType = 3;
    config.m_strProxyIP = "kept";
    Reload(config);
    EXPECT_EQ(config.m_nProxyType, 3);
    EXPECT_EQ(config.m_strProxyIP, "kept");
}

}  // namespace
