#include "Lesedatei.h"

#include <fcntl.h>
#include <sys/stat.h>

TLesedatei::TLesedatei(const std::filesystem::path& Pfad, TDateisystem& system) : System(system)
{
    // Without O_NONBLOCK the open of a pipe would wait for a writer; on a regular file the flag
    // changes nothing. The type is taken from what was opened, not from the name, which may have
    // been replaced in between.
    const int handle = System.Oeffnen(QByteArray(Pfad.c_str()), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat stand {};
    if (handle >= 0 && System.Status(handle, stand) == 0 && S_ISREG(stand.st_mode)) {
        Handle = handle;
        Bytes = qint64(stand.st_size);
    } else if (handle >= 0) {
        System.Schliessen(handle);
    }
}

TLesedatei::~TLesedatei()
{
    if (Handle >= 0)
        System.Schliessen(Handle);
}

QByteArray TLesedatei::Lesen(qint64 n)
{
    if (Handle < 0 || Lesefehler || n <= 0)
        return {};
    const auto bytes = Bytes_Lesen(System, Handle, qsizetype(n), off_t(Gelesen));
    Lesefehler = !bytes;
    if (Lesefehler)
        return {};
    Gelesen += bytes->size();
    return *bytes;
}
