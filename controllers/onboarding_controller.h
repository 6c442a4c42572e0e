#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJsonObject>
#include <QObject>

class DiskStorage;
class QJSEngine;
class QQmlEngine;

// The user's progress through the first-run onboarding, its carousels and the
// guided tour, kept in one stored JSON object so that each shows at the right time.
class OnBoardingController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int step READ step WRITE setStep RESET resetStep NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress READ isOnboardingInProgress WRITE setIsOnboardingInProgress RESET
                   resetIsOnboardingInProgress NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted READ isOnboardingCompleted WRITE setIsOnboardingCompleted RESET
                   resetIsOnboardingCompleted NOTIFY isOnboardingCompletedChanged)
    Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE
                   setfirstOnboardingCarouselUsage RESET resetfirstOnboardingCarouselUsage NOTIFY
                       firstOnboardingCarouselUsageChanged)
    Q_PROPERTY(
        bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE setSkipShowOnboardingCarousel
            RESET resetSkipShowOnboardingCarousel NOTIFY skipShowOnboardingCarouselChanged)
    Q_PROPERTY(
        bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE setDiagnosticsOnboardingShown
            RESET resetDiagnosticsOnboardingShown NOTIFY diagnosticsOnboardingShownChanged)
    Q_PROPERTY(bool isGuidedTourFinalized READ isGuidedTourFinalized WRITE setIsGuidedTourFinalized RESET
                   resetIsGuidedTourFinalized NOTIFY isGuidedTourFinalizedChanged)
public:
    explicit OnBoardingController(DiskStorage* storage, QObject* parent = nullptr);
    ~OnBoardingController() override;
    // QML's one instance, over the controllers' host's store.
    static OnBoardingController* create(QQmlEngine*, QJSEngine*);

    int step() const;
    bool isOnboardingInProgress() const;
    bool isOnboardingCompleted() const;
    bool firstOnboardingCarouselUsage() const;
    bool skipShowOnboardingCarousel() const;
    bool diagnosticsOnboardingShown() const { return diagnosticsOnboardingShown_; }
    bool isGuidedTourFinalized() const;

    // Forgets the stored progress; the carousel and diagnostics flags stay.
    Q_INVOKABLE void reset();

signals:
    void stepChanged(int value);
    void isOnboardingInProgressChanged(bool value);
    void isOnboardingCompletedChanged(bool value);
    void firstOnboardingCarouselUsageChanged(bool value);
    void skipShowOnboardingCarouselChanged(bool value);
    void diagnosticsOnboardingShownChanged(bool value);
    void isGuidedTourFinalizedChanged(bool value);

public slots:
    void setStep(int val);
    void resetStep();
    void setIsOnboardingInProgress(bool val);
    void resetIsOnboardingInProgress();
    void setIsOnboardingCompleted(bool val);
    void resetIsOnboardingCompleted();
    void setfirstOnboardingCarouselUsage(bool val);
    void resetfirstOnboardingCarouselUsage();
    void setSkipShowOnboardingCarousel(bool val);
    void resetSkipShowOnboardingCarousel();
    void setDiagnosticsOnboardingShown(bool val);
    void resetDiagnosticsOnboardingShown();
    void setIsGuidedTourFinalized(bool val);
    void resetIsGuidedTourFinalized();

private:
    void load();
    void save();
    bool flag(const char* key, bool fallback) const;
    void setFlag(const char* key, bool value);
    void resetTo(const char* name, const QVariant& value);

    DiskStorage* storage_;
    QJsonObject state_;
    bool diagnosticsOnboardingShown_ = false;
};
