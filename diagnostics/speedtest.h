#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QNetworkRequest>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "diagnostics/diagnostic_test.h"
#include "diagnostics/speedtest_settings.h"

class QHostInfo;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class SpeedtestTransferWorker;
class TcpPinger;

// Measures the internet connection against the speed-test service: the client's address and
// provider, the best server by latency, download and upload throughput and, on request, the
// bufferbloat grade. Runs once; ends in Done whether it completes, fails or is stopped.
class Speedtest : public DiagnosticTest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("This component cannot be created by QML")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(float currentMbps READ currentMbps NOTIFY currentMbpsChanged)
public:
    // The stage of a run.
    enum class State {
        Ready,
        FetchConfig,
        FetchServers,
        FindBestServer,
        BufferbloatPreTest,
        DownloadPreTest,
        DownloadTest,
        UploadPreTest,
        UploadTest,
        Done
    };
    Q_ENUM(State)

    // The service's configuration for this client.
    struct Config {
        QString ip, isp;          // the public address and the provider as the service sees them
        double lat = 0, lon = 0;  // the client's position, degrees
        int threads = 2;          // upload streams the service advises
        QSet<QString> ignoreIds;  // servers never to use
    };
    // One test server of the lists, with its distance and measured latency.
    struct Server {
        QString id, host, name, url, country;  // host is name[:port]; url the upload address
        double lat = 0, lon = 0;
        double distance = 0;       // km from the client, 4 decimals
        int latency = 0;           // best latency, ms; 0: none
        int lastLatency = 0;       // latest latency, ms; 0: none
        QList<int> latencyDeltas;  // |differences| of consecutive latencies, ms
        // "#id name (country) - latency ms (distance km)" for the log.
        QString toString() const;
    };
    // The run's record; JSON without the server list and coordinates.
    struct Result final : DiagnosticTest::Result {
        float downloadSpeed = 0, uploadSpeed = 0;     // Mbps
        float downloadVolume = 0, uploadVolume = 0;   // bytes, pre-test and test together
        QList<float> downloadSamples, uploadSamples;  // the tests' 100 ms samples, Mbps
        QString grade;                                // bufferbloat grade, empty when invalid
        int noloadRtt = 0, downloadRtt = 0, uploadRtt = 0;
        float noloadJitter = 0, downloadJitter = 0, uploadJitter = 0;
        bool hasBufferbloat = false;  // the seven fields above are filled
        Config config;
        QList<Server> servers;   // the candidates, in ranking order once ranked
        Server server;           // the one chosen
        float serverJitter = 0;  // logged only
        QJsonObject toJson() const override;
    };
    struct Transfer;
    struct Bufferbloat;
    struct ServerRanking;

    // Bufferbloat runs only with both directions. The settings in use are copied now.
    Speedtest(bool download, bool upload, bool bufferbloat, QObject* parent = nullptr);
    ~Speedtest() override;

    // The current stage.
    State state() const { return state_; }
    // The live speed for a gauge, Mbps; 0 outside the tests proper.
    float currentMbps() const { return currentMbps_; }
    // The run's record as it stands (null before the start).
    Result* result() override { return testResult_.get(); }

    // The configuration document's and a server list's contents; nothing / empty when unusable.
    std::optional<Config> parseConfig(const QByteArray& body) const;
    QList<Server> parseServers(const QByteArray& body, const Config& config) const;
    // Ranking order: measured before unmeasured, lower latency, then nearer.
    static void rankServers(QList<Server>& servers);
    // The download dimension for the test; the generated file's size of a dimension.
    static int chooseDownloadSize(float speedMbps, int streams, int seconds);
    static float expectedFileBytes(int size);
    // The grade of the latency increase under load; empty when the figures are unusable.
    static QString gradeFor(int noloadRtt, int downloadRtt, int uploadRtt);

signals:
    void stateChanged(Speedtest::State value);
    void currentMbpsChanged(float value);
    void configRetrieved(Speedtest::Config config);
    void bestServerFound(Speedtest::Server server);
    void downloadSpeedMeasured(float mbps);
    void uploadSpeedMeasured(float mbps);

protected:
    void onStart() override;
    void onStop() override;

private:
    void setState(State state);
    void setCurrentMbps(float value);
    QNetworkRequest buildRequest(const QString& url, int timeoutMs) const;
    static int statusOf(QNetworkReply* reply);
    static bool succeeded(QNetworkReply* reply);
    // Configuration and server lists.
    void fetchConfig();
    void onConfigReply(QNetworkReply* reply);
    void fetchServers();
    void onServersReply(QNetworkReply* reply);
    // Latency ranking.
    void startRanking();
    void continueRanking();
    void requestLatency(const Server& server);
    void onLatencyMeasured(int pass, const QString& id, bool succeeded, int status, const QString& error,
                           qint64 elapsedNs);
    void selectBestServer();
    void onTestServerResolved(const QHostInfo& info, int port);
    // Transfers.
    void startDownload();
    void startUpload();
    void startDownloadStreams();
    void startUploadStreams(bool staggered);
    void openDownloadStream();
    void openUploadStream();
    QTimer* createPhaseTimer();
    void onDownloadPhaseTimeout();
    void endUploadPhase();
    void finishDownloadPreTest();
    void finishDownloadTest();
    void finishUploadPreTest();
    void finishUploadTest();
    void onDownloadReplyFinished(QNetworkReply* reply, State phaseState);
    void onUploadReplyFinished(QNetworkReply* reply, State phaseState);
    void startStream(SpeedtestTransferWorker* worker, void (Speedtest::*finished)(QNetworkReply*, State));
    bool releaseReply(QNetworkReply* reply);
    // Takes the phase's count as its streams' threads have it now; the bytes moved so far (for an
    // upload, those that reached the server).
    qint64 readCounter();
    // Counts the upload phase by what reaches the server, not by what its streams hand over.
    void watchDelivery();
    void startSampling();
    void sampleSpeed();
    float measuredSpeed(qint64 elapsedMs, int skipSamples);
    // Bufferbloat.
    void startBufferbloatBaseline();
    void startLatencyProbe();
    void onLatencySample(int rtt);
    void stopLatencyProbe();
    void takeLatencyFigures(int& rtt, float& jitter);
    void finishBufferbloatBaseline();
    void writeBufferbloatResult();

    const SpeedtestSettings settings_;
    State state_ = State::Ready;
    float currentMbps_ = 0;
    QNetworkAccessManager* networkManager_;
    int uploadSeconds_;
    int downloadSeconds_;
    bool bufferbloatEnabled_;
    QString userAgent_;
    std::unique_ptr<Result> testResult_;
    QTimer* samplingTimer_ = nullptr;
    QHostAddress testServerAddress_;
    int testServerPort_ = 80;
    int retryCount_ = 0;
    int serversRequestIndex_ = 0;
    int downloadSize_ = 0;
    int hostLookupId_ = -1;
    std::unique_ptr<ServerRanking> ranking_;
    std::unique_ptr<Transfer> transfer_;
    std::unique_ptr<Bufferbloat> bufferbloat_;
};

Q_DECLARE_METATYPE(Speedtest::Config)
Q_DECLARE_METATYPE(Speedtest::Server)

// Great-circle distance in km on a sphere of 6378.137 km, rounded to 4 decimals.
double distanceKm(double lat1, double lon1, double lat2, double lon2);
