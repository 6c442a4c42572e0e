import QtQuick
import morvane
import QtQuick.Controls
import QtQuick.Layouts

// Shown while the network map is built; the instance opened after sign-in finishes the sign-in.
Rectangle {
    id: loadingScreen
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool isLogin: false
    property var defaultContinents: [
        { bit: 1, label: qsTr("North America"), active: true },
        { bit: 2, label: qsTr("South America"), active: true },
        { bit: 4, label: qsTr("Europe"), active: true },
        { bit: 8, label: qsTr("Asia"), active: true },
        { bit: 16, label: qsTr("Africa"), active: true },
        { bit: 32, label: qsTr("Oceania"), active: true }
    ]
    readonly property bool compact: Theme.scale < 1

    width: loadingScreen.shell.width
    height: loadingScreen.shell.height
    color: Theme.surfaceDeepest
    border.color: Theme.surfaceRaisedHover
    radius: Theme.windowRadius

    // Over the input blocker, which takes every other press, and under the window's buttons.
    WindowDragArea {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        z: 1
    }

    Image {
        id: bgLoadingImage
        // The window keeps the screen for the next network map, hidden: only while it shows does
        // it hold its picture, decoded at the size it is drawn.
        source: loadingScreen.visible ? "qrc:/qt/qml/morvane/content/assets/images/loading-bday.png" : ""
        sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
        fillMode: Image.PreserveAspectFit
        height: loadingScreen.height
        width: height * 16 / 9

        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: loadingScreen.compact ? 35 : 127
            spacing: 0

            RowLayout {
                id: headerLogoRow
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
                Image {
                    id: morvaneLogo
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 32
                    fillMode: Image.PreserveAspectFit
                    source: "../../assets/images/logo-morvane.png"
                }
            }

            MenuSeparatorCustom { Layout.fillWidth: true }

            Label {
                objectName: "loadingTitle"
                text: qsTr("Analyzing routes")
                font.pixelSize: Theme.figureSizeTitle
                color: Theme.textCream
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: loadingScreen.compact ? 21 : 120
            }

            Rectangle {
                color: "transparent"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Image {
                    id: loadingLogo
                    anchors.centerIn: parent
                    source: "../../assets/images/red-loader.png"
                    smooth: true
                    height: Math.min(272, parent.height)
                    width: height * 271 / 272
                    RotationAnimation on rotation {
                        id: rotationAnimation
                        from: 0
                        to: 360
                        duration: 4500
                        loops: Animation.Infinite
                        running: loadingScreen.visible
                    }
                }

                Column {
                    anchors.centerIn: loadingLogo
                    spacing: 0
                    Label {
                        id: percentageLabel
                        objectName: "percentageLabel"
                        property int percentage: NetworkMapController ? NetworkMapController.progress : 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: percentage + "%"
                        color: Theme.red
                        font.pixelSize: Theme.figureSizeLarge
                        font.weight: 600
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Connections {
                        target: NetworkMapController
                        function onContinentDefined(continent) { loadingScreen.continentDefined(continent) }
                        function onNetworkMapCompleted(success) { loadingScreen.networkMapCompleted() }
                    }
                    MorvaneText {
                        objectName: "statusLabel"
                        textStyle: Theme.textBody
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: NetworkMapController ? NetworkMapController.status : ""
                        color: Theme.textBright
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            Loader {
                id: loaderMultiInternetAdapters
                objectName: "loaderMultiInternetAdapters"
                property var multiInternetInterfaces: activeInterfaces(MultiInternetController.networkInterfacesModel)
                active: multiInternetInterfaces.length > 0 && MultiInternetController.enableMultiInternet
                visible: active
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 35
                sourceComponent: Row {
                    spacing: 24
                    Repeater {
                        model: loaderMultiInternetAdapters.multiInternetInterfaces
                        delegate: MorvaneText {
                            textStyle: Theme.textBodyStrong
                            required property var modelData
                            required property int index
                            objectName: "interfaceName" + index
                            text: modelData.name
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                            width: Math.min(implicitWidth, 200)
                            Rectangle {
                                objectName: "interfaceSeparator"
                                visible: index < loaderMultiInternetAdapters.multiInternetInterfaces.length - 1
                                anchors.left: parent.right
                                anchors.leftMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                width: 1
                                height: 22
                                color: Theme.surfaceHighlight
                            }
                        }
                    }
                }
            }

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.preferredWidth: 800
                Layout.preferredHeight: 12
                Layout.alignment: Qt.AlignHCenter
                from: 0
                to: 100
                value: (NetworkMapController ? NetworkMapController.progress : 0) + 1
                Behavior on value { NumberAnimation { duration: 100 } }
                background: Rectangle { implicitWidth: 200; implicitHeight: 4; radius: Theme.radiusMedium; color: Theme.line }
                contentItem: Item {
                    Rectangle {
                        objectName: "progressFill"
                        height: progressBar.height
                        width: progressBar.visualPosition * progressBar.width
                        radius: Theme.radiusMedium
                        color: Theme.red
                        Rectangle {
                            anchors.right: parent.right
                            anchors.rightMargin: 3
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: parent.height * 0.8
                            radius: 50
                            color: Theme.textPrimary
                        }
                    }
                }
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 29
                spacing: 47
                Repeater {
                    id: continentsRepeater
                    model: loadingScreen.defaultContinents
                    delegate: MorvaneText {
                        textStyle: Theme.textBodyMedium
                        required property var modelData
                        objectName: "continent_" + modelData.bit
                        text: modelData.label
                        color: modelData.active ? Theme.textPrimary : Theme.textSecondary
                        Rectangle {
                            width: 14
                            height: 14
                            radius: 14
                            anchors.right: parent.left
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            color: parent.modelData.active ? Theme.red : Theme.line
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        id: blockerMouseArea
        objectName: "blockerMouseArea"
        anchors.fill: parent
        visible: loadingScreen.visible
        enabled: loadingScreen.visible
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        propagateComposedEvents: false
        onClicked: (mouse) => mouse.accepted = true
        onWheel: (wheel) => wheel.accepted = true
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        anchors.top: parent.top
        anchors.topMargin: Theme.px(26)
        anchors.right: parent.right
        anchors.rightMargin: 15
        z: LayersManager.appBorderZ
        onMinimizeClicked: Window.window.showMinimized()
        onCloseClicked: Window.window.close()
    }

    function activeInterfaces(model) {
        var list = []
        if (!model)
            return list
        var count = model.count !== undefined ? model.count : model.length
        for (var i = 0; i < count; ++i) {
            var entry = model.get ? model.get(i) : model[i]
            if (entry && entry.active)
                list.push(entry)
        }
        return list
    }

    function continentDefined(continent) {
        if (!GeneralSettingsController.smartOptimization)
            return
        for (var i = 0; i < defaultContinents.length; ++i)
            defaultContinents[i].active = (continent & defaultContinents[i].bit) !== 0
        continentsRepeater.model = defaultContinents
    }

    function networkMapCompleted() {
        if (!isLogin)
            return
        if (GeneralSettingsController.activateWhenStart)
            AppController.startProxy()
        loadingScreen.shell.isLogged = true
        if (OnBoardingController.firstOnboardingCarouselUsage)
            OnBoardingController.firstOnboardingCarouselUsage = false
        loadingScreen.shell.isNetworkmapFinished = true
        pagesLoader.open(Pages.homePage)
        LoginController.mainScreenShown()
        loadingScreen.shell.isSidebarNavbarVisible = true
        isLogin = false
        // The page is replaced above; the window's own timer outlives it.
        if (loadingScreen.shell.visibility === Window.Minimized)
            loadingScreen.shell.startTrayReminder()
    }
}
