import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    Component {
        id: buttonComponent
        Item {
            x: 200; y: 200; width: 100; height: 100
            property alias button: button
            SocialLoginButton { id: button; text: "Google" }
        }
    }

    Component {
        id: pairComponent
        // As the sign-in form places them: side by side, 32 x scale apart.
        Row {
            x: 200; y: 200
            spacing: 32 * main.resizeAspectRatio
            property alias google: google
            property alias discord: discord
            SocialLoginButton { id: google; text: "Google" }
            SocialLoginButton { id: discord; text: "Discord"; isDiscordAuth: true }
        }
    }

    TestCase {
        name: "SocialButton"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function make(props) {
            var holder = createTemporaryObject(buttonComponent, main)
            for (var key in props)
                holder.button[key] = props[key]
            var count = 0
            holder.button.clicked.connect(function () { count++ })
            return { b: holder.button, clicks: function () { return count } }
        }

        function test_hit_area_data() {
            return [{ tag: "corner outside the circle", x: 1, y: 1, button: Qt.LeftButton, clicks: 1 },
                    { tag: "right button", x: 22, y: 22, button: Qt.RightButton, clicks: 0 }]
        }
        function test_hit_area(data) {
            var t = make({})
            mouseClick(t.b, data.x, data.y, data.button)
            compare(t.clicks(), data.clicks)
        }

        function test_label_is_outside() {
            var t = make({})
            var label = findChild(t.b, "socialLabel")
            mouseMove(label, label.width / 2, label.height / 2)
            mouseClick(label, label.width / 2, label.height / 2)
            compare(t.clicks(), 0)
            compare(label.color.toString(), "#878d97")
        }

        function test_looks_data() {
            return [{ tag: "light away", discord: false, over: false, colour: "#ffffff", hover: false, label: "#878d97" },
                    { tag: "light over", discord: false, over: true, colour: "#ffffff", hover: true, label: "#ebeced" },
                    { tag: "discord away", discord: true, over: false, colour: "#5865f2", hover: false, label: "#878d97" },
                    { tag: "discord over", discord: true, over: true, colour: "#717cf4", hover: false, label: "#ebeced" }]
        }
        function test_looks(data) {
            var t = make({ isDiscordAuth: data.discord })
            if (data.over) {
                mouseMove(t.b, 20, 20)
                mouseMove(t.b, 22, 22)
            }
            tryCompare(t.b, "color", data.colour)
            compare(findChild(t.b, "backgroundHoverOverlay").visible, data.hover)
            compare(findChild(t.b, "socialLabel").color.toString(), data.label)
        }

        function test_compact_and_icons() {
            main.resizeAspectRatio = 0.75
            var t = make({ iconSource: "qrc:/qt/qml/morvane/content/assets/images/login/discord-icon.png" })
            compare(t.b.width, 33)
            compare(findChild(t.b, "socialIcon").sourceSize.width, 18)
            compare(findChild(t.b, "socialLabel").font.pixelSize, 12)
            tryCompare(findChild(t.b, "socialIcon"), "status", Image.Ready)
            compare(findChild(t.b, "backgroundHoverOverlay").status, Image.Ready)
        }

        function test_names_stay_apart_data() {
            return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }]
        }

        function test_names_stay_apart(data) {
            main.resizeAspectRatio = data.scale
            var row = createTemporaryObject(pairComponent, main)
            waitForRendering(row)
            var left = findChild(row.google, "socialLabel")
            var right = findChild(row.discord, "socialLabel")
            var leftEnd = left.mapToItem(row, left.width, 0).x
            var rightStart = right.mapToItem(row, 0, 0).x
            verify(rightStart - leftEnd >= 4, "the names are " + (rightStart - leftEnd) + " px apart")
        }
    }
}
