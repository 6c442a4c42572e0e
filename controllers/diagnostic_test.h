#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// One diagnostic test of the network scanner: started once, it reports its result
// (null when it has none, for instance after an error) through finished, and
// failures through errorOccurred first.
class DiagnosticTest : public QObject {
    Q_OBJECT
public:
    // A test's result as the scanner's report stores it.
    class Result {
    public:
        virtual ~Result() = default;
        virtual QJsonObject toJson() const = 0;
    };

    using QObject::QObject;

    // Starts the test; called once.
    virtual void start() = 0;
    // The measurement stage of a test that has stages (the speed test); 0 otherwise.
    virtual int state() const { return 0; }

signals:
    void errorOccurred(QString error);
    void finished(DiagnosticTest::Result* result);
    // The stage changed (the speed test).
    void stateChanged(int state);
};
