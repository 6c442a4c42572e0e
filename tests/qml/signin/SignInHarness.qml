import QtQuick
import morvane

// The window as the sign-in page sees it: the harness with a site address of its own.
TestMain {
    websiteUrl: "https://site.test"
}
