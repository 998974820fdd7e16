#include "KoCommon/HttpClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "StandIns.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST(HttpClient, PostsTheFieldsInNameOrderWithTheirExactBytes)
{
    StandIns::Use({});
    // A std::map hands the fields over sorted by byte value. Upper-case 'Z' sorts before every
    // lower-case letter, which is why Zeta comes first in the expected order.
    std::map<std::string, std::string> fields;
    fields["version"] = "2";
    // The length is given explicitly because the literal holds a NUL. The value also carries CRLF
    // and "--", so a value cut at the NUL or mistaken for a part boundary would show up as a
    // mismatch.
    fields["image"] = std::string("a\0b\r\n--x", 8);
    fields["Zeta"] = "capital letters sort first";
    // Multibyte bytes must arrive unchanged.
    fields["sign"] = "\xE4\xBD\xA0\xE5\xA5\xBD";
    // An empty value is still sent as a field of its own.
    fields["empty"] = "";

    CHttpClient client;
    EXPECT_EQ(client.PostForm(Endpoints::Current().strGateway + "/echo", fields), 0);

    auto received = StandIns::Received("gateway");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Get("method"), "POST");
    EXPECT_EQ(received[0].Get("path"), "/echo");
    EXPECT_EQ(received[0].Fields(), (Fields{{"Zeta", "capital letters sort first"},
                                            {"empty", ""},
                                            {"image", std::string("a\0b\r\n--x", 8)},
                                            {"sign", "\xE4\xBD\xA0\xE5\xA5\xBD"},
                                            {"version", "2"}}));
}

TEST(HttpClient, GetSendsTheOneExtraHeaderLineOnlyWhenGiven)
{
    StandIns::Use({});
    const std::string url = Endpoints::Current().strFirmware + "/dfs/hardware/judge/latest/version?type=mouse";
    CHttpClient client;
    // The extra header is passed as one whole "Name: value" line. The ok reply contains a "code"
    // key, which shows the body was read.
    ASSERT_EQ(client.Get(url, "X-Test-Line: one"), 0);
    EXPECT_NE(client.GetResponse().find("\"code\""), std::string::npos);
    // An empty string means no extra line, so the second recorded request must lack it.
    ASSERT_EQ(client.Get(url, ""), 0);

    auto received = StandIns::Received("firmware");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Get("query"), "type=mouse");
    auto hasTestLine = [](const StandIns::Request& request) {
        for (const std::string& header : request.All("header"))
            if (header == "X-Test-Line: one")
                return true;
        return false;
    };
    EXPECT_TRUE(hasTestLine(received[0]));
    EXPECT_FALSE(hasTestLine(received[1]));
}

// Replies of broken peers: HTTP errors are successes at this level; the body
// is kept exactly as it came.
TEST(HttpClient, KeepsWhateverBodyABrokenPeerSends)
{
    struct Case {
        const char* scenario;
        int result;
        std::string body;
    } cases[] = {
        {"notjson", CURLE_OK, "<html><body>502 Bad Gateway</body></html>"},
        {"empty", CURLE_OK, ""},
        {"http500", CURLE_OK, "Internal Server Error"},
        {"redirect", CURLE_OK, "moved"},
        {"nul", CURLE_OK, std::string("a\0b\0\0c", 6)},
        {"big", CURLE_OK, std::string(5 * 1024 * 1024, 'x')},
    };
    // A 500 status and a redirect both still return CURLE_OK. Each body, including the 5 MiB one,
    // must come back byte for byte.
    for (const Case& c : cases) {
        StandIns::Scenarios scenarios;
        scenarios.gateway = c.scenario;
        StandIns::Use(scenarios);
        CHttpClient client;
        EXPECT_EQ(client.PostForm(Endpoints::Current().strGateway + "/x", {{"a", "1"}}), c.result) << c.scenario;
        // The strings are compared with == inside EXPECT_TRUE so a failure prints only the size,
        // not up to 5 MiB of body.
        EXPECT_TRUE(client.GetResponse() == c.body) << c.scenario << ": " << client.GetResponse().size() << " bytes";
    }
}

TEST(HttpClient, ReportsTransportFailures)
{
    struct Case {
        const char* gateway;
        const char* gatewayName;
        const char* caFile;
        int result;
    } cases[] = {
        {"reset", "gateway", "ca.pem", CURLE_RECV_ERROR},
        {"slow-3", "gateway", "ca.pem", CURLE_OPERATION_TIMEDOUT},
        // A certificate for another name is refused even from a trusted authority.
        {"ok", "gateway-wrong-name", "ca.pem", CURLE_PEER_FAILED_VERIFICATION},
    };
    for (const auto& c : cases) {
        StandIns::Scenarios scenarios;
        scenarios.gateway = c.gateway;
        // Picks which gateway server the endpoints name. "gateway-wrong-name" presents a
        // certificate for another name.
        scenarios.gatewayName = c.gatewayName;
        scenarios.caFile = c.caFile;
        StandIns::Use(scenarios);
        CHttpClient client;
        // A short timeout, so the slow scenario ends with CURLE_OPERATION_TIMEDOUT instead of
        // waiting for the reply.
        client.m_nTimeout = 1;
        EXPECT_EQ(client.PostForm(Endpoints::Current().strGateway + "/x", {{"a", "1"}}), c.result)
            << c.gateway << " " << c.gatewayName << " " << c.caFile;
    }
    // Nothing reached a gateway whose certificate was refused.
    EXPECT_TRUE(StandIns::Received("gateway-wrong-name").empty());
}

TEST(HttpClient, RefusesAGatewayCertificateFromAnAuthorityTheSystemDoesNotKnow)
{
    if (StandIns::UnderWine())
        GTEST_SKIP() << "Wine's TLS layer does not check certificates against the system store";
    StandIns::Scenarios scenarios;
    scenarios.caFile = "";
    StandIns::Use(scenarios);
    CHttpClient client;
    EXPECT_EQ(client.PostForm(Endpoints::Current().strGateway + "/x", {{"a", "1"}}), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_TRUE(StandIns::Received("gateway").empty());
}

TEST(HttpClient, ReportsAPortWithoutServerAsCouldNotConnect)
{
    CHttpClient client;
    client.m_nTimeout = 2;
    // Port 1 on the loopback: nothing listens there.
    EXPECT_EQ(client.Get("http://127.0.0.1:1/", ""), CURLE_COULDNT_CONNECT);
    // After a failed connection the response stays empty.
    EXPECT_EQ(client.GetResponse(), "");
}

// Overwrites any existing value; setting "" is how the variables are cleared at the end.
void SetEnvironment(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

// Requests through the recording proxy: what it saw of each one.
TEST(HttpClient, UsesTheRegisteredProxySettings)
{
    StandIns::Use({});
    const std::string proxyPort = std::to_string(StandIns::Port("proxy"));
    const std::string firmware = StandIns::Address("firmware");
    const std::string gateway = StandIns::Address("gateway");
    const std::string plainUrl = Endpoints::Current().strFirmware + "/plain";
    const std::string httpsPath = Endpoints::Current().strGateway.substr(8) + "/orlek/translate";

    struct Case {
        const char* name;
        int proxyType;
        const char* user;
        const char* password;
        std::string url;
        std::string target;     // the proxy's record key; empty: the proxy sees nothing
        std::string line;       // its request line
        std::string auth;       // its Proxy-Authorization header
    } cases[] = {
        {"off", 0, "u", "p", plainUrl, "", "", ""},
        {"any non-zero type is a plain HTTP proxy", 2, "", "", plainUrl, firmware,
         "POST " + plainUrl + " HTTP/1.1", ""},
        {"user with an empty password", 1, "u", "", plainUrl, firmware, "POST " + plainUrl + " HTTP/1.1",
         "Basic dTo="},
        {"password without a user sends no credentials", 1, "", "secret", plainUrl, firmware,
         "POST " + plainUrl + " HTTP/1.1", ""},
        {"https goes through a tunnel", 1, "user", "pw", "https://" + httpsPath, gateway,
         "CONNECT " + gateway + " HTTP/1.1", "Basic dXNlcjpwdw=="},
        {"an upper-case scheme is tunnelled all the same", 1, "", "", "HTTPS://" + httpsPath, gateway,
         "CONNECT " + gateway + " HTTP/1.1", ""},
    };

    // A proxy in the environment is never used.
    SetEnvironment("http_proxy", "http://127.0.0.1:" + proxyPort);
    // Both a lower-case and an upper-case variable name are set. The "off" case then shows the
    // request still goes direct.
    SetEnvironment("HTTPS_PROXY", "http://127.0.0.1:" + proxyPort);
    for (const Case& c : cases) {
        // Proxied requests are recorded under the target address, a key shared across cases and
        // runs. The count before the call is therefore kept, and exactly one more is expected.
        size_t seenBefore = c.target.empty() ? 0 : StandIns::Received("proxy", c.target).size();
        CProxyConfig proxy;
        proxy.m_nProxyType = c.proxyType;
        proxy.m_strProxyIP = "127.0.0.1";
        proxy.m_strProxyPort = proxyPort;
        proxy.m_strProxyUserName = c.user;
        proxy.m_strProxyPassword = c.password;
        CHttpClient client;
        EXPECT_EQ(client.PostForm(c.url, {{"text", "hello"}, {"from", "en"}, {"to", "zh"}}), 0) << c.name;
        if (c.target.empty()) {
            EXPECT_EQ(StandIns::Received("firmware").size(), 1u) << c.name << ": did not arrive directly";
            continue;
        }
        auto seen = StandIns::Received("proxy", c.target);
        ASSERT_EQ(seen.size(), seenBefore + 1) << c.name;
        // A plain http URL reaches the proxy in absolute form. An https URL, whatever the case of
        // its scheme, asks for a CONNECT tunnel to host:port, so the proxy sees only that line.
        EXPECT_EQ(seen.back().Get("line"), c.line) << c.name;
        EXPECT_EQ(seen.back().Get("auth"), c.auth) << c.name;
    }
    // Cleared so that later tests in this process do not see the proxy variables.
    SetEnvironment("http_proxy", "");
    SetEnvironment("HTTPS_PROXY", "");
}

}  // namespace
