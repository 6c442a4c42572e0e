import QtQuick

// A page document that cannot be made: its type does not exist.
NoSuchPageType {
}
