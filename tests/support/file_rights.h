#pragma once

#include <linux/capability.h>

namespace zugpost::test {

// While it lives, the calling thread is held to file permissions as an ordinary user is: a test
// running as root drops the capabilities that let it read and write past them, and gets them
// back afterwards. Does nothing for a user who never had them.
class WithoutFileRights {
public:
    WithoutFileRights();
    ~WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;

private:
    bool m_dropped = false;
    __user_cap_data_struct m_old[_LINUX_CAPABILITY_U32S_3]{};
};

} // namespace zugpost::test
