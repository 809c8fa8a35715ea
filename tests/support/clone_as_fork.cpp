// Part of every program of the ThreadSanitizer build (see CMakeLists.txt).
//
// QProcess starts a program through clone(CLONE_VM | CLONE_VFORK): the child runs in its parent's
// memory until it execs. ThreadSanitizer's wrapper of clone() does its after-fork bookkeeping in
// that child, and so on the parent's own record of itself: the parent then counts as forked, with
// its threads, locks and files forgotten. It dies at its next thread ("starting new threads after
// multi-threaded fork") or reports races where there are none. As ThreadSanitizer does with
// vfork() itself, such a clone is made a fork() here, which it follows; the child only execs.
#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>

extern "C" int clone(int (*run)(void *), void *stack, int flags, void *argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto *parentTid = va_arg(rest, int *);
    void *tls = va_arg(rest, void *);
    auto *childTid = va_arg(rest, int *);
    va_end(rest);

    constexpr int vforkLike = CLONE_VM | CLONE_VFORK;
    if ((flags & vforkLike) != vforkLike) {
        using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
        static const auto wrapped = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
        return wrapped(run, stack, flags, argument, parentTid, tls, childTid);
    }
    const pid_t child = fork();
    if (child == 0)
        _exit(run(argument));
    // With CLONE_PIDFD the caller is given a descriptor of the child where the thread id goes.
    if (child > 0 && (flags & CLONE_PIDFD))
        *parentTid = int(syscall(SYS_pidfd_open, child, 0));
    return child;
}
