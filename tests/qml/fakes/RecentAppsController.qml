pragma Singleton
import QtQuick

// Stands in for the native RecentAppsController in QML tests: a list the test sets, calls
// recorded, switching and removal applied to the list as the controller does (a new array
// each time, the switched application first in its group).
FakeRecorder {
    property var recentApps: []
    // What setAppEnabled answers when it would switch an application on.
    property bool switchOnAllowed: true

    function find(id) {
        for (var i = 0; i < recentApps.length; ++i) {
            if (recentApps[i].id === id)
                return recentApps[i]
        }
        return null
    }
    function getAppEnabled(id) {
        var app = find(id)
        return app ? app.enabled : false
    }
    function setAppEnabled(id, enabled) {
        record("setAppEnabled", arguments)
        var app = find(id)
        if (!app)
            return false
        if (app.enabled === enabled)
            return true
        if (enabled && !switchOnAllowed)
            return false
        var switched = Object.assign({}, app, { enabled: enabled })
        var others = recentApps.filter(function (a) { return a.id !== id })
        var on = others.filter(function (a) { return a.enabled })
        var off = others.filter(function (a) { return !a.enabled })
        recentApps = enabled ? [switched].concat(on, off) : on.concat([switched], off)
        return true
    }
    function removeApp(id) {
        record("removeApp", arguments)
        if (!find(id))
            return false
        recentApps = recentApps.filter(function (a) { return a.id !== id })
        return true
    }
}
