#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "ui_support/qml_registration.h"
#include "ui_support/rounded_copy.h"

class RoundedCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerDrawingQmlTypes(); }

    // A blur moves no colour that is the same all round: a flat picture (opaque or half
    // transparent) and its edges come out as they went in.
    void flatPicturesStayFlat_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("opaque") << QColor(20, 120, 220);
        QTest::newRow("half transparent") << QColor(200, 40, 10, 128);
        QTest::newRow("transparent") << QColor(Qt::transparent);
    }
    void flatPicturesStayFlat() {
        QFETCH(QColor, colour);
        QImage flat(37, 23, QImage::Format_ARGB32_Premultiplied);
        flat.fill(colour);
        const QImage blurred = blurredPicture(flat, 6);
        QCOMPARE(blurred.size(), flat.size());
        for (const QPoint at : {QPoint(0, 0), QPoint(36, 22), QPoint(18, 11), QPoint(36, 0)}) {
            QCOMPARE(blurred.pixel(at), flat.pixel(at));
        }
    }

    // One bright dot spreads evenly each way, about as far as sigma says, and keeps its light.
    void aDotSpreadsAsABell() {
        QImage dot(61, 61, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        dot.setPixel(30, 30, qRgba(255, 255, 255, 255));
        const QImage blurred = blurredPicture(dot, 3);
        const auto alpha = [&](int x, int y) { return qAlpha(blurred.pixel(x, y)); };
        QCOMPARE(alpha(30 - 4, 30), alpha(30 + 4, 30));
        QCOMPARE(alpha(30, 30 - 4), alpha(30, 30 + 4));
        QCOMPARE(alpha(30 - 4, 30), alpha(30, 30 - 4));
        QVERIFY(alpha(30, 30) > alpha(33, 30));
        QVERIFY(alpha(33, 30) > 0);
        QCOMPARE(alpha(30 + 15, 30), 0);
        QCOMPARE(alpha(0, 0), 0);
    }

    // The copy of a hidden item shows that item's colour inside its rounded corners and nothing
    // outside them, blurred or not, with whichever renderer the test runs on.
    void copiesAHiddenItemInsideRoundedCorners_data() {
        QTest::addColumn<int>("blurSigma");
        QTest::newRow("sharp") << 0;
        QTest::newRow("blurred") << 15;
    }
    void copiesAHiddenItemInsideRoundedCorners() {
        QFETCH(int, blurSigma);
        QQuickView view;
        view.setColor(Qt::black);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        component.setData(
            QStringLiteral(
                "import QtQuick\n"
                "import morvane\n"
                "Item {\n"
                "    width: 200; height: 120\n"
                "    Rectangle { id: page; anchors.fill: parent; color: '#20c040'; visible: false }\n"
                "    RoundedCopy { anchors.fill: parent; sourceItem: page; blurSigma: %1; radius: 20 }\n"
                "}\n")
                .arg(blurSigma)
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/test/Copy.qml")));
        QQuickItem* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.resize(200, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY_WITH_TIMEOUT(qGreen(view.grabWindow().pixel(100, 60)) > 150, 10000);
        const QImage shown = view.grabWindow();
        const QRgb middle = shown.pixel(100, 60);
        QVERIFY2(qAbs(qRed(middle) - 0x20) < 8 && qAbs(qGreen(middle) - 0xc0) < 8 &&
                     qAbs(qBlue(middle) - 0x40) < 8,
                 qPrintable(QColor(middle).name()));
        // Past the corner's arc the window's own black shows.
        QCOMPARE(shown.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(198, 118), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(RoundedCopyTest)
#include "rounded_copy_test.moc"
