#!/usr/bin/python3
# Another program that things are dragged from, for the drop tests: a small
# GTK window at a given place which, dragged from, offers either files (as
# a file manager does, text/uri-list) or a text (as a text editor does).
#
#   sleepBron.py bestand PATH X Y | tekst TEXT X Y
#
# It tells the test on standard output, one line each, what happened, so
# the test can wait for each step instead of guessing its time:
#   "klaar X Y"   shown; X Y is the middle of the window on the screen
#   "begonnen"    a drag began
#   "aanvaard"    the window under the pointer said it takes the drop
#   "geleverd"    the target asked for the data and got it
#   "einde A"     the drag is over; A is "copy" or "move" for a drop the
#                 target took, "none" for one it refused
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

soort, waarde, x, y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])


def zeg(regel):
    print(regel, flush=True)


venster = Gtk.Window(title="Morvik sleepbron")
venster.set_default_size(80, 60)
venster.move(x, y)
vlak = Gtk.EventBox()
vlak.add(Gtk.Label(label="sleep"))
venster.add(vlak)

if soort == "bestand":
    doelen = [Gtk.TargetEntry.new("text/uri-list", 0, 0)]
else:
    doelen = [Gtk.TargetEntry.new(t, 0, 0) for t in ("UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING")]
# A file manager offers both: the target chooses.
vlak.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, doelen, Gdk.DragAction.COPY | Gdk.DragAction.MOVE)

toestand = {"kontekst": None, "aanvaard": False}


def begin(_widget, kontekst):
    toestand["kontekst"] = kontekst
    zeg("begonnen")


def geef(_widget, _kontekst, selektie, _info, _tijd):
    if soort == "bestand":
        selektie.set_uris([GLib.filename_to_uri(waarde, None)])
    else:
        selektie.set_text(waarde, -1)
    zeg("geleverd")


def einde(_widget, kontekst):
    actie = kontekst.get_selected_action()
    if not Gdk.drag_drop_succeeded(kontekst):
        zeg("einde none")
    elif actie & Gdk.DragAction.MOVE:
        zeg("einde move")
    else:
        zeg("einde copy" if actie & Gdk.DragAction.COPY else "einde none")


def kijk():
    # The source learns the target's answer to the pointer's last position
    # from the drag's selected action.
    k = toestand["kontekst"]
    if k is not None and not toestand["aanvaard"] and k.get_dest_window() is not None and k.get_selected_action() != 0:
        toestand["aanvaard"] = True
        zeg("aanvaard")
    return True


def getoond(_widget, _event):
    ox, oy = venster.get_window().get_origin()[1:]
    zeg("klaar %d %d" % (ox + venster.get_allocated_width() // 2, oy + venster.get_allocated_height() // 2))
    return False


vlak.connect("drag-begin", begin)
vlak.connect("drag-data-get", geef)
vlak.connect("drag-end", einde)
venster.connect("map-event", getoond)
venster.connect("destroy", Gtk.main_quit)
GLib.timeout_add(20, kijk)
venster.show_all()
Gtk.main()
