import QtQuick
import QtTest
import morvane

SignInHarness {
    id: harness

    TestCase {
        name: "LoginForm"
        when: windowShown

        property var screen: null
        property var form: null

        function init() {
            LoginController.clear()
            AppController.clear()
            NetworkMapController.clear()
            ProfileController.passwordChangeRequired = false
            AppController.generalOnboardingState = 2
            AppController.generalOnboardingSurvey = ""
            AppController.generalOnboardingCreateAccountClicked = false
            harness.autoLoginEnabled = false
            harness.needsUpdate = false
            harness.hasInternet = true
            harness.overlay = false
            harness.isLogged = true
            harness.profileSends = 0
            harness.pagesLoader.navigations = []
            screen = harness.load("qrc:/qt/qml/morvane/content/views/Login/Login.qml")
            form = findChild(screen, "loginFormRect")
            waitForRendering(screen)
        }

        function child(name) { return findChild(screen, name) }
        function email() { return child("textFieldEmail") }
        function password() { return child("textFieldPassword") }
        function errorText() { return child("errorCombinedText").text }

        function test_email_check_data() {
            return [
                { tag: "empty", text: "", ok: false, message: "Email cannot be empty" },
                { tag: "no dot after the at sign", text: "a@b", ok: false, message: "Please enter a valid Email" },
                { tag: "two at signs", text: "a@b@c.d", ok: false, message: "Please enter a valid Email" },
                { tag: "nothing after the dot", text: "a@b.", ok: false, message: "Please enter a valid Email" },
                { tag: "well formed", text: "player@morvane.test", ok: true, message: "" },
                { tag: "sub-domains", text: "p.l@a.b.c", ok: true, message: "" }
            ]
        }
        function test_email_check(data) {
            email().text = data.text
            compare(email().validateEmailField(), data.ok)
            compare(email().errorMessage, data.message)
            compare(child("errorLabelEmail").visible, !data.ok)
        }

        function test_spaces_never_stay_in_the_email() {
            email().text = "  pla yer@morv ane.test \t"
            compare(email().text, "player@morvane.test")
        }

        function test_return_key_data() {
            return [
                { tag: "both empty", email: "", password: "", key: Qt.Key_Return, started: false,
                  emailError: "Email cannot be empty", passwordError: "" },
                { tag: "no password", email: "a@b.cd", password: "", key: Qt.Key_Return, started: false,
                  emailError: "", passwordError: "Password cannot be empty" },
                { tag: "both valid", email: "a@b.cd", password: "pw", key: Qt.Key_Return, started: true,
                  emailError: "", passwordError: "" },
                { tag: "keypad enter", email: "a@b.cd", password: "pw", key: Qt.Key_Enter, started: false,
                  emailError: "", passwordError: "" }
            ]
        }
        function test_return_key(data) {
            email().text = data.email
            password().text = data.password
            email().forceActiveFocus()
            keyClick(data.key)
            compare(LoginController.callsTo("startLogin").length, data.started ? 1 : 0)
            if (data.started)
                compare(LoginController.callsTo("startLogin")[0], ["startLogin", "a@b.cd", "pw", true])
            compare(email().errorMessage, data.emailError)
            compare(password().errorMessage, data.passwordError)
        }

        function test_button_follows_the_fields() {
            var button = child("buttonLogin")
            verify(!button.enabled)
            email().text = "a@b"
            password().text = "pw"
            verify(!button.enabled)
            compare(email().errorMessage, "Please enter a valid Email", "the check runs while typing")
            email().text = "a@b.cd"
            verify(button.enabled)
            mouseClick(button)
            compare(LoginController.callsTo("startLogin"), [["startLogin", "a@b.cd", "pw", true]])
        }

        function test_start_shows_progress_and_failure_brings_the_form_back() {
            LoginController.loginStarted()
            verify(screen.isLoading)
            verify(child("loadingRect").visible)
            verify(!form.visible)
            LoginController.loginFailed(LoginController.TokenNotFound, "")
            verify(!screen.isLoading)
            verify(form.visible)
            verify(child("errorLoginRectangle").visible)
            verify(errorText().indexOf("Login failed.") >= 0)
            email().text = "a@b.cd"
            password().text = "x"
            verify(!child("errorLoginRectangle").visible, "the first edit with both fields filled hides it")
        }

        function test_failure_messages_data() {
            return [
                { tag: "wrong password", reason: LoginController.TokenNotFound, message: "",
                  has: ["Login failed.", "Email or password does not match."], link: "" },
                { tag: "not approved names the site", reason: LoginController.EmailNotApproved, message: "",
                  has: ["Email not approved.", "https://site.test"], link: "" },
                { tag: "recaptcha click", reason: LoginController.RecaptchaRequiredClick, message: "",
                  has: ["</span> <a href='retry-recaptcha'"], link: "retry-recaptcha" },
                { tag: "recaptcha invalid", reason: LoginController.RecaptchaInvalid, message: "",
                  has: ["Security check failed.", "invalid"], link: "retry-recaptcha" },
                { tag: "password expired", reason: LoginController.PasswordExpired, message: "",
                  has: ["Your password has expired."], link: "password-reset" },
                { tag: "internal", reason: LoginController.InternalError, message: "client detail",
                  has: ["Something went wrong!"], link: "support-center" },
                { tag: "unknown reason", reason: 99, message: "", has: ["Something went wrong!"], link: "support-center" },
                { tag: "other with text", reason: LoginController.Other, message: "  Account locked  ",
                  has: ["Warning.", "Account locked"], link: "" },
                { tag: "other blank", reason: LoginController.Other, message: "   ",
                  has: ["Warning.", "An unexpected error occurred."], link: "" },
                { tag: "other markup shows as text", reason: LoginController.Other, message: "<a href='x'>y</a>",
                  has: ["&lt;a href=&#39;x&#39;&gt;y&lt;/a&gt;"], link: "" },
                { tag: "linked with discord", reason: LoginController.SocialAccountEmailAlreadyLinked, message: "DisCord",
                  has: ["This email is already linked with Discord."], link: "" },
                { tag: "linked elsewhere", reason: LoginController.SocialAccountEmailAlreadyLinked, message: "",
                  has: ["There was a problem with this login method."], link: "" }
            ]
        }
        function test_failure_messages(data) {
            LoginController.loginFailed(data.reason, data.message)
            verify(child("errorLoginRectangle").visible)
            verify(!child("ssoWarningRectangle").visible)
            for (var i = 0; i < data.has.length; ++i)
                verify(errorText().indexOf(data.has[i]) >= 0, errorText())
            if (data.link !== "")
                verify(errorText().indexOf("href='" + data.link + "'") >= 0)
            else
                verify(errorText().indexOf("<a") < 0, errorText())
            compare(form.lastBackendRawMessage, data.message)
        }

        function test_social_warnings_data() {
            return [
                { tag: "email required, no service", reason: LoginController.SocialAccountEmailRequired, message: "",
                  service: "", name: "Discord" },
                { tag: "email required, google", reason: LoginController.SocialAccountEmailRequired, message: "",
                  service: "Google", name: "Google" },
                { tag: "already taken, padded", reason: LoginController.Other, message: " Email already taken ",
                  service: "Google", name: "Google" }
            ]
        }
        function test_social_warnings(data) {
            screen.currentSSOService = data.service
            LoginController.loginFailed(data.reason, data.message)
            verify(!child("errorLoginRectangle").visible)
            verify(child("ssoWarningRectangle").visible)
            verify(child("infoSSOLoginText").text.indexOf("Your " + data.name + " login requires confirmation!") >= 0)
            child("infoSSOLoginText").linkActivated("link-account")
            compare(LoginController.callsTo("startLinkSSOAccount").length, 1)
        }

        function test_language_change_rewrites_the_shown_failure() {
            LoginController.loginFailed(LoginController.TokenNotFound, "")
            var written = errorText()
            child("errorCombinedText").text = "stale"
            AppController.applicationLanguageChanged()
            compare(errorText(), written)
            form.clearError()
            AppController.applicationLanguageChanged()
            compare(errorText(), "", "a cleared failure stays cleared")
        }

        function test_links_of_the_error_box() {
            LoginController.loginFailed(LoginController.InternalError, "raw detail")
            var text = child("errorCombinedText")
            text.linkActivated("retry-recaptcha")
            compare(LoginController.callsTo("startRecaptcha").length, 1)
            text.linkActivated("password-reset")
            compare(AppController.callsTo("openUrl"), [["openUrl", "https://site.test/password/reset"]])
            text.linkActivated("Support-Center")
            compare(AppController.callsTo("openUrl").length, 1, "other names are ignored")
        }

        // The support centre over the window with the service's last words; one at a time, and
        // a fresh one with the newer words after it was closed.
        function test_support_center_from_the_error_box() {
            LoginController.loginFailed(LoginController.InternalError, "raw detail")
            var text = child("errorCombinedText")
            var loader = child("supportCenterModal")
            text.linkActivated("support-center")
            var first = loader.item
            tryVerify(function () { return first.opened })
            text.linkActivated("support-center")
            compare(loader.item, first, "a second click opens no second dialog")
            verify(first.modal)
            compare(first.objectName, "modalSupportCenter")
            compare(findChild(first, "errorText").text, "raw detail")
            compare(findChild(first, "hiddenCopy").text, "raw detail")
            mouseClick(findChild(first, "closeButton"))
            tryVerify(function () { return !loader.active })

            LoginController.loginFailed(LoginController.InternalError, "newer detail")
            text.linkActivated("support-center")
            tryVerify(function () { return loader.item && loader.item.opened })
            compare(findChild(loader.item, "errorText").text, "newer detail")
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !loader.active })
        }

        function test_success_hands_over_data() {
            return [
                { tag: "plain", changeRequired: false, password: "pw", startsMap: true },
                { tag: "temporary password", changeRequired: true, password: "pw", startsMap: false },
                { tag: "temporary, social sign-in", changeRequired: true, password: "", startsMap: true }
            ]
        }
        function test_success_hands_over(data) {
            ProfileController.passwordChangeRequired = data.changeRequired
            email().text = "a@b.cd"
            password().text = data.password
            LoginController.loginStarted()
            var initial = { marker: 7 }
            LoginController.loginSuccessful(initial)
            compare(NetworkMapController.callsTo("startNetworkMap").length, data.startsMap ? 1 : 0)
            compare(child("pwdChangeRect").visible, !data.startsMap)
            if (!data.startsMap) {
                verify(!form.visible)
                verify(!screen.isLoading)
                compare(form.email, "a@b.cd")
                compare(form.oldPassword, "pw")
                compare(form.networkMapInitialData.marker, 7)
            }
        }

        function test_network_map_start_sends_the_survey_once_data() {
            return [
                { tag: "answers", state: 1, survey: "{\"role\":\"player\"}",
                  events: ["general_onboarding_answer"] },
                { tag: "create account too", state: 1, survey: "{}", create: true,
                  events: ["general_onboarding_create_account", "general_onboarding_answer"] },
                { tag: "empty record", state: 1, survey: "", events: [] },
                { tag: "malformed record", state: 1, survey: "{role", events: [] },
                { tag: "already sent", state: 2, survey: "{}", events: [], kept: true }
            ]
        }
        function test_network_map_start_sends_the_survey_once(data) {
            AppController.generalOnboardingState = data.state
            AppController.generalOnboardingSurvey = data.survey
            AppController.generalOnboardingCreateAccountClicked = !!data.create
            LoginController.startNetworkMapAfterLogin()
            compare(harness.pagesLoader.navigations[0].pageName, "LoadingScreen")
            compare(harness.pagesLoader.navigations[0].data.isLogin, true)
            compare(AppController.callsTo("track").map(function (c) { return c[1] }), data.events)
            if (data.events.indexOf("general_onboarding_answer") >= 0)
                compare(JSON.stringify(AppController.callsTo("track").slice(-1)[0][2]), data.survey)
            compare(AppController.generalOnboardingState, 2)
            compare(AppController.generalOnboardingSurvey, data.kept ? data.survey : "")
            compare(harness.profileSends, 1)
        }

        function test_logout_data() {
            return [
                { tag: "flushed", flushed: true, quitting: false, cleared: true, logged: false },
                { tag: "kept", flushed: false, quitting: false, cleared: false, logged: false },
                { tag: "quitting", flushed: true, quitting: true, cleared: false, logged: true }
            ]
        }
        function test_logout(data) {
            email().text = "a@b.cd"
            password().text = "pw"
            LoginController.loggedOut(data.flushed, data.quitting)
            compare(email().text === "", data.cleared)
            compare(password().text === "", data.cleared)
            compare(harness.isLogged, data.logged)
        }

        // The wait for the browser ends with a started sign-in, a failed one, or a flow that
        // ended without either (an error, no token, a browser that could not be opened).
        function test_social_sign_in_dialog_data() {
            return [
                { tag: "sign-in started", end: function () { LoginController.loginStarted() } },
                { tag: "sign-in failed", end: function () { LoginController.loginFailed(LoginController.TokenNotFound, "") } },
                { tag: "flow ended", end: function () { LoginController.ssoFlowEnded() } }
            ]
        }
        function test_social_sign_in_dialog(data) {
            mouseClick(child("googleLogin"))
            compare(screen.currentSSOService, "Google")
            compare(LoginController.callsTo("startGoogleAuth").length, 1)
            var loader = child("modalLoadingSSO")
            verify(loader.active)
            tryVerify(function () { return harness.overlay })
            compare(loader.item.serviceName, "Google")
            compare(findChild(loader.item.contentItem, "waitTitle").text, "Connecting your Google account...")
            verify(findChild(loader.item.contentItem, "spinnerImage").source.toString().endsWith("spinner-dots.png"))
            data.end()
            tryVerify(function () { return !loader.active && !harness.overlay })
        }

        // "Cancel" in either wait stops what the browser was asked to do and takes the dialog
        // and the window's cover away.
        function test_wait_cancel_stops_the_flow_data() {
            return [
                { tag: "single sign-on", loader: "modalLoadingSSO", stop: "stopOAuth2Flow",
                  title: "Connecting your Discord account...",
                  start: function (test) { mouseClick(test.child("discordLogin")) } },
                { tag: "reCAPTCHA", loader: "modalRecaptcha", stop: "stopRecaptcha",
                  title: "Waiting for reCAPTCHA...",
                  start: function () { LoginController.recaptchaStarted() } }
            ]
        }
        function test_wait_cancel_stops_the_flow(data) {
            data.start(this)
            var loader = child(data.loader)
            tryVerify(function () { return loader.item && loader.item.opened && harness.overlay })
            compare(findChild(loader.item.contentItem, "waitTitle").text, data.title)
            keyClick(Qt.Key_Escape)
            verify(loader.item.opened, "Escape leaves the wait open")
            mouseClick(findChild(loader.item.contentItem, "mouseAreaCancel"))
            compare(LoginController.callsTo(data.stop).length, 1)
            tryVerify(function () { return !loader.active && !harness.overlay })
        }

        function test_recaptcha_dialog_outlives_a_failure() {
            LoginController.recaptchaStarted()
            LoginController.recaptchaStarted()
            var loader = child("modalRecaptcha")
            tryVerify(function () { return loader.item && loader.item.opened && harness.overlay })
            LoginController.loginFailed(LoginController.RecaptchaRequired, "")
            verify(loader.active)
            verify(harness.overlay)
            LoginController.loginStarted()
            tryVerify(function () { return !loader.active && !harness.overlay })
        }

        function test_register_and_forgot_password_open_the_site() {
            mouseClick(child("createAccount"))
            mouseClick(child("forgotPassword"))
            var urls = AppController.callsTo("openUrl").map(function (c) { return c[1] })
            compare(urls, ["https://site.test/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson",
                           "https://site.test/password/reset?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson"])
        }

        function test_offline_shows_only_the_illustration() {
            email().text = "kept@b.cd"
            harness.hasInternet = false
            verify(!child("loginFields").visible)
            verify(child("offlineLoader").active)
            harness.hasInternet = true
            verify(child("loginFields").visible)
            compare(email().text, "kept@b.cd")
        }
    }
}
