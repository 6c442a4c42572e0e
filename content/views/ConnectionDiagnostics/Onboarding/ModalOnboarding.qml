pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import morvane

// The four-step tour of the Network Analyzer: the steps listed on the left, the step's
// picture and sentences on the right, and "Don't show again" on the last step.
Dialog {
    id: dialog

    // Emitted at the end of the tour while the carousel had not been used before.
    signal changeHintIconVisibility(bool value)
    // Follows opened: the window's cover is shown while the tour is.
    signal coverWanted(bool shown)

    readonly property int step: stackRightOnboarding.currentIndex

    function goTo(index) {
        stackRightOnboarding.changePage(index)
        descriptionLeftOnboarding.stackIndex = index
    }
    function next() {
        if (step < 3) {
            stackRightOnboarding.currentIndex = step + 1
            descriptionLeftOnboarding.stackIndex = stackRightOnboarding.currentIndex
            return
        }
        const skip = descriptionLeftOnboarding.checkboxComponent.checked
        if (skip !== OnBoardingController.skipShowOnboardingCarousel)
            OnBoardingController.skipShowOnboardingCarousel = skip
        close()
        if (OnBoardingController.firstOnboardingCarouselUsage)
            changeHintIconVisibility(true)
    }
    function later() {
        if (OnBoardingController.skipShowOnboardingCarousel)
            OnBoardingController.skipShowOnboardingCarousel = false
        close()
    }

    width: Theme.px(720)
    height: Theme.px(480)
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: false
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    header: null
    footer: null
    enter: null
    exit: null
    onOpenedChanged: coverWanted(opened)

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusSmall
    }
    contentItem: RowLayout {
        spacing: 0
        DescriptionLeftOnboarding {
            id: descriptionLeftOnboarding
            Layout.preferredWidth: 0.29 * dialog.width
            Layout.fillHeight: true
            stackIndex: 0
            onChangePage: index => dialog.goTo(index)
        }
        ColumnLayout {
            // Its width is what the panel leaves, never what its wrapped sentences ask for.
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            StackRightOnboarding {
                id: stackRightOnboarding
                objectName: "stackRightOnboarding"
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.bottomMargin: Theme.px(15)
                MorvaneText {
                    objectName: "stepCounter"
                    Layout.fillWidth: true
                    textStyle: Theme.textDetail
                    text: (dialog.step + 1) + "/4"
                    color: Theme.textSecondary
                }
                MorvaneText {
                    objectName: "laterLink"
                    visible: dialog.step === 0
                    textStyle: Theme.textDetail
                    text: qsTr("I'll view it later")
                    color: Theme.textSecondary
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: dialog.later()
                    }
                }
                Button {
                    id: nextButton
                    objectName: "nextButton"
                    Layout.preferredHeight: Theme.px(44)
                    Layout.preferredWidth: nextButtonText.width + nextIconButton.width + Theme.px(40)
                    Layout.leftMargin: Theme.px(15)
                    Layout.rightMargin: Theme.px(15)
                    background: Rectangle { color: Theme.redAction; radius: Theme.radiusSmall }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: Theme.px(10)
                            MorvaneText {
                                id: nextButtonText
                                objectName: "nextButtonText"
                                anchors.verticalCenter: parent.verticalCenter
                                textStyle: Theme.textCardTitle
                                font.pixelSize: Math.max(Theme.px(Theme.fontSizeLarge), Theme.fontSizeSmall)
                                text: dialog.step === 3 ? qsTr("Got it!") : qsTr("Next")
                                color: Theme.textPrimary
                            }
                            MorvaneText {
                                id: nextIconButton
                                objectName: "nextIconButton"
                                anchors.verticalCenter: parent.verticalCenter
                                textStyle: Theme.textIconSmall
                                font.pixelSize: Math.max(Theme.px(Theme.fontSizeBody), Theme.fontSizeSmall)
                                text: dialog.step === 3 ? "\uf59c" : "\uf061"
                                color: Theme.textPrimary
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: nextButton.clicked()
                    }
                    onClicked: dialog.next()
                }
            }
        }
    }
}
