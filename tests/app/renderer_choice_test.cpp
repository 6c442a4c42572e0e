#include <QTest>

#include "app/renderer_choice.h"

class RendererChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Renderer strings as the drivers report them.
    void softwareRasterisersAreKnownByName_data() {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("classic swrast") << "Software Rasterizer" << true;
        QTest::newRow("swrast") << "Mesa swrast" << true;
        QTest::newRow("OpenSWR") << "SWR (LLVM 6.0, 256 bits)" << true;
        QTest::newRow("Windows without a driver") << "GDI Generic" << true;
        QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("AMD") << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)" << false;
        QTest::newRow("NVIDIA") << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << false;
        QTest::newRow("virtio-gpu") << "virgl (NVIDIA GeForce GTX 1080)" << false;
    }
    void softwareRasterisersAreKnownByName() {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(isSoftwareRasteriser(renderer), software);
    }

    // What the user named wins over what the probe found; only a software GL that nobody chose
    // against gets the software renderer.
    void theUsersChoiceWins_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("rhiBackend");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        QTest::addColumn<QString>("reason");
        const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
        QTest::newRow("software GL") << ""
                                     << "" << llvmpipe << true
                                     << "Qt Quick's software renderer (the OpenGL renderer is \"" + llvmpipe +
                                            "\", a software rasteriser)";
        QTest::newRow("hardware GL")
            << ""
            << ""
            << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << false
            << "Qt's default (the OpenGL renderer is \"NVIDIA GeForce RTX 3060/PCIe/SSE2\")";
        QTest::newRow("no GL") << ""
                               << ""
                               << "" << false << "Qt's default (no OpenGL context to probe)";
        QTest::newRow("backend named") << "software"
                                       << "" << llvmpipe << false << "QT_QUICK_BACKEND=software as set";
        QTest::newRow("rhi named") << ""
                                   << "opengl" << llvmpipe << false << "QSG_RHI_BACKEND=opengl as set";
        QTest::newRow("both named") << "rhi"
                                    << "vulkan"
                                    << "" << false << "QT_QUICK_BACKEND=rhi as set";
    }
    void theUsersChoiceWins() {
        QFETCH(QString, backend);
        QFETCH(QString, rhiBackend);
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QFETCH(QString, reason);
        const RendererChoice choice = decideRenderer(backend, rhiBackend, renderer);
        QCOMPARE(choice.software, software);
        QCOMPARE(choice.reason, reason);
    }
};

QTEST_GUILESS_MAIN(RendererChoiceTest)
#include "renderer_choice_test.moc"
