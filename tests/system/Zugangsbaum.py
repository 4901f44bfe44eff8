#!/usr/bin/python3
"""Reads the game's accessibility tree over AT-SPI, as a screen reader does, for ZugangsbaumTest.

Runs inside the D-Bus session that the test gives the game (dbus-run-session), starts the program
named by its argument there and prints what the main window shows a screen reader, one JSON line
per look: the names of its push buttons, the texts of its labels, and each table with its size and
cells (name, selected, place on the screen). The first look comes once the board is there; each
line "anders" on standard input asks for the next look that differs from the last one printed and
has settled (two reads in a row agree), or for {} when none comes within the bound. The end of
standard input ends the program and the reader.
    Zugangsbaum.py PROGRAM
"""

import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

# Generous bounds for a loaded machine; each wait ends as soon as its condition holds.
START_SEKUNDEN = 60
AENDERUNG_SEKUNDEN = 30


def warten_bis(bedingung, sekunden):
    """The condition's first true value, looked for every 50 ms within the bound, else None."""
    ende = time.monotonic() + sekunden
    while True:
        wert = bedingung()
        if wert or time.monotonic() > ende:
            return wert or None
        time.sleep(0.05)


def hauptfenster(pid):
    """The program's main window on the desktop, once it is there."""
    for anwendung in pyatspi.Registry.getDesktop(0):
        if anwendung is None or anwendung.get_process_id() != pid:
            continue
        for fenster in anwendung:
            if fenster is not None and fenster.name == "Tavelin":
                return fenster
    return None


class Tafelleser:
    """Reads a table's cells over a connection of its own to the accessibility bus, each question
    to every cell at once: one at a time, over three hundred cells take seconds on a loaded
    machine."""

    def __init__(self):
        sitzung = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        adresse = sitzung.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            adresse,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        # The places do not change while the window stays: read once.
        self.orte = {}

    def fragen(self, name, pfade, schnittstelle, methode, parameter=None):
        """The answers of the objects at the paths to one call, in their order."""
        antworten = [None] * len(pfade)
        offen = [len(pfade)]

        def angekommen(bus, ergebnis, i):
            antworten[i] = bus.call_finish(ergebnis).unpack()[0]
            offen[0] -= 1

        for i, pfad in enumerate(pfade):
            self.bus.call(name, pfad, schnittstelle, methode, parameter, None, Gio.DBusCallFlags.NONE, 10000, None,
                          angekommen, i)
        kontext = GLib.MainContext.default()
        while offen[0]:
            kontext.iteration(True)
        return antworten

    def lesen(self, tabelle):
        name = tabelle.app.bus_name
        kinder = self.fragen(name, [tabelle.path], "org.a11y.atspi.Accessible", "GetChildren")[0]
        pfade = [pfad for _, pfad in kinder]
        namen = self.fragen(name, pfade, "org.freedesktop.DBus.Properties", "Get",
                            GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")))
        zustaende = self.fragen(name, pfade, "org.a11y.atspi.Accessible", "GetState")
        neu = [pfad for pfad in pfade if pfad not in self.orte]
        for pfad, ort in zip(neu, self.fragen(name, neu, "org.a11y.atspi.Component", "GetExtents",
                                             GLib.Variant("(u)", (pyatspi.DESKTOP_COORDS,)))):
            self.orte[pfad] = list(ort)
        markiert = int(pyatspi.STATE_SELECTED)
        tafel = tabelle.queryTable()
        return {
            "name": tabelle.name,
            "zeilen": tafel.nRows,
            "spalten": tafel.nColumns,
            "zellen": [[n, bool(z[markiert // 32] >> (markiert % 32) & 1), self.orte[p]]
                       for n, z, p in zip(namen, zustaende, pfade)],
        }


def lesen(fenster, tafelleser):
    """What the window shows a screen reader now."""
    blick = {"knoepfe": [], "labels": [], "tabellen": []}
    offen = [fenster]
    while offen:
        knoten = offen.pop()
        rolle = knoten.getRole()
        if rolle == pyatspi.ROLE_PUSH_BUTTON:
            blick["knoepfe"].append(knoten.name)
        elif rolle == pyatspi.ROLE_LABEL:
            blick["labels"].append(knoten.name)
        elif rolle == pyatspi.ROLE_TABLE:
            blick["tabellen"].append(tafelleser.lesen(knoten))
            continue
        offen.extend(knoten[i] for i in range(knoten.childCount))
    return blick


def zeigen(blick):
    print(json.dumps(blick, ensure_ascii=False), flush=True)


def ruhiger_blick(fenster, tafelleser, passt):
    """A look that fits and agrees with the read after it, or {} when none comes in time."""
    letzter = [None]

    def passend_und_ruhig():
        jetzt = lesen(fenster, tafelleser)
        ruhig = jetzt == letzter[0] and passt(jetzt)
        letzter[0] = jetzt
        return jetzt if ruhig else None

    return warten_bis(passend_und_ruhig, AENDERUNG_SEKUNDEN) or {}


def main():
    programm = subprocess.Popen([sys.argv[1]])
    try:
        fenster = warten_bis(lambda: hauptfenster(programm.pid), START_SEKUNDEN)
        if fenster is None:
            zeigen({})
            return
        # The board comes with the window, its cells with the first board dealt.
        tafelleser = Tafelleser()
        blick = ruhiger_blick(fenster, tafelleser, lambda b: b["tabellen"])
        zeigen(blick)
        for befehl in sys.stdin:
            if befehl.strip() == "anders":
                alt = blick
                blick = ruhiger_blick(fenster, tafelleser, lambda b: b != alt)
                zeigen(blick)
    finally:
        programm.terminate()
        programm.wait()


if __name__ == "__main__":
    main()
