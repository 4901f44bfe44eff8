#pragma once
// A window's child found by its object name, as the tests reach the controls a window keeps to
// itself. A child that is missing or of another type fails the test instead of crashing it.

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

template <typename T>
T* Kind(const QObject& Eltern, const char* Name)
{
    T* kind = Eltern.findChild<T*>(QString::fromLatin1(Name));
    if (kind == nullptr)
        throw std::runtime_error(std::string("no child ") + Name + " of the wanted type");
    return kind;
}
