import QtQuick
import QtTest
import morvane

SignInHarness {
    id: harness

    TestCase {
        name: "PasswordChange"
        when: windowShown

        property var screen: null
        property var form: null

        function init() {
            LoginController.clear()
            NetworkMapController.clear()
            AppController.portalApiUrl = PortalPeer.url
            ProfileController.authToken = "session-token"
            ProfileController.passwordChangeRequired = true
            PortalPeer.script(201, "{}", 0)
            screen = harness.load("qrc:/qt/qml/morvane/content/views/Login/Login.qml")
            findChild(screen, "textFieldEmail").text = "temp@morvane.test"
            findChild(screen, "textFieldPassword").text = "Temp0rary!"
            LoginController.loginStarted()
            LoginController.loginSuccessful({ marker: 3 })
            form = findChild(screen, "pwdChangeRect")
            verify(form.visible)
        }

        function cleanup() { ProfileController.passwordChangeRequired = false }

        function child(name) { return findChild(form, name) }
        function type(password, confirmation) {
            child("textFieldNewPassword").text = password
            child("textFieldConfirmNewPassword").text = confirmation === undefined ? password : confirmation
        }
        function marks() {
            var result = []
            for (var i = 0; i < 5; ++i)
                result.push(child("passwordRule" + i).holds)
            return result
        }

        function test_rules_data() {
            return [
                { tag: "empty", text: "", marks: [false, false, false, false, false], ok: false },
                { tag: "seven with everything else", text: "aB3!xyz", marks: [false, true, true, true, true], ok: false },
                { tag: "all rules", text: "aB3!xyzw", marks: [true, true, true, true, true], ok: true },
                { tag: "accents are no letters", text: "éÉ3!ñÑçÇ", marks: [true, true, true, false, false], ok: false },
                { tag: "blank tilde grave are no symbols", text: "aB3 ~`xyz", marks: [true, true, false, true, true], ok: false },
                { tag: "arabic digits are no number", text: "aB!٣xyzw", marks: [true, false, true, true, true], ok: false },
                { tag: "backslash is a symbol", text: "aB3\\xyzw", marks: [true, true, true, true, true], ok: true }
            ]
        }
        function test_rules(data) {
            type(data.text)
            compare(marks(), data.marks)
            compare(child("buttonChangePassword").enabled, data.ok)
        }

        function test_confirmation_must_match_exactly() {
            type("aB3!xyzw", "Ab3!xyzw")
            compare(marks(), [true, true, true, true, true])
            verify(!child("buttonChangePassword").enabled)
        }

        function submit() {
            type("N3w!Password")
            mouseClick(child("buttonChangePassword"))
            verify(!form.visible)
            verify(screen.isLoading)
        }

        function test_any_success_keeps_the_new_password_data() {
            return [{ tag: "created", status: 201 }, { tag: "plain ok", status: 200 }, { tag: "no content", status: 204 }]
        }
        function test_any_success_keeps_the_new_password(data) {
            PortalPeer.script(data.status, "", 0)
            submit()
            tryVerify(function () { return LoginController.callsTo("updateCredentials").length === 1 })
            compare(LoginController.callsTo("updateCredentials")[0],
                    ["updateCredentials", "temp@morvane.test", "N3w!Password", true])
            compare(NetworkMapController.callsTo("startNetworkMap").length, 1)
            compare(NetworkMapController.callsTo("startNetworkMap")[0][2].marker, 3)
            verify(screen.isLoading)
            verify(!form.visible)
            compare(PortalPeer.lastPath, "/auth/change-password")
            compare(PortalPeer.lastAuthorization, "Bearer session-token")
        }

        function test_failure_lets_the_user_try_again() {
            PortalPeer.script(500, "{\"error\":\"boom\"}", 0)
            submit()
            tryVerify(function () { return form.visible })
            verify(!screen.isLoading)
            verify(child("pwdChangeError").visible)
            verify(!child("passwordRequirements").visible)
            compare(LoginController.callsTo("updateCredentials").length, 0)
            PortalPeer.script(201, "", 0)
            mouseClick(child("buttonChangePassword"))
            tryVerify(function () { return LoginController.callsTo("updateCredentials").length === 1 })
            compare(NetworkMapController.callsTo("startNetworkMap").length, 1)
        }

        function test_silent_portal_times_out() {
            form.requestTimeoutMs = 200
            PortalPeer.script(201, "", -1)
            submit()
            tryVerify(function () { return form.visible }, 3000)
            verify(child("pwdChangeError").visible)
            compare(LoginController.callsTo("updateCredentials").length, 0)
        }

        function test_enter_submits_nothing() {
            type("N3w!Password")
            child("textFieldConfirmNewPassword").forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            verify(form.visible)
            compare(PortalPeer.requests, 0)
        }
    }
}
