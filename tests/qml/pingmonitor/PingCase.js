.pragma library

// A run's server result.
function server(city, country, avgPing, extra) {
    var s = { dcId: 1, country: country, region: "", city: city, alias: city + " DC",
              minPing: avgPing ? avgPing - 5 : 0, maxPing: avgPing ? avgPing + 10 : 0, avgPing: avgPing }
    for (var k in extra)
        s[k] = extra[k]
    return s
}

// A history record of game id with its servers.
function run(id, name, servers) {
    return { timestamp: 1709629620, appId: id, appName: name, isp: "Loopback Networks", duration: 3200,
             servers: servers }
}

// The names of the sections a result list shows, in order.
function sectionNames(repeater) {
    var names = []
    for (var i = 0; i < repeater.count; ++i)
        names.push(repeater.itemAt(i).continent)
    return names
}
