#pragma once

#include <QMetaObject>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <string>
#include <vector>

#include "tests/app/app_test_support.h"
#include "tests/qml/client_window.h"
#include "tests/qml/signed_in_window.h"

// How a test's pictures are named and taken.
struct WindowShots {
    using Width = client_window::Pictures::Width;
    // The pictures land in artefacts/<prefix>-*.png.
    const char* prefix = "";
    // Whether the window's width is in the names: most tests draw both scales.
    Width width = Width::Named;
    // Notices over the page go first: the picture is of the page.
    bool closeToasts = false;
    // How long what moves has to come to rest before a picture.
    int settleMs = client_window::Pictures::DefaultSettleMs;
};

// A Qt Test case of the client's window: the client, its log and its pictures, and the ways a
// test reaches into the window. Qt Test calls the most derived slot of each name, so a test's own
// cleanup() or cleanupTestCase() hides the one here; one that does more at the end calls
// WindowTestCase::cleanupTestCase() where the client is to go. The slots are protected, since Qt
// Test runs every private one as a test.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    explicit WindowTestCase(WindowShots shots = {})
        : pictures_(QString::fromLatin1(shots.prefix), shots.width),
          closeToasts_(shots.closeToasts),
          settleMs_(shots.settleMs) {}

    // The window as the client holds it now: a restart of the client makes a new one.
    QQuickWindow* window() const { return client_.window(); }
    // The window's content, where every page and pop-up hangs.
    QQuickItem* root() const { return window()->contentItem(); }
    // The page shown.
    QQuickItem* page() const { return client_window::page(window()); }
    // The name of the page shown.
    QString currentPage() const { return client_window::currentPage(window()); }
    // The first shown item of that name in the window.
    QQuickItem* shown(const QString& name) const { return client_window::findShown(root(), name); }
    // The first shown object of that name on the page, a popup's or a view's too.
    QObject* onPage(const char* name) const {
        return client_window::findObject(page(), QString::fromLatin1(name));
    }
    // The same with hidden ones too: a loader that holds nothing hides.
    QObject* anyOnPage(const char* name) const {
        return client_window::findObject(page(), QString::fromLatin1(name), false);
    }
    // A click in the middle of the item, as the pointer does.
    void click(QObject* object) { client_window::click(window(), qobject_cast<QQuickItem*>(object)); }
    // A picture of the window as it stands, for a person to look at.
    void shoot(const char* step) {
        if (closeToasts_)
            QMetaObject::invokeMethod(window(), "closeToasts");
        pictures_.take(window(), QString::fromLatin1(step), settleMs_);
    }
    // The engine's instance of one of the module's singletons.
    template <typename T>
    T* singleton(const char* name) {
        return client_.singleton<T>(name);
    }

    std::vector<std::string> lines_;    // the test case's log
    SignedInWindow client_;             // the client and its service, started by initTestCase
    client_window::Pictures pictures_;  // what shoot() takes, numbered in order

protected slots:
    // A failed test shows the log it left.
    void cleanup() { printLogLinesOnFailure(lines_); }
    // The window, the client and the service go.
    void cleanupTestCase() { client_.stop(); }

private:
    bool closeToasts_;  // as WindowShots has it
    int settleMs_;      // as WindowShots has it
};
