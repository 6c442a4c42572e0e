#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

#include "core/settings/divert_driver.h"
#include "model/countable.h"
#include "proxy/winpkfilter_thread.h"

class LocalServer;

// The interception machinery of one optimisation run: the shared connection
// tables, the packet-filter worker and the local relay servers, started and
// stopped in a fixed order. Started at most once; the application object makes a
// new one for every start. GUI thread.
class Proxy : public QObject, public Countable<Proxy> {
    Q_OBJECT

public:
    explicit Proxy(QObject* parent = nullptr);
    ~Proxy() override;

    // True when the worker started; false (after a stop) otherwise.
    bool start(DivertDriver mode);
    // Stops once; later calls return at once.
    void stop();
    // Stops while the owner is going away: the worker stops before this returns and no stopped() follows.
    void stop_on_destroy();

    const std::shared_ptr<WinpkFilterThread>& worker() const { return winpkf_thread; }
    const std::shared_ptr<LocalServer>& server() const { return local_server; }

signals:
    void local_server_is_about_to_start(std::shared_ptr<LocalServer> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<WinpkFilterThread> winpkf_thread);
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(ProxyErrorCode ec);

private:
    bool destruct = false;
    std::atomic<bool> stopping{false};
    std::shared_ptr<LocalServer> local_server;
    std::shared_ptr<WinpkFilterThread> winpkf_thread;
};

Q_DECLARE_METATYPE(std::shared_ptr<LocalServer>)
Q_DECLARE_METATYPE(std::shared_ptr<WinpkFilterThread>)
