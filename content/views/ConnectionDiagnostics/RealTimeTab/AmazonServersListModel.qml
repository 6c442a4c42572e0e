import QtQuick
import morvane

// The cloud regions the monitor can measure as its cloud server, grouped by continent; the
// first is the one a missing or unknown stored endpoint falls back to.
ListModel {
    // The host measured for a region code: the service names the pattern of its deployment.
    function getAWSEndpoint(region) { return DiagnosticsController.cloudEndpoint(region) }
    // The first row of this region code, or undefined.
    function find(region) {
        for (let i = 0; i < count; ++i)
            if (get(i).region === region)
                return get(i)
        return undefined
    }
    // The row whose endpoint is this host, or -1.
    function findIndexByEndpoint(endpoint) {
        for (let i = 0; i < count; ++i)
            if (getAWSEndpoint(get(i).region) === endpoint)
                return i
        return -1
    }

    ListElement { region: "us-east-1"; name: qsTr("US East 1"); flag: "US"; awsServer: qsTr("N. Virginia / us-east-1"); continent: qsTr("NA") }
    ListElement { region: "us-east-2"; name: qsTr("US East 2"); flag: "US"; awsServer: qsTr("Ohio / us-east-2"); continent: qsTr("NA") }
    ListElement { region: "us-west-1"; name: qsTr("US West 1"); flag: "US"; awsServer: qsTr("N. California / us-west-1"); continent: qsTr("NA") }
    ListElement { region: "us-west-2"; name: qsTr("US West 2"); flag: "US"; awsServer: qsTr("Oregon / us-west-2"); continent: qsTr("NA") }
    ListElement { region: "ca-central-1"; name: qsTr("Canada"); flag: "CA"; awsServer: qsTr("Central / ca-central-1"); continent: qsTr("NA") }
    ListElement { region: "ca-west-1"; name: qsTr("Canada West"); flag: "CA"; awsServer: qsTr("Calgary / ca-west-1"); continent: qsTr("NA") }
    ListElement { region: "mx-central-1"; name: qsTr("Mexico"); flag: "MX"; awsServer: qsTr("Central / mx-central-1"); continent: qsTr("NA") }
    ListElement { region: "us-gov-east-1"; name: qsTr("GovCloud East"); flag: "US"; awsServer: qsTr("US-East / us-gov-east-1"); continent: qsTr("NA") }
    ListElement { region: "us-gov-west-1"; name: qsTr("GovCloud West"); flag: "US"; awsServer: qsTr("US-West / us-gov-west-1"); continent: qsTr("NA") }
    ListElement { region: "eu-central-1"; name: qsTr("Europe Central 1"); flag: "DE"; awsServer: qsTr("Frankfurt / eu-central-1"); continent: qsTr("EU") }
    ListElement { region: "eu-central-2"; name: qsTr("Europe Central 2"); flag: "CH"; awsServer: qsTr("Zurich / eu-central-2"); continent: qsTr("EU") }
    ListElement { region: "eu-north-1"; name: qsTr("Europe North"); flag: "SE"; awsServer: qsTr("Stockholm / eu-north-1"); continent: qsTr("EU") }
    ListElement { region: "eu-south-1"; name: qsTr("Europe South 1"); flag: "IT"; awsServer: qsTr("Milan / eu-south-1"); continent: qsTr("EU") }
    ListElement { region: "eu-south-2"; name: qsTr("Europe South 2"); flag: "ES"; awsServer: qsTr("Spain / eu-south-2"); continent: qsTr("EU") }
    ListElement { region: "eu-west-1"; name: qsTr("Europe West 1"); flag: "IE"; awsServer: qsTr("Ireland / eu-west-1"); continent: qsTr("EU") }
    ListElement { region: "eu-west-2"; name: qsTr("Europe West 2"); flag: "GB"; awsServer: qsTr("London / eu-west-2"); continent: qsTr("EU") }
    ListElement { region: "eu-west-3"; name: qsTr("Europe West 3"); flag: "FR"; awsServer: qsTr("Paris / eu-west-3"); continent: qsTr("EU") }
    ListElement { region: "sa-east-1"; name: qsTr("South America"); flag: "BR"; awsServer: "São Paulo / sa-east-1"; continent: qsTr("SA") }
    ListElement { region: "af-south-1"; name: qsTr("Africa"); flag: "ZA"; awsServer: qsTr("Cape Town / af-south-1"); continent: qsTr("AF") }
    ListElement { region: "il-central-1"; name: qsTr("Israel"); flag: "IL"; awsServer: qsTr("Tel Aviv / il-central-1"); continent: qsTr("AS") }
    ListElement { region: "me-central-1"; name: qsTr("Middle East Central"); flag: "AE"; awsServer: qsTr("UAE / me-central-1"); continent: qsTr("AS") }
    ListElement { region: "me-south-1"; name: qsTr("Middle East South"); flag: "BH"; awsServer: qsTr("Bahrain / me-south-1"); continent: qsTr("AS") }
    ListElement { region: "ap-east-1"; name: qsTr("Asia Pacific E 1"); flag: "HK"; awsServer: qsTr("Hong Kong / ap-east-1"); continent: qsTr("AS") }
    ListElement { region: "ap-east-2"; name: qsTr("Asia Pacific E 2"); flag: "TW"; awsServer: qsTr("Taipei / ap-east-2"); continent: qsTr("AS") }
    ListElement { region: "ap-northeast-1"; name: qsTr("Asia Pacific NE 1"); flag: "JP"; awsServer: qsTr("Tokyo / ap-northeast-1"); continent: qsTr("AS") }
    ListElement { region: "ap-northeast-2"; name: qsTr("Asia Pacific NE 2"); flag: "KR"; awsServer: qsTr("Seoul / ap-northeast-2"); continent: qsTr("AS") }
    ListElement { region: "ap-northeast-3"; name: qsTr("Asia Pacific NE 3"); flag: "JP"; awsServer: qsTr("Osaka / ap-northeast-3"); continent: qsTr("AS") }
    ListElement { region: "ap-south-1"; name: qsTr("Asia Pacific S 1"); flag: "IN"; awsServer: qsTr("Mumbai / ap-south-1"); continent: qsTr("AS") }
    ListElement { region: "ap-south-2"; name: qsTr("Asia Pacific S 2"); flag: "IN"; awsServer: qsTr("Hyderabad / ap-south-2"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-1"; name: qsTr("Asia Pacific SE 1"); flag: "SG"; awsServer: qsTr("Singapore / ap-southeast-1"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-2"; name: qsTr("Asia Pacific SE 2"); flag: "AU"; awsServer: qsTr("Sydney / ap-southeast-2"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-3"; name: qsTr("Asia Pacific SE 3"); flag: "ID"; awsServer: qsTr("Jakarta / ap-southeast-3"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-4"; name: qsTr("Asia Pacific SE 4"); flag: "AU"; awsServer: qsTr("Melbourne / ap-southeast-4"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-5"; name: qsTr("Asia Pacific SE 5"); flag: "MY"; awsServer: qsTr("Malaysia / ap-southeast-5"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-6"; name: qsTr("Asia Pacific SE 6"); flag: "NZ"; awsServer: qsTr("New Zealand / ap-southeast-6"); continent: qsTr("AS") }
    ListElement { region: "ap-southeast-7"; name: qsTr("Asia Pacific SE 7"); flag: "TH"; awsServer: qsTr("Thailand / ap-southeast-7"); continent: qsTr("AS") }
}
