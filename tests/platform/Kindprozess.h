#pragma once
// Runs a call in a child process of the test: a call that might block for ever, one that needs a
// file size limit, or one that must run without the rights of root, so that the folder permissions
// the test sets count. The child hands back a text; a child that has not ended within a generous
// time, or that takes more memory than any of these calls needs, is killed, so that a broken build
// fails the test instead of hanging the suite or filling the memory.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

struct TKindrahmen {
    // The largest file the child may write, in bytes; a larger write fails with EFBIG instead of
    // ending the child with SIGXFSZ. None: no limit.
    rlim_t Groessengrenze = RLIM_INFINITY;
    // The child drops every capability, so that root too meets the permissions of files and folders.
    bool Ohne_Vorrechte = false;
};

// The child's resident memory in bytes, 0 when it is gone.
inline long long Kindspeicher(pid_t kind)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(kind));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

inline void Rahmen_Setzen(const TKindrahmen& rahmen)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit grenze{rahmen.Groessengrenze, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
        ::_exit(2);
    if (rahmen.Ohne_Vorrechte) {
        __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct keine[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capset, &kopf, keine) != 0)
            ::_exit(2);
    }
}

// The text the call gives, run in a child process within the frame; "<hängt>" when the child was
// killed for taking too long or too much memory, "<abgebrochen>" when it ended otherwise.
inline QString Im_Kind(const std::function<QString()>& aufruf, const TKindrahmen& rahmen = {})
{
    constexpr auto Frist = std::chrono::seconds(30);
    constexpr long long Hoechster_Speicher = 1LL << 30;
    int leitung[2];
    if (::pipe2(leitung, O_CLOEXEC) != 0)
        return QStringLiteral("<keine Leitung>");
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(leitung[0]);
        Rahmen_Setzen(rahmen);
        const QByteArray text = aufruf().toUtf8();
        const bool gegeben = ::write(leitung[1], text.constData(), std::size_t(text.size())) == text.size();
        ::_exit(gegeben ? 0 : 1);
    }
    ::close(leitung[1]);
    QByteArray text;
    bool zu_ende = false;
    const auto ende = std::chrono::steady_clock::now() + Frist;
    while (!zu_ende && std::chrono::steady_clock::now() < ende && Kindspeicher(kind) < Hoechster_Speicher) {
        // Wakes now and then to look at the bounds; the answer is the end of the child's text.
        pollfd warten{leitung[0], POLLIN, 0};
        char puffer[4096];
        const ssize_t n = ::poll(&warten, 1, 100) > 0 ? ::read(leitung[0], puffer, sizeof puffer) : -1;
        zu_ende = n == 0;
        text.append(puffer, std::max<ssize_t>(n, 0));
    }
    ::close(leitung[0]);
    if (!zu_ende)
        ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!zu_ende)
        return QStringLiteral("<hängt>");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(text) : QStringLiteral("<abgebrochen>");
}
