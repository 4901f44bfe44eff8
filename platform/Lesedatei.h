#pragma once
// A regular file opened for reading without ever waiting. A plain open of a pipe waits until
// someone writes to it, and a device such as /dev/zero gives bytes without end: only a regular
// file is opened, so neither can hold up the program. No lock is taken; the file is read as it is.

#include "Dateisystem.h"

#include <QByteArray>

#include <filesystem>

class TLesedatei {
public:
    // Opens the path (its bytes as the file system has them). Whether that gave a regular file
    // says Offen(): not when nothing is there, or a folder, a pipe, a device or a socket (or a link
    // to one), or the file cannot be read.
    explicit TLesedatei(const std::filesystem::path& Pfad, TDateisystem& System = Dateisystem());
    ~TLesedatei();
    TLesedatei(const TLesedatei&) = delete;
    TLesedatei& operator=(const TLesedatei&) = delete;

    bool Offen() const { return Handle >= 0; }
    // The size the file had when it was opened; 0 when it is not open.
    qint64 Groesse() const { return Bytes; }
    // Up to n of the bytes after those read before: fewer at the end of the file, and none after a
    // failed read, which Fehler() then reports.
    QByteArray Lesen(qint64 n);
    bool Fehler() const { return Lesefehler; }

private:
    TDateisystem& System;
    int Handle = -1;
    qint64 Bytes = 0;
    qint64 Gelesen = 0;
    bool Lesefehler = false;
};
