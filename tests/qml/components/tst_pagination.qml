import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "Pagination"
        when: windowShown

        function bar(props) {
            var p = main.load("qrc:/qt/qml/morvane/content/components/PaginationComponent/PaginationComponent.qml", props)
            p.anchors.fill = undefined
            p.width = 1000
            p.height = 40
            return p
        }

        function state(p) {
            var pages = []
            for (var page = 1; page <= p.totalPages; ++page) {
                var b = findChild(p, "page_" + page)
                if (b && b.visible && b.parent)
                    pages.push(page)
            }
            return [p.currentPage, p.startIndex, pages.length ? pages[0] : 0, pages.length ? pages[pages.length - 1] : 0,
                    findChild(p, "firstEllipsis").visible, findChild(p, "lastEllipsis").visible]
        }

        // The worked example, step by step on one bar: [currentPage, startIndex, first, last, ellipses].
        function test_worked_example() {
            var p = bar({ totalPages: 20, maxDisplayedPages: 5 })
            var steps = [{ click: "", times: 0, set: 1, expect: [1, 0, 1, 5, false, true] },
                         { click: "nextButton", times: 4, expect: [5, 0, 1, 5, false, true] },
                         { click: "nextButton", times: 1, expect: [6, 5, 6, 10, true, true] },
                         { click: "previousButton", times: 1, expect: [5, 4, 5, 9, true, true] },
                         { click: "lastEllipsis", times: 1, expect: [20, 15, 16, 20, true, false] },
                         { click: "previousButton", times: 4, expect: [16, 15, 16, 20, true, false] },
                         { click: "previousButton", times: 1, expect: [15, 14, 15, 19, true, true] },
                         { click: "firstEllipsis", times: 1, expect: [1, 0, 1, 5, false, true] }]
            for (var s = 0; s < steps.length; ++s) {
                if (steps[s].set !== undefined)
                    p.currentPage = steps[s].set
                for (var i = 0; i < steps[s].times; ++i)
                    mouseClick(findChild(p, steps[s].click))
                compare(state(p), steps[s].expect, "step " + s)
            }
        }

        function test_all_pages_fit() {
            var p = bar({ totalPages: 3, maxDisplayedPages: 5, currentPage: 1 })
            mouseClick(findChild(p, "nextButton"))
            compare(state(p), [2, 0, 1, 3, false, false])
        }

        function test_unset_page() {
            var p = bar({ totalPages: 4, maxDisplayedPages: 5 })
            verify(!findChild(p, "previousButton").enabled)
            compare(findChild(p, "previousLabel").color.toString(), "#ebeced")
            mouseClick(findChild(p, "nextButton"))
            compare(state(p), [1, 0, 1, 4, false, false])
        }

        function test_ends_disable_data() {
            return [{ tag: "first", page: 1, button: "previousButton", label: "previousLabel" },
                    { tag: "last", page: 6, button: "nextButton", label: "nextLabel" }]
        }
        function test_ends_disable(data) {
            var p = bar({ totalPages: 6, maxDisplayedPages: 3, currentPage: data.page })
            verify(!findChild(p, data.button).enabled)
            compare(findChild(p, data.label).color.toString(), "#313741")
        }

        function test_page_button_does_not_move_window() {
            var p = bar({ totalPages: 20, maxDisplayedPages: 5, currentPage: 1 })
            mouseClick(findChild(p, "page_3"))
            compare(state(p), [3, 0, 1, 5, false, true])
            verify(!findChild(p, "page_3").enabled)
        }
    }
}
