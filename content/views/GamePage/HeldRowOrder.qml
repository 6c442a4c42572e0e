import QtQml

// The rows a list shows: its source as it comes, except that while `holding` (the pointer is over
// the list) a new source keeps the rows in the places they were shown, with the new values in
// them. A ping that re-sorts the source then moves no row under the pointer, so the next click
// lands on the entry it was aimed at; the source's own order follows once holding ends.
QtObject {
    id: held

    property var source: []
    property bool holding: false
    property var rows: source

    // An entry is known again by its id (and continent code, for entries that share an id).
    function key(entry) {
        return entry ? String(entry.id) + "|" + String(entry.regionCode || "") : ""
    }

    function inShownOrder(fresh, shown) {
        const places = {}
        for (let i = 0; i < shown.length; ++i) {
            const k = key(shown[i])
            if (!(k in places))
                places[k] = []
            places[k].push(i)
        }
        const ranked = []
        for (let j = 0; j < fresh.length; ++j) {
            const spots = places[key(fresh[j])]
            ranked.push({ entry: fresh[j], place: spots && spots.length > 0 ? spots.shift() : shown.length + j })
        }
        ranked.sort(function (a, b) { return a.place - b.place })
        return ranked.map(function (r) { return r.entry })
    }

    onSourceChanged: {
        const fresh = source || []
        const shown = rows || []
        rows = holding && shown.length > 0 && fresh.length > 0 ? inShownOrder(fresh, shown) : source
    }
    onHoldingChanged: {
        if (!holding && rows !== source)
            rows = source
    }
}
