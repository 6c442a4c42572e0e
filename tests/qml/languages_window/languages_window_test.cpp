// The interface languages in the real client's window, with the local service in this process:
// a pick on the sign-in form retranslates it at once and says so in the new language, a
// failure shown before the pick follows it, a restart keeps the language, and the settings
// page's pick reaches the home and game pages; nothing that the catalogue translates stays in
// English. On a virtual X server, with pictures at both scales into
// artefacts/languages-window-*.png.
#include <QFile>
#include <QHash>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include "controllers/app_controller.h"
#include "core/static_data.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/catalogues.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownContaining;
using client_window::findShownText;

// The picker's names of the languages (LocationHelper.js).
const QHash<QString, QString> pickerNames{{"pt_BR", "Português (PT-BR)"},   {"zh_CN", "中文 - 简体 (ZH-CN)"},
                                          {"zh_TW", "中文 - 繁體 (ZH-TW)"}, {"ar_SA", "العربية (AR-SA)"},
                                          {"ru_RU", "Русский (RU-RU)"},     {"vi_VN", "Tiếng Việt (VI-VN)"},
                                          {"en_US", "English (EN-US)"}};

// The languages checked, in the order picked: the last stays for the restart.
void languageRows() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"zh_CN", "zh_TW", "ar_SA", "ru_RU", "vi_VN", "pt_BR"}) {
        QTest::newRow(code) << QString::fromLatin1(code);
    }
}

// One language's catalogue: its texts by context and source, and the English sources it
// translates to something else (what a switch must not leave on screen).
struct Catalogue {
    QHash<QPair<QString, QString>, QString> texts;
    QHash<QString, QString> changed;

    explicit Catalogue(const QString& code) {
        for (const auto& entry : catalogues::read(catalogues::file(MORVANE_TS_DIR, code))) {
            if (entry.translation.isEmpty()) {
                continue;
            }
            texts.insert({entry.context, entry.source}, entry.translation);
            if (entry.translation != entry.source) {
                changed.insert(entry.source, entry.translation);
            }
        }
    }
    // The translation, or a marker no screen shows when the catalogue lacks it.
    QString tr(const char* context, const char* source) const {
        return texts.value({QLatin1String(context), QString::fromUtf8(source)},
                           QStringLiteral("<untranslated %1>").arg(QString::fromUtf8(source)));
    }
};

// Shown texts under `item` that `listed` holds, what a user typed aside: each with the item's
// object names, so that the page that keeps it can be found.
void collectListed(QQuickItem* item, const QHash<QString, QString>& listed, QStringList& found) {
    if (!item || !item->isVisible() || item->opacity() == 0) {
        return;
    }
    if (!item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty() && listed.contains(text)) {
            QStringList names;
            for (QQuickItem* up = item; up && names.size() < 3; up = up->parentItem()) {
                if (!up->objectName().isEmpty()) {
                    names << up->objectName();
                }
            }
            found << QStringLiteral("\"%1\" in %2").arg(text, names.join(u'/'));
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collectListed(child, listed, found);
    }
}

// Shown texts that are an English source the catalogue translates.
void collectEnglish(QQuickItem* item, const Catalogue& catalogue, QStringList& found) {
    collectListed(item, catalogue.changed, found);
}

// The previous language's translations that the next language does not share, each with its
// source: on screen after the switch, they were left in the previous language.
QHash<QString, QString> staleTexts(const Catalogue& previous, const Catalogue& next) {
    QHash<QString, QString> stale;
    for (auto it = previous.texts.begin(); it != previous.texts.end(); ++it) {
        const QString& translation = it.value();
        if (translation == it.key().second || next.texts.value(it.key()) == translation) {
            continue;
        }
        stale.insert(translation, it.key().second);
    }
    // A translation that is also another text's translation in the next language stays ambiguous.
    for (auto it = next.texts.begin(); it != next.texts.end(); ++it) {
        stale.remove(it.value());
    }
    return stale;
}

// Whether the module holds the page's document (relative to the module's content folder).
bool pageBuilt(const QString& document) {
    const QUrl content(QStringLiteral("qrc:/qt/qml/morvane/content/"));
    return QFile::exists(QLatin1Char(':') + content.resolved(QUrl(document)).path());
}

}  // namespace

class LanguagesWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    QString picked_;

public:
    LanguagesWindowTest() : WindowTestCase({.prefix = "languages-window"}) {}

private:
    AppController* app() { return client_.singleton<AppController>("AppController"); }

    // Picks the language in the picker the window shows, as a user does.
    void pick(const QString& code) {
        QQuickItem* picker = nullptr;
        QTRY_VERIFY((picker = findShown(root(), QStringLiteral("languageComboBox"))) != nullptr);
        click(picker);
        QTRY_VERIFY(picker->property("popup").value<QObject*>()->property("opened").toBool());
        QQuickItem* option = nullptr;
        QTRY_VERIFY2((option = findShownText(root(), pickerNames.value(code))) != nullptr, qPrintable(code));
        click(option);
        QTRY_COMPARE(app()->applicationLanguage(), code);
        picked_ = code;
    }
    // Nothing on screen left in English that the language translates.
    void expectNoEnglish(const Catalogue& catalogue) {
        QStringList english;
        collectEnglish(root(), catalogue, english);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
    }
    // The window at both of its sizes, for a person to look at.
    void shootBothScales(const QString& step) {
        QMetaObject::invokeMethod(window(), "closeToasts");
        const int chosen = app()->applicationWindowSize();
        for (int size : {0, 1}) {  // Max. (1440 x 810), Min. (1080 x 608)
            setWindowSize(size);
            // The scale eases in over frames, each of which lays the page out again.
            QTRY_COMPARE_WITH_TIMEOUT(window()->width(), size == 0 ? 1440 : 1080, 30000);
            pictures_.take(window(), step, 600);
        }
        setWindowSize(chosen);
    }
    // As the settings page's window size picker sets it.
    void setWindowSize(int size) {
        window()->setProperty("resizeAspectRatio", size == 0 ? 1.0 : 0.75);
        app()->setApplicationWindowSize(size);
    }
    void openFromSidebar(const char* entry, const QString& pageName) {
        QQuickItem* link = nullptr;
        QTRY_VERIFY2((link = findShown(root(), QString::fromLatin1(entry))) != nullptr, entry);
        for (int attempt = 0; attempt < 3 && currentPage() != pageName; ++attempt) {
            click(link);
            static_cast<void>(QTest::qWaitFor([&] { return currentPage() == pageName; }, 3000));
        }
        QTRY_COMPARE(currentPage(), pageName);
    }

private slots:
    void initTestCase() {
        client_.open(lines_, testing_support::localServiceOptions());
        QVERIFY(window());
        app()->setGeneralOnboardingState(2);  // a returning user: no first-run survey
        // A failed sign-in leaves its message on the form while the language changes.
        QVERIFY(client_.singleton<LoginController>("LoginController")
                    ->startLogin(QString::fromStdString(client_.local().service().data().demo_email),
                                 QStringLiteral("not-the-password"), false));
        QTRY_VERIFY_WITH_TIMEOUT(
            findShownContaining(root(), QStringLiteral("Email or password does not match.")), 30000);
        // A sign-in asked for with the fields empty: their complaints are set by script too.
        client_window::evaluate(findNamed(root(), QStringLiteral("loginFields")),
                                QStringLiteral("formRectangle.startLoginIfValid()"));
        QTRY_COMPARE(client_window::readText(findNamed(root(), QStringLiteral("errorLabelEmail"))),
                     QStringLiteral("Email cannot be empty"));
    }
    void init() { QVERIFY(window()); }

    void signInFormFollowsThePick_data() { languageRows(); }
    void signInFormFollowsThePick() {
        QFETCH(QString, code);
        const Catalogue catalogue(code);
        pick(code);
        QVERIFY(findShownText(root(), catalogue.tr("LoginFormMessages", "Or continue with")));
        QVERIFY(findShownText(root(), catalogue.tr("LoginFormMessages", "Don't have an account?")));
        QTRY_VERIFY(findShownContaining(root(), catalogue.tr("Scripts", "Language changed")));
        // Set by script when the sign-in failed, before the pick.
        QVERIFY(
            findShownContaining(root(), catalogue.tr("LoginMessages", "Email or password does not match.")));
        QCOMPARE(client_window::readText(findNamed(root(), QStringLiteral("errorLabelEmail"))),
                 catalogue.tr("LoginFormRect", "Email cannot be empty"));
        expectNoEnglish(catalogue);
        shootBothScales(QStringLiteral("signin-") + code);
    }

    void restartKeepsTheLanguage() {
        if (picked_.isEmpty()) {
            pick(QStringLiteral("pt_BR"));
        }
        const QString code = picked_;
        client_.restartClient();  // signs in again
        QVERIFY(window());
        QCOMPARE(app()->applicationLanguage(), code);
        const Catalogue catalogue(code);
        QTRY_VERIFY(findShownText(root(), catalogue.tr("Sidebar", "Home")));
        expectNoEnglish(catalogue);
    }

    void signedInPagesFollowThePick_data() { languageRows(); }
    void signedInPagesFollowThePick() {
        QFETCH(QString, code);
        const Catalogue catalogue(code);
        if (currentPage().isEmpty() || currentPage() == u"Login") {
            client_.signIn();  // rows run alone, without the restart before them
            QVERIFY(window());
        }
        openFromSidebar("sidebar_settings", QStringLiteral("GeneralSettings"));
        pick(code);
        QTRY_VERIFY(findShownText(root(), catalogue.tr("GeneralSettings", "General Settings")));
        expectNoEnglish(catalogue);
        shootBothScales(QStringLiteral("settings-") + code);

        openFromSidebar("sidebar_home", QStringLiteral("HomePage"));
        QTRY_VERIFY(findShownText(root(), catalogue.tr("HomePage", "Latest added apps")));
        expectNoEnglish(catalogue);
        shootBothScales(QStringLiteral("home-") + code);

        // The profile's data card, whose blocks hold texts of several widths.
        openFromSidebar("sidebar_profile", QStringLiteral("Profile"));
        QTRY_VERIFY(findShownText(root(), catalogue.tr("MyDataCard", "Internet Provider")));
        shootBothScales(QStringLiteral("profile-") + code);

        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        client_window::openGame(window(), *game);
        QTRY_VERIFY(findShownText(root(), catalogue.tr("ApplyRoutesButton", "Apply routes")));
        expectNoEnglish(catalogue);
        shootBothScales(QStringLiteral("game-") + code);
    }

    // A switch on a game page, then the other scale and back: the page is laid out again in the
    // new language at each scale and stays within the window, its left edge where the page area
    // starts.
    void gamePageSwitchThenScale_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("pt_BR to zh_CN") << QStringLiteral("pt_BR") << QStringLiteral("zh_CN");
        QTest::newRow("zh_CN to ar_SA") << QStringLiteral("zh_CN") << QStringLiteral("ar_SA");
        QTest::newRow("ar_SA to ru_RU") << QStringLiteral("ar_SA") << QStringLiteral("ru_RU");
    }
    void gamePageSwitchThenScale() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        if (currentPage().isEmpty() || currentPage() == u"Login") {
            client_.signIn();
            QVERIFY(window());
        }
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        app()->setApplicationLanguage(from);
        if (currentPage() != u"GamePage")
            client_window::openGame(window(), *game);
        QTRY_VERIFY(findShownText(root(), Catalogue(from).tr("ApplyRoutesButton", "Apply routes")));
        const Catalogue next(to);
        app()->setApplicationLanguage(to);
        QTRY_VERIFY(findShownText(root(), next.tr("ApplyRoutesButton", "Apply routes")));
        const int chosen = app()->applicationWindowSize();
        for (int size : {1 - chosen, chosen}) {
            setWindowSize(size);
            const int width = size == 0 ? 1440 : 1080;
            QTRY_COMPARE_WITH_TIMEOUT(window()->width(), width, 30000);
            QQuickItem* shownPage = page();
            QVERIFY(shownPage);
            QQuickItem* area = shownPage->parentItem();
            // Laid out again for this scale: the page fills the page area from its left edge.
            QTRY_VERIFY2(qAbs(shownPage->mapToItem(area, QPointF(0, 0)).x()) < 1 &&
                             qAbs(shownPage->width() - area->width()) < 1 &&
                             area->mapToItem(root(), QPointF(area->width(), 0)).x() <= width + 1,
                         qPrintable(QStringLiteral("page at %1, %2 wide, in an area %3 wide at %4")
                                        .arg(shownPage->mapToItem(area, QPointF(0, 0)).x())
                                        .arg(shownPage->width())
                                        .arg(area->width())
                                        .arg(area->mapToItem(root(), QPointF(0, 0)).x())));
            QTRY_VERIFY(findShownText(root(), next.tr("ApplyRoutesButton", "Apply routes")));
            pictures_.take(window(), QStringLiteral("game-") + from + QStringLiteral("-to-") + to, 600);
        }
    }

    // On every page of the sidebar, and on a game page with its route diagram, a switch leaves
    // nothing in the previous language: texts of QML and of C++ alike.
    void everySidebarPageLeavesNothingOfThePreviousLanguage() {
        if (currentPage().isEmpty() || currentPage() == u"Login") {
            client_.signIn();
            QVERIFY(window());
        }
        const QString first = QStringLiteral("ru_RU");
        const QString second = QStringLiteral("zh_CN");
        const Catalogue previous(first);
        const Catalogue next(second);
        const QHash<QString, QString> stale = staleTexts(previous, next);
        QVERIFY(!stale.isEmpty());
        QVariant pages = findNamed(root(), QStringLiteral("sidebar"))->property("pages");
        if (pages.metaType() == QMetaType::fromType<QJSValue>()) {
            pages = pages.value<QJSValue>().toVariant();
        }
        QVariantList entries = pages.toList();
        entries << QVariantMap{{QStringLiteral("stackPage"), QStringLiteral("Profile")},
                               {QStringLiteral("qmlDocument"), QStringLiteral("views/Profile/Profile.qml")}};
        const auto switchOn = [&](const QString& where) {
            app()->setApplicationLanguage(first);
            QTRY_VERIFY(findShownText(root(), previous.tr("Sidebar", "Home")));
            app()->setApplicationLanguage(second);
            QTRY_VERIFY(findShownText(root(), next.tr("Sidebar", "Home")));
            QStringList left;
            // Texts a switch remakes arrive within the event loop's next turns.
            const bool clean = QTest::qWaitFor(
                [&] {
                    left.clear();
                    collectListed(root(), stale, left);
                    return left.isEmpty();
                },
                3000);
            QVERIFY2(clean, qPrintable(where + QStringLiteral(": ") + left.join(QStringLiteral(", "))));
        };
        for (const QVariant& value : entries) {
            const QVariantMap entry = value.toMap();
            const QString document = entry.value(QStringLiteral("qmlDocument")).toString();
            if (!pageBuilt(document)) {
                continue;
            }
            const QString page = entry.value(QStringLiteral("stackPage")).toString();
            client_window::navigate(window(), document, page);
            if (QQuickItem* later = shown(QStringLiteral("laterLink")))
                click(later);
            switchOn(page);
            if (QTest::currentTestFailed())
                return;
        }
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        app()->setApplicationLanguage(first);
        client_window::openGame(window(), *game);
        QTRY_VERIFY(findShownText(root(), previous.tr("ApplyRoutesButton", "Apply routes")));
        switchOn(QStringLiteral("GamePage"));
        shoot(qPrintable(QStringLiteral("game-switched-") + second));
        app()->setApplicationLanguage(QStringLiteral("en_US"));
    }
};

QTEST_APPLESS_MAIN(LanguagesWindowTest)
#include "languages_window_test.moc"
