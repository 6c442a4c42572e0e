pragma ComponentBehavior: Bound
import QtQuick
import morvane

// The DNS optimiser's ranked servers, one row each, as tall as its rows: it never scrolls.
ListView {
    id: list

    // A status's grade ({name, color}) and whether it means not measured, as the tab tells them.
    property var gradeOf: function (status) { return null }
    property var notMeasuredOf: function (status) { return false }
    // The width of the current block's bolt, which the choose buttons take.
    property real chooseIconWidth: 0

    // setServer refused a row's choice.
    signal chooseRefused()

    height: contentHeight
    spacing: 8
    clip: true
    interactive: false
    model: DnsOptimizer.servers
    delegate: DnsServerRow {
        grade: list.gradeOf(modelData.status)
        notMeasured: list.notMeasuredOf(modelData.status)
        rowCount: list.count
        chooseIconWidth: list.chooseIconWidth
        onChooseRefused: list.chooseRefused()
    }
}
