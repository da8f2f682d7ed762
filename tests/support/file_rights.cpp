/*
 * Lowers the calling thread's capabilities in the constructor and puts the saved set back in the
 * destructor, so both must run on the same thread.
 */
#include "file_rights.h"

#include <initializer_list>
#include <sys/syscall.h>
#include <unistd.h>

namespace zugpost::test {

namespace {

// Pid 0 means the calling thread.
__user_cap_header_struct thisThread()
{
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

WithoutFileRights::WithoutFileRights()
{
    __user_cap_header_struct header = thisThread();
    if (::syscall(SYS_capget, &header, m_old) != 0)
        return;
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        lowered[i] = m_old[i];
    // Only the effective bits are cleared. The permitted set stays whole, and that is what allows
    // the destructor to raise them again.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    header = thisThread();
    m_dropped = ::syscall(SYS_capset, &header, lowered) == 0;
}

WithoutFileRights::~WithoutFileRights()
{
    if (!m_dropped)
        return;
    __user_cap_header_struct header = thisThread();
    ::syscall(SYS_capset, &header, m_old);
}

} // namespace zugpost::test
