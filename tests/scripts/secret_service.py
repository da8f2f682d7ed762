#!/usr/bin/python3
"""A stand-in for a desktop keyring's Secret Service, on the session bus it is given.

It has what the keyring's readiness and its prompts use: the "default" alias, a collection that
is locked or not, CreateCollection and Unlock, each answered with a prompt, and the prompt's
Prompt and Dismiss. --state says how it starts: "none" (no default keyring yet), "locked" or
"ready". --prompt says what the player does in the keyring's window: "accept" answers it at
once, "stay" leaves it on screen until Dismiss. Every call is written to --log, one a line.
Prints READY once it owns its name; ends when its standard input closes.
"""

import argparse
import sys
import threading

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.secrets"
ROOT = "/org/freedesktop/secrets"
SERVICE = "org.freedesktop.Secret.Service"
COLLECTION = "org.freedesktop.Secret.Collection"
PROMPT = "org.freedesktop.Secret.Prompt"
PROPERTIES = "org.freedesktop.DBus.Properties"
DEFAULT = ROOT + "/collection/default"


class Keyring:
    def __init__(self, bus, state, answer, log):
        self.bus, self.state, self.answer, self.log = bus, state, answer, log
        self.collection = None
        if state != "none":
            self.collection = Collection(bus, state == "locked")

    def note(self, text):
        with open(self.log, "a") as log:
            log.write(text + "\n")


class Collection(dbus.service.Object):
    def __init__(self, bus, locked):
        super().__init__(bus, DEFAULT)
        self.locked = locked

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == COLLECTION and name == "Locked":
            return dbus.Boolean(self.locked)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus."
                                            "Error.UnknownProperty")


class Prompt(dbus.service.Object):
    count = 0

    def __init__(self, keyring, done):
        Prompt.count += 1
        self.path = "%s/prompt/p%d" % (ROOT, Prompt.count)
        super().__init__(keyring.bus, self.path)
        self.keyring, self.done = keyring, done

    @dbus.service.method(PROMPT, in_signature="s")
    def Prompt(self, window_id):
        self.keyring.note("Prompt")
        if self.keyring.answer == "accept":
            GLib.idle_add(self.finish, False)

    @dbus.service.method(PROMPT)
    def Dismiss(self):
        self.keyring.note("Dismiss")
        GLib.idle_add(self.finish, True)

    def finish(self, dismissed):
        if not dismissed:
            self.done()
        self.Completed(dbus.Boolean(dismissed), dbus.String("", variant_level=1))
        return False

    @dbus.service.signal(PROMPT, signature="bv")
    def Completed(self, dismissed, result):
        pass


class Service(dbus.service.Object):
    def __init__(self, keyring):
        super().__init__(keyring.bus, ROOT)
        self.keyring = keyring

    @dbus.service.method(SERVICE, in_signature="s", out_signature="o")
    def ReadAlias(self, name):
        self.keyring.note("ReadAlias " + name)
        return dbus.ObjectPath(DEFAULT if self.keyring.collection else "/")

    @dbus.service.method(SERVICE, in_signature="a{sv}s", out_signature="oo")
    def CreateCollection(self, properties, alias):
        self.keyring.note("CreateCollection %s %s" % (alias, properties.get(COLLECTION + ".Label")))

        def created():
            self.keyring.collection = Collection(self.keyring.bus, False)
        return dbus.ObjectPath("/"), dbus.ObjectPath(Prompt(self.keyring, created).path)

    @dbus.service.method(SERVICE, in_signature="ao", out_signature="aoo")
    def Unlock(self, objects):
        self.keyring.note("Unlock " + " ".join(objects))

        def unlocked():
            self.keyring.collection.locked = False
        return dbus.Array([], signature="o"), dbus.ObjectPath(Prompt(self.keyring, unlocked).path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", required=True)
    parser.add_argument("--state", choices=["none", "locked", "ready"], required=True)
    parser.add_argument("--prompt", choices=["accept", "stay"], default="accept")
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(args.address)
    keyring = Keyring(bus, args.state, args.prompt, args.log)
    service = Service(keyring)  # noqa: F841 (kept alive by the loop)
    name = dbus.service.BusName(NAME, bus)  # noqa: F841
    loop = GLib.MainLoop()

    def wait_for_eof():
        sys.stdin.buffer.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=wait_for_eof, daemon=True).start()
    print("READY", flush=True)
    loop.run()


if __name__ == "__main__":
    main()
