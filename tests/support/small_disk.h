#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/resource.h>

namespace zugpost::test {

// A folder whose disk holds 64 KiB: a tmpfs when we may mount one, otherwise a file size
// limit on this process, which fails writes the same way a full disk does.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    bool works() const { return m_mounted || m_limited; }
    // A real file system: the error log beside it is still written.
    bool mounted() const { return m_mounted; }
    // Leaves no room at all: the tmpfs is filled with a file "filler", or the limit is lowered
    // to a single byte.
    void fill();

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldSignal)(int) = nullptr;
};

// One way to run out of room: a write on a disk left no room at all (a small write waits in
// the writer's buffer until the flush), or one that outgrows the disk on the way.
struct FullDiskCase {
    const char* name;
    int size;  // how much is written: characters, or move rows for a game
    bool fill; // leave the disk no room at all, or let the write outgrow it
};

inline void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.name;
}

// Names a parameterised test's instance after its case.
inline std::string fullDiskCaseName(const ::testing::TestParamInfo<FullDiskCase>& info)
{
    return info.param.name;
}

} // namespace zugpost::test
