#include "Lesedatei.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TLesedatei::TLesedatei(const std::filesystem::path& Pfad)
{
    // Without O_NONBLOCK the open of a pipe would wait for a writer; on a regular file the flag
    // changes nothing. The type is taken from what was opened, not from the name, which may have
    // been replaced in between.
    const int handle = ::open(Pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat stand {};
    if (handle >= 0 && ::fstat(handle, &stand) == 0 && S_ISREG(stand.st_mode)) {
        Handle = handle;
        Bytes = qint64(stand.st_size);
    } else if (handle >= 0) {
        ::close(handle);
    }
}

TLesedatei::~TLesedatei()
{
    if (Handle >= 0)
        ::close(Handle);
}

QByteArray TLesedatei::Lesen(qint64 n)
{
    if (Handle < 0 || Lesefehler || n <= 0)
        return {};
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t teil = ::read(Handle, bytes.data() + gelesen, std::size_t(bytes.size() - gelesen));
        if (teil < 0 && errno == EINTR)
            continue;
        if (teil < 0)
            Lesefehler = true;
        if (teil <= 0)
            break;
        gelesen += teil;
    }
    bytes.truncate(Lesefehler ? 0 : gelesen);
    return bytes;
}
