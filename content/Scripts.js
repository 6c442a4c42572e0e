// Shared helpers of the interface. Not a library script: each component gets its own
// copy, so `main`, `pagesLoader` and the controllers resolve in the caller's scope.

function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// The text with its last space made unbreakable: a wrapping text then never ends on a lone word
// ("for?", the "2" of a game's name), it takes the word before along.
function keepLastWordsTogether(text) {
    return String(text).replace(/ (\S+)$/, "\u00a0$1")
}

// Only web pages leave the program: http or https with a host. Anything else is refused
// with a warning, so a message or banner cannot make the system open a file or a handler.
function isWebUrl(address) {
    if (typeof address !== "string" || address.length === 0)
        return false
    var url
    try {
        url = new URL(address)
    } catch (e) {
        return false
    }
    return (url.protocol === "http:" || url.protocol === "https:") && url.hostname.length > 0
}

function openWebUrl(address) {
    if (!isWebUrl(address)) {
        console.warn("Refusing to open a non-web address:", address)
        return false
    }
    AppController.openUrl(address)
    return true
}

// The origin of the configured portal (the local service by default): the service's web site.
function portalOrigin() {
    var match = /^(https?:\/\/[^\/?#]+)/.exec(AppController.getPortalApiUrl() || "")
    return match ? match[1] : ""
}

// The service's web site as the window knows it, else the portal's origin, so the registration
// page and the support channels always have a host.
function serviceSiteUrl() {
    var site = (typeof main !== "undefined" && main.websiteUrl) ? main.websiteUrl : ""
    if (site === "")
        site = portalOrigin()
    return site.replace(/\/+$/, "")
}

// The language pickers' one handler. The controller keeps the language in use when the
// chosen one cannot be loaded, so success is announced only when it really changed; the
// caller puts its picker back on false.
function applyLanguageChoice(language) {
    if (language === AppController.applicationLanguage)
        return true
    AppController.applicationLanguage = language
    if (main.isSnackBarComponentVisible)
        main.isSnackBarComponentVisible = false
    if (AppController.applicationLanguage !== language) {
        main.showToast(qsTr("The language could not be changed"), "error", 4, true)
        return false
    }
    main.showToast(qsTr("Language changed"), "success", 4, true)
    return true
}

function formatBytes(bytes) {
    var units = [qsTr("B"), qsTr("KB"), qsTr("MB"), qsTr("GB"), qsTr("TB"), qsTr("PB")]
    bytes = Number(bytes)
    // Below one byte (or not a number) the logarithm has no unit: show nothing rather than "NaN undefined".
    if (!(bytes >= 1))
        return { value: 0, unit: units[0] }
    var i = Math.min(Math.floor(Math.log(bytes) / Math.log(1024)), units.length - 1)
    return { value: Number((bytes / Math.pow(1024, i)).toFixed(2)), unit: units[i] }
}

function formatBytesWithSpeed(totalBytes, bytesPerSecond, singleLine) {
    if (singleLine === undefined)
        singleLine = false
    var size = formatBytes(Number(totalBytes) || 0)
    var result = size.value + " " + size.unit
    if (bytesPerSecond !== undefined) {
        var speed = formatBytes(bytesPerSecond)
        result += (singleLine ? ", " : "\n") + speed.value + " " + speed.unit + "/s"
    }
    return result
}

function formatLargeNumbers(number) {
    var steps = [[1000000000000, "T+"], [1000000000, "B+"], [1000000, "M+"], [1000, "K+"], [1, ""]]
    for (var i = 0; i < steps.length; ++i) {
        if (number >= steps[i][0])
            return Math.floor(number / steps[i][0]) + steps[i][1]
    }
    return "0"
}

function pad2(value) {
    var text = String(value)
    return text.length < 2 ? "0" + text : text
}

function formatTime(seconds) {
    var hours = Math.floor(seconds / 3600)
    var minutes = Math.floor((seconds % 3600) / 60)
    return [pad2(hours), pad2(minutes), pad2(seconds % 60)].join(" : ")
}

// A left-to-right run (a date, a figure with its unit) set in a sentence keeps its own order: in
// a right-to-left sentence its parts would otherwise be laid out from the right, the time before
// the date ("AM 12:00:00 - 12/28/2025"). The marks are invisible in either direction.
function leftToRightRun(text) {
    return "\u2066" + text + "\u2069"
}

function formatTimestampWithLocale(timestamp, localeName) {
    var date = new Date(timestamp * 1000)
    var day = pad2(date.getDate()), month = pad2(date.getMonth() + 1), year = date.getFullYear()
    var hours = pad2(date.getHours()), minutes = pad2(date.getMinutes())
    var tags = { "pt_BR": "pt-BR", "en_US": "en-US", "ru_RU": "ru-RU" }
    switch (localeName) {
    case "es_ES":
        return day + "/" + month + "/" + year + " - " + hours + ":" + minutes
    case "zh_CN":
        return year + " 年 " + (date.getMonth() + 1) + " 月 " + date.getDate() + " 日 - " + hours + ":" + minutes
    case "zh_TW":
        return year + "年" + (date.getMonth() + 1) + "月" + date.getDate() + "日 - " + hours + ":" + minutes
    case "vi_VN":
        return hours + ":" + minutes + ", ngày " + day + " tháng " + month + " năm " + year + " "
    default:
        var locale = Qt.locale((tags[localeName] || "en-US").replace("-", "_"))
        return date.toLocaleDateString(locale, fullYearDateFormat(locale)) + " - "
                + date.toLocaleTimeString(locale, secondsTimeFormat(locale))
    }
}

// The locale's short date with the year written in full: "12/27/26" reads as a day of
// which century only to those who know the form.
function fullYearDateFormat(locale) {
    var format = locale.dateFormat(Locale.ShortFormat)
    return format.indexOf("yyyy") >= 0 ? format : format.replace(/\byy\b/, "yyyy")
}

// The locale's time of day with its seconds, in its own clock, without the zone that the
// long form adds.
function secondsTimeFormat(locale) {
    var format = locale.timeFormat(Locale.ShortFormat)
    return format.indexOf("ss") >= 0 ? format : format.replace(/mm/, "mm:ss")
}

function getCategories(category) {
    var labels = { "Game": qsTr("Game"), "Browser": qsTr("Browser"), "Voice": qsTr("Voice"),
                   "Launcher": qsTr("Launcher"), "Streaming": qsTr("Streaming"), "Emulator": qsTr("Emulator") }
    return labels.hasOwnProperty(category) ? labels[category] : undefined
}

function getCurrentDateTime() {
    var now = new Date()
    var language = String(AppController.applicationLanguage || "en_US")
    var time = now.toLocaleTimeString(Qt.locale(language), "HH:mm:ss")
    return pad2(now.getDate()) + "/" + pad2(now.getMonth() + 1) + "/" + now.getFullYear() + " - " + time
}

// The pages as the usage events name them.
function pageEventNames() {
    return {
        [Pages.homePage]: "home", [Pages.connectionPage]: "connections", [Pages.gamesLibrary]: "library",
        [Pages.diagnostics]: "diagnostics", [Pages.gamePage]: "game_page", [Pages.performanceBoost]: "fps_boost",
        [Pages.multiInternet]: "multi_internet", [Pages.trafficShaper]: "traffic_shaper",
        [Pages.generalSettings]: "settings", [Pages.regionSelection]: "region_selection", [Pages.help]: "help",
        [Pages.communityServers]: "CommunityServers"
    }
}

function getCurrentPage() {
    var names = pageEventNames()
    return names.hasOwnProperty(pagesLoader.currentPage) ? names[pagesLoader.currentPage] : undefined
}

// The inner address's query travels already encoded; only the promotion code, typed by
// people, is encoded here, so a space or "&" in it cannot break the outer parameter.
function getDynamicPath(dynamicPath, source, medium, campaign, includePricingLoaded, promoCode) {
    var path = "/auth/sso?path=" + dynamicPath + "%3Futm_source%3D" + source + "%26utm_medium%3D" + medium
            + "%26utm_campaign%3D" + campaign
    if (promoCode)
        path += "%26promocode%3D" + encodeURIComponent(promoCode)
    if (includePricingLoaded)
        path += "%26pricing_loaded%3D1"
    return path
}

function getFlickableHeight(pageElements, margin) {
    var height = margin
    for (var i = 0; i < pageElements.length; ++i) {
        if (pageElements[i].visible)
            height += pageElements[i].height
    }
    return height
}

function getLocalizedOrdinalLabel(n) {
    n = Number(n)
    if (!n)
        return ""
    if (AppController.applicationLanguage === "en_US") {
        if (n % 100 >= 11 && n % 100 <= 13)
            return n + "th"
        return n + ({ 1: "st", 2: "nd", 3: "rd" }[n % 10] || "th")
    }
    return qsTr("interface_order_%1").arg(n)
}

function getPageName(currentItem) {
    return String(currentItem).split("_")[0]
}

function getRegion(parameter, regions) {
    for (var i = 0; i < regions.length; ++i) {
        if (regions[i].id === GamePageController.autoFsRegion)
            return regions[i][parameter]
    }
    return ""
}

function localizedImage(baseName) {
    return "qrc:/qt/qml/morvane/content/assets/images/modals/" + baseName + "_"
            + AppController.applicationLanguage + ".png"
}

// The pages a message or banner may open: the sidebar's pages and the game page.
function switchablePages() {
    return [Pages.homePage, Pages.connectionPage, Pages.gamesLibrary, Pages.communityServers, Pages.diagnostics,
            Pages.performanceBoost, Pages.multiInternet, Pages.trafficShaper, Pages.generalSettings, Pages.help,
            Pages.profile, Pages.gamePage]
}

function handleUserMessagesAction(action) {
    // Links the service builds itself carry an empty event name: nothing to record then.
    if (action.hasOwnProperty("event") && action.event)
        AppController.track(action.event, action.event_params ? action.event_params : {})
    switch (action.type) {
    case "open_url":
        if (action.authenticated_path && action.authenticated_path !== "external") {
            var auth = action.authenticated_path
            var query = String(action.url).indexOf("?")
            if (query >= 0)
                auth += encodeURIComponent(String(action.url).substring(query))
            Scripts.openAuthenticatedUrl(auth, action.url)
        } else {
            openWebUrl(action.url)
        }
        break
    case "start_tutorial":
        if (action.tutorial === "main") {
            if (typeof showInitialTutorialModal === "function")
                showInitialTutorialModal()
            else
                main.startTutorial()
        }
        break
    case "switch_page":
        if (switchablePages().indexOf(action.page) < 0) {
            console.warn("Refusing to switch to an unknown page:", action.page)
            break
        }
        var params = action.page_params
        if (action.page === Pages.gamePage)
            params = getPageParameters(params.appId)
        pagesLoader.open(action.page, params)
        break
    case "no_action":
        break
    default:
        console.warn("Unknown action type: " + action.type)
    }
}

// The portal path must stay on the portal: one leading slash, and resolved against the
// portal address it keeps its scheme, host and port. Otherwise no token leaves.
function isPortalPath(portal, authPath) {
    if (typeof authPath !== "string" || authPath.charAt(0) !== "/" || authPath.charAt(1) === "/"
            || authPath.charAt(1) === "\\")
        return false
    try {
        var base = new URL(portal)
        var target = new URL(portal + authPath)
        return target.protocol === base.protocol && target.hostname === base.hostname && target.port === base.port
    } catch (e) {
        return false
    }
}

function openAuthenticatedUrl(authPath, fallBack) {
    if (!main.hideAuthSnackBar) {
        main.showToast(qsTr("Authenticating your access"), "success", 10, true, "",
                       qsTr("Please wait or <a href=\"%1\"> proceed without auto-login </a>").arg(escapeHtml(fallBack)),
                       "\uf08e")
    }
    main.fallbackUrl = fallBack
    var portal = AppController.getPortalApiUrl()
    if (!isPortalPath(portal, authPath)) {
        console.warn("Refusing a portal path that leaves the portal:", authPath)
        openWebUrl(fallBack)
        return
    }
    var request = main.makeXMLHttpRequest()
    var finished = false
    // One end per request: an answer, an error or an abort opens at most one address.
    function finish(address) {
        if (finished)
            return
        finished = true
        if (main.xmlHttpRequest === request)
            main.timeoutTimer.stop()
        openWebUrl(address)
    }
    request.open("POST", portal + authPath)
    request.setRequestHeader("accept", "application/json")
    request.setRequestHeader("Authorization", "Bearer " + ProfileController.authToken)
    request.onreadystatechange = function () {
        if (request.readyState !== XMLHttpRequest.DONE)
            return
        if (request.status >= 200 && request.status <= 299) {
            var address = fallBack
            try {
                var answer = JSON.parse(request.responseText)
                if (answer && answer.url)
                    address = String(answer.url)
            } catch (e) {
                console.warn("Portal answer is not JSON:", e)
            }
            finish(address)
        } else {
            // No HTTP answer at all (failure, time-out, abort) opens the fallback too.
            finish(fallBack)
        }
    }
    main.timeoutTimer.restart()
    request.send()
}
