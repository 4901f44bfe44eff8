/*
 * The receiver lives in a function-local static, one for the process; while set, it takes every
 * announcement instead of Qt and counts as a listener.
 */
#include "Ansage.h"

#include <QAccessible>

#include <utility>

namespace {

TAnsageempfaenger& Empfaenger()
{
    static TAnsageempfaenger empfaenger;
    return empfaenger;
}

} // namespace

void Ansageempfaenger_Setzen(TAnsageempfaenger empfaenger) { Empfaenger() = std::move(empfaenger); }

void Ansagen(QAccessibleEvent& ereignis)
{
    if (Empfaenger())
        Empfaenger()(ereignis);
    else
        QAccessible::updateAccessibility(&ereignis);
}

bool Ansage_Gehoert() { return Empfaenger() || QAccessible::isActive(); }
