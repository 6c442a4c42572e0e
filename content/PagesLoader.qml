import QtQuick
import morvane

// The page area of the main window: a stack of opened pages, the page shown on top.
Loader {
    id: pagesLoader
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property string currentPage: ""
    property var pageStack: [{ pageSource: Pages.file(Pages.login), pageName: Pages.login, data: null }]
    property var ftueInstance: null
    // The signed-in account's address, which outlives the account: a session that ended with the
    // credentials kept (the service ended it) leaves it on the sign-in form.
    property string sessionEmail: ""
    // The sign-in page loaded at creation leaves currentPage empty.
    property bool created: false
    property alias settings: settings
    property alias dialogConfirmation: dialogConfirmation

    // The confirmation before leaving a page opened or closed, for the window's dimming.
    signal dialogOpenedChanged(bool opened)


    source: Pages.file(Pages.login)

    Connections {
        target: ProfileController
        function onEmailChanged() {
            if (ProfileController.email !== "")
                pagesLoader.sessionEmail = ProfileController.email
        }
    }

    QtObject {
        id: settings
        property int spacing: 10
    }

    function topEntry() { return pageStack[pageStack.length - 1] }

    function load(entry, data) {
        const properties = Object.assign({}, data ? data : {})
        if (Pages.takesShell(entry.pageName)) {
            properties.shell = pagesLoader.shell
            properties.pageStack = pagesLoader
        }
        setSource(entry.pageSource, properties)
    }

    // Whether the page's document can be made; a page that cannot is named in the log, so that
    // a click on it leaves the page on screen, the stack and the sidebar's mark as they were.
    function canOpen(pageSource, pageName) {
        var component = Qt.createComponent(pageSource)
        if (component.status !== Component.Error)
            return true
        console.warn("[PagesLoader] Cannot open the page " + pageName + ": " + component.errorString().trim())
        return false
    }

    // Opens the page of that name (one of Pages').
    function open(pageName, data, popLast) { navigate(Pages.file(pageName), pageName, data, popLast) }

    function navigate(pageSource, pageName, data, popLast) {
        if (data === undefined)
            data = null
        if (popLast === undefined)
            popLast = false
        if (typeof pageName !== "string")
            console.error("navigate(" + pageSource + ") invoked with invalid pageName argument")
        var top = topEntry()
        if (top.pageName === pageName && pageName !== Pages.gamePage)
            return
        if (!canOpen(pageSource, pageName))
            return
        var previous = pageStack.length > 1 ? pageStack[pageStack.length - 2] : null
        var previousName = previous ? previous.pageName : ""
        var free = !pagesLoader.shell.isAnyServerUnavailable
                || (previousName !== Pages.connectionPage && previousName !== Pages.homePage)
        if (pageName === Pages.gamePage && top.data && top.pageName !== Pages.diagnostics && free) {
            if (data && data.appId === top.data.appId)
                return
            pageStack.pop()
        }
        var leaving = currentPage
        if ((leaving === Pages.gamePage || leaving === Pages.regionSelection) && pagesLoader.shell.resetRouteSettings
                && pageName !== Pages.regionSelection && free) {
            dialogConfirmation.nextPageSource = pageSource
            dialogConfirmation.nextPageName = pageName
            dialogConfirmation.active = true
            return
        }
        if (popLast) {
            while (pageStack.length > 2)
                pageStack.pop()
        }
        if ([Pages.gamePage, Pages.regionSelection, Pages.loadingScreen, Pages.login].indexOf(pageName) < 0
                && pagesLoader.shell.serversUnavailable.length > 0)
            pagesLoader.shell.startServerUnavailableTimer()
        pageStack.push({ pageSource: pageSource, pageName: pageName, data: data })
        GamePageController.fsSelectionController.serversFilter = ""
        var reset = !pagesLoader.shell.isAnyServerUnavailable || (leaving !== Pages.homePage && leaving !== Pages.connectionPage)
        if (leaving !== Pages.gamePage && leaving !== Pages.regionSelection && reset) {
            GamePageController.appId = -1
            pagesLoader.shell.resetRouteSettings = false
        }
        if (leaving === Pages.regionSelection)
            pagesLoader.shell.isAnyServerUnavailable = false
        load(topEntry(), data)
        if (pageName !== Pages.regionSelection)
            pagesLoader.shell.minimumWidth = Pages.minimumWidths.hasOwnProperty(pageName) ? Pages.minimumWidths[pageName]
                                                                              : pagesLoader.shell.mainMinimumWidth
        if (pageName === Pages.homePage && pagesLoader.shell.pendingAsiaAutomaticFSDialog) {
            pagesLoader.shell.pendingAsiaAutomaticFSDialog = false
            pagesLoader.shell.deactivateUpdateCover()
            pagesLoader.shell.setBlur(true)
            pagesLoader.shell.modalDialogForAsiaAutomaticFSDialog.active = true
        }
        if ((pageName === Pages.gamePage || pageName === Pages.regionSelection) && item && item.appId !== undefined)
            GamePageController.appId = item.appId
    }

    function goBack() {
        // The last page has nowhere to go back to.
        if (pageStack.length < 2)
            return
        pageStack.pop()
        var entry = topEntry()
        load(entry, entry.pageName === Pages.diagnostics ? null : entry.data)
    }

    function onLoggedOut(credentialsFlushed) {
        pageStack = [{ pageSource: Pages.file(Pages.login), pageName: Pages.login,
                       data: { isLoading: false, keptEmail: credentialsFlushed ? "" : sessionEmail } }]
        pagesLoader.shell.isSidebarNavbarVisible = false
        // The sign-in page takes the width any unlisted page takes, not the last page's: the
        // profile page's 950 would otherwise hold the sign-in window wide until the next sign-in.
        pagesLoader.shell.minimumWidth = pagesLoader.shell.mainMinimumWidth
        load(topEntry(), topEntry().data)
    }

    function createFTUE() {
        var component = Qt.createComponent("./views/Shared/FTUE.qml")
        if (component.status === Component.Ready) {
            ftueInstance = component.createObject(pagesLoader)
            if (ftueInstance === null)
                console.error("Error creating FTUE instance")
        } else if (component.status === Component.Error) {
            console.error("Error loading FTUE component: " + component.errorString())
        } else {
            console.error("Component status: " + component.status)
        }
    }

    Component.onCompleted: created = true

    onSourceChanged: {
        if (!created)
            return
        currentPage = topEntry().pageName
        if (currentPage !== Pages.login)
            animationEntered.restart()
    }

    NumberAnimation {
        id: animationEntered
        target: pagesLoader
        property: "x"
        from: pagesLoader.shell.width
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    Loader {
        id: dialogConfirmation
        objectName: "dialogConfirmation"
        property string nextPageSource
        property string nextPageName
        active: false
        sourceComponent: ModalComponentSetRoutesConfirmation {
            onRightButtonSetRoutesClicked: {
                GamePageController.continentSet = false
                pagesLoader.shell.resetRouteSettings = false
                close()
                pagesLoader.navigate(dialogConfirmation.nextPageSource, dialogConfirmation.nextPageName)
            }
            onOpenedChanged: pagesLoader.dialogOpenedChanged(opened)
            onLeftButtonClicked: close()
            onClosed: dialogConfirmation.active = false
            Component.onCompleted: open()
        }
    }
}
