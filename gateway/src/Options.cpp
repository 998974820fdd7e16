/*
 * Reads the command line into GatewayOptions, one name and value pair at a time, and holds the
 * usage text. Options not given keep the struct's defaults. A repeated option overwrites the
 * earlier value, and --help only sets a flag while parsing goes on.
 */
#include "Options.h"

#include <cstdlib>

const char kUsage[] =
    "Usage: lensor-gateway [options]\n"
    "Answers Lensor's recognition and translation requests over HTTPS.\n"
    "  --listen HOST:PORT     where to listen (default 127.0.0.1:8443; port 0: any free port)\n"
    "  --state DIR            keeps cert.pem and key.pem (made at first start when missing)\n"
    "                         (default $XDG_STATE_HOME/lensor-gateway or ~/.local/state/lensor-gateway)\n"
    "  --max-skew MINUTES     how far a request's time stamp may be from ours (default 10; 0: not checked)\n"
    "  --translate-url URL    a LibreTranslate-compatible server for translations (default: none)\n"
    "  --help                 this text\n";

namespace {

bool ParseNumber(const std::string& text, int low, int high, int& value)
{
    // Only digits, at most 9 of them, so strtol cannot overflow and signs or spaces are refused;
    // "08" gives 8.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return false;
    long number = std::strtol(text.c_str(), nullptr, 10);
    if (number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool ParseListen(const std::string& text, GatewayOptions& options)
{
    // The last colon splits host from port, so "::1:8443" gives host "::1" and port 8443. A colon
    // at position 0 means an empty host, which is refused.
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    // The host is stored before the port is checked. A bad port still makes the whole parse return
    // false.
    options.strHost = text.substr(0, colon);
    return ParseNumber(text.substr(colon + 1), 0, 65535, options.nPort);
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, GatewayOptions& options, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            options.bHelp = true;
            continue;
        }
        if (name != "--listen" && name != "--state" && name != "--max-skew" && name != "--translate-url") {
            error = "unknown option " + name;
            return false;
        }
        // A name given as the last argument has no value after it.
        if (i + 1 == args.size()) {
            error = name + " needs a value";
            return false;
        }
        // The next argument is taken as the value even when it begins with "--".
        const std::string& value = args[++i];
        bool bGood = true;
        if (name == "--listen")
            bGood = ParseListen(value, options);
        else if (name == "--state")
            options.strStateDir = value;
        else if (name == "--max-skew")
            bGood = ParseNumber(value, 0, 60 * 24 * 366, options.nMaxSkewMinutes);
        else
            options.strTranslateUrl = value;
        if (!bGood) {
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    return true;
}
