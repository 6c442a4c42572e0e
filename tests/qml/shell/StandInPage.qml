import QtQuick

// Any page for the navigation tests: the window only needs a document it can make.
Item {
    property int appId: -1
}
