import QtQuick
import morvane

// A result card: the dark rectangle, sweeping while its result is missing.
Rectangle {
    id: root

    // The shimmer runs (where the card can be seen: the scanner's tab hidden behind another
    // holds it still).
    property bool loading: true

    radius: Theme.radiusLarge
    gradient: ResultsLoadingAnimation { enabled: root.loading && onScreen.shown }

    OnScreen { id: onScreen; item: root }
}
