#include "tools/devservice/accept_retry.h"

#include <boost/asio/error.hpp>
#include <iostream>

namespace devservice {

bool AcceptRetry::failed(const boost::system::error_code& error, bool acceptor_open) {
    if (error == boost::asio::error::operation_aborted || !acceptor_open) {
        return false;
    }
    if (!failing_) {
        failing_ = true;
        std::cerr << "[DevService] Accepting on " << listener_ << " failed (" << error.message()
                  << "); trying again every " << delay.count() << " ms" << std::endl;
    }
    return true;
}

}  // namespace devservice
