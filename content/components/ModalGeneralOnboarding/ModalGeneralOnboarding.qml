import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The first-run onboarding in place of the sign-in view: a welcome page with the language
// choice, a page about the catalogue and the survey. It ends by switching its own loader
// off, which brings up the sign-in view; "Login" marks the survey done, "Create account"
// leaves the state alone so the onboarding shows again at the next start.
Rectangle {
    id: root

    // The window's caption requests, carried out by the view that places the onboarding.
    signal minimizeClicked()
    signal closeClicked()

    readonly property string registrationPath:
        "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register&utm_content=alwayson"
    readonly property string language: AppController.applicationLanguage

    anchors.fill: parent
    clip: true
    color: "transparent"

    function saveSurveyData() {
        AppController.generalOnboardingSurvey = JSON.stringify({
            lowFPS: lowFPSButton.checked,
            optimizeServerRoutes: optimizeServerRoutesButton.checked,
            slowPerformance: slowPerformanceButton.checked,
            highPing: highPingButton.checked,
            lowestLatency: lowestLatencyButton.checked,
            unstableConnection: unstableConnectionButton.checked
        })
    }

    function registrationUrl() {
        return Scripts.serviceSiteUrl() + registrationPath
    }

    function finishWithLogin() {
        saveSurveyData()
        // The window's OnboardingState.SurveyDone.
        AppController.generalOnboardingState = 1
        modalGeneralOnboarding.active = false
    }

    function finishWithCreateAccount() {
        saveSurveyData()
        AppController.generalOnboardingCreateAccountClicked = true
        Scripts.openWebUrl(registrationUrl())
        modalGeneralOnboarding.active = false
    }

    // Each page picture is drawn with the window's rounded corners.
    component RoundedPage: RoundedImage {
        radius: Theme.windowRadius
    }

    // The display families stand for single faces of one wide family with several weights,
    // so the bold family's texts also ask for its bold face by weight.
    component OnboardingHeadline: Text {
        color: Theme.textPrimary
        font.weight: 200
    }

    component OnboardingActionButton: Button {
        id: action
        property string label
        property string glyph
        property bool filled
        padding: 0
        Layout.preferredWidth: actionText.width + actionIcon.width + Theme.px(42) + Theme.px(20)
        Layout.fillHeight: true
        background: Rectangle {
            visible: action.filled
            color: Theme.redAction
            border.color: Theme.line
            radius: Theme.radiusSmall
        }
        contentItem: Item {
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: action.filled ? parent.left : undefined
                anchors.leftMargin: action.filled ? Theme.px(21) : 0
                anchors.horizontalCenter: action.filled ? undefined : parent.horizontalCenter
                spacing: Theme.px(20)
                Text {
                    id: actionText
                    objectName: action.objectName + "Text"
                    anchors.verticalCenter: parent.verticalCenter
                    text: action.label
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.px(24)
                    font.weight: 700
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    id: actionIcon
                    objectName: action.objectName + "Icon"
                    anchors.verticalCenter: parent.verticalCenter
                    text: action.glyph
                    color: Theme.textPrimary
                    font.family: Theme.iconFont
                    font.pixelSize: Theme.px(24)
                    font.weight: 700
                }
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    StackLayout {
        id: onboardingStackLayout
        objectName: "onboardingStackLayout"
        anchors.fill: parent
        clip: true
        currentIndex: 0

        RoundedPage {
            id: firstPageRoot
            objectName: "firstPageRoot"
            source: "qrc:/qt/qml/morvane/content/assets/images/generalOnboarding/firstPage.png"

            LanguagePicker {
                x: Theme.px(100)
                y: Theme.px(60)
                backgroundColor: Theme.surfaceDeepest
            }

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0

                Row {
                    Layout.alignment: Qt.AlignCenter
                    OnboardingHeadline { text: qsTr("YOUR "); font.family: "Organetto Light Ext"; font.pixelSize: Theme.px(34) }
                    OnboardingHeadline {
                        objectName: "titleGameplay"
                        visible: ["ru_RU", "zh_CN", "zh_TW"].indexOf(root.language) < 0
                        text: qsTr("GAMEPLAY")
                        font.family: "Organetto Bold Ext"
                        font.weight: Font.Bold
                        font.pixelSize: Theme.px(34)
                    }
                    OnboardingHeadline {
                        objectName: "titleExperience"
                        visible: ["ru_RU", "zh_CN", "zh_TW"].indexOf(root.language) < 0
                        text: qsTr(" EXPERIENCE")
                        font.family: "Organetto Light Ext"
                        font.pixelSize: Theme.px(34)
                    }
                }
                OnboardingHeadline {
                    objectName: "titleOptimized"
                    Layout.alignment: Qt.AlignCenter
                    text: qsTr("OPTIMIZED")
                    font.family: "Organetto-RegularExt"
                    font.weight: 400
                    font.pixelSize: (root.language === "ru_RU" ? 70 : 120) * Theme.scale
                }
                Item { Layout.preferredHeight: Theme.px(56); Layout.fillWidth: true }
                Text {
                    Layout.alignment: Qt.AlignCenter
                    text: qsTr("Our <b>AI-optimized technology</b> ensures a stable connection.")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.px(24)
                    font.weight: 400
                }
            }

            Image {
                x: Theme.px(91)
                y: parent.height - Theme.px(83) - height
                width: Theme.px(158)
                height: Theme.px(36)
                source: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
            }
        }

        RoundedPage {
            id: secondPageRoot
            objectName: "secondPageRoot"
            clip: true
            source: "qrc:/qt/qml/morvane/content/assets/images/generalOnboarding/secondPage.png"

            ColumnLayout {
                anchors.top: parent.top
                anchors.topMargin: Theme.px(165.75)
                anchors.left: parent.left
                anchors.leftMargin: Theme.px(91)
                spacing: 0

                OnboardingHeadline {
                    text: qsTr("IT'S TIME TO TAKE YOUR") + "\n" + qsTr("CONNECTION TO THE")
                    font.family: "Organetto Light Ext"
                    font.pixelSize: Theme.px(36)
                }
                OnboardingHeadline {
                    objectName: "titleNextLevel"
                    visible: root.language !== "zh_CN" && root.language !== "zh_TW"
                    text: qsTr("NEXT LEVEL!")
                    font.family: "Organetto Bold Ext"
                    font.weight: Font.Bold
                    font.pixelSize: Theme.px(36)
                }
                Item { Layout.preferredHeight: Theme.px(56); Layout.fillWidth: true }
                Text {
                    text: qsTr("There are <b>more than 2000 titles</b> for you <br>to play online with <b>quality</b> and<br>connection <b>speed</b>.")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.px(24)
                    font.weight: 400
                }
            }
        }

        RoundedPage {
            id: thirdPageRoot
            objectName: "thirdPageRoot"
            clip: true
            source: "qrc:/qt/qml/morvane/content/assets/images/generalOnboarding/thirdPage.png"

            Text {
                objectName: "surveyQuestion"
                anchors.top: parent.top
                anchors.topMargin: Theme.px(165.75)
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("WHY DID YOU PICK US TO LEVEL UP<br> YOUR GAMING <b>EXPERIENCE?</b>")
                color: Theme.textPrimary
                horizontalAlignment: Text.AlignHCenter
                font.family: "Organetto Light Ext"
                font.pixelSize: Theme.px(36)
                font.weight: 400
            }

            GridLayout {
                objectName: "surveyGrid"
                columns: 3
                width: Theme.px(1024)
                height: Theme.px(176)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.px(314.5)
                rowSpacing: Theme.px(32)
                columnSpacing: Theme.px(32)

                ButtonPickupSelection {
                    id: lowFPSButton
                    objectName: "lowFPSButton"
                    buttonText: qsTr("Low FPS, laggy gameplay")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: optimizeServerRoutesButton
                    objectName: "optimizeServerRoutesButton"
                    buttonText: qsTr("Can't optimize server routes")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: slowPerformanceButton
                    objectName: "slowPerformanceButton"
                    buttonText: qsTr("System slowing down performance")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: highPingButton
                    objectName: "highPingButton"
                    buttonText: qsTr("High ping, slow response")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: lowestLatencyButton
                    objectName: "lowestLatencyButton"
                    buttonText: qsTr("Hard to pick lowest latency server")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: unstableConnectionButton
                    objectName: "unstableConnectionButton"
                    buttonText: qsTr("Unstable connection or fluctuations")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }

    RowLayout {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.px(83)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        Repeater {
            model: 3
            Button {
                objectName: "pageMark" + index
                Layout.preferredWidth: Theme.px(62)
                Layout.preferredHeight: Theme.px(4)
                background: Rectangle {
                    radius: 1
                    color: onboardingStackLayout.currentIndex === index ? Theme.redAction : Theme.textPrimary
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: onboardingStackLayout.currentIndex = index
            }
        }
    }

    RowLayout {
        layoutDirection: Qt.RightToLeft
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(91)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.px(83)
        height: Theme.px(66)
        spacing: Theme.px(24)

        OnboardingActionButton {
            id: nextPageButton
            objectName: "nextPageButton"
            label: onboardingStackLayout.currentIndex === 2 ? qsTr("Login") : qsTr("Next")
            glyph: onboardingStackLayout.currentIndex === 2 ? "\uf090" : "\uf061"
            filled: true
            onClicked: {
                if (onboardingStackLayout.currentIndex < 2)
                    onboardingStackLayout.currentIndex = onboardingStackLayout.currentIndex + 1
                else
                    root.finishWithLogin()
            }
        }
        OnboardingActionButton {
            id: createAccountButton
            objectName: "createAccountButton"
            visible: onboardingStackLayout.currentIndex === 2
            label: qsTr("Create account")
            glyph: "\uf08e"
            filled: false
            onClicked: root.finishWithCreateAccount()
        }
    }

    WindowDragArea {
        id: dragStrip
        objectName: "onboardingDragStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.px(70)
    }

    WindowButtons {
        id: actionButtons
        anchors.top: parent.top
        anchors.topMargin: Theme.px(26)
        anchors.right: parent.right
        anchors.rightMargin: 15
        onMinimizeClicked: root.minimizeClicked()
        onCloseClicked: root.closeClicked()
    }
}
