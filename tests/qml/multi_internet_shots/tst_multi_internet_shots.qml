import QtQuick
import QtTest
import morvane

// Draws each look of the multi-internet page (offline, blocked, off, NDIS, identifying, on with
// nothing found, one card, three cards, the drawer, the confirmation, the error dialog) at both
// scales into artefacts/multi-internet-*.png for a person to look at.
TestMain {
    id: main

    function adapters(n, active) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push({ index: i + 2, name: i === 1 ? "A wired uplink with a name far too long to fit on its card at all" : "Uplink " + (i + 1),
                        device: "Virtual Ethernet adapter veth" + i, macAddress: "02:00:00:00:00:0" + i, enabled: i < active,
                        publicIPv4: i === 0 ? "" : "198.51.100." + i, publicIPv6: i === 2 ? "2001:db8::" + i : "",
                        isp: "Loopback Networks", active: i < active, metric: 10 + i, priority: i + 1,
                        ipv4: "10.0." + i + ".2", ipv6: "" })
        return list
    }

    TestCase {
        name: "MultiInternetShots"
        when: windowShown

        function test_shots_data() {
            var states = [
                { tag: "offline", offline: true }, { tag: "blocked", blocked: true }, { tag: "off" },
                { tag: "ndis", ndis: true }, { tag: "identifying", on: true, loading: true },
                { tag: "nothing-found", on: true }, { tag: "one-card", on: true, n: 1, active: 1 },
                { tag: "three-cards", on: true, n: 3, active: 3 },
                { tag: "drawer", on: true, n: 3, active: 3, loader: "interfacesPopupItem" },
                { tag: "confirmation", on: true, n: 3, active: 3, loader: "modalPrimaryConfirmationLoader" },
                { tag: "error-modal", blocked: true, loader: "modalMultiInternet" }
            ]
            var rows = []
            for (var scale of [1, 0.75])
                for (var s of states)
                    rows.push(Object.assign({}, s, { tag: s.tag + "-" + (scale === 1 ? "full" : "compact"), scale: scale }))
            return rows
        }
        function test_shots(data) {
            main.resizeAspectRatio = data.scale
            main.width = data.scale === 1 ? 1440 : 1080
            main.height = data.scale === 1 ? 900 : 700
            main.hasInternet = !data.offline
            AppController.divertDriver = data.ndis ? "winpkf" : "nfsdk"
            AppController.nfsdkAvailable = !data.blocked
            MultiInternetController.enableMultiInternet = data.on === true
            var page = main.load("qrc:/qt/qml/morvane/content/views/MultiInternet/MultiInternet.qml")
            MultiInternetController.interfacesDiscoveryRunning = data.loading === true
            MultiInternetController.numActiveInterfaces = data.active || 0
            MultiInternetController.networkInterfacesModel = adapters(data.n || 0, data.active || 0)
            waitForRendering(page)
            if (data.loader)
                findChild(page, data.loader).active = true
            wait(400)
            grabImage(main).save("artefacts/multi-internet-" + data.tag + ".png")
            main.unload()
            main.overlay = false
            main.hasInternet = true
        }
    }
}
