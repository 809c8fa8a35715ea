#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root writes into a read-only folder all the same; without these capabilities, in this thread
// and the threads it starts, it is held to the folder's mode like any user.
class WithoutOverride
{
public:
    WithoutOverride()
    {
        if (::syscall(SYS_capget, &_header, _saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { _saved[0], _saved[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _changed = ::syscall(SYS_capset, &_header, reduced) == 0;
    }
    ~WithoutOverride()
    {
        if (_changed)
            ::syscall(SYS_capset, &_header, _saved);
    }
    WithoutOverride(const WithoutOverride &) = delete;
    WithoutOverride &operator=(const WithoutOverride &) = delete;

private:
    __user_cap_header_struct _header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct _saved[2] {};
    bool _changed = false;
};
