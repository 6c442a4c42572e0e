pragma Singleton
import QtQuick

// Stacking levels shared by every page, so sidebar, pop-ups, covers, blur and the
// window border stack the same way everywhere.
QtObject {
    readonly property int sidebarNavbarZ: 10
    readonly property int alertZ: 20
    readonly property int popupZ: 30
    readonly property int coverZ: 40
    readonly property int blurZ: 90
    readonly property int appBorderZ: 100
    // Above every pop-up: a dialog's own tooltip (its cut title's whole text) shows over it.
    readonly property int tooltipZ: 110
}
