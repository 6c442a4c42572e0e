#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "controllers/app_controller.h"
#include "controllers/app_icons_controller.h"
#include "controllers/diagnostics_controller.h"
#include "controllers/dns_optimizer.h"
#include "controllers/fps_boost_controller.h"
#include "controllers/game_page_controller.h"
#include "controllers/game_request_controller.h"
#include "controllers/games_ping_controller.h"
#include "controllers/general_settings_controller.h"
#include "controllers/multi_internet_controller.h"
#include "controllers/network_map_controller.h"
#include "controllers/onboarding_controller.h"
#include "controllers/profile_controller.h"
#include "controllers/ram_optimizer.h"
#include "controllers/recent_apps_controller.h"
#include "controllers/scanner_controller.h"
#include "controllers/sys_mon_controller.h"
#include "controllers/traffic_shaper_controller.h"
#include "morvane_test_paths.h"
#include "relay/login_controller.h"
#include "ui_support/blur_interface.h"

// The QML tests run the interface over fakes of the native singletons and a stand-in for the
// window. Nothing else ties those to the native classes and to Main.qml: a renamed property
// would leave the QML tests green while the program breaks. This test reads what the
// interface's files use of each and checks the native class and the stand-in both have it.

namespace {

const QString sourceDir = QStringLiteral(MORVANE_SOURCE_DIR);

// A native singleton of the interface and the fake the QML tests load in its place.
struct StandIn {
    const char* name;         // as the interface's files write it
    const char* fakeModule;   // the module whose import gives the fake
    const char* fakeFile;     // under tests/qml/
    const QMetaObject* real;  // null when this build has no native class
    const char* note;         // for a class the QML type registration does not name
};

const StandIn standIns[] = {
    {"AppController", "morvane", "fakes/AppController.qml", &AppController::staticMetaObject, nullptr},
    {"AppIconsController", "morvane", "fakes/AppIconsController.qml", &AppIconsController::staticMetaObject,
     nullptr},
    {"DiagnosticsController", "morvane", "fakes/DiagnosticsController.qml",
     &DiagnosticsController::staticMetaObject, nullptr},
    {"DnsOptimizer", "morvane", "fakes/DnsOptimizer.qml", &DnsOptimizer::staticMetaObject, nullptr},
    {"FpsBoostController", "morvane", "fakes/FpsBoostController.qml", &FpsBoostController::staticMetaObject,
     nullptr},
    {"GamePageController", "morvane", "fakes/GamePageController.qml", &GamePageController::staticMetaObject,
     nullptr},
    {"GameRequestController", "morvane", "fakes/GameRequestController.qml",
     &GameRequestController::staticMetaObject, nullptr},
    {"GamesPingController", "morvane", "fakes/GamesPingController.qml",
     &GamesPingController::staticMetaObject, nullptr},
    {"GeneralSettingsController", "morvane", "fakes/GeneralSettingsController.qml",
     &GeneralSettingsController::staticMetaObject, nullptr},
    {"LoginController", "morvane", "fakes/LoginController.qml", &LoginController::staticMetaObject, nullptr},
    {"MultiInternetController", "morvane", "fakes/MultiInternetController.qml",
     &MultiInternetController::staticMetaObject, nullptr},
    {"NetworkMapController", "morvane", "fakes/NetworkMapController.qml",
     &NetworkMapController::staticMetaObject,
     "a context property of the window's engine (app/controllers_wiring.cpp), not a registered type"},
    {"OnBoardingController", "morvane", "fakes/OnBoardingController.qml",
     &OnBoardingController::staticMetaObject, nullptr},
    {"ProfileController", "morvane", "fakes/ProfileController.qml", &ProfileController::staticMetaObject,
     nullptr},
    {"ScannerController", "morvane", "fakes/ScannerController.qml", &ScannerController::staticMetaObject,
     nullptr},
    {"RamOptimizer", "morvane", "fakes/RamOptimizer.qml", &RamOptimizer::staticMetaObject, nullptr},
    {"RecentAppsController", "morvane", "fakes/RecentAppsController.qml",
     &RecentAppsController::staticMetaObject, nullptr},
    {"SysMonController", "morvane", "fakes/SysMonController.qml", &SysMonController::staticMetaObject,
     nullptr},
    {"TrafficShaperController", "morvane", "fakes/TrafficShaperController.qml",
     &TrafficShaperController::staticMetaObject, nullptr},
    {"BlurInterface", "BlurInterface", "fake_blur/BlurInterface.qml", &BlurInterface::staticMetaObject,
     nullptr},
};

// Members the interface reads that the native class lacks: faults of the interface, reported and
// kept visible as expected failures until the interface is mended (the row then passes
// unexpectedly, which fails it, and its entry goes).
struct KnownFault {
    const char* owner;
    const char* member;
    const char* why;
};
const KnownFault knownInterfaceFaults[] = {};

const KnownFault* knownFault(const QString& owner, const QString& member) {
    for (const auto& fault : knownInterfaceFaults) {
        if (owner == QLatin1String(fault.owner) && member == QLatin1String(fault.member)) {
            return &fault;
        }
    }
    return nullptr;
}

// ---- Reading the interface's files ----

bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Whether a slash at pos of the code so far starts a regular expression rather than a division:
// it does after an operator, an opening bracket, a separator or a keyword such as return.
bool regexCanStart(const QString& code, qsizetype pos) {
    qsizetype p = pos - 1;
    while (p >= 0 && code[p].isSpace()) {
        --p;
    }
    if (p < 0) {
        return true;
    }
    if (isIdentifierChar(code[p])) {
        qsizetype start = p;
        while (start > 0 && isIdentifierChar(code[start - 1])) {
            --start;
        }
        static const QStringList keywords{
            QStringLiteral("return"), QStringLiteral("typeof"), QStringLiteral("case"),
            QStringLiteral("in"),     QStringLiteral("of"),     QStringLiteral("delete"),
            QStringLiteral("void"),   QStringLiteral("throw"),  QStringLiteral("new")};
        return keywords.contains(code.mid(start, p - start + 1));
    }
    return QStringLiteral("(,=:[!&|?{};+-*%<>~^").contains(code[p]);
}

// The text with comments and the insides of string and regular-expression literals blanked,
// line breaks kept: what the searches below see is code only, at the same offsets.
QString codeOnly(const QString& text) {
    enum class State { Code, LineComment, BlockComment, String, Regex, RegexClass };
    State state = State::Code;
    QChar quote;
    QString out = text;
    const auto blank = [&out](qsizetype i) {
        if (i < out.size() && out[i] != u'\n') {
            out[i] = u' ';
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        switch (state) {
            case State::Code:
                if (c == u'/' && next == u'/') {
                    state = State::LineComment;
                    blank(i);
                } else if (c == u'/' && next == u'*') {
                    state = State::BlockComment;
                    blank(i);
                } else if (c == u'"' || c == u'\'' || c == u'`') {
                    state = State::String;
                    quote = c;
                } else if (c == u'/' && regexCanStart(out, i)) {
                    state = State::Regex;
                }
                break;
            case State::LineComment:
                if (c == u'\n') {
                    state = State::Code;
                }
                blank(i);
                break;
            case State::BlockComment:
                blank(i);
                if (c == u'*' && next == u'/') {
                    blank(++i);
                    state = State::Code;
                }
                break;
            case State::String:
            case State::Regex:
            case State::RegexClass:
                if (c == u'\\') {
                    blank(i);
                    blank(++i);
                } else if (state == State::String && c == quote) {
                    state = State::Code;
                } else if (state == State::Regex && c == u'[') {
                    state = State::RegexClass;
                    blank(i);
                } else if (state == State::RegexClass && c == u']') {
                    state = State::Regex;
                    blank(i);
                } else if (state == State::Regex && (c == u'/' || c == u'\n')) {
                    state = State::Code;
                    // The flags after a regular expression read as a word, so a slash after them divides.
                } else {
                    blank(i);
                }
                break;
        }
    }
    return out;
}

// The inside of the block that opens at open, with the blocks nested in it blanked: what is
// declared on the block's own object, at the offsets of code. Empty when the block never ends.
QString ownLevel(const QString& code, qsizetype open) {
    QString own(code.size(), u' ');
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth == 0) {
            return own;
        } else if (depth == 1 || c == u'\n') {
            own[i] = c;
        }
    }
    return {};
}

int lineAt(const QString& code, qsizetype pos) {
    return static_cast<int>(code.left(pos).count(u'\n')) + 1;
}

// Where each member of each object is used: object name -> member -> "file:line" places.
using Uses = std::map<QString, std::map<QString, QStringList>>;

void addUse(Uses& uses, const QString& object, const QString& member, const QString& place) {
    QStringList& places = uses[object][member];
    if (!places.contains(place)) {
        places << place;
    }
}

// Records in uses what code (one file's, named file) reads of the objects named objects:
// "<object>.<member>", and the handlers of a Connections block whose target is the object
// ("function onFoo" or "onFoo:" stands for the signal foo).
void scanUses(const QString& code, const QString& file, const QStringList& objects, Uses& uses) {
    const QString alternatives = objects.join(u'|');
    const QRegularExpression read(
        QStringLiteral(R"((?<![\w.$])(%1)\s*\.\s*([A-Za-z_$][\w$]*))").arg(alternatives));
    for (auto it = read.globalMatch(code); it.hasNext();) {
        const auto match = it.next();
        addUse(uses, match.captured(1), match.captured(2),
               QStringLiteral("%1:%2").arg(file).arg(lineAt(code, match.capturedStart())));
    }
    static const QRegularExpression connections(QStringLiteral(R"((?<![\w.$])Connections\s*\{)"));
    static const QRegularExpression target(
        QStringLiteral(R"((?<![\w.$])target\s*:\s*([A-Za-z_$][\w$]*)\s*(?=[;\n]|$))"));
    static const QRegularExpression handler(
        QStringLiteral(R"((?<![\w.$])(?:function\s+on([A-Z]\w*)\s*\(|on([A-Z]\w*)\s*:))"));
    for (auto it = connections.globalMatch(code); it.hasNext();) {
        const auto block = it.next();
        const QString own = ownLevel(code, block.capturedEnd() - 1);
        const QString object = target.match(own).captured(1);
        if (!objects.contains(object)) {
            continue;
        }
        for (auto h = handler.globalMatch(own); h.hasNext();) {
            const auto match = h.next();
            QString signal = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
            signal[0] = signal[0].toLower();
            addUse(uses, object, signal,
                   QStringLiteral("%1:%2").arg(file).arg(lineAt(code, match.capturedStart())));
        }
    }
}

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ---- The members an object has ----

enum class Kind { None, Property, Callable, Enum };

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Property:
            return "a property";
        case Kind::Callable:
            return "a method or signal";
        case Kind::Enum:
            return "an enumeration";
        case Kind::None:
            break;
    }
    return "nothing";
}

// What name is on meta as QML sees it: a property, a method or signal QML may call or handle
// (private slots stay hidden), an enumeration or one of its keys.
Kind memberKind(const QMetaObject* meta, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    if (meta->indexOfProperty(utf8.constData()) >= 0) {
        return Kind::Property;
    }
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == utf8 && method.access() != QMetaMethod::Private) {
            return Kind::Callable;
        }
    }
    for (int i = 0; i < meta->enumeratorCount(); ++i) {
        const QMetaEnum enumerator = meta->enumerator(i);
        if (utf8 == enumerator.name() || enumerator.keyToValue(utf8.constData()) >= 0) {
            return Kind::Enum;
        }
    }
    return Kind::None;
}

// The heading of the group of members that content/Main.qml offers the files it holds, which
// tests/qml/TestMain.qml repeats.
const QString windowGroupHeading = QStringLiteral("// The window as its pages, dialogs and notices see it");

// The members declared in the group under the heading, in order: up to the next section, a blank
// line followed by a comment at the object's level.
QStringList groupMembers(const QString& text, const QString& heading) {
    static const QRegularExpression declaration(QStringLiteral(
        R"(^    (?:(?:readonly|required|default)\s+)*(?:property\s+[\w.<>]+|function|signal)\s+(\w+))"));
    const QStringList lines = text.split(u'\n');
    QStringList names;
    bool inGroup = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!inGroup) {
            inGroup = lines[i].trimmed().startsWith(heading);
            continue;
        }
        if (lines[i].trimmed().isEmpty() && i + 1 < lines.size() &&
            lines[i + 1].startsWith(QStringLiteral("    //"))) {
            break;
        }
        const QRegularExpressionMatch match = declaration.match(lines[i]);
        if (match.hasMatch()) {
            names << match.captured(1);
        }
    }
    return names;
}

QString places(const QStringList& where) {
    return where.join(QStringLiteral(", "));
}

}  // namespace

class FakesTest : public QObject {
    Q_OBJECT
public:
    // The test module's files carry one fixed time, so the engine's disk cache could hand an
    // edited file's old compiled form back (see qml_test_main.cpp).
    static void initMain() { qputenv("QML_DISABLE_DISK_CACHE", "1"); }

private slots:
    void initTestCase() {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QStringList names{QStringLiteral("main")};
        for (const auto& standIn : standIns) {
            names << QString::fromLatin1(standIn.name);
        }
        const QDir content(sourceDir + QStringLiteral("/content"));
        QDirIterator files(content.path(), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                           QDirIterator::Subdirectories);
        static const QRegularExpression declaresMain(QStringLiteral(R"((?<![\w.$])id\s*:\s*main\b)"));
        while (files.hasNext()) {
            const QString path = files.next();
            const QString code = codeOnly(readFile(path));
            const QString file = QStringLiteral("content/") + content.relativeFilePath(path);
            // A file that names its own object main (the window, and what creates it) means the
            // window itself: the QML tests never give it the stand-in.
            scanUses(code, file, names, declaresMain.match(code).hasMatch() ? windowItselfUses_ : uses_);
        }
        mainCode_ = codeOnly(readFile(content.filePath(QStringLiteral("Main.qml"))));
        QVERIFY2(!mainCode_.isEmpty(), qPrintable(content.filePath(QStringLiteral("Main.qml"))));
        mainWindow_ = create(mainImports() + mainRootType() + QStringLiteral(" {}"));
        QVERIFY2(mainWindow_, qPrintable(mainRootType()));
        mainDeclarations_ = mainDeclarations();
        windowGroup_ =
            groupMembers(readFile(content.filePath(QStringLiteral("Main.qml"))), windowGroupHeading);
        testMain_ = create(QStringLiteral("import morvane\nTestMain {}"));
        QVERIFY(testMain_);
    }

    // The scanner itself: what it must see and what it must not take for code.
    void scannerReadsCodeOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("plain read") << "x: AppController.proxyRunning" << QStringList{"proxyRunning@1"};
        QTest::newRow("call over lines") << "a()\nAppController.openUrl(u)" << QStringList{"openUrl@2"};
        QTest::newRow("line comment") << "x: 1 // AppController.gone\ny: 2" << none;
        QTest::newRow("block comment")
            << "/* AppController.gone\n */ AppController.kept" << QStringList{"kept@2"};
        QTest::newRow("string") << R"(s: "AppController.gone"; t: 'AppController.gone' + AppController.kept)"
                                << QStringList{"kept@1"};
        QTest::newRow("escaped quote") << "s: \"a\\\"AppController.gone\"" << none;
        QTest::newRow("regex with a quote")
            << "t.replace(/\"/g, \"&quot;\"); AppController.kept" << QStringList{"kept@1"};
        QTest::newRow("regex after return")
            << "return /'[/']/.test(AppController.kept)" << QStringList{"kept@1"};
        QTest::newRow("division") << "w / 2 + AppController.kept / 3" << QStringList{"kept@1"};
        QTest::newRow("member of another object")
            << "x: other.AppController.gone; AppControllerX.gone" << none;
        QTest::newRow("handler function")
            << "Connections {\n  target: AppController\n  function onPasswordExpired() { f() }\n}"
            << QStringList{"passwordExpired@3"};
        QTest::newRow("handler binding") << "Connections { target: AppController; onNewLogLine: log(line) }"
                                         << QStringList{"newLogLine@1"};
        QTest::newRow("other target")
            << "Connections { target: other; function onPasswordExpired() {} }" << none;
        QTest::newRow("handler of a nested object")
            << "Connections {\n target: AppController\n Item { onWidthChanged: {} }\n}" << none;
    }
    void scannerReadsCodeOnly() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Uses uses;
        scanUses(codeOnly(text), QStringLiteral("f"), {QStringLiteral("AppController")}, uses);
        QStringList found;
        for (const auto& [member, where] : uses[QStringLiteral("AppController")]) {
            for (const QString& place : where) {
                found << member + u'@' + place.section(u':', 1);
            }
        }
        QCOMPARE(found, expected);
    }

    // Every fake the QML tests load is in the table above, so none escapes these checks.
    void everyFakeIsChecked() {
        const QDir fakes(sourceDir + QStringLiteral("/tests/qml/fakes"));
        for (const QString& file : fakes.entryList({QStringLiteral("*.qml")}, QDir::Files)) {
            if (!readFile(fakes.filePath(file)).contains(QStringLiteral("pragma Singleton"))) {
                continue;
            }
            const bool listed =
                std::any_of(std::begin(standIns), std::end(standIns), [&](const StandIn& standIn) {
                    return QStringLiteral("fakes/") + file == QLatin1String(standIn.fakeFile);
                });
            QVERIFY2(
                listed,
                qPrintable(
                    QStringLiteral("tests/qml/fakes/%1 has no native class in this test's table").arg(file)));
        }
    }

    // The native class is the one QML knows under the fake's name.
    void nativeClassIsRegisteredUnderTheFakesName_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(std::size(standIns)); ++i) {
            if (standIns[i].real && !standIns[i].note) {
                QTest::newRow(standIns[i].name) << i;
            }
        }
    }
    void nativeClassIsRegisteredUnderTheFakesName() {
        QFETCH(int, row);
        const StandIn& standIn = standIns[row];
        const QMetaObject* meta = standIn.real;
        const int element = meta->indexOfClassInfo("QML.Element");
        QVERIFY2(element >= 0, meta->className());
        const QByteArray value = meta->classInfo(element).value();
        QCOMPARE(QString::fromLatin1(value == "auto" ? QByteArray(meta->className()) : value),
                 QString::fromLatin1(standIn.name));
        const int singleton = meta->indexOfClassInfo("QML.Singleton");
        QVERIFY2(singleton >= 0 && qstrcmp(meta->classInfo(singleton).value(), "true") == 0,
                 meta->className());
    }

    // Each member the interface uses of a singleton is on the native class and on its fake, of
    // the same kind.
    void singletonMembers_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("where");
        for (int i = 0; i < static_cast<int>(std::size(standIns)); ++i) {
            const QString name = QString::fromLatin1(standIns[i].name);
            std::map<QString, QStringList> members = uses_[name];
            for (const auto& [member, where] : windowItselfUses_[name]) {
                members[member] += where;
            }
            for (const auto& [member, where] : members) {
                QTest::newRow(qPrintable(name + u'.' + member)) << i << member << where;
            }
        }
    }
    void singletonMembers() {
        QFETCH(int, row);
        QFETCH(QString, member);
        QFETCH(QStringList, where);
        const StandIn& standIn = standIns[row];
        const QString fakeFile = QStringLiteral("tests/qml/") + QLatin1String(standIn.fakeFile);

        Kind real = Kind::None;
        if (standIn.real) {
            real = memberKind(standIn.real, member);
            if (const KnownFault* fault = knownFault(QLatin1String(standIn.name), member)) {
                QEXPECT_FAIL("", fault->why, Abort);
            }
            QVERIFY2(real != Kind::None,
                     qPrintable(QStringLiteral("the native %1 has no %2, which the interface uses at %3")
                                    .arg(QLatin1String(standIn.real->className()), member, places(where))));
        }
        QObject* fake = this->fake(standIn);
        QVERIFY2(fake, qPrintable(fakeFile));
        Kind faked = memberKind(fake->metaObject(), member);
        if (faked == Kind::None && member[0].isUpper() && fakeEvaluates(standIn, member)) {
            faked = Kind::Enum;  // QML enumerations do not show on the object's meta-object
        }
        QVERIFY2(faked != Kind::None,
                 qPrintable(QStringLiteral("the fake %1 lacks %2, which the interface uses at %3")
                                .arg(fakeFile, member, places(where))));
        if (standIn.real) {
            QVERIFY2(
                faked == real,
                qPrintable(QStringLiteral("the fake %1 has %2 as %3, the native class as %4 (used at %5)")
                               .arg(fakeFile, member, QLatin1String(kindName(faked)),
                                    QLatin1String(kindName(real)), places(where))));
        }
    }

    // The tests' window declares the window's group member for member, in its order: a member
    // the window offers its files cannot be left out of the tests' window, nor one linger there.
    void windowGroupIsMirrored() {
        QVERIFY2(!windowGroup_.isEmpty(),
                 qPrintable(
                     QStringLiteral("content/Main.qml has no group headed \"%1\"").arg(windowGroupHeading)));
        const QStringList mirror =
            groupMembers(readFile(sourceDir + QStringLiteral("/tests/qml/TestMain.qml")), windowGroupHeading);
        QStringList missing, extra;
        for (const QString& member : windowGroup_) {
            if (!mirror.contains(member)) {
                missing << member;
            }
        }
        for (const QString& member : mirror) {
            if (!windowGroup_.contains(member)) {
                extra << member;
            }
        }
        QVERIFY2(
            missing.isEmpty() && extra.isEmpty(),
            qPrintable(
                QStringLiteral("tests/qml/TestMain.qml's group lacks %1 and has %2 beyond content/Main.qml's")
                    .arg(missing.join(u','), extra.join(u','))));
        QCOMPARE(mirror, windowGroup_);
    }

    // Each member the interface reads of main is on Main.qml (else the interface is at fault):
    // in its group for the files it holds, which TestMain.qml mirrors, or on the window type.
    void windowMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("where");
        QTest::addColumn<bool>("readUnderTests");
        std::map<QString, std::pair<QStringList, bool>> members;
        for (const auto& [member, where] : windowItselfUses_[QStringLiteral("main")]) {
            members[member].first += where;
        }
        for (const auto& [member, where] : uses_[QStringLiteral("main")]) {
            members[member].first += where;
            members[member].second = true;
        }
        for (const auto& [member, use] : members) {
            QTest::newRow(qPrintable(QStringLiteral("main.") + member)) << member << use.first << use.second;
        }
    }
    void windowMembers() {
        QFETCH(QString, member);
        QFETCH(QStringList, where);
        QFETCH(bool, readUnderTests);
        const bool onMain =
            mainDeclarations_.contains(member) || memberKind(mainWindow_->metaObject(), member) != Kind::None;
        QVERIFY2(onMain, qPrintable(QStringLiteral(
                                        "the interface reads main.%1 at %2, which neither content/Main.qml "
                                        "nor its %3 has: a fault of the interface")
                                        .arg(member, places(where), mainRootType())));
        if (readUnderTests) {
            const QString property = member.endsWith(QStringLiteral("Changed")) ? member.chopped(7) : member;
            QVERIFY2(windowGroup_.contains(member) || windowGroup_.contains(property) ||
                         memberKind(mainWindow_->metaObject(), member) != Kind::None,
                     qPrintable(QStringLiteral("the interface reads main.%1 at %2, which is not in the group "
                                               "\"%3\" of content/Main.qml")
                                    .arg(member, places(where), windowGroupHeading)));
            QVERIFY2(memberKind(testMain_->metaObject(), member) != Kind::None,
                     qPrintable(QStringLiteral(
                                    "tests/qml/TestMain.qml lacks main.%1, which the interface reads at %2")
                                    .arg(member, places(where))));
        }
    }

private:
    std::unique_ptr<QObject> create(const QString& qml) {
        QQmlComponent component(&engine_);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/fakes_test/probe.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning().noquote() << component.errorString();
        }
        return object;
    }

    // The engine's instance of the fake, as a QML test's import gives it.
    QObject* fake(const StandIn& standIn) {
        auto& holder = fakeHolders_[QString::fromLatin1(standIn.name)];
        if (!holder) {
            holder = create(QStringLiteral("import QtQml\nimport %1\nQtObject { property QtObject fake: %2 }")
                                .arg(QLatin1String(standIn.fakeModule), QLatin1String(standIn.name)));
        }
        return holder ? holder->property("fake").value<QObject*>() : nullptr;
    }

    bool fakeEvaluates(const StandIn& standIn, const QString& member) {
        const auto probe =
            create(QStringLiteral("import QtQml\nimport %1\nQtObject { property bool has: typeof %2.%3 "
                                  "!== \"undefined\" }")
                       .arg(QLatin1String(standIn.fakeModule), QLatin1String(standIn.name), member));
        return probe && probe->property("has").toBool();
    }

    QString mainImports() const {
        static const QRegularExpression import(QStringLiteral(R"(^\s*import\s+[^\n]+\n)"),
                                               QRegularExpression::MultilineOption);
        QString imports;
        for (auto it = import.globalMatch(mainCode_); it.hasNext();) {
            imports += it.next().captured(0);
        }
        return imports;
    }

    QString mainRootType() const {
        static const QRegularExpression root(QStringLiteral(R"(^\s*([A-Z][\w.]*)\s*\{)"),
                                             QRegularExpression::MultilineOption);
        return root.match(mainCode_).captured(1);
    }

    // What Main.qml declares on its window: properties (with their change signals), functions
    // and signals.
    QStringList mainDeclarations() const {
        static const QRegularExpression root(QStringLiteral(R"(^\s*[A-Z][\w.]*\s*\{)"),
                                             QRegularExpression::MultilineOption);
        static const QRegularExpression property(
            QStringLiteral(R"((?<![\w.$])(?:(?:readonly|required|default)\s+)*property\s+[\w.<>]+\s+(\w+))"));
        static const QRegularExpression callable(QStringLiteral(R"((?<![\w.$])(?:function|signal)\s+(\w+))"));
        const QString own = ownLevel(mainCode_, root.match(mainCode_).capturedEnd() - 1);
        QStringList names;
        for (auto it = property.globalMatch(own); it.hasNext();) {
            const QString name = it.next().captured(1);
            names << name << name + QStringLiteral("Changed");
        }
        for (auto it = callable.globalMatch(own); it.hasNext();) {
            names << it.next().captured(1);
        }
        return names;
    }

    QQmlEngine engine_;
    Uses uses_;
    Uses windowItselfUses_;
    QString mainCode_;
    QStringList mainDeclarations_;
    QStringList windowGroup_;
    std::map<QString, std::unique_ptr<QObject>> fakeHolders_;
    std::unique_ptr<QObject> mainWindow_;
    std::unique_ptr<QObject> testMain_;
};

QTEST_MAIN(FakesTest)
#include "fakes_test.moc"
