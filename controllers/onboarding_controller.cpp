#include "controllers/onboarding_controller.h"

#include <QJsonDocument>

#include "controllers/application_controllers_host.h"
#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"

namespace {

OnBoardingController* onBoardingControllerInstance = nullptr;

void notify(const char* line, const QString& event) {
    if (hasLog()) {
        logDebug(line);
    }
    if (auto* host = applicationControllersHost()) {
        host->trackEvent(event, {});
    }
}

}  // namespace

OnBoardingController::OnBoardingController(DiskStorage* storage, QObject* parent)
    : QObject(parent), storage_(storage) {
    load();
}

OnBoardingController::~OnBoardingController() {
    if (onBoardingControllerInstance == this) {
        onBoardingControllerInstance = nullptr;
    }
}

OnBoardingController* OnBoardingController::create(QQmlEngine*, QJSEngine*) {
    if (!onBoardingControllerInstance) {
        auto* host = controllersHost();
        onBoardingControllerInstance = new OnBoardingController(host ? host->storage() : nullptr);
    }
    return onBoardingControllerInstance;
}

void OnBoardingController::load() {
    const QString text = storage_ ? storage_->state.on_boarding.read().toString() : QString();
    // Anything but a JSON object reads as no progress, and the next change overwrites it.
    state_ = text.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(text.toUtf8()).object();
}

void OnBoardingController::save() {
    if (storage_) {
        static_cast<void>(storage_->state.on_boarding.write(
            QString::fromUtf8(QJsonDocument(state_).toJson(QJsonDocument::Compact))));
    }
}

bool OnBoardingController::flag(const char* key, bool fallback) const {
    const QJsonValue value = state_.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

void OnBoardingController::setFlag(const char* key, bool value) {
    state_.insert(QLatin1String(key), value);
    save();
}

void OnBoardingController::resetTo(const char* name, const QVariant& value) {
    if (property(name) != value) {
        setProperty(name, value);
    }
}

int OnBoardingController::step() const {
    const QJsonValue value = state_.value(QLatin1String("step"));
    return value.isDouble() ? value.toInt() : 0;
}
void OnBoardingController::setStep(int val) {
    state_.insert(QLatin1String("step"), val);
    save();
    emit stepChanged(val);
}
void OnBoardingController::resetStep() {
    resetTo("step", 0);
}

bool OnBoardingController::isOnboardingInProgress() const {
    return flag("onboardingInProgress", false);
}
void OnBoardingController::setIsOnboardingInProgress(bool val) {
    setFlag("onboardingInProgress", val);
    emit isOnboardingInProgressChanged(val);
}
void OnBoardingController::resetIsOnboardingInProgress() {
    resetTo("isOnboardingInProgress", false);
}

bool OnBoardingController::isOnboardingCompleted() const {
    return flag("onboardingCompleted", false);
}
void OnBoardingController::setIsOnboardingCompleted(bool val) {
    const bool was = isOnboardingCompleted();
    setFlag("onboardingCompleted", val);
    emit isOnboardingCompletedChanged(val);
    if (!was && val) {
        notify("Notify about onboarding completion", QStringLiteral("onboarding_completed"));
    }
}
void OnBoardingController::resetIsOnboardingCompleted() {
    resetTo("isOnboardingCompleted", false);
}

bool OnBoardingController::firstOnboardingCarouselUsage() const {
    return flag("firstOnboardingCarouselUsage", true);
}
void OnBoardingController::setfirstOnboardingCarouselUsage(bool val) {
    setFlag("firstOnboardingCarouselUsage", val);
    emit firstOnboardingCarouselUsageChanged(val);
}
void OnBoardingController::resetfirstOnboardingCarouselUsage() {
    resetTo("firstOnboardingCarouselUsage", true);
}

bool OnBoardingController::skipShowOnboardingCarousel() const {
    return storage_ && storage_->state.skip_diagnostics_onboarding.read().toBool();
}
void OnBoardingController::setSkipShowOnboardingCarousel(bool val) {
    if (storage_) {
        static_cast<void>(storage_->state.skip_diagnostics_onboarding.write(val));
    }
    emit skipShowOnboardingCarouselChanged(val);
}
void OnBoardingController::resetSkipShowOnboardingCarousel() {
    resetTo("skipShowOnboardingCarousel", false);
}

void OnBoardingController::setDiagnosticsOnboardingShown(bool val) {
    diagnosticsOnboardingShown_ = val;
    emit diagnosticsOnboardingShownChanged(val);
}
void OnBoardingController::resetDiagnosticsOnboardingShown() {
    resetTo("diagnosticsOnboardingShown", false);
}

bool OnBoardingController::isGuidedTourFinalized() const {
    return flag("guidedTourFinalized", false);
}
void OnBoardingController::setIsGuidedTourFinalized(bool val) {
    const bool was = isGuidedTourFinalized();
    if (was && !val) {
        return;  // a finalized tour stays finalized until reset()
    }
    setFlag("guidedTourFinalized", val);
    emit isGuidedTourFinalizedChanged(val);
    if (!was && val) {
        notify("Notify about guided tour finalization", QStringLiteral("guided_tour_finalized"));
    }
}
void OnBoardingController::resetIsGuidedTourFinalized() {
    resetTo("isGuidedTourFinalized", false);
}

void OnBoardingController::reset() {
    if (storage_) {
        static_cast<void>(storage_->state.on_boarding.erase());
    }
    load();
    emit stepChanged(step());
    emit isOnboardingInProgressChanged(isOnboardingInProgress());
    emit isOnboardingCompletedChanged(isOnboardingCompleted());
    emit firstOnboardingCarouselUsageChanged(firstOnboardingCarouselUsage());
}
