#pragma once
// SIGTERM, SIGINT and SIGHUP (a shutdown or logout, Ctrl+C or a closed terminal) end the program
// the way its own close does, with the settings written, instead of killing it on the spot. A
// signal handler may do next to nothing: it writes a byte to a pipe, and the event loop, woken by
// it, sends Ende_Verlangt. One object per program; the signals' old handlers come back with its end.

#include <QObject>

class QSocketNotifier;

class TEndesignale : public QObject {
    Q_OBJECT
public:
    explicit TEndesignale(QObject* Eltern = nullptr);
    ~TEndesignale() override;
    TEndesignale(const TEndesignale&) = delete;
    TEndesignale& operator=(const TEndesignale&) = delete;

    // Whether a signal came: also when it came before the event loop ran to send Ende_Verlangt.
    bool Verlangt() const;

signals:
    void Ende_Verlangt();

private:
    void Lesen();

    QSocketNotifier* Melder = nullptr;
};
