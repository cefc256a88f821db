/*
 * Installs a seccomp filter on the calling thread that turns chosen system calls into
 * notifications on a listener descriptor. Another thread then receives each notification, runs the
 * test's callback while the caller is still blocked, and answers that the call may continue. The
 * descriptor is the only state the two sides share, so the hold must have succeeded before the
 * loop starts.
 */
#include "support/heldsystemcalls.h"

#include <cstddef>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned Architecture = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned Architecture = 0;
#endif

} // namespace

// Once the listener is closed the filter stays on the thread, and a call it picks out fails with
// ENOSYS. The object should therefore outlive the held thread's work.
HeldSystemCalls::~HeldSystemCalls()
{
    if (m_listener >= 0)
        ::close(m_listener);
}

bool HeldSystemCalls::holdThisThread(const std::vector<int> &numbers)
{
    return holdThisThread(numbers, -1, 0);
}

bool HeldSystemCalls::holdThisThread(const std::vector<int> &numbers, int argument,
                                     unsigned flags)
{
    // Jump offsets in a filter are a single byte, which bounds the list, and a system call has six
    // arguments, 0 to 5. A negative argument means that no flags are looked at.
    if (Architecture == 0 || numbers.empty() || numbers.size() > 250 || argument > 5)
        return false;
    // Call numbers differ between architectures, so a call made under another one is let through
    // before its number is compared.
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const size_t count = numbers.size();
    for (size_t i = 0; i < count; ++i) {
        // A match jumps over the remaining comparisons and the allow after them: with three
        // numbers the first jumps 3, the last 1.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(numbers[i]),
                                  (unsigned char)(count - i), 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // One of the calls: held, or held only where its argument holds one of
    // the flags (its low 32 bits, where flags are).
    if (argument >= 0) {
        // The filter loads 32 bits at a time while arguments are 64 bits wide, so the low half
        // sits 4 bytes further on a big-endian machine.
        const unsigned low = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 4;
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                  unsigned(offsetof(seccomp_data, args)) + 8 * unsigned(argument)
                                      + low));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flags, 1, 0));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // The kernel demands this of an unprivileged thread before it accepts a filter. It cannot be
    // undone for the thread.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    m_listener = int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                               SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
    return m_listener >= 0;
}

void HeldSystemCalls::letEachGoOn(const std::function<bool()> &ended,
                                  const std::function<void(int)> &before)
{
    letEachGoOnFrom(ended, [&before](int number, int) { before(number); });
}

void HeldSystemCalls::letEachGoOnFrom(const std::function<bool()> &ended,
                                      const std::function<void(int, int)> &before)
{
    // The held thread ends on its own: its end is looked for between
    // calls, a poll's short wait at a time.
    while (!ended()) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0 || !(waiting.revents & POLLIN))
            continue;
        // The kernel refuses a request structure that is not zeroed, hence a new one in each
        // round.
        seccomp_notif request{};
        if (::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
            continue;
        before(request.data.nr, int(request.pid));
        seccomp_notif_resp answer{};
        answer.id = request.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
}
