import QtQuick
import morvane

// A result card: the dark rectangle, sweeping while its result is missing.
Rectangle {
    id: root

    // The shimmer runs.
    property bool loading: true

    radius: Theme.radiusLarge
    gradient: ResultsLoadingAnimation { enabled: root.loading }
}
