#include "platform/libmorvane/socket_callbacks.h"

std::atomic<morvane_socket_created_handler> morvane_callback_connection_socket_created{nullptr};
std::atomic<morvane_socket_rtt_handler> morvane_callback_connection_socket_rtt_measured{nullptr};
std::atomic<morvane_socket_closed_handler> morvane_callback_connection_socket_closed{nullptr};
std::atomic<morvane_socket_deleted_handler> morvane_callback_connection_socket_deleted{nullptr};
