import QtQuick
import QtQuick.Controls
import QtTest
import morvane

// The browser waits over the real sign-in controller: "Cancel" shuts the listener the
// browser would come back to; Escape and presses outside leave flow and dialog alone.
TestMain {
    id: main

    TestCase {
        name: "WaitDialogsCancel"
        when: windowShown

        function cleanup() {
            LoginController.stopOAuth2Flow()
            LoginController.stopRecaptcha()
        }

        function test_cancel_stops_the_flow_data() {
            return [
                { tag: "single sign-on", path: "LoadingSSOModal/LoadingSSOModal.qml",
                  start: function () { return LoginController.startGoogleAuth() },
                  port: function () { return ControllersProbe.ssoReplyPort() } },
                { tag: "reCAPTCHA", path: "RecaptchaModal/RecaptchaModal.qml",
                  start: function () { return LoginController.startRecaptcha() },
                  port: function () { return ControllersProbe.recaptchaPort() } },
            ]
        }
        function test_cancel_stops_the_flow(data) {
            verify(data.start())
            var port = data.port()
            verify(port > 0)
            verify(ControllersProbe.accepts(port), "the flow listens for the browser")

            var d = main.load("qrc:/qt/qml/morvane/content/components/" + data.path, {})
            d.open()
            tryCompare(d, "opened", true)
            keyClick(Qt.Key_Escape)
            mouseClick(main, 4, 4)
            verify(d.opened)
            verify(ControllersProbe.accepts(port), "nothing but Cancel stops the flow")

            mouseClick(findChild(d, "labelCancel"))
            tryCompare(d, "opened", false)
            verify(!ControllersProbe.accepts(port), "a late answer from the browser finds nobody")
        }
    }
}
