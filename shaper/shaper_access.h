#pragma once

#include <QObject>
#include <memory>

class TrafficShaper;

// The application object's current traffic shaper as the page's models see it:
// one per start of the application object, none after a sign-out until the next.
// GUI thread only.
class ShaperAccess : public QObject {
    Q_OBJECT
public:
    // The process-wide one.
    static ShaperAccess& instance();

    std::shared_ptr<TrafficShaper> shaper() const { return shaper_; }
    // Installs a new shaper (null: none) and announces it when it is one.
    void set_shaper(std::shared_ptr<TrafficShaper> shaper);

signals:
    // A new shaper was installed.
    void shaperLoaded();
    // The packet-redirection kit in use changed, and with it whether Dr.Web is in the way.
    void divertDriverChanged();

private:
    std::shared_ptr<TrafficShaper> shaper_;
};
