#pragma once

#include <QPointer>
#include <memory>

class Proxy;
class ZombieConnCloser;

// One run of the proxy, from its start to its stop (or its release by the application object).
struct ProxyRun {
    // The proxy's child, so it goes with the proxy; held weakly to see that it has gone.
    QPointer<ZombieConnCloser> zombieConnCloser;
    std::shared_ptr<Proxy> proxy;
};
