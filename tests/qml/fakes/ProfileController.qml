pragma Singleton
import QtQuick

// Stands in for the native ProfileController in QML tests.
FakeRecorder {
    property string authToken: "test-token"
    property string affiliateId: "0"
    property string country: "DE"
    property string countryName: "Germany"
    property string internetProvider: "Loopback Networks"
    property bool ispContractUpdated: false
    property string ispContractImageUrl: ""
    property string ispContractName: ""
    property bool passwordChangeRequired: false
    property string email: ""
    property string userId: ""
    property string sessionId: ""
    property string ipAddress: "192.0.2.10"
}
