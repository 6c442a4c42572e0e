import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Where to ping a game: its continents, or its own regions when it has them, each with the
// cities of its servers; the ticked ones are measured under the ping game modal. The games
// library opened from here changes the game in place.
Morvane_Page {
    id: continentSelection

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    // Handed by the openers; not read here.
    property string category: ""
    property int timestamp: 0
    property bool hasCustomRegions: GamesPingController.hasCustomRegions(appId)
    property var availableContinents: hasCustomRegions ? GamesPingController.getCustomRegions(appId)
                                                       : GamesPingController.getContinents(appId)
    readonly property int availableContinentsCount: regionsModel.count
    readonly property bool isEmptyStateContinents: regionsModel.count === 0
    property bool isAnyCheckBoxChecked: false
    property bool hasSucessfullyPing: true
    // The window and its page stack, given by the page stack that makes the page.
    required property var shell
    required property var pageStack

    function buildRegionsModel() {
        regionsModel.clear()
        if (!availableContinents) {
            isAnyCheckBoxChecked = false
            return
        }
        var rows = []
        for (var i = 0; i < availableContinents.length; ++i) {
            var record = availableContinents[i]
            rows.push({
                regionId: record.id !== undefined && record.id !== null ? String(record.id) : String(record.continent),
                region: hasCustomRegions ? String(record.name) : LocationHelper.codeToContinentName(record.continent),
                locations: record.cities ? record.cities.join(", ") : "",
                isChecked: false
            })
        }
        rows.sort(function (a, b) { return a.region.localeCompare(b.region) })
        for (var r of rows)
            regionsModel.append(r)
        syncSelectAll()
    }

    function syncSelectAll() {
        var any = false
        var all = regionsModel.count > 0
        for (var i = 0; i < regionsModel.count; ++i) {
            if (regionsModel.get(i).isChecked)
                any = true
            else
                all = false
        }
        isAnyCheckBoxChecked = any
        selectAllCheckbox.checked = all
    }

    function continueToPing() {
        var selected = listView.getSelectedRegions()
        pingGameModal.active = true
        AppController.track("pfg_continue_click", { region_name: selected.join(",") })
        if (hasCustomRegions)
            hasSucessfullyPing = GamesPingController.pingCustomRegions(appId, selected.map(Number))
        else
            hasSucessfullyPing = GamesPingController.pingContinents(appId, selected)
    }

    title: qsTr("Where do you want to check the ping?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    onBackButtonClicked: pageStack.goBack()

    // A change of game changes both; the rows are made again each time, the last time decides.
    onAvailableContinentsChanged: buildRegionsModel()
    onHasCustomRegionsChanged: buildRegionsModel()
    Component.onCompleted: buildRegionsModel()

    ListModel { id: regionsModel }
    // A row ticked or cleared, by its delegate or by "select all": the select-all box follows.
    Connections {
        target: regionsModel
        function onDataChanged() { continentSelection.syncSelectAll() }
    }

    headerButtons: RowLayout {
        id: headerButtonsRowLayout
        anchors.fill: parent
        height: 44

        Text {
            id: helpToolTipButton
            objectName: "continentHelpButton"
            Layout.leftMargin: 12
            font: Theme.textIconLarge
            color: helpToolTipButtonArea.hovered ? Theme.textPrimary : Theme.line
            text: "\uf059"
            HoverHandler {
                id: helpToolTipButtonArea
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                visible: helpToolTipButtonArea.hovered
                title: qsTr("Where do you want to check the ping?")
                description: qsTr("Select which game and server to analyze. Uncheck any you don't need, or keep all selected to check all available servers.")
            }
        }
        Item { Layout.fillWidth: true }
        MorvaneButton {
            id: buttonContinue
            objectName: "buttonContinue"
            Layout.alignment: Qt.AlignRight
            Layout.fillHeight: true
            implicitWidth: label.implicitWidth + 50
            leftPadding: 0
            rightPadding: 0
            enabled: continentSelection.isAnyCheckBoxChecked && !continentSelection.isEmptyStateContinents
            text: qsTr("Continue")
            textColor: Theme.textPrimary
            contentItem: Row {
                spacing: 10
                leftPadding: 15
                opacity: buttonContinue.enabled ? 1 : 0.5
                MorvaneText {
                    id: textContinue
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: Theme.textCardTitle
                    color: Theme.textPrimary
                    text: buttonContinue.text
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font: Theme.textIconLarge
                    color: Theme.textPrimary
                    text: "\uf061"
                }
            }
            onClicked: continentSelection.continueToPing()
        }
    }

    content: ColumnLayout {
        id: contentColumn
        width: parent ? parent.width : 0
        height: continentSelection.height - continentSelection.reservedHeaderHeight - 50
        spacing: 24

        Rectangle {
            id: gameTitleRect
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            color: Theme.surface
            radius: Theme.radiusLarge

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                AppIcon {
                    id: countryIcon
                    iconSource: continentSelection.gameIcon
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }
                MorvaneText {
                    objectName: "continentGameName"
                    textStyle: Theme.textTitle
                    font.weight: Font.Normal
                    color: Theme.textPrimary
                    text: continentSelection.gameName
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    color: Theme.surfaceHighlight
                }
                MorvaneText {
                    objectName: "regionsCount"
                    textStyle: Theme.textBodyMedium
                    color: Theme.textSecondary
                    text: qsTr("%1 available server regions").arg(continentSelection.availableContinentsCount)
                }
                Item { Layout.fillWidth: true }
                MorvaneButton {
                    id: buttonChangeGame
                    objectName: "buttonChangeGame"
                    kind: MorvaneButton.Outline
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredHeight: 44
                    implicitWidth: label.implicitWidth + 40
                    hoverColor: Theme.surfaceRaisedHover
                    text: qsTr("Change game")
                    onClicked: {
                        libraryPopup.active = true
                        AppController.track("pfg_changegame_click")
                    }
                }
            }
        }

        Rectangle {
            id: regionsRect
            objectName: "regionsRect"
            Layout.preferredWidth: contentColumn.width
            Layout.preferredHeight: 44 * regionsModel.count + (regionsModel.count < 3 ? 55 : 40)
            Layout.maximumHeight: continentSelection.height - gameTitleRect.height - 44 - 120
            color: Theme.surface
            radius: Theme.radiusLarge
            visible: !continentSelection.isEmptyStateContinents

            ColumnLayout {
                id: tableLayout
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 20
                spacing: 10

                Row {
                    Layout.fillWidth: true
                    Item {
                        width: tableLayout.width / 2
                        height: selectAllCheckbox.height
                        CheckBoxComponent {
                            id: selectAllCheckbox
                            objectName: "selectAllCheckbox"
                            x: 12
                            indicatorText.font.pixelSize: Theme.fontSizeMini
                            onClickedImpl: (value) => listView.setAllCheckBoxes(value)
                        }
                        MorvaneText {
                            objectName: "serverRegionCaption"
                            x: selectAllCheckbox.x + 36
                            anchors.verticalCenter: selectAllCheckbox.verticalCenter
                            textStyle: Theme.textBodyMedium
                            color: Theme.textSecondary
                            text: qsTr("Server region")
                            MouseArea {
                                objectName: "serverRegionCaptionArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    selectAllCheckbox.checked = !selectAllCheckbox.checked
                                    selectAllCheckbox.clickedImpl(selectAllCheckbox.checked)
                                }
                            }
                        }
                    }
                    MorvaneText {
                        textStyle: Theme.textBodyMedium
                        color: Theme.textSecondary
                        text: qsTr("Server locations")
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                }

                ListView {
                    id: listView
                    objectName: "regionsList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: regionsModel
                    ScrollBar.vertical: CustomScrollBar {
                        policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    function setAllCheckBoxes(checked) {
                        for (var i = 0; i < regionsModel.count; ++i)
                            regionsModel.setProperty(i, "isChecked", checked)
                        continentSelection.syncSelectAll()
                    }
                    function getSelectedRegions() {
                        var ids = []
                        for (var i = 0; i < regionsModel.count; ++i)
                            if (regionsModel.get(i).isChecked)
                                ids[ids.length] = regionsModel.get(i).regionId
                        return ids
                    }

                    delegate: Row {
                        id: regionRow
                        required property int index
                        required property string region
                        required property string locations
                        required property bool isChecked
                        // The row's entry, written through when the row is ticked.
                        required property var model
                        objectName: "regionRow_" + index
                        width: ListView.view ? ListView.view.width : 0
                        height: 36

                        Item {
                            width: regionRow.width / 2
                            height: regionRow.height
                            CheckBoxComponent {
                                id: continentCheckbox
                                objectName: "continentCheckbox"
                                x: 12
                                indicatorText.font.pixelSize: Theme.fontSizeMini
                                onClickedImpl: (value) => regionRow.model.isChecked = value
                                Binding on checked { value: regionRow.isChecked }
                            }
                            MorvaneText {
                                objectName: "regionName"
                                x: continentCheckbox.x + 36
                                anchors.verticalCenter: continentCheckbox.verticalCenter
                                textStyle: Theme.textBodyBold
                                color: Theme.textSoft
                                text: regionRow.region
                                MouseArea {
                                    objectName: "regionNameArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: regionRow.model.isChecked = !regionRow.isChecked
                                }
                            }
                        }
                        MorvaneText {
                            id: locationText
                            objectName: "locationText"
                            width: regionRow.width / 2 * 0.95
                            elide: Text.ElideRight
                            textStyle: Theme.textBodyBold
                            color: Theme.textSoft
                            text: regionRow.locations
                            HoverHandler { id: locationHoveHandler }
                            MorvaneToolTip {
                                title: locationText.text
                                titleFormat: Text.PlainText
                                visible: locationText.truncated && locationHoveHandler.hovered
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: root
            objectName: "continentEmptyState"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: contentColumn.height * (Theme.scale < 1 ? 0.63 : 0.74)
            color: Theme.surface
            radius: Theme.radiusSmall
            visible: continentSelection.isEmptyStateContinents

            EmptyStateComponent {
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\ue36a"
                noResultText: qsTr("Ping measurement unavailable")
                textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
            }
        }

        Item { Layout.fillHeight: true }
    }

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        width: continentSelection.width
        height: continentSelection.height
        active: false
        visible: active
        sourceComponent: LibraryPopup { Component.onCompleted: open() }
        onLoaded: continentSelection.shell.setOverlay(true)
        // Connected from here: the loaded popup sees nothing of this file's scope.
        Connections {
            target: libraryPopup.item
            ignoreUnknownSignals: true
            function onClosed() {
                libraryPopup.active = false
                continentSelection.shell.setOverlay(false)
            }
            // Another game, in place.
            function onGameChosen(id, name, icon, category) {
                continentSelection.appId = id
                continentSelection.gameName = name
                continentSelection.gameIcon = icon
                continentSelection.category = category
                onClosed()
            }
        }
    }

    Loader {
        id: pingGameModal
        objectName: "pingGameModal"
        anchors.fill: parent
        active: false
        visible: active
        sourceComponent: PingGameModal {}
        // Set from here: the loaded modal sees nothing of this file's scope.
        onLoaded: {
            item.gameName = Qt.binding(() => continentSelection.gameName)
            item.gameIcon = Qt.binding(() => continentSelection.gameIcon)
            item.hasError = Qt.binding(() => !continentSelection.hasSucessfullyPing)
            item.closed.connect(() => {
                pingGameModal.active = false
                continentSelection.shell.setOverlay(false)
            })
            item.resultsRequested.connect(data => continentSelection.pageStack.open(Pages.diagnostics, data))
            item.retryRequested.connect(data => continentSelection.pageStack.open(Pages.continentSelection, data))
            continentSelection.shell.setOverlay(true)
            item.open()
        }
    }
}
