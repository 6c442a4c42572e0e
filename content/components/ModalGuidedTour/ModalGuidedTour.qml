import QtQuick
import morvane

// The guided-tour welcome dialog in its least form.
ModalComponent {
    id: guidedTour
    property bool isFinishVariant: false
    property bool showAnimation: false
    property string titleText
    property string descriptionText
    property string primaryButtonText
    property string secondaryButtonText
    property bool startTutorialOnSecondaryAction: false

    headerText: titleText
    bodyText: descriptionText
    buttonLeftText: primaryButtonText
    buttonRightText: secondaryButtonText
    onLeftButtonClicked: close()
    onRightButtonClicked: {
        close()
        if (startTutorialOnSecondaryAction)
            main.startTutorial()
    }
    Component.onCompleted: open()
}
