.pragma library

// Ends a home or help case: the page goes and the window's recorded state starts afresh.
function end(main) {
    main.unload()
    main.csatOpens = []
    main.tutorialStarts = 0
    main.pagesLoader.navigations = []
    main.popOverCSAT.connectionId = undefined
    main.popOverCSAT.answered = false
    main.popOverCSAT.chosenRating = 0
}
