import QtQuick
import QtTest
import morvane

TestCase {
    name: "LocationHelper"

    function test_continents_data() {
        return [{ code: "KZ", name: "Asia" }, { code: "AM", name: "Asia" }, { code: "AZ", name: "Asia" },
                { code: "CY", name: "Asia" }, { code: "GE", name: "Asia" }, { code: "DE", name: "Europe" },
                { code: "BR", name: "South America" }, { code: "NZ", name: "Oceania" }, { code: "TN", name: "Unknown" },
                { code: "TZ", name: "Unknown" }, { code: "PR", name: "Unknown" }, { code: "MO", name: "Unknown" },
                { code: "de", name: "Unknown" }, { code: "", name: "Unknown" }, { code: "toString", name: "Unknown" }]
                .map(function (r) { r.tag = r.code || "empty"; return r })
    }
    function test_continents(data) {
        compare(LocationHelper.getContinent(data.code), data.name)
    }

    function test_country_names_data() {
        return [{ code: "KP", name: "KP" }, { code: "kr", name: "kr" }, { code: "KR", name: "Korea" },
                { code: "AN", name: "Netherlands Antilles" }, { code: "CI", name: "Cote D'Ivoire" },
                { code: "BR", name: "Brazil" }, { code: "AX", name: "Aland Islands" }]
                .map(function (r) { r.tag = r.code; return r })
    }
    function test_country_names(data) {
        compare(LocationHelper.getCountryName(data.code), data.name)
    }

    function test_continent_codes() {
        compare(LocationHelper.codeToContinentName("WD"), "All Regions")
        compare(LocationHelper.codeToContinentName("AN"), "Antarctica")
        compare(LocationHelper.codeToContinentName("XX"), "Unknown")
    }

    function test_languages_are_fresh() {
        var first = LocationHelper.getLanguages()
        compare(first.length, 8)
        compare(first[4].acronym, "zh_CN")
        first[0].acronym = "changed"
        first.pop()
        var second = LocationHelper.getLanguages()
        compare(second.length, 8)
        compare(second[0].acronym, "en_US")
    }
}
