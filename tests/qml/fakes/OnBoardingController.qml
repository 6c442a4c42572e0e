pragma Singleton
import QtQuick

// Stands in for the native OnBoardingController in QML tests.
FakeRecorder {
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: false
    property bool isGuidedTourFinalized: false
    property bool firstOnboardingCarouselUsage: false
    property bool skipShowOnboardingCarousel: false
    property bool diagnosticsOnboardingShown: false
    property int step: -1

    // Forgets the progress as the native one does; the carousel and diagnostics flags stay.
    function reset() {
        record("reset", arguments)
        isOnboardingInProgress = false
        isOnboardingCompleted = false
        isGuidedTourFinalized = false
        step = 0
    }
}
