/*
 * Declares a DNS service as an object whose properties can be read and watched through Qt's
 * property system but changed only through the C++ setters. The status normally follows from the
 * response time, which the constructor's connection takes care of.
 */
#pragma once

#include <QObject>
#include <QString>

// One DNS service the DNS optimiser offers, with the grade of its last response time.
class DnsServer final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString primaryIp READ primaryIp NOTIFY primaryIpChanged)
    Q_PROPERTY(QString secondaryIp READ secondaryIp NOTIFY secondaryIpChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int responseTimeMs READ responseTimeMs NOTIFY responseTimeMsChanged)
    Q_PROPERTY(bool isFastest READ isFastest NOTIFY isFastestChanged)
public:
    // NotMeasured stands after Good, so comparing the numeric values does not rank services by
    // quality.
    enum class Status { Unresponsive, Poor, Fair, Good, NotMeasured };
    Q_ENUM(Status)
    static constexpr int NotMeasuredMs = -1;

    explicit DnsServer(QObject* parent = nullptr);

    const QString& name() const { return name_; }
    const QString& primaryIp() const { return primaryIp_; }
    const QString& secondaryIp() const { return secondaryIp_; }
    Status status() const { return status_; }
    int index() const { return index_; }
    int responseTimeMs() const { return responseTimeMs_; }
    bool isFastest() const { return isFastest_; }

    void setName(const QString& value);
    void setPrimaryIp(const QString& value);
    void setSecondaryIp(const QString& value);
    void setIndex(int value);
    void setResponseTimeMs(int value);
    void setIsFastest(bool value);
    // A status set here lasts until the response time next changes, when the grading overwrites
    // it.
    void setStatus(Status value);

signals:
    void nameChanged(QString value);
    void primaryIpChanged(QString value);
    void secondaryIpChanged(QString value);
    void statusChanged(DnsServer::Status value);
    void indexChanged(int value);
    void responseTimeMsChanged(int value);
    void isFastestChanged(bool value);

private:
    void updateStatus();
    // Defined in the source file, so it can be used only there.
    template <typename T, typename Signal>
    void set(T& member, const T& value, Signal signal);

    QString name_;
    QString primaryIp_;
    QString secondaryIp_;
    // Has to agree with the initial response time, since construction does no grading. Setting 201
    // ms on a new object changes nothing and emits no signal.
    Status status_ = Status::Unresponsive;
    int index_ = -1;
    int responseTimeMs_ = 201;  // just above the poor bound: unresponsive until measured
    bool isFastest_ = false;
};
