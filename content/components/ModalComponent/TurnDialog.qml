import QtQuick
import QtQuick.Controls
import morvane

// A dialog that takes its turn among the window's dialogs: modal, so no click reaches what lies
// under it, another pop-up included, and told to DialogTurns while it stands, which keeps the
// window's cover under it whichever dialog took the cover down on its way out.
Dialog {
    id: turnDialog

    modal: true
    // The window's cover dims what lies under the dialog.
    dim: false

    onAboutToShow: DialogTurns.opened(turnDialog)
    onClosed: DialogTurns.closed(turnDialog)
    // A loader that lets its dialog go while it is open closes nothing.
    Component.onDestruction: DialogTurns.closed(turnDialog)
}
