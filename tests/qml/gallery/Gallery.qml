import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Every control and notice in its main states, for a person to look at, at the scale
// the window has when it is loaded.
Rectangle {
    id: gallery
    color: "#0B0C0F"

    readonly property var options: [{ id: "en", label: "English" }, { id: "de", label: "Deutsch" }]
    readonly property var severities: ["success", "info", "warning", "error"]
    readonly property var palette: ({ "success": ["#22EBA3", "#0C211D", "\uf00c"], "info": ["#4083FF", "#101826", "\uf05a"],
                                      "warning": ["#EB8322", "#22180F", "\uf06a"], "error": ["#EB8322", "#211810", "\uf057"] })

    component Caption: Text {
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 11
    }

    Flow {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 16

        // Page frame with its header.
        Column {
            spacing: 4
            Caption { text: "Page frame: subpage, game icon, New badge" }
            Item {
                width: 520 * main.resizeAspectRatio
                height: 230
                Morvane_Page {
                    title: "Profile"
                    headerImage: "Profile.png"
                    isSubpage: true
                    newFeature: true
                    content: [Text { text: "Page content"; color: "#EBECED"; font.family: "Ubuntu" }]
                }
            }
        }

        Column {
            spacing: 6
            Caption { text: "Toggle switch: on, off, disabled on, disabled off, labelled" }
            Row {
                spacing: 12
                ToggleSwitch { isChecked: true }
                ToggleSwitch { isChecked: false }
                ToggleSwitch { isChecked: true; enabled: false }
                ToggleSwitch { isChecked: false; enabled: false }
                ToggleSwitch { isChecked: true; message: "Start with the system" }
            }
            Caption { text: "Check box: off, on, section; chips: plain, selected" }
            Row {
                spacing: 12
                CheckBoxComponent { checked: false }
                CheckBoxComponent { checked: true }
                CheckBoxComponent { checked: true; sectionType: true }
                ChipComponent { text: "Europe" }
                ChipComponent { text: "Asia"; isSelected: true }
            }
            Caption { text: "Loading indicator, glow dots, status tags, window buttons" }
            Row {
                spacing: 14
                LoadComponent { width: 60; height: 60; imageWidth: 30; imageHeight: 30 }
                GlowDotComponent { anchors.verticalCenter: parent.verticalCenter }
                GlowDotComponent { dotColor: "#FFA63A"; anchors.verticalCenter: parent.verticalCenter }
                StatusTag { status: "optimized"; anchors.verticalCenter: parent.verticalCenter }
                StatusTag { status: "available"; anchors.verticalCenter: parent.verticalCenter }
                StatusTag { status: "unavailable"; anchors.verticalCenter: parent.verticalCenter }
                WindowButtons { anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Column {
            spacing: 6
            Caption { text: "Text field: empty, filled, error, disabled" }
            Row {
                spacing: 10
                MorvaneTextField { labelText: "Official name"; width: 170; height: 48 }
                MorvaneTextField { labelText: "Website"; text: "https://game.test"; width: 170; height: 48 }
                MorvaneTextField {
                    labelText: "Server name"; width: 170; height: 48; required: true
                    errorMessage: "This field is required"
                    Component.onCompleted: validateNow()
                }
                MorvaneTextField { labelText: "Information"; text: "Sent"; enabled: false; width: 170; height: 48 }
            }
            Item { width: 1; height: 14 }
            Caption { text: "Combo boxes: main with icon, main showing value, plain with caption, dialling code, filter; social buttons" }
            Row {
                spacing: 10
                Morvane_ComboBox { objectName: "galleryIconCombo"; width: 200; height: 44; model: gallery.options; textRole: "label"; valueRole: "id"; selectedId: "en"; iconText: "\uf0ac" }
                Morvane_ComboBox { width: 160; height: 44; model: gallery.options; textRole: "label"; valueRole: "id"; selectedId: "de"; showValueInButton: true }
                ComboBoxComponent { objectName: "galleryPlainCombo"; width: 200; model: gallery.options; textRole: "label"; valueRole: "id"; selectedId: "en"; topText: "Language"; checkedColor: "#191D24" }
                ComboBoxDDI { comboboxColor: "#191D24"; Component.onCompleted: currentIndex = indexOfValue("GB") }
                ComboBoxFilterServers { objectName: "galleryFilterCombo"; model: ["Ping", "Name"] }
                // As the sign-in form places them: 32 apart, labels hanging below.
                Row {
                    spacing: 32 * main.resizeAspectRatio
                    SocialLoginButton { iconSource: "qrc:/qt/qml/morvane/content/assets/images/login/google-icon.png"; text: "Google" }
                    SocialLoginButton { iconSource: "qrc:/qt/qml/morvane/content/assets/images/login/discord-icon.png"; text: "Discord"; isDiscordAuth: true }
                }
            }
            Caption { text: "Pagination: page 6 of 20" }
            PaginationComponent {
                width: 700; height: 40
                totalPages: 20; maxDisplayedPages: 5
                Component.onCompleted: { currentPage = 6; updateStartIndex() }
            }
        }

        Column {
            spacing: 4
            Caption { text: "Tooltip: title, New badge, description" }
            Item {
                width: 360; height: 120
                Rectangle {
                    x: 160; y: 100; width: 20; height: 20; radius: 10; color: "#313741"
                    MorvaneToolTip {
                        title: "Route analysis"
                        isNewFeature: true
                        description: "Pings every server of the region and keeps the fastest route for the game."
                        visible: true
                    }
                }
            }
        }

        Column {
            spacing: 4
            Caption { text: "Empty state with badge and link" }
            Item {
                width: 320; height: 190
                EmptyStateComponent {
                    width: parent.width
                    iconSource: "\uf002"
                    noResultText: "No results"
                    textNotFound: "Nothing matched your search or filters."
                    auxTextNotFound: "Explore other options. <a href=\"#\">View all games</a>"
                }
            }
        }

        Column {
            spacing: 4
            Caption { text: "Statistics card; log card" }
            Row {
                spacing: 10
                CardComponent {
                    width: 230; height: 150; headerText: "Session"; dotColor: "#22EBA3"; colorRectangle: "#111317"
                    cardData: [{ key: "Ping", value: "21 ms" }, { key: "Jitter", value: "2 ms" }, { key: "Loss", value: "0 %" }]
                }
                CardComponent {
                    width: 230; height: 150; headerText: "Log"; dotColor: "#EC4046"; colorRectangle: "#111317"; isLogCard: true
                    cardData: [{ value: "Route through Frankfurt chosen after three pings" }, { value: "Connected" }]
                }
            }
        }

        Column {
            spacing: 4
            Caption { text: "Offline card" }
            OfflineCardSurface {
                width: 280 * main.resizeAspectRatio
                height: 240 * main.resizeAspectRatio
                OfflineAnimation { imageWidth: 200; imageHeight: 150; textWidth: parent.width }
            }
        }

        Column {
            spacing: 4
            Caption { text: "Snack bars by severity (the first with a secondary line)" }
            Row {
                spacing: 10
                Repeater {
                    model: gallery.severities
                    delegate: SnackBarComponent {
                        required property string modelData
                        required property int index
                        message: modelData === "success" ? "Settings saved" : "Could not reach the server"
                        auxMessage: index === 0 ? "Changes apply to the next connection." : ""
                        iconSource: gallery.palette[modelData][2]
                        iconColor: gallery.palette[modelData][0]
                        autohideTimeoutSec: 0
                    }
                }
            }
        }

        Column {
            spacing: 4
            Caption { text: "Persistent toast (warning, no internet); self-hiding toast (success)" }
            Item {
                width: 760 * main.resizeAspectRatio + 70
                height: toastColumn.height
                Column {
                    id: toastColumn
                    width: 760 * main.resizeAspectRatio
                    spacing: 8
                    ToastMessageComponent {
                        width: parent.width
                        height: implicitHeight
                        message: "No internet connection detected."
                        auxMessage: "Check your connection or contact your internet provider."
                        buttonMessage: "Help center"
                        iconSource: "\uf06a"
                        iconColor: "#EB8322"
                        borderColor: "#EB8322"
                        color: "#22180F"
                        isNoInternetToast: true
                    }
                    Item {
                        width: parent.width + 70
                        height: 84 * main.resizeAspectRatio
                        ToastMessageAutoHideComponent {
                            message: "Game added to your library"
                            auxMessage: "It shows on the home page."
                            severity: "success"
                            iconSource: "\uf00c"
                            iconColor: "#22EBA3"
                            borderColor: "#22EBA3"
                            color: "#0C211D"
                            autohideTimeoutSec: 0
                        }
                    }
                }
            }
        }

        Column {
            spacing: 6
            Caption { text: "Buttons: primary, outline, flat; then disabled" }
            Repeater {
                model: [true, false]
                delegate: Row {
                    required property bool modelData
                    spacing: 12
                    MorvaneButton { height: 44; horizontalPadding: 14; enabled: modelData; text: "Apply routes" }
                    MorvaneButton { height: 44; horizontalPadding: 14; enabled: modelData; kind: MorvaneButton.Outline; text: "Reset settings" }
                    MorvaneButton { height: 44; horizontalPadding: 14; enabled: modelData; kind: MorvaneButton.Flat; text: "Cancel" }
                }
            }
        }
    }
}
