#pragma once
// The program's one exception type. It carries the German message that the error box shows;
// platform errors (an unreadable bitmap, a damaged or unwritable file) are raised as it.

#include <QString>
#include <stdexcept>

class TFehler : public std::runtime_error {
public:
    explicit TFehler(const QString& text) : std::runtime_error(text.toStdString()), Meldung(text) {}

    const QString& Text() const { return Meldung; }

private:
    QString Meldung;
};
