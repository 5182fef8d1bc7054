#pragma once
// A whole day's kept session for the benchmarks that continue or hand one in: a student logs in
// to each router, configures, looks at long listings page by page, opens and closes the
// topology, with the pauses between. Returns the number of events written.
#include <fstream>
#include <iterator>
#include <string>

namespace brevik::bench {

inline int writeDaySession(const std::string& path, int events) {
    std::ofstream out(path, std::ios::binary);
    out << "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-13T08:00:00+0100\n";
    const char* lines[] = {"", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.10.1 255.255.255.0", "no shut",
                           "exit", "ip route 0.0.0.0 0.0.0.0 10.10.10.2", "end", "sh ip int brief", "sh run"};
    const char* routers[] = {"Form1.Command10", "Form1.Image24", "Form1.Image26"};
    int written = 0, i = 0;
    auto event = [&](const std::string& line) {
        out << "wait " << 300 + (i * 37) % 4000 << "\n" << line << "\n";
        ++written;
    };
    while (written < events) {
        ++i;
        if (i % 40 == 0) {
            event(std::string("click ") + routers[(i / 40) % 3]);
        } else if (i % 97 == 0) {
            event("click Form1.Command21");  // the topology window, and its close box
            event("close Form33");
        } else {
            event("type " + std::string(lines[i % std::size(lines)]));
            event("enter");
            if (i % std::size(lines) == 11)
                for (int page = 0; page < 3; ++page) event("key space");
        }
    }
    return written;
}

}  // namespace brevik::bench
