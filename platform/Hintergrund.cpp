#include "Hintergrund.h"

#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>

void Im_Hintergrund(const std::function<void()>& arbeit)
{
    std::exception_ptr fehler;
    const std::unique_ptr<QThread> faden(QThread::create([&] {
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
    }));
    QEventLoop schleife;
    // Queued to this thread, so a thread that ends before the loop runs still ends the loop.
    QObject::connect(faden.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    faden->start();
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits meanwhile; the work is finished all the same.
    faden->wait();
    if (fehler)
        std::rethrow_exception(fehler);
}
