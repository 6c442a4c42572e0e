import QtQuick
import morvane

// The window as the sign-in page sees it: the harness with a site address of its own.
TestMain {
    property string websiteUrl: "https://site.test"
}
