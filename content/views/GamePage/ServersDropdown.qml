import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Where a game's traffic is carried: a continent, one of the game's regions, a relay
// server or a community server, with a search over the list shown. A pick is reported
// by serverSelectionChanged; the owner applies it.
Item {
    id: root
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property var controller: GamePageController.fsSelectionController
    property string serverType: ""
    property bool isSearchingMode: false
    property bool isEmptyState: false
    property var availableFsRegionsContinents
    property var continentFiltered
    property var continents: availableFsRegionsContinents !== undefined && availableFsRegionsContinents !== null
                             ? continentFiltered
                             : (controller && controller.continents ? controller.continents : [])
    property var modelFilterRegions
    readonly property bool showCustomRegions: serverType === "auto" && GamePageController.regionSelectionAvailable
                                              && !!GamePageController.availableFsRegions
                                              && GamePageController.availableFsRegions.length > 0
                                              && !GamePageController.groupRegionsByContinent
    property var customRegions: GamePageController.availableFsRegions ? GamePageController.availableFsRegions : []
    property var customRegionsFiltered: customRegions
    property alias stack: stack
    property alias searchField: textFieldSearchRoutes

    signal serverSelectionChanged(var serverName, var serverId, var stayOnCurrentView)
    signal hoverStateChanged(bool isHovered, string regionCode)

    implicitWidth: childrenRect.width

    function matches(text, search) {
        return String(text || "").toLowerCase().indexOf(search) >= 0
    }

    function goToContinents() {
        if (controller === null || controller === undefined)
            return
        controller.selectedContinent = ""
        stack.currentIndex = 0
    }

    function getRegionName(name, regionCode) {
        const result = !name || GamePageController.groupRegionsByContinent
                       ? LocationHelper.codeToContinentName(regionCode) : name
        return result ? result : ""
    }

    function hasCustomRegions() {
        return GamePageController.regionSelectionAvailable && !!GamePageController.availableFsRegions
               && GamePageController.availableFsRegions.length > 0
    }

    function getRegionText() {
        if (hasCustomRegions() && serverType === "auto")
            return qsTr("CUSTOM REGIONS")
        return serverType === "auto" ? qsTr("REGIONS") : qsTr("SERVERS")
    }

    function resetSearchForAServer() {
        if (!controller) {
            isSearchingMode = false
            isEmptyState = false
            return
        }
        controller.serversFilter = ""
        stack.currentIndex = 0
        controller.selectedContinent = ""
        isSearchingMode = false
        isEmptyState = false
        customRegionsFiltered = customRegions
    }

    function handleSearch(search) {
        isSearchingMode = true
        if (serverType === "community") {
            continents = (GamePageController.communityServers || []).filter(function (s) { return matches(s.name, search) })
            isEmptyState = continents.length === 0
        } else if (serverType === "auto" && showCustomRegions) {
            customRegionsFiltered = customRegions.filter(function (r) { return matches(r.name, search) })
            isEmptyState = customRegionsFiltered.length === 0
        } else if (serverType === "auto" && GamePageController.groupRegionsByContinent) {
            modelFilterRegions = (availableFsRegionsContinents || []).filter(function (r) { return matches(r.name, search) })
            stack.currentIndex = 2
        } else if (serverType === "auto") {
            continents = (continentFiltered || []).filter(function (r) {
                return matches(getRegionName("", r.regionCode), search)
            })
            isEmptyState = continents.length === 0
        } else if (serverType === "manual") {
            controller.serversFilter = textFieldSearchRoutes.text
            stack.currentIndex = 1
            modelFilterRegions = []
            isEmptyState = stack.serversListView.count === 0
        }
    }

    function resetToDefault() {
        if (serverType === "community") {
            continents = GamePageController.communityServers
            resetSearchForAServer()
        } else if (serverType === "auto" && showCustomRegions) {
            customRegionsFiltered = customRegions
            isEmptyState = false
            isSearchingMode = false
            stack.currentIndex = 0
            controller.selectedContinent = ""
        } else if (serverType === "auto") {
            continents = continentFiltered
            resetSearchForAServer()
        } else {
            resetSearchForAServer()
        }
    }

    onVisibleChanged: resetSearchForAServer()
    onAvailableFsRegionsContinentsChanged: {
        if (availableFsRegionsContinents && serverType === "auto" && controller) {
            const code = controller.selectedContinent || ""
            modelFilterRegions = availableFsRegionsContinents.filter(function (r) {
                return String(r.regionCode).indexOf(code) >= 0
            })
        }
    }

    Rectangle {
        id: serversRectangleRoot
        objectName: "step4"
        color: Theme.surface
        radius: Theme.radiusMedium
        height: root.height
        width: root.shell.isTutorialRunning ? (Theme.scale < 1 ? 620 : 605) : root.width

        ColumnLayout {
            id: dropdownColumn
            anchors.fill: parent

            TextField {
                id: textFieldSearchRoutes
                objectName: "textFieldSearchRoutes"
                Layout.margins: 12
                Layout.fillWidth: true
                implicitHeight: 44
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Regular"
                font.pixelSize: Theme.fontSizeBody
                verticalAlignment: TextInput.AlignVCenter
                placeholderText: root.serverType !== "auto" ? qsTr("Search for a server")
                                 : root.hasCustomRegions() ? qsTr("Search for a custom region")
                                 : qsTr("Search for a region")
                placeholderTextColor: Theme.textDim
                leftPadding: searchIconButton.width
                background: Rectangle {
                    id: textFieldSearchRoutesRectangle
                    radius: Theme.radiusMedium
                    color: Theme.surfaceRaised
                    border.color: Theme.surfaceRaised
                }
                Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }
                onTextChanged: {
                    if (text.length > 50) {
                        text = text.substring(0, 50)
                        return
                    }
                    if (text === "")
                        root.resetToDefault()
                    else
                        root.handleSearch(text.toLowerCase())
                }

                MorvaneText {
                    id: searchIconButton
                    text: "\uf002"
                    textStyle: Theme.textIcon
                    color: Theme.textPrimary
                    width: 40
                    height: 40
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: Theme.px(10)
                    anchors.topMargin: 12
                }
                Connections {
                    target: GamePageController
                    function onAvailableFsRegionsChanged() {
                        if (!root.showCustomRegions)
                            return
                        const search = textFieldSearchRoutes.text.toLowerCase()
                        root.customRegionsFiltered = root.customRegions.filter(function (r) {
                            return root.matches(r.name, search)
                        })
                    }
                }
            }

            Item {
                objectName: "navigationRow"
                Layout.preferredHeight: 48
                Layout.fillWidth: true
                Layout.bottomMargin: -10
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    Text {
                        id: chevronTextIcon
                        objectName: "chevronTextIcon"
                        visible: stack.currentIndex > 0 && !root.isSearchingMode
                        text: "\uf053"
                        font.family: Theme.iconFont
                        color: Theme.textPrimary
                        font.pixelSize: Math.max(Theme.px(18), 14)
                        Layout.leftMargin: 20
                    }
                    Label {
                        objectName: "navigationTitle"
                        visible: !root.isSearchingMode
                        text: stack.currentIndex > 0
                              ? LocationHelper.codeToContinentName(root.controller ? root.controller.selectedContinent : undefined) || ""
                              : root.getRegionText()
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontSizeMini
                        font.capitalization: Font.AllUppercase
                        color: Theme.textSecondary
                        Layout.leftMargin: 16
                        Layout.preferredWidth: parent.width - (chevronTextIcon.width + 10)
                        Layout.bottomMargin: 5
                        verticalAlignment: Text.AlignVCenter
                    }
                    Label {
                        objectName: "resultsTitle"
                        visible: root.isSearchingMode
                        text: qsTr("RESULTS")
                        font.pixelSize: Theme.fontSizeMini
                        font.capitalization: Font.AllUppercase
                        color: Theme.textSecondary
                        Layout.leftMargin: 20
                        Layout.preferredWidth: parent.width - (chevronTextIcon.width + 10)
                        Layout.bottomMargin: 5
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.goToContinents()
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }

            EmptyStateComponent {
                objectName: "searchEmptyState"
                Layout.preferredHeight: 125
                Layout.preferredWidth: dropdownColumn.width
                Layout.alignment: Qt.AlignCenter
                visible: root.isEmptyState && root.isSearchingMode
                iconSource: ""
                noResultText: qsTr("No results")
                // The search text is the user's own: quoted as text, never as markup. The span keeps
                // the line rich text, so an escaped "&" reads as "&" whatever else was typed.
                textNotFound: "<span>" + qsTr("We could not find \"%1\".").arg(Scripts.escapeHtml(textFieldSearchRoutes.text))
                              + "</span>"
                auxTextNotFound: qsTr("Not what you hoped for? <a href=\"#\"> Help Center </a>")
                onLinkActivatedAction: pagesLoader.open(Pages.help)
            }

            ServersDropdownLists {
                id: stack
                dropdown: root
                rowWidth: serversRectangleRoot.width
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
