#pragma once
// The local stand-ins for the benchmarks that talk to a server: started once
// per benchmark program on first use, stopped when it ends. Requests under
// the tag "-" are not recorded.

#include <cstdlib>
#include <fstream>
#include <string>

namespace BenchStandIns {

inline const std::string kDir = "/tmp/ko-bench-stand-ins";

struct Running {
    Running()
    {
        if (std::system(("python3 " + Script() + " start " + kDir + " >/dev/null").c_str()) != 0)
            std::abort();
    }
    ~Running() { std::system(("python3 " + Script() + " stop " + kDir).c_str()); }
    static std::string Script() { return std::string(KO_SOURCE_DIR) + "/tests/stand-ins/standins.py"; }
};

// The port of a stand-in ("gateway", "firmware", ...), starting them first.
inline int Port(const std::string& name)
{
    static Running running;
    std::ifstream portFile(kDir + "/" + name + ".port");
    int port = 0;
    portFile >> port;
    return port;
}

}  // namespace BenchStandIns
