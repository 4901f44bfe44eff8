#pragma once
// Announcements to a screen reader: the controls' accessibility events go out through here. Qt
// passes an event on only while a screen reader listens; a test hands in a receiver of its own to
// hear the announcements without one.

#include <functional>

class QAccessibleEvent;

using TAnsageempfaenger = std::function<void(QAccessibleEvent&)>;

// Replaces the receiver of the announcements; an empty function restores Qt's.
void Ansageempfaenger_Setzen(TAnsageempfaenger empfaenger);

// Passes the event to the receiver.
void Ansagen(QAccessibleEvent& ereignis);

// Whether an announcement would reach anyone: a screen reader that Qt serves, or a test's receiver.
// Whoever has many announcements to work out asks first.
bool Ansage_Gehoert();
