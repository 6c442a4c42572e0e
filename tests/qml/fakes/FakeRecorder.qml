import QtQuick

// Records the calls a test makes through a fake: each entry is [name, arguments...].
QtObject {
    property var calls: []
    function record(name, args) {
        calls.push([name].concat(Array.prototype.slice.call(args)))
        callsChanged()
    }
    function callsTo(name) { return calls.filter(function (c) { return c[0] === name }) }
    function clear() { calls = [] }
}
