pragma Singleton
import QtQuick

// Stands in for the native DiagnosticsController in QML tests: servers are plain objects whose
// figures and signals a test drives, and nothing is ever probed.
FakeRecorder {
    id: fake

    property bool enabled: false
    property string awsEndpoint: ""
    property var log: []
    property string internetHost: "127.0.0.1"
    property string cloudRegionHost: "{region}.cloud.test"
    // Tests only: the hosts restored from an earlier run.
    property var restoredHosts: []
    // Tests only: the servers in list order, and a maker of chart-fed servers (host, method).
    property var servers: []
    property var serverFactory: null

    signal logMessage(var line)

    property Component serverComponent: QtObject {
        property string host
        property string pingMethod
        property bool isCustom: false
        property int tcpPort: 0
        property var jitterSource: null
        property var packetLossSource: null
        property int avgPing: 0
        property int minPing: 0
        property int maxPing: 0
        property int lostPackets: 0
        property real packetLossPerc: 0
        property int minJitter: 0
        property int avgJitter: 0
        property int maxJitter: 0
        property int spikes: 0
        property string gatewayFailure: ""
        signal rttMeasured(int rtt)
        signal unreacheable()
        signal logMessage(string msg)
    }

    // A line as the controller makes it, sent and kept.
    function addLogLine(time, server, message) {
        const line = { time: time, server: server, message: message }
        logMessage(line)
        log = log.concat([line])
    }
    function getServers() { return servers }
    function addServer(host, ping_method, is_custom, tcp_port) {
        record("addServer", arguments)
        const known = servers.find(function (s) { return s.host === host })
        if (known)
            return known
        const props = { host: host, pingMethod: ping_method, isCustom: !!is_custom, tcpPort: tcp_port || 0 }
        const server = serverFactory ? serverFactory(host, ping_method) : serverComponent.createObject(fake, props)
        servers = servers.concat([server])
        return server
    }
    function removeServer(host) {
        record("removeServer", arguments)
        const kept = servers.filter(function (s) { return s.host !== host })
        const found = kept.length !== servers.length
        servers = kept
        return found
    }
    function isRestored(host) { return restoredHosts.indexOf(host) >= 0 }
    function cloudEndpoint(region) { return cloudRegionHost.replace("{region}", region) }
    function removeAllServers() { servers = [] }
    function changeServerHost(host, new_host) {
        record("changeServerHost", arguments)
        const server = servers.find(function (s) { return s.host === host })
        if (host === new_host || !server || servers.some(function (s) { return s.host === new_host }))
            return false
        server.host = new_host
        return true
    }
}
