#!/usr/bin/python3
"""Writes the import folder qmllint reads for the client's own QML modules.

  qmllint_imports.py --registrar EXE --out DIR --stamp FILE --registrations CPP...
                     --metatypes JSON... --foreign JSON... --qml-module QMLDIR --qml-files NAME=DIR

The native types reach QML through qmlRegisterTypesAndRevisions calls made at run time, so no
qmldir or .qmltypes file describes them and qmllint takes every controller for an unknown name.
For each module those calls name, this writes <out>/<module>/qmldir and a native.qmltypes that
qmltyperegistrar makes from moc's description of the classes (the metatypes files), so the
description follows the headers.

QML also reaches classes that no call registers: a controller's base class, the object a
property holds. The program reads those through their meta-objects, as if each were registered
without a name; they are described so, once, in the module that has the QML files (morvane),
and the other native modules depend on it for them. That module gets its own generated qmldir
with the native description added and without its "prefer" line (the resource paths it names
are not on disk); its files are reached through a link to the source folder, so that lint reads
the files as they are being edited, not the copies of the last build.

Fails on a registration call it cannot read, and on a registered class that no metatypes file
describes: either would leave the description short without a word.
"""
import argparse
import copy
import json
import os
import re
import shutil
import subprocess
import sys

REGISTRATION = re.compile(r'qmlRegisterTypesAndRevisions\s*<\s*([\w:]+)\s*>\s*\(\s*"([\w.]+)"\s*,\s*(\d+)\s*\)')
MODULE_ONLY = re.compile(r"qmlRegisterModule\s*\(")
ANY_QML_REGISTRATION = re.compile(r"\bqmlRegister\w*\s*[<(]")
ELEMENT = "QML.Element"
# What only a named registration means; a class described without a name keeps none of it.
NAMED_ONLY = {"QML.Singleton", "QML.Creatable", "QML.UncreatableReason", "QML.AddedInVersion"}


# The Qt classes the native ones derive from (item models, image responses, items) are
# described in Qt Quick's module and those it imports.
QT_DEPENDENCY = "depends QtQuick 2.0\n"
# Qt Charts' classes, which the chart controllers take and hold (an axis, a series), are described
# in Qt Charts' module: a module whose classes name one depends on it too.
CHARTS_CLASS = re.compile(r'"Q(?:Abstract(?:Axis|Series)|XYSeries|DateTimeAxis|ValueAxis)\b')
CHARTS_DEPENDENCY = "depends QtCharts 2.0\n"


def fail(message):
    print(f"qmllint_imports: {message}", file=sys.stderr)
    sys.exit(1)


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def read_registrations(paths):
    """module -> (major version, [class names]) from the calls in the given sources."""
    modules = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        for call in ANY_QML_REGISTRATION.finditer(text):
            rest = text[call.start():]
            found = REGISTRATION.match(rest)
            if found:
                name, module, major = found.group(1), found.group(2), int(found.group(3))
                known_major, names = modules.setdefault(module, (major, []))
                if known_major != major:
                    fail(f"{path}: {module} is registered as both {known_major} and {major}")
                names.append(name.split("::")[-1])
            elif not MODULE_ONLY.match(rest):
                line = text.count("\n", 0, call.start()) + 1
                fail(f"{path}:{line}: a registration this script cannot describe to qmllint: "
                     f"{rest.splitlines()[0].strip()}")
    return modules


def read_entries(paths):
    """Every class of the metatypes files, each as an entry of its own: (file entry, class)."""
    entries = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            content = f.read()
        for entry in json.loads(content) if content.strip() else []:
            header = {k: v for k, v in entry.items() if k != "classes"}
            for cls in entry.get("classes", []):
                entries.append((header, cls))
    return entries


# Types as QML receives them where moc keeps the C++ name and qmllint (Qt 6.4) knows no such
# type: integers other than int reach QML as numbers, JSON values as plain script values.
NUMBERS = ["uint", "uint32_t", "quint32", "long", "ulong", "qlonglong", "qulonglong", "int64_t",
           "uint64_t", "qint64", "quint64", "size_t", "qsizetype", "short", "ushort", "uint16_t",
           "int16_t", "quint16", "qint16", "uint8_t", "int8_t", "quint8", "qint8"]
QML_TYPES = {**{name: "double" for name in NUMBERS}, "int32_t": "int", "qint32": "int",
             "QJsonArray": "QJSValue", "QJsonObject": "QJSValue", "QJsonValue": "QJSValue"}


# A list of object pointers reaches QML as a list of those objects; qmllint (Qt 6.4) knows a list
# property only in the form of a QQmlListProperty.
OBJECT_LIST = re.compile(r"^QList<\s*(\w+)\s*\*\s*>$")


def as_qml_sees(cls):
    """The class with its members' types named as QML knows them."""
    cls = copy.deepcopy(cls)
    for prop in cls.get("properties", []):
        prop["type"] = QML_TYPES.get(prop["type"], prop["type"])
        listed = OBJECT_LIST.match(prop["type"])
        if listed:
            prop["type"] = f"QQmlListProperty<{listed.group(1)}>"
    for kind in ("signals", "slots", "methods", "constructors"):
        for method in cls.get(kind, []):
            if "returnType" in method:
                method["returnType"] = QML_TYPES.get(method["returnType"], method["returnType"])
            for argument in method.get("arguments", []):
                argument["type"] = QML_TYPES.get(argument["type"], argument["type"])
    return cls


def as_unnamed(cls):
    """The class as the program sees one it reaches only through its meta-object."""
    infos = [i for i in cls.get("classInfos", []) if i["name"] != ELEMENT and i["name"] not in NAMED_ONLY]
    cls["classInfos"] = infos + [{"name": ELEMENT, "value": "anonymous"}]
    return cls


def is_unnamed(cls):
    return any(i["name"] == ELEMENT and i["value"] == "anonymous" for i in cls.get("classInfos", []))


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def module_folder(out, module):
    return os.path.join(out, *module.split("."))


def run_registrar(args, module, major, own, foreign, work):
    own_file = os.path.join(work, f"{module}.metatypes.json")
    write_if_changed(own_file, json.dumps([dict(h, classes=[c]) for h, c in own], indent=1))
    folder = module_folder(args.out, module)
    os.makedirs(folder, exist_ok=True)
    command = [args.registrar, f"--generate-qmltypes={os.path.join(folder, 'native.qmltypes')}",
               f"--import-name={module}", f"--major-version={major}", "--minor-version=0",
               f"--foreign-types={','.join(foreign)}",
               "-o", os.path.join(work, f"{module}_registrations.cpp"), own_file]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"qmltyperegistrar failed for {module}:\n{result.stdout}{result.stderr}")


def module_qmldir(path, native):
    """The QML module's qmldir lines for lint: its own type description by absolute path,
    the native one beside it, and no preference for resource paths."""
    folder = os.path.dirname(os.path.abspath(path))
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            words = line.split()
            if words[:1] == ["prefer"]:
                continue
            if words[:1] == ["typeinfo"] and len(words) == 2:
                line = f"typeinfo {os.path.join(folder, words[1])}"
            lines.append(line)
            if words[:1] == ["module"] and native:
                lines += ["typeinfo native.qmltypes", QT_DEPENDENCY.strip()]
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--registrar", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("--registrations", nargs="+", required=True)
    parser.add_argument("--metatypes", nargs="+", required=True, help="the native libraries' files")
    parser.add_argument("--foreign", nargs="*", default=[], help="Qt's files")
    parser.add_argument("--qml-module", required=True, help="the generated qmldir of the QML module")
    parser.add_argument("--qml-files", required=True, help="NAME=DIR: the folder its entries name")
    args = parser.parse_args()

    with open(args.qml_module, encoding="utf-8") as f:
        home = f.readline().split()[1]
    modules = read_registrations(args.registrations)
    registered = {name for _, names in modules.values() for name in names}
    entries = read_entries(args.metatypes)
    by_name = {}
    described = []
    for header, cls in entries:
        cls = as_qml_sees(cls)
        if cls["className"] not in registered:
            cls = as_unnamed(cls)
        by_name[cls["className"]] = (header, cls)
        described.append((header, cls))
    work = os.path.join(args.out, ".work")
    os.makedirs(work, exist_ok=True)
    # Every native class as the program sees it, to resolve the classes each module names.
    native = os.path.join(work, "native.metatypes.json")
    write_if_changed(native, json.dumps([dict(h, classes=[c]) for h, c in described], indent=1))
    foreign = [native] + [os.path.abspath(p) for p in args.foreign]

    unnamed = [(h, c) for h, c in described if is_unnamed(c)]
    home_is_native = home in modules or bool(unnamed)
    for module, (major, names) in sorted(modules.items()):
        missing = [name for name in names if name not in by_name]
        if missing:
            fail(f"{', '.join(missing)} registered in {module}, but no metatypes file describes it: "
                 "its library calls morvane_qml_types()")
        own = [by_name[name] for name in names] + (unnamed if module == home else [])
        run_registrar(args, module, major, own, foreign, work)
        if module != home:
            depends = f"depends {home} 1.0\n" if home_is_native else ""
            if any(CHARTS_CLASS.search(json.dumps(cls)) for _, cls in own):
                depends += CHARTS_DEPENDENCY
            write_if_changed(os.path.join(module_folder(args.out, module), "qmldir"),
                             f"module {module}\ntypeinfo native.qmltypes\n{QT_DEPENDENCY}{depends}")
    if home not in modules and unnamed:
        run_registrar(args, home, 1, unnamed, foreign, work)

    folder = module_folder(args.out, home)
    os.makedirs(folder, exist_ok=True)
    lines = module_qmldir(args.qml_module, os.path.exists(os.path.join(folder, "native.qmltypes")))
    write_if_changed(os.path.join(folder, "qmldir"), "\n".join(lines) + "\n")
    link_name, _, target = args.qml_files.partition("=")
    link = os.path.join(folder, link_name)
    if os.path.islink(link) and os.readlink(link) != os.path.abspath(target):
        os.unlink(link)
    if not os.path.lexists(link):
        os.symlink(os.path.abspath(target), link)

    # A module whose registration is gone would still resolve for lint, and not for the program.
    kept = {module.split(".")[0] for module in [*modules, home]}
    for name in os.listdir(args.out):
        path = os.path.join(args.out, name)
        if os.path.isdir(path) and not name.startswith(".") and name not in kept:
            shutil.rmtree(path)
    with open(args.stamp, "w", encoding="utf-8") as f:
        f.write("")


if __name__ == "__main__":
    main()
