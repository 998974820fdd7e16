#pragma once
// The gateway's command line.

#include <string>
#include <vector>

struct GatewayOptions {
    std::string strHost = "127.0.0.1";
    int nPort = 8443;             // 0: any free port (the printed line tells which)
    std::string strStateDir;      // empty: the user's state folder
    int nMaxSkewMinutes = 10;     // 0: the sign's time stamp is not checked
    std::string strTranslateUrl;  // empty: no translation engine
    bool bHelp = false;
};

// args without the program name. False, with a message, on a bad command line.
bool ParseOptions(const std::vector<std::string>& args, GatewayOptions& options, std::string& error);

extern const char kUsage[];
