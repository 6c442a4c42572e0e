#include "app/hosts/app_network_host.h"

#include "app/morvane_app.h"

void AppNetworkHost::webServiceHostPort(QString& host, int& port) {
    app_.webServiceHostPort(host, port);
}
