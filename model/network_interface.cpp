/*
 * Stores the multi-internet choice and signals it only when it changes.
 */
#include "model/network_interface.h"

void NetworkInterface::setUseInMultiInternet(bool value) {
    if (useInMultiInternet_ != value) {
        useInMultiInternet_ = value;
        emit useInMultiInternetChanged(value);
    }
}
