import QtQuick
import QtTest
import morvane 1.0
import BuildInfo 1.0
import BlurInterface 1.0
import Mtr 1.0

TestCase {
    name: "Registration"

    function test_version_is_the_client_version() {
        compare(BuildInfo.getMorvaneVersion(), "5.20.1")
        compare(BuildInfo.getMorvaneVersion(), BuildInfo.getMorvaneVersion())
    }

    function test_route_trace_errors_are_readable_but_the_type_is_not_creatable() {
        compare(Mtr.NoReply, 2)
        compare(Mtr.Unreacheable, 3)
        var failed = ""
        try {
            Qt.createQmlObject('import Mtr 1.0; Mtr {}', this, "trace")
        } catch (e) {
            failed = e.qmlErrors[0].message
        }
        compare(failed, "This component cannot be created by QML")
    }

    function test_blur_interface_is_the_native_instance() {
        verify(BlurInterface === nativeBlur)
    }

    function test_one_login_controller_serves_every_file() {
        var other = Qt.createQmlObject(
            'import QtQuick; import morvane 1.0; QtObject { property var controller: LoginController }',
            this, "other")
        verify(other.controller !== null && other.controller !== undefined)
        verify(other.controller === LoginController)
        other.destroy()
    }

    function test_engine_requests_go_without_http2() {
        verify(!nativeProbe.engineRequestAllowsHttp2())
    }

    function test_folder_singletons_are_reachable_by_name() {
        verify(GamePageController !== null && GamePageController !== undefined)
        verify(GamesPingController !== null && GamesPingController !== undefined)
    }

    function test_image_providers_are_installed() {
        var names = ["appicon", "processicon", "cache", "icon"]
        for (var i = 0; i < names.length; ++i)
            verify(nativeProbe.hasImageProvider(names[i]), names[i])
    }
}
