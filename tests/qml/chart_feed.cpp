#include <QHostAddress>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardItemModel>
#include <QTimer>
#include <QVariantList>
#include <chrono>
#include <memory>
#include <optional>
#include "morvane_test_paths.h"

#include "controllers/rtt_chart_controller.h"
#include "latency/rtt_samples.h"
#include "latency/rtt_samples_aggregator.h"
#include "latency/udp_bridge_pinger.h"
#include "tests/qml/chart_types.h"
#include "tools/devservice/dev_service.h"

extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

using namespace std::chrono_literals;

// The local service's first bridge, at 127.20.1.1.
constexpr std::uint32_t kBridge = 201;

// Sample generators for the chart tests: filled with given samples, or live from a
// bridge of the in-process local service shaped to a known latency.
class ChartFeed : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE RTT_SamplesGenerator* generator() {
        auto* generator = new RTT_SamplesGenerator(this, 0s, false);
        QQmlEngine::setObjectOwnership(generator, QQmlEngine::CppOwnership);
        return generator;
    }

    Q_INVOKABLE void add(RTT_SamplesGenerator* generator, double timeMs, int value) {
        std::optional<RTT_Sample::time_point> time =
            RTT_Sample::time_point(std::chrono::duration_cast<RTT_Sample::ticks>(
                std::chrono::milliseconds(static_cast<std::int64_t>(timeMs))));
        generator->samples.add(static_cast<std::uint16_t>(value), time);
    }

    // A generator that gets one UDP ping round trip to the shaped bridge per interval.
    Q_INVOKABLE RTT_SamplesGenerator* bridgeSeries(int latencyMs, int intervalMs) {
        if (!service_) {
            devservice::DevServiceOptions options;
            options.data_dir = MORVANE_DEVSERVICE_DATA_DIR;
            options.tls = {std::filesystem::path(MORVANE_DEVSERVICE_CERT_DIR) / "server.pem",
                           std::filesystem::path(MORVANE_DEVSERVICE_CERT_DIR) / "server.key"};
            options.port = 0;
            service_ = std::make_unique<devservice::DevService>(options);
        }
        if (!service_->bridges() ||
            !service_->bridges()->shape(kBridge, std::chrono::milliseconds(latencyMs), 0)) {
            return nullptr;
        }
        auto* generator = this->generator();
        pinger_ = std::make_unique<UdpBridgePinger>(service_->bridges()->ports().at(kBridge).udp);
        connect(pinger_.get(), &Pinger::success, generator,
                [generator](int rtt) { generator->samples.add(static_cast<std::uint16_t>(rtt)); });
        connect(&timer_, &QTimer::timeout, this,
                [this] { pinger_->ping(QHostAddress(QStringLiteral("127.20.1.1")), 2s); });
        timer_.start(intervalMs);
        return generator;
    }

    // The smallest value per time point of the sources and its moving average over `window`
    // points, as the connection's routes model charts them: [minimum, average].
    Q_INVOKABLE QVariantList aggregate(const QVariantList& sources, int window) {
        std::vector<RTT_SamplesGenerator*> generators;
        for (const QVariant& source : sources) {
            generators.push_back(qobject_cast<RTT_SamplesGenerator*>(source.value<QObject*>()));
        }
        auto* aggregator = new RTT_SamplesAggregator(generators, window, this);
        QQmlEngine::setObjectOwnership(aggregator->minSeries, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(aggregator->smaSeries, QQmlEngine::CppOwnership);
        return {QVariant::fromValue(aggregator->minSeries), QVariant::fromValue(aggregator->smaSeries)};
    }

    // A list model like the game page's interfaces: the name under role 257.
    Q_INVOKABLE QObject* interfacesModel(const QStringList& names) {
        auto* model = new QStandardItemModel(this);
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        for (const QString& name : names) {
            auto* item = new QStandardItem;
            item->setData(name, Qt::UserRole + 1);
            model->appendRow(item);
        }
        return model;
    }

    Q_INVOKABLE void stopBridge() {
        timer_.stop();
        timer_.disconnect();
        pinger_.reset();
    }

private:
    std::unique_ptr<devservice::DevService> service_;
    std::unique_ptr<UdpBridgePinger> pinger_;
    QTimer timer_;
};

void giveEngineTheFeed(QQmlEngine* engine) {
    registerChartTypes();
    engine->rootContext()->setContextProperty(QStringLiteral("ChartFeed"), new ChartFeed);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheFeed, true);

}  // namespace

#include "chart_feed.moc"
