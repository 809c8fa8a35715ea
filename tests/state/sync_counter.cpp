// Preloaded into a process (LD_PRELOAD), notes the path of every file that it syncs, a line
// each, in the file that VELTORA_SYNC_LOG names: the durability test counts the WAL's.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

using Sync = int (*)(int);

void note(int descriptor)
{
    const char *log = std::getenv("VELTORA_SYNC_LOG");
    if (log == nullptr)
        return;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char line[PATH_MAX + 1];
    ssize_t length = ::readlink(link, line, PATH_MAX);
    if (length < 0)
        return;
    line[length++] = '\n';
    // Appended in one write, so that lines of two threads never mix.
    const int out = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0)
        return;
    if (::write(out, line, size_t(length)) != length)
        std::abort();
    ::close(out);
}

Sync next(const char *name)
{
    return reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    static const Sync real = next("fsync");
    note(descriptor);
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const Sync real = next("fdatasync");
    note(descriptor);
    return real(descriptor);
}
