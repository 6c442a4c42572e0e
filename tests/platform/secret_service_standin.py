#!/usr/bin/python3
# A session secret service for the key tests: plain sessions, one default collection kept in
# memory, no prompts. Prints "ready" once it owns the service's name on the session bus.
import sys

try:
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib
except ImportError as missing:
    print("missing: %s" % missing, flush=True)
    sys.exit(77)

BUS_NAME = "org.freedesktop.secrets"
ROOT = "/org/freedesktop/secrets"
SERVICE = "org.freedesktop.Secret.Service"
COLLECTION = "org.freedesktop.Secret.Collection"
ITEM = "org.freedesktop.Secret.Item"
PROPERTIES = "org.freedesktop.DBus.Properties"
NO_PROMPT = dbus.ObjectPath("/")


class NotSupported(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.NotSupported"


class Exported(dbus.service.Object):
    """An object whose properties are read through the standard interface."""

    def properties(self):
        return {}

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties()


class Item(Exported):
    def __init__(self, bus, path, collection, attributes, label, secret):
        super().__init__(bus, path)
        self.path = path
        self.collection = collection
        self.attributes = dict(attributes)
        self.label = label
        self.secret = secret

    def properties(self):
        return {"Locked": False, "Label": self.label,
                "Attributes": dbus.Dictionary(self.attributes, signature="ss"),
                "Created": dbus.UInt64(0), "Modified": dbus.UInt64(0)}

    @dbus.service.method(ITEM, in_signature="o", out_signature="(oayays)")
    def GetSecret(self, session):
        return self.secret_for(session)

    @dbus.service.method(ITEM, in_signature="", out_signature="o")
    def Delete(self):
        self.collection.items.remove(self)
        self.remove_from_connection()
        return NO_PROMPT

    def secret_for(self, session):
        return (dbus.ObjectPath(session), dbus.ByteArray(b""), dbus.ByteArray(self.secret), "text/plain")


class Collection(Exported):
    def __init__(self, bus, service):
        super().__init__(bus, ROOT + "/aliases/default")
        self.bus = bus
        self.service = service
        self.items = []
        self.made = 0

    def properties(self):
        return {"Items": dbus.Array([i.path for i in self.items], signature="o"),
                "Label": "Default", "Locked": False,
                "Created": dbus.UInt64(0), "Modified": dbus.UInt64(0)}

    @dbus.service.method(COLLECTION, in_signature="a{sv}(oayays)b", out_signature="oo")
    def CreateItem(self, properties, secret, replace):
        attributes = properties.get(ITEM + ".Attributes", {})
        label = properties.get(ITEM + ".Label", "")
        value = bytes(secret[2])
        if replace:
            for item in self.items:
                if item.attributes == dict(attributes):
                    item.secret = value
                    item.label = label
                    return (item.path, NO_PROMPT)
        self.made += 1
        item = Item(self.bus, dbus.ObjectPath("%s/collection/default/%d" % (ROOT, self.made)), self,
                    attributes, label, value)
        self.items.append(item)
        return (item.path, NO_PROMPT)


class Service(Exported):
    def __init__(self, bus):
        super().__init__(bus, ROOT)
        self.collection = Collection(bus, self)
        self.sessions = 0

    def properties(self):
        return {"Collections": dbus.Array([self.collection.__dbus_object_path__], signature="o")}

    @dbus.service.method(SERVICE, in_signature="sv", out_signature="vo")
    def OpenSession(self, algorithm, argument):
        if algorithm != "plain":
            raise NotSupported("only plain sessions")
        self.sessions += 1
        return (dbus.String("", variant_level=1), dbus.ObjectPath("%s/session/%d" % (ROOT, self.sessions)))

    @dbus.service.method(SERVICE, in_signature="a{ss}", out_signature="aoao")
    def SearchItems(self, attributes):
        wanted = dict(attributes).items()
        found = [i.path for i in self.collection.items if wanted <= i.attributes.items()]
        return (dbus.Array(found, signature="o"), dbus.Array([], signature="o"))

    @dbus.service.method(SERVICE, in_signature="ao", out_signature="aoo")
    def Unlock(self, objects):
        return (dbus.Array(objects, signature="o"), NO_PROMPT)

    @dbus.service.method(SERVICE, in_signature="aoo", out_signature="a{o(oayays)}")
    def GetSecrets(self, items, session):
        return {i.path: i.secret_for(session) for i in self.collection.items if i.path in items}

    @dbus.service.method(SERVICE, in_signature="s", out_signature="o")
    def ReadAlias(self, name):
        return self.collection.__dbus_object_path__ if name == "default" else NO_PROMPT


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    service = Service(bus)
    print("ready", flush=True)
    loop = GLib.MainLoop()
    # Ends with the test that started it.
    GLib.io_add_watch(sys.stdin, GLib.IO_HUP | GLib.IO_IN, lambda *_: loop.quit() or False)
    loop.run()
    del name, service


if __name__ == "__main__":
    main()
