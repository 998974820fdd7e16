#pragma once
// Test-side access to the running stand-ins (standins.py): their ports,
// endpoint files that point this process's requests at them, and the
// requests they recorded.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#define KO_GETPID _getpid
#else
#include <unistd.h>
#define KO_GETPID getpid
#endif

#include "KoCommon/Endpoints.h"

namespace StandIns {

inline bool UnderWine()
{
#ifdef _WIN32
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

inline std::string Dir()
{
    return KO_STAND_INS_DIR;
}

inline int Port(const std::string& name)
{
    std::ifstream file(Dir() + "/" + name + ".port");
    int port = 0;
    file >> port;
    EXPECT_NE(port, 0) << "stand-in " << name << " is not running";
    return port;
}

// The gateway goes by name: the Windows TLS layer of our libcurl matches
// certificates against host names only, not IP addresses.
inline std::string Address(const std::string& name)
{
    const char* host = name.compare(0, 7, "gateway") == 0 ? "localhost:" : "127.0.0.1:";
    return host + std::to_string(Port(name));
}

inline std::string Origin(const std::string& name)
{
    const char* scheme = name.compare(0, 7, "gateway") == 0 ? "https://" : "http://";
    return scheme + Address(name);
}

// Groups the requests of the running test (unique across processes).
inline std::string Tag()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(KO_GETPID());
    for (char& c : tag)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '.')
            c = '-';
    return tag;
}

// Base URL of a stand-in answering from the scenario.
inline std::string Base(const std::string& name, const std::string& scenario)
{
    return Origin(name) + "/" + Tag() + "/" + scenario;
}

struct Scenarios {
    std::string gateway = "ok";
    std::string translateApi = "ok";
    std::string firmware = "ok";
    std::string caFile = "ca.pem";  // relative to the stand-ins' folder
    std::string gatewayName = "gateway";
};

// Writes an endpoints file for the running test and loads it.
inline void Use(const Scenarios& scenarios)
{
    std::string path = Dir() + "/" + Tag() + ".ini";
    std::ofstream(path, std::ios::binary)
        << "gateway=" << Base(scenarios.gatewayName, scenarios.gateway) << "\n"
        << "translate_api=" << Base("translate-api", scenarios.translateApi) << "\n"
        << "firmware=" << Base("firmware", scenarios.firmware) << "\n"
        << "ca_file=" << scenarios.caFile << "\n";
    ASSERT_TRUE(Endpoints::Load(path));
}

// One recorded request: its items in the order the stand-in wrote them.
struct Request {
    std::vector<std::pair<std::string, std::string>> items;

    std::string Get(const std::string& key) const
    {
        for (const auto& item : items)
            if (item.first == key)
                return item.second;
        return std::string();
    }
    std::vector<std::string> All(const std::string& key) const
    {
        std::vector<std::string> values;
        for (const auto& item : items)
            if (item.first == key)
                values.push_back(item.second);
        return values;
    }
    // Form fields in the order they were sent, as (name, value).
    std::vector<std::pair<std::string, std::string>> Fields() const
    {
        std::vector<std::pair<std::string, std::string>> fields;
        for (const std::string& field : All("field")) {
            size_t equals = field.find('=');
            fields.emplace_back(field.substr(0, equals), field.substr(equals + 1));
        }
        return fields;
    }
};

// A plain fetch, independent of the client under test.
inline std::string Fetch(const std::string& url)
{
    std::string body;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    EXPECT_EQ(result, CURLE_OK) << url;
    return body;
}

// What the stand-in recorded under the key (by default the running test's tag).
inline std::vector<Request> Received(const std::string& name, const std::string& key = Tag())
{
    std::istringstream log(Fetch(Origin(name) + "/__log/" + key));
    std::vector<Request> requests(1);
    std::string itemKey;
    size_t length = 0;
    while (log >> itemKey >> length) {
        log.get();
        std::string value(length, '\0');
        log.read(&value[0], length);
        log.get();
        if (itemKey == "end")
            requests.emplace_back();
        else
            requests.back().items.emplace_back(itemKey, value);
    }
    requests.pop_back();
    return requests;
}

}  // namespace StandIns
