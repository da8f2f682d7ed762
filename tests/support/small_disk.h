#pragma once

#include <QString>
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

} // namespace zugpost::test
